/*
 * Keeps the budget lists as a list model, each list paired with a BudgetEntryModel that holds its
 * entries. Work on rows, ids, the archive and storage goes through m_core; the methods here add
 * the budget rules and send the signals. An edit finds its row by the entry model's pointer,
 * changes the list, touches it and sorts last, as sorting may move the row. Edits inside an entry
 * model arrive through the connection made in makeEntryModel(). cycle() is meant to be called
 * again and again: it does the day's work once per date and flushes every time.
 */
#include "budget/BudgetManager.h"

#include <QSqlQuery>

#include <algorithm>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/MemberIds.h"
#include "foundation/SampleData.h"
#include "money/Money.h"

namespace {

// Used for counts; amounts go through centsOverLists(). Sum stands first because the caller names
// it, while Of is deduced from the lambda.
template <typename Sum, typename Of>
Sum sumOverLists(const QList<BudgetList> &lists, Of of)
{
    Sum sum = 0;
    for (const BudgetList &list : lists)
        sum += of(list);
    return sum;
}

// Each list's amount is in range, their sum need not be: a list that would take it out of range is left out.
template <typename Of>
qlonglong centsOverLists(const QList<BudgetList> &lists, Of of)
{
    CentsSum sum;
    // A list left out does not end the sum: a smaller one after it may still fit.
    for (const BudgetList &list : lists)
        sum.tryAdd(of(list));
    return *sum.value(); // tryAdd keeps it in range
}

} // namespace

BudgetManager::BudgetManager(QObject *parent)
    : QAbstractListModel(parent)
    , m_core(*this, QStringLiteral("budget_lists"),
             {QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("member_ids"),
              QStringLiteral("updated_at"), QStringLiteral("position"), QStringLiteral("entries"),
              QStringLiteral("currency"), QStringLiteral("archived_at")},
             {[](const BudgetList &list) {
                  // The values follow the column names above with position left out, so entries is
                  // value 4, currency 5 and archived_at 6. load() reads its records by the same
                  // numbers, and a new column has to be added in all three places.
                  return QVariantList{list.id,
                                      list.title,
                                      DatabaseManager::idListToJson(list.memberIds),
                                      list.updatedAt,
                                      list.entries->toJsonText(),
                                      list.currency,
                                      list.archivedAt};
              },
              [this](const BudgetList &a, const BudgetList &b) { return sortsBefore(a, b); },
              [this](const BudgetList &list) { releaseLater(list.entries, this); },
              {QStringLiteral("entries")},
              {DisplayTitleRole}})
{
    // Connected before anything outside can connect, and Qt calls slots in the order of
    // connection, so a later direct listener to these signals already finds the new revision.
    connect(this, &QAbstractItemModel::dataChanged, this, &BudgetManager::bumpRevision);
    connect(this, &QAbstractItemModel::modelReset, this, &BudgetManager::bumpRevision);
    connect(this, &QAbstractItemModel::rowsMoved, this, &BudgetManager::bumpRevision);
    connect(this, &BudgetManager::countChanged, this, &BudgetManager::bumpRevision);
    connect(this, &BudgetManager::countsChanged, this, &BudgetManager::bumpRevision);

    // Stands in for the first list when there is none. It is not made by makeEntryModel(), so its
    // changes do not reach onEntriesChanged() and touch no list.
    m_fallbackEntries = new BudgetEntryModel(this);

    if (sampleDataEnabled())
        seedSampleData();
    // Only now: the samples are put in place without the model's signals, which a filter would take as wrong.
    m_visible = new TextFilterModel(this);
    m_visible->setSourceModel(this);
    m_visible->setSearchRoles({QStringLiteral("displayTitle")});

    // After the samples: seeding is not an edit, though the stamped sample lists are dirty all the same.
    connect(this, &BudgetManager::countChanged, this, [this] { m_core.markDirty(); });
    connect(this, &BudgetManager::countsChanged, this, [this] { m_core.markDirty(); });
}

BudgetManager::~BudgetManager() = default;

int BudgetManager::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant BudgetManager::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= count())
        return {};
    const BudgetList &list = m_core.rows().at(index.row());
    switch (role) {
    case IdRole:
        return list.id;
    case TitleRole:
        return list.title;
    case DisplayTitleRole:
        return displayTitle(list);
    case EntryCountRole:
        return list.entries->expenseCount();
    case TotalAmountRole:
        return list.entries->totalAmount();
    case DoneAmountRole:
        return list.entries->doneAmount();
    case DoneCountRole:
        return list.entries->doneCount();
    case DueSoonCountRole:
        return list.entries->dueSoonCount();
    case MemberIdsRole:
        return list.memberIds;
    case EntriesRole:
        return QVariant::fromValue(list.entries);
    case CurrencyRole:
        return list.currency;
    default:
        return {};
    }
}

QHash<int, QByteArray> BudgetManager::roleNames() const
{
    return {
        {IdRole, "listId"},
        {TitleRole, "title"},
        {DisplayTitleRole, "displayTitle"},
        {EntryCountRole, "entryCount"},
        {TotalAmountRole, "totalAmount"},
        {DoneAmountRole, "doneAmount"},
        {DoneCountRole, "doneCount"},
        {DueSoonCountRole, "dueSoonCount"},
        {MemberIdsRole, "memberIds"},
        {EntriesRole, "entries"},
        {CurrencyRole, "currency"},
    };
}

bool BudgetManager::inDefaultCurrency(const BudgetList &list) const
{
    // A list without a currency counts as one in the default currency: with EUR as default, "" and
    // "EUR" match and "USD" does not.
    return (list.currency.isEmpty() ? m_defaultCurrency : list.currency) == m_defaultCurrency;
}

// Lists in another currency are left out of the amounts rather than converted; the counts take every list.
qlonglong BudgetManager::totalAmount() const
{
    return centsOverLists(m_core.rows(), [this](const BudgetList &list) {
        return inDefaultCurrency(list) ? list.entries->totalAmount() : 0;
    });
}

qlonglong BudgetManager::doneAmount() const
{
    return centsOverLists(m_core.rows(), [this](const BudgetList &list) {
        return inDefaultCurrency(list) ? list.entries->doneAmount() : 0;
    });
}

int BudgetManager::doneCount() const
{
    return sumOverLists<int>(m_core.rows(), [](const BudgetList &list) { return list.entries->doneCount(); });
}

int BudgetManager::dueSoonCount() const
{
    return sumOverLists<int>(m_core.rows(), [](const BudgetList &list) { return list.entries->dueSoonCount(); });
}

int BudgetManager::entryCount() const
{
    return sumOverLists<int>(m_core.rows(), [](const BudgetList &list) { return list.entries->expenseCount(); });
}

void BudgetManager::setSortMode(int mode)
{
    if (!m_core.setSortMode(mode, DueSoonSort))
        return;
    emit sortModeChanged();
    resort();
}

QVariantList BudgetManager::archivedItems() const
{
    // The title may come from an entry, so an archived list still needs its entry model here.
    return m_core.archivedItems([](const BudgetList &list) {
        return QVariantMap{{QStringLiteral("title"), displayTitle(list)}};
    });
}

BudgetEntryModel *BudgetManager::primaryEntries() const
{
    // With no active list this gives the fallback model, so callers get a model to bind to in
    // either case.
    return m_core.rows().isEmpty() ? m_fallbackEntries : m_core.rows().first().entries;
}

BudgetEntryModel *BudgetManager::addList(const QString &title, const QVariantList &memberIds, const QString &currency)
{
    // Checked before the entry model is made, so a refusal leaves no model behind.
    if (!m_core.hasFreeId())
        return nullptr;
    // " usd " and "USD" become the same code; a blank one turns into the default currency below.
    const QString code = currency.trimmed().toUpper();
    BudgetEntryModel *entries = makeEntryModel();
    const BudgetList list{m_core.takeId(),
                          title.trimmed(),
                          code.isEmpty() ? m_defaultCurrency : code,
                          normalizedMemberIds(memberIds),
                          entries,
                          Clock::currentMSecsSinceEpoch(),
                          QString()};
    // The model gets the list's currency before the list joins the rows, so listeners to the
    // signals below find its amounts already based on it.
    entries->setBaseCurrency(list.currency);
    m_core.append(list);
    emit countChanged();
    emit countsChanged();
    emit primaryEntriesChanged();
    // Sorting may put the new list elsewhere, and then sends primaryEntriesChanged once more if
    // the first list changes.
    resort();
    return entries;
}

bool BudgetManager::archiveListFor(BudgetEntryModel *entries)
{
    const int row = indexOfBudgetList(entries);
    if (row < 0)
        return false;
    // Remembered before the row goes, to tell whether the first list changed. Archiving the only
    // list also counts as a change, since the fallback model takes its place.
    const BudgetEntryModel *primaryBefore = primaryEntries();
    m_core.archive(row);
    bumpRevision();
    emit countChanged();
    emit countsChanged();
    emit archiveChanged();
    if (primaryEntries() != primaryBefore)
        emit primaryEntriesChanged();
    return true;
}

bool BudgetManager::restoreList(int id)
{
    // Null when no list is active, so restoring the first one always announces a new primary
    // model.
    const BudgetEntryModel *primaryBefore = m_core.rows().isEmpty() ? nullptr : primaryEntries();
    if (!m_core.restore(id))
        return false;
    bumpRevision();
    emit countChanged();
    emit countsChanged();
    emit archiveChanged();
    if (primaryEntries() != primaryBefore)
        emit primaryEntriesChanged();
    resort();
    return true;
}

bool BudgetManager::deleteListForever(int id)
{
    if (!m_core.deleteForever(id))
        return false;
    emit archiveChanged();
    return true;
}

int BudgetManager::indexOfBudgetList(BudgetEntryModel *entries) const
{
    // Without this a null pointer would be compared with the rows; it means no list.
    if (!entries)
        return -1;
    return m_core.rowWhere([entries](const BudgetList &list) { return list.entries == entries; });
}

// The pointer goes into the rows of m_core, so it holds only until they change: use it at once and
// do not keep it.
const BudgetList *BudgetManager::activeList(const BudgetEntryModel *entries) const
{
    // The cast is harmless to the caller's const, as the model is only compared by address.
    const int row = indexOfBudgetList(const_cast<BudgetEntryModel *>(entries));
    return row < 0 ? nullptr : &m_core.rows().at(row);
}

int BudgetManager::idFor(BudgetEntryModel *entries) const
{
    const BudgetList *list = activeList(entries);
    return list ? list->id : -1;
}

BudgetEntryModel *BudgetManager::entriesForId(int listId) const
{
    const BudgetList *list = m_core.find(listId);
    return list ? list->entries : nullptr;
}

void BudgetManager::setTitleFor(BudgetEntryModel *entries, const QString &title)
{
    const int row = indexOfBudgetList(entries);
    if (row < 0)
        return;
    m_core.rows()[row].title = title.trimmed();
    // Bills remembered for these entries are dropped with the old title, and before touch() and
    // resort(), so that listeners do not meet the old ones.
    forgetBillsOf(entries);
    m_core.touch(row);
    resort();
}

QString BudgetManager::titleFor(BudgetEntryModel *entries) const
{
    const BudgetList *list = activeList(entries);
    return list ? list->title : QString();
}

QString BudgetManager::displayTitleFor(BudgetEntryModel *entries) const
{
    const BudgetList *list = activeList(entries);
    return list ? displayTitle(*list) : QString();
}

QString BudgetManager::currencyFor(BudgetEntryModel *entries) const
{
    const BudgetList *list = activeList(entries);
    return list ? list->currency : QString();
}

void BudgetManager::setMembersFor(BudgetEntryModel *entries, const QVariantList &memberIds)
{
    const int row = indexOfBudgetList(entries);
    if (row < 0)
        return;
    // The ids are replaced as a whole; the methods for one member below build a new list from the
    // old one and come through here, so they touch, announce and sort in the same way.
    m_core.rows()[row].memberIds = normalizedMemberIds(memberIds);
    m_core.touch(row);
    emit countsChanged();
    resort();
}

void BudgetManager::addMemberFor(BudgetEntryModel *entries, int memberId)
{
    if (const BudgetList *list = activeList(entries))
        setMembersFor(entries, withMember(list->memberIds, memberId));
}

void BudgetManager::removeMemberFor(BudgetEntryModel *entries, int memberId)
{
    if (const BudgetList *list = activeList(entries))
        setMembersFor(entries, withoutMember(list->memberIds, memberId));
}

QVariantList BudgetManager::membersFor(BudgetEntryModel *entries) const
{
    const BudgetList *list = activeList(entries);
    return list ? list->memberIds : QVariantList();
}

void BudgetManager::load()
{
    load(m_core.fetch());
}

void BudgetManager::load(const ListStore::Fetched &table)
{
    // Turns one stored record into a list. `previous` is the list already held for it, if any, and
    // its entry model is kept, so that views holding that pointer go on working after a reload.
    const auto readList = [this](const ListStore::Record &row, const BudgetList *previous, bool &itemsChanged) {
        const QString code = row.value(5).toString().trimmed().toUpper();
        BudgetList list{row.value(0).toInt(),
                        row.value(1).toString(),
                        code.isEmpty() ? m_defaultCurrency : code,
                        DatabaseManager::parseIdList(row.value(2).toString()),
                        previous ? previous->entries : makeEntryModel(),
                        row.value(3).toLongLong(),
                        row.value(6).toString()};
        // Set before the entries are read, since their base amounts depend on the currency of the
        // list.
        list.entries->setBaseCurrency(list.currency);
        itemsChanged = m_core.readItems(*list.entries, row, 4);
        return list;
    };
    // Handed to m_core instead of being called here, so that it decides when the signals go out
    // during the load.
    const auto announce = [this] {
        emit countChanged();
        emit countsChanged();
        emit primaryEntriesChanged();
        emit archiveChanged();
    };
    // A stored title may have changed where no entry did.
    m_billsOf.clear();
    m_billsBefore.clear();
    m_billsFrom.clear();
    // Any other result ends here: the last processed day stays and nothing is purged.
    if (m_core.load(table, readList, announce) != ListCore<BudgetManager, BudgetList>::LoadResult::Loaded)
        return;
    // A local load (a restore) lets the next heartbeat bring the loaded lists up to today; at start the hub then
    // hands over the day this device last processed. Rows that remote changes wrote were brought up to date
    // where they were made, and the heartbeat writes nothing back for them.
    if (!m_core.applyingRemote())
        m_lastDay = QDate();

    purgeArchived(Clock::nowUtc());
}

void BudgetManager::save()
{
    m_core.save();
}

void BudgetManager::flush()
{
    m_core.flush();
}

int BudgetManager::purgeArchived(const QDateTime &now)
{
    // The one place where a purge is announced, both for load() and for callers from outside;
    // nothing is sent when no list was old enough.
    const int removed = m_core.purgeArchived(now);
    if (removed > 0)
        emit archiveChanged();
    return removed;
}

void BudgetManager::cycle()
{
    const QDate today = Clock::today();
    if (today != m_lastDay) {
        // Noted before the work starts, so a call that comes in while the signals below are
        // handled finds the day done and just flushes.
        m_lastDay = today;
        // A copy of the pointers, because generateDue() may change entries, which touches a list
        // and can sort the rows in the middle of the loop.
        QList<BudgetEntryModel *> models;
        for (const BudgetList &list : std::as_const(m_core.rows()))
            models.append(list.entries);
        // Moving the dates on to a new day is no edit by anyone. While this is set,
        // onEntriesChanged() returns early, so no list gets a new time or moves up; one
        // countsChanged below covers them all.
        m_refreshingDates = true;
        for (BudgetEntryModel *entries : std::as_const(models))
            entries->refreshDates();
        m_refreshingDates = false;
        // Runs after every model has its dates refreshed and with the flag off, so entries made
        // here do count as edits of their list.
        for (BudgetEntryModel *entries : std::as_const(models))
            entries->generateDue(today);
        bumpRevision();
        emit countsChanged();
        emit dayProcessed(today);
    }
    // Outside the date check, so changes made during the day are written as well.
    flush();
}

QString BudgetManager::displayTitle(const BudgetList &list)
{
    const QString trimmed = list.title.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    // A blank title falls back to the first expense that has one: a list titled "  " whose first
    // expense is "Rent" shows as "Rent". Editing an entry can therefore rename a list on screen.
    const QString first = list.entries->firstTitle();
    if (!first.isEmpty())
        return first;
    return tr("Untitled budget");
}

bool BudgetManager::sortsBefore(const BudgetList &a, const BudgetList &b) const
{
    int order = 0;
    switch (sortMode()) {
    case NameSort:
        order = displayTitle(a).compare(displayTitle(b), Qt::CaseInsensitive);
        break;
    case AmountSort:
        // The arguments are swapped, b before a, to put the larger amount first. The due-soon
        // count and the time of the last change below work the same way; only names run upwards.
        order = threeWay(b.entries->totalAmount(), a.entries->totalAmount());
        break;
    case DueSoonSort:
        order = threeWay(b.entries->dueSoonCount(), a.entries->dueSoonCount());
        break;
    default:
        order = threeWay(b.updatedAt, a.updatedAt);
        break;
    }
    // The id settles ties, so equal lists do not trade places from one sort to the next: ids 4 and
    // 7 changed at the same moment always stand as 4, 7.
    return order != 0 ? order < 0 : a.id < b.id;
}

void BudgetManager::resort()
{
    // Compared by pointer, since a sort that only moves lists further down leaves the first one,
    // and what is bound to it, as it was.
    const BudgetEntryModel *primaryBefore = primaryEntries();
    if (m_core.resort() && primaryEntries() != primaryBefore)
        emit primaryEntriesChanged();
}

void BudgetManager::onEntriesChanged(BudgetEntryModel *entries)
{
    // A load updating the entry models is no edit of the lists.
    if (m_refreshingDates || m_core.loading())
        return;
    const int row = indexOfBudgetList(entries);
    if (row < 0)
        return;
    m_core.touch(row);
    emit countsChanged();
    // The touch has changed the time this mode sorts by. In the other modes an entry edit leaves
    // the order alone until the next resort().
    if (sortMode() == RecentSort)
        resort();
}

void BudgetManager::bumpRevision()
{
    // One change can raise this several times, as countChanged and countsChanged each lead here.
    // Only that the number differs matters, not by how much.
    ++m_revision;
    emit revisionChanged();
}

BudgetEntryModel *BudgetManager::makeEntryModel()
{
    auto *entries = new BudgetEntryModel(this);
    // A new model may sit where a released one was.
    forgetBillsOf(entries);
    // The bills are forgotten first and in every case, even when onEntriesChanged() returns early
    // during a load or a date refresh, so its signals find none of the old ones.
    connect(entries, &BudgetEntryModel::countsChanged, this, [this, entries] {
        forgetBillsOf(entries);
        onEntriesChanged(entries);
    });
    return entries;
}
