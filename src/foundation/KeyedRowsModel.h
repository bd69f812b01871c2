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
    // The field whose true values `flaggedCount` counts ("unread" for reminders); none while empty.
    Q_PROPERTY(QString flagField READ flagField WRITE setFlagField NOTIFY flagFieldChanged)
    Q_PROPERTY(int flaggedCount READ flaggedCount NOTIFY flaggedCountChanged)

public:
    enum Roles { RecordRole = Qt::UserRole + 1 };
    Q_ENUM(Roles)

    explicit KeyedRowsModel(QObject *parent = nullptr);

    [[nodiscard]] QVariantList rows() const { return m_rows; }
    void setRows(const QVariantList &rows);
    [[nodiscard]] QString keyField() const { return m_keyField; }
    void setKeyField(const QString &field);
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] QString flagField() const { return m_flagField; }
    void setFlagField(const QString &field);
    [[nodiscard]] int flaggedCount() const { return m_flaggedCount; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void rowsChanged();
    void keyFieldChanged();
    void countChanged();
    void flagFieldChanged();
    void flaggedCountChanged();

private:
    void countFlagged();

    QVariantList m_rows;
    QString m_keyField = QStringLiteral("key");
    QString m_flagField;
    int m_flaggedCount = 0;

    friend struct RowUpdate;
};
