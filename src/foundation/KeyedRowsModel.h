#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A list of records (maps) as a list model whose rows follow a new list row by row, matched by the record's
// `keyField`: a view of a long list that changes in one place rebuilds that one delegate, not all of them, as a
// plain array model would. Each row's record is its one role, "modelData", so a delegate written for an array
// reads it unchanged.
class KeyedRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(QString keyField READ keyField WRITE setKeyField NOTIFY keyFieldChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { RecordRole = Qt::UserRole + 1 };
    Q_ENUM(Roles)

    explicit KeyedRowsModel(QObject *parent = nullptr);

    [[nodiscard]] QVariantList rows() const { return m_rows; }
    void setRows(const QVariantList &rows);
    [[nodiscard]] QString keyField() const { return m_keyField; }
    void setKeyField(const QString &field);
    [[nodiscard]] int count() const { return int(m_rows.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void rowsChanged();
    void keyFieldChanged();
    void countChanged();

private:
    QVariantList m_rows;
    QString m_keyField = QStringLiteral("key");

    friend struct RowUpdate;
};
