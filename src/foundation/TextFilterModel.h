#pragma once

#include <QList>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The rows of a list model whose text in any of the named roles contains a search query, by TextSearch's rule,
// in the source's order. A page's search filters here, so its view builds only the rows that match.
class TextFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QStringList searchRoles READ searchRoles WRITE setSearchRoles NOTIFY searchRolesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit TextFilterModel(QObject *parent = nullptr);

    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] QStringList searchRoles() const { return m_roleNames; }
    void setSearchRoles(const QStringList &roleNames);
    [[nodiscard]] int count() const { return rowCount(); }

    void setSourceModel(QAbstractItemModel *source) override;

signals:
    void queryChanged();
    void searchRolesChanged();
    void countChanged();

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void resolveRoles(const QAbstractItemModel *source);

    QString m_query;
    QString m_needle;
    QStringList m_roleNames;
    QList<int> m_roles;
};
