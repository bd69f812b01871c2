/*
 * Filters rows with two values worked out beforehand: the needle made from the query and the role
 * numbers made from the role names. A row's test then only reads texts and compares. New role
 * names or a new source resolve the numbers again before any row is tested with them.
 */
#include "foundation/TextFilterModel.h"

#include "foundation/TextSearch.h"

TextFilterModel::TextFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TextFilterModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TextFilterModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TextFilterModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &TextFilterModel::countChanged);
}

void TextFilterModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    const QString needle = TextSearch::needleOf(query);
    // Queries that differ only in case or outer spaces, such as "Milk" and " milk ", share a
    // needle, so the rows are not filtered again.
    if (needle == m_needle)
        return;
    m_needle = needle;
    invalidateFilter();
}

void TextFilterModel::setSearchRoles(const QStringList &roleNames)
{
    if (roleNames == m_roleNames)
        return;
    m_roleNames = roleNames;
    resolveRoles(sourceModel());
    invalidateFilter();
    emit searchRolesChanged();
}

// The roles are looked up before the base class resets, which filters the new source's rows at once. QML's
// binding of the bindable sourceModel comes here too.
void TextFilterModel::setSourceModel(QAbstractItemModel *source)
{
    resolveRoles(source);
    QSortFilterProxyModel::setSourceModel(source);
}

bool TextFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Without a needle every row passes, even if no role was resolved; with one, a model with no
    // resolved role shows nothing.
    if (m_needle.isEmpty())
        return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    for (const int role : m_roles) {
        if (TextSearch::contains(row.data(role).toString(), m_needle))
            return true;
    }
    return false;
}

void TextFilterModel::resolveRoles(const QAbstractItemModel *source)
{
    m_roles.clear();
    if (!source)
        return;
    const QHash<int, QByteArray> names = source->roleNames();
    for (const QString &name : std::as_const(m_roleNames)) {
        // A name the source does not have gives -1 and is left out.
        const int role = names.key(name.toUtf8(), -1);
        if (role >= 0)
            m_roles.append(role);
    }
}
