/*
 * Keeps a snapshot of the lists' entries in m_all and shows part of it through m_shown, so a
 * view's row goes through m_shown to m_all and from there to its list in m_lists. load() fills the
 * snapshot from the manager, which has to be set before. Changes of many rows go through
 * replaceRows(), while removeAt() and restore() alter the list itself first and then move the
 * indices of this snapshot along by one. Texts are put together in data() and are not stored,
 * apart from the lists' titles.
 */
#include "budget/BudgetHistoryRows.h"

#include <QCoreApplication>

#include <algorithm>

#include "foundation/Clock.h"
#include "foundation/LanguageChange.h"
#include "money/Money.h"

namespace {

// The page's own texts, in its context.
struct PageTexts
{
    Q_DECLARE_TR_FUNCTIONS(BudgetPage)
};

} // namespace

BudgetHistoryRows::BudgetHistoryRows(QObject *parent)
    : QAbstractListModel(parent)
{
    // A list's title read at load may be the worded "Untitled budget"; the row texts are worded on each read.
    LanguageChange::followRoles(this, {ListTitleRole, HeadlineRole, DetailRole, DeleteNameRole}, [this] {
        for (List &list : m_lists) {
            // A list the manager no longer finds keeps the title read for it, as its rows may
            // still be on show.
            if (BudgetEntryModel *entries = m_manager ? m_manager->entriesForId(list.id) : nullptr)
                list.title = m_manager->displayTitleFor(entries);
        }
    });
}

void BudgetHistoryRows::setManager(QObject *object)
{
    // Any object that is no BudgetManager casts to null and so clears the manager. The rows read
    // so far stay until the next load().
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

void BudgetHistoryRows::setMembers(MemberModel *members)
{
    if (members == m_members)
        return;
    if (m_members)
        disconnect(m_members, nullptr, this, nullptr);
    m_members = members;
    if (members)
        connect(members, &MemberModel::revisionChanged, this, &BudgetHistoryRows::announceTexts);
    announceTexts();
    emit membersChanged();
}

void BudgetHistoryRows::announceTexts()
{
    // Without rows the last index would be that of row -1, so nothing is announced.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1),
                         {HeadlineRole, DetailRole, DeleteNameRole, CreatorInitialsRole, CreatorColorRole});
}

int BudgetHistoryRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant BudgetHistoryRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    // Two steps, as `index` counts shown rows only: with m_shown {0, 3, 4}, view row 1 is m_all
    // row 3.
    const Row &row = m_all.at(m_shown.at(index.row()));
    switch (role) {
    case TitleRole:
        return row.title;
    case SettlementRole:
        return row.settlement;
    case ListTitleRole:
        return m_lists.at(row.list).title;
    case ListIdRole:
        return m_lists.at(row.list).id;
    case EntriesRole:
        return QVariant::fromValue(m_manager ? m_manager->entriesForId(m_lists.at(row.list).id) : nullptr);
    case HeadlineRole:
        return headlineOf(row);
    case DetailRole:
        return detailOf(row);
    case AmountTextRole:
        return Money::formatIn(row.amount, row.currency);
    case DeleteNameRole:
        return PageTexts::tr("Delete this entry: %1, %2").arg(headlineOf(row), detailOf(row));
    case CreatorInitialsRole:
        return m_members ? m_members->initialsOf(row.createdBy) : QString();
    case CreatorColorRole:
        return m_members ? m_members->colorOf(row.createdBy) : QColor();
    default:
        return {};
    }
}

QHash<int, QByteArray> BudgetHistoryRows::roleNames() const
{
    return {
        {TitleRole, "title"},         {SettlementRole, "settlement"}, {ListTitleRole, "listTitle"},
        {ListIdRole, "listId"},       {EntriesRole, "entries"},       {HeadlineRole, "headline"},
        {DetailRole, "detail"},       {AmountTextRole, "amountText"}, {DeleteNameRole, "deleteName"},
        {CreatorInitialsRole, "creatorInitials"}, {CreatorColorRole, "creatorColor"},
    };
}

QString BudgetHistoryRows::nameOf(int memberId) const
{
    return m_members ? m_members->nameOf(memberId) : QString();
}

QString BudgetHistoryRows::payerSummary(const QList<Payer> &payers, int payerId, const QString &currency) const
{
    QStringList pieces;
    for (const Payer &payer : payers) {
        // A part without a member or without a positive amount says nothing about who paid. If
        // that leaves no part at all, the single payerId below is used, and if that is negative
        // too, the text is empty.
        if (payer.memberId < 0 || payer.amount <= 0)
            continue;
        pieces.append(payers.size() > 1
                          ? PageTexts::tr("%1 %2").arg(nameOf(payer.memberId), Money::formatIn(payer.amount, currency))
                          : nameOf(payer.memberId));
    }
    if (pieces.isEmpty() && payerId >= 0)
        pieces.append(nameOf(payerId));
    return pieces.join(QStringLiteral(" + "));
}

QString BudgetHistoryRows::payerSummary(const QVariantList &payers, int payerId, const QString &currency) const
{
    QList<Payer> parts;
    for (const QVariant &payer : payers) {
        const QVariantMap fields = payer.toMap();
        // A missing member becomes -1 and a missing amount 0, both of which the other overload
        // passes over.
        parts.append({fields.value(QStringLiteral("memberId"), -1).toInt(),
                      fields.value(QStringLiteral("amount")).toLongLong()});
    }
    return payerSummary(parts, payerId, currency);
}

QString BudgetHistoryRows::headlineOf(const Row &row) const
{
    const QString who = row.createdBy == m_me ? PageTexts::tr("You") : nameOf(row.createdBy);
    // Both texts go in with one arg() call. In chained calls a "%2" inside a member's name would
    // be taken for the place of the title.
    return row.settlement ? PageTexts::tr("%1 recorded a payment").arg(who)
                          : PageTexts::tr("%1 added “%2”").arg(who, row.title);
}

QString BudgetHistoryRows::detailOf(const Row &row) const
{
    QStringList parts;
    if (!m_scoped)
        parts.append(m_lists.at(row.list).title);
    if (row.settlement) {
        // The receiver of a payment is the first of its member ids.
        const int to = row.memberIds.isEmpty() ? -1 : row.memberIds.constFirst().toInt();
        parts.append(PageTexts::tr("%1 → %2").arg(nameOf(row.payerId), nameOf(to)));
    } else {
        parts.append(PageTexts::tr("paid by %1").arg(payerSummary(row.payers, row.payerId, row.currency)));
    }
    const QString when = BudgetEntryModel::whenText(row.createdAt, Clock::today());
    // An empty time is left out, so that the line does not end in a bare separator.
    if (!when.isEmpty())
        parts.append(when);
    return parts.join(QStringLiteral(" · "));
}

BudgetHistoryRows::Row BudgetHistoryRows::rowOf(int list, const BudgetEntry &entry)
{
    return Row{list,          entry.id,         entry.title,      entry.amount,    entry.currency, entry.payerId,
               entry.payers,  entry.memberIds,  entry.settlement, entry.createdAt, entry.createdBy};
}

void BudgetHistoryRows::load(BudgetEntryModel *scope)
{
    // The whole read runs inside replaceRows(), after the shown rows have gone. Clearing m_all or
    // m_lists earlier would leave m_shown with indices into nothing while a view may still ask for
    // data.
    replaceRows([this, scope] {
        m_scoped = scope != nullptr;
        m_lists.clear();
        m_all.clear();
        // Without a manager the loop does not run and the history ends up empty.
        for (int at = 0; m_manager && at < m_manager->rowCount(); ++at) {
            const QModelIndex listIndex = m_manager->index(at);
            auto *entries = listIndex.data(BudgetManager::EntriesRole).value<BudgetEntryModel *>();
            if (!entries || (scope && entries != scope))
                continue;
            // Taken before the append, so it is the index the new list is about to get.
            const int list = int(m_lists.size());
            m_lists.append({listIndex.data(BudgetManager::IdRole).toInt(),
                            listIndex.data(BudgetManager::DisplayTitleRole).toString()});
            for (const BudgetEntry &entry : entries->entryList())
                m_all.append(rowOf(list, entry));
        }
        // Stable, so entries of the same time keep the order of the lists and, within a list, that
        // of its entries. placeOf() relies on this order.
        std::stable_sort(m_all.begin(), m_all.end(),
                         [](const Row &a, const Row &b) { return a.createdAt > b.createdAt; });
    });
}

QVariantMap BudgetHistoryRows::removeAt(int row)
{
    if (row < 0 || row >= count() || !m_manager)
        return {};
    // The place in m_all, which is not `row` once a filter hides something. It is needed twice
    // below, so it is read before m_shown changes.
    const qsizetype at = m_shown.at(row);
    BudgetEntryModel *entries = m_manager->entriesForId(m_lists.at(m_all.at(at).list).id);
    if (!entries)
        return {};
    QVariantMap snapshot = entries->removeEntryById(m_all.at(at).entryId);
    // A snapshot without a title means the list removed nothing, so the row must stay here too.
    if (!snapshot.contains(QStringLiteral("title")))
        return {};
    beginRemoveRows(QModelIndex(), row, row);
    m_all.removeAt(at);
    m_shown.removeAt(row);
    // m_shown is ascending, so from `row` on each index pointed behind the removed entry and drops
    // by one. Removing view row 1 of {0, 2, 3, 5} takes out entry 2 and leaves {0, 3, 5}, which
    // becomes {0, 2, 4}.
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
    // Built from the entry as the list now holds it, not from the snapshot.
    const Row row = rowOf(int(list - m_lists.cbegin()), entries->entryList().at(entryRow));
    const qsizetype at = placeOf(row);
    m_all.insert(at, row);
    // Inserting into m_all pushes later entries back, so their indices go up even if the new row
    // is filtered out. With m_shown {0, 2, 4} and `at` 2 the indices become {0, 3, 5}; a row that
    // passes then goes in at view row 1, giving {0, 2, 3, 5}.
    const auto later = std::lower_bound(m_shown.begin(), m_shown.end(), at);
    for (auto it = later; it != m_shown.end(); ++it)
        ++*it;
    if (passes(row)) {
        const int shownRow = int(later - m_shown.begin());
        beginInsertRows(QModelIndex(), shownRow, shownRow);
        m_shown.insert(shownRow, at);
        endInsertRows();
    }
    // Sent for a hidden row as well, since totalCount has grown either way.
    emit countChanged();
    return true;
}

bool BudgetHistoryRows::passes(const Row &row) const
{
    if (m_filter == QLatin1String("me"))
        return row.createdBy == m_me;
    if (m_filter == QLatin1String("others"))
        return row.createdBy != m_me;
    // "all" ends here, as does any filter text not known above.
    return true;
}

qsizetype BudgetHistoryRows::placeOf(const Row &row) const
{
    const auto at = std::find_if(m_all.cbegin(), m_all.cend(), [&row](const Row &other) {
        // The first entry that is older, or as old and from the same or a later list. Among
        // entries of one time from lists 0, 1, 1, 2, a row of list 1 goes to index 1.
        return other.createdAt < row.createdAt || (other.createdAt == row.createdAt && other.list >= row.list);
    });
    return at - m_all.cbegin();
}

// Every row leaves and the new ones come, rather than a reset: a view may be making a row when the rows change,
// and Qt 6.4's views warn on a reset then, while they follow removals and insertions.
void BudgetHistoryRows::replaceRows(const std::function<void()> &change)
{
    // An empty range must not be announced: the last row would be -1, before the first. The
    // insertion below is guarded for the same reason.
    if (!m_shown.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, count() - 1);
        m_shown.clear();
        endRemoveRows();
    }
    change();
    // Collected aside, because beginInsertRows() needs the number of rows before m_shown, and with
    // it count(), may change.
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
    // Nothing is read again: the empty change leaves m_all alone and only the filter runs anew.
    replaceRows([] {});
}
