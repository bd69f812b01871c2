#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A list of texts as a list model of one role, "modelData", that follows a new list in place: a row whose text
// changes (the same choices in another language) is that row's change, not a new model. A combo box over it
// keeps its choice across a language switch and still reads each entry's text for find() and type-ahead.
class TextRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList texts READ texts WRITE setTexts NOTIFY textsChanged)

public:
    enum Roles { TextRole = Qt::UserRole + 1 };
    Q_ENUM(Roles)

    explicit TextRowsModel(QObject *parent = nullptr);

    [[nodiscard]] QStringList texts() const { return m_texts; }
    // Rows past the new end go, rows whose text differs change, new rows come at the end.
    void setTexts(const QStringList &texts);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void textsChanged();

private:
    QStringList m_texts;
};
