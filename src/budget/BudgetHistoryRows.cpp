#include "budget/BudgetHistoryRows.h"

#include <algorithm>

#include "foundation/Clock.h"
#include "foundation/LanguageChange.h"

BudgetHistoryRows::BudgetHistoryRows(QObject *parent)
    : QAbstractListModel(parent)
{
    // A list's title read at load may be the worded "Untitled budget"; the "when" texts are worded on each read.
    LanguageChange::followRoles(this, {WhenTextRole, ListTitleRole}, [this] {
        for (List &list : m_lists) {
            if (BudgetEntryModel *entries = m_manager ? m_manager->entriesForId(list.id) : nullptr)
                list.title = m_manager->displayTitleFor(entries);
        }
    });
}

void BudgetHistoryRows::setManager(QObject *object)
{
    auto *manager = qobject_cast<BudgetManager *>(object);
    if (manager == m_manager)
        return;
    m_manager = manager;
    emit managerChanged();
}

void BudgetHistoryRows::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    refilter();
    emit filterChanged();
}

void BudgetHistoryRows::setCurrentUserId(int id)
{
    if (id == m_me)
        return;
    m_me = id;
    if (m_filter != QLatin1String("all"))
        refilter();
    emit currentUserIdChanged();
}

int BudgetHistoryRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant BudgetHistoryRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const Row &row = m_all.at(m_shown.at(index.row()));
    switch (role) {
    case EntryIdRole:
        return row.entryId;
    case TitleRole:
        return row.title;
    case AmountRole:
        return qlonglong(row.amount);
    case CurrencyRole:
        return row.currency;
    case PayerIdRole:
        return row.payerId;
    case PayersRole:
        return payersToVariantList(row.payers);
    case MemberIdsRole:
        return row.memberIds;
    case SettlementRole:
        return row.settlement;
    case CreatedAtRole:
        return qlonglong(row.createdAt);
    case CreatedByRole:
        return row.createdBy;
    case WhenTextRole:
        return BudgetEntryModel::whenText(row.createdAt, Clock::today());
    case ListTitleRole:
        return m_lists.at(row.list).title;
    case ListIdRole:
        return m_lists.at(row.list).id;
    case EntriesRole:
        return QVariant::fromValue(m_manager ? m_manager->entriesForId(m_lists.at(row.list).id) : nullptr);
    default:
        return {};
    }
}

QHash<int, QByteArray> BudgetHistoryRows::roleNames() const
{
    return {
        {EntryIdRole, "entryId"},       {TitleRole, "title"},         {AmountRole, "amount"},
        {CurrencyRole, "currency"},     {PayerIdRole, "payerId"},     {PayersRole, "payers"},
        {MemberIdsRole, "memberIds"},   {SettlementRole, "settlement"}, {CreatedAtRole, "createdAt"},
        {CreatedByRole, "createdBy"},   {WhenTextRole, "whenText"},   {ListTitleRole, "listTitle"},
        {ListIdRole, "listId"},         {EntriesRole, "entries"},
    };
}

BudgetHistoryRows::Row BudgetHistoryRows::rowOf(int list, const BudgetEntry &entry)
{
    return Row{list,          entry.id,         entry.title,      entry.amount,    entry.currency, entry.payerId,
               entry.payers,  entry.memberIds,  entry.settlement, entry.createdAt, entry.createdBy};
}

void BudgetHistoryRows::load(BudgetEntryModel *scope)
{
    replaceRows([this, scope] {
        m_lists.clear();
        m_all.clear();
        for (int at = 0; m_manager && at < m_manager->rowCount(); ++at) {
            const QModelIndex listIndex = m_manager->index(at);
            auto *entries = listIndex.data(BudgetManager::EntriesRole).value<BudgetEntryModel *>();
            if (!entries || (scope && entries != scope))
                continue;
            const int list = int(m_lists.size());
            m_lists.append({listIndex.data(BudgetManager::IdRole).toInt(),
                            listIndex.data(BudgetManager::DisplayTitleRole).toString()});
            for (const BudgetEntry &entry : entries->entryList())
                m_all.append(rowOf(list, entry));
        }
        std::stable_sort(m_all.begin(), m_all.end(),
                         [](const Row &a, const Row &b) { return a.createdAt > b.createdAt; });
    });
}

QVariantMap BudgetHistoryRows::removeAt(int row)
{
    if (row < 0 || row >= count() || !m_manager)
        return {};
    const qsizetype at = m_shown.at(row);
    BudgetEntryModel *entries = m_manager->entriesForId(m_lists.at(m_all.at(at).list).id);
    if (!entries)
        return {};
    QVariantMap snapshot = entries->removeEntryById(m_all.at(at).entryId);
    if (!snapshot.contains(QStringLiteral("title")))
        return {};
    beginRemoveRows(QModelIndex(), row, row);
    m_all.removeAt(at);
    m_shown.removeAt(row);
    for (qsizetype i = row; i < m_shown.size(); ++i)
        --m_shown[i];
    endRemoveRows();
    emit countChanged();
    return snapshot;
}

bool BudgetHistoryRows::restore(int listId, const QVariantMap &snapshot)
{
    BudgetEntryModel *entries = m_manager && listId >= 0 ? m_manager->entriesForId(listId) : nullptr;
    if (!entries || !entries->restoreEntry(snapshot))
        return false;
    const auto list = std::find_if(m_lists.cbegin(), m_lists.cend(), [listId](const List &l) { return l.id == listId; });
    const int entryRow = entries->rowOfId(snapshot.value(QStringLiteral("id")).toInt());
    // A list this history did not read (another scope) or an entry given a new id: nothing here to put back.
    if (list == m_lists.cend() || entryRow < 0)
        return true;
    const Row row = rowOf(int(list - m_lists.cbegin()), entries->entryList().at(entryRow));
    const qsizetype at = placeOf(row);
    m_all.insert(at, row);
    const auto later = std::lower_bound(m_shown.begin(), m_shown.end(), at);
    for (auto it = later; it != m_shown.end(); ++it)
        ++*it;
    if (passes(row)) {
        const int shownRow = int(later - m_shown.begin());
        beginInsertRows(QModelIndex(), shownRow, shownRow);
        m_shown.insert(shownRow, at);
        endInsertRows();
    }
    emit countChanged();
    return true;
}

bool BudgetHistoryRows::passes(const Row &row) const
{
    if (m_filter == QLatin1String("me"))
        return row.createdBy == m_me;
    if (m_filter == QLatin1String("others"))
        return row.createdBy != m_me;
    return true;
}

qsizetype BudgetHistoryRows::placeOf(const Row &row) const
{
    const auto at = std::find_if(m_all.cbegin(), m_all.cend(), [&row](const Row &other) {
        return other.createdAt < row.createdAt || (other.createdAt == row.createdAt && other.list >= row.list);
    });
    return at - m_all.cbegin();
}

// Every row leaves and the new ones come, rather than a reset: a view may be making a row when the rows change,
// and Qt 6.4's views warn on a reset then, while they follow removals and insertions.
void BudgetHistoryRows::replaceRows(const std::function<void()> &change)
{
    if (!m_shown.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, count() - 1);
        m_shown.clear();
        endRemoveRows();
    }
    change();
    QList<qsizetype> shown;
    for (qsizetype at = 0; at < m_all.size(); ++at) {
        if (passes(m_all.at(at)))
            shown.append(at);
    }
    if (!shown.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, int(shown.size()) - 1);
        m_shown = shown;
        endInsertRows();
    }
    emit countChanged();
}

void BudgetHistoryRows::refilter()
{
    replaceRows([] {});
}
