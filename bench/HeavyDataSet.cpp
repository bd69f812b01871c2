/*
 * Fills a hub with made-up members, to-do lists, notes, trips, spaces and budgets by calling the
 * managers' own operations. populate() adds the members first, because the other parts except the
 * notes need their ids. Words, amounts, payers and currencies are derived from running counters
 * used as seeds, while dates count from Clock::today(). Each part makes its active entries first
 * and the archived ones after them, and archives an entry only once it has been filled.
 */
#include "HeavyDataSet.h"

#include <QStringList>

#include "app/AppManager.h"
#include "foundation/Clock.h"

namespace HeavyDataSet {
namespace {

// Deterministic content: the same run gives the same database.
QString sentence(int seed, int words)
{
    static const QStringList vocabulary{
        QStringLiteral("pack"),    QStringLiteral("harbour"),  QStringLiteral("ticket"),   QStringLiteral("lantern"),
        QStringLiteral("market"),  QStringLiteral("receipt"),  QStringLiteral("garden"),   QStringLiteral("museum"),
        QStringLiteral("kettle"),  QStringLiteral("ferry"),    QStringLiteral("bakery"),   QStringLiteral("deposit"),
        QStringLiteral("station"), QStringLiteral("groceries"), QStringLiteral("invoice"), QStringLiteral("picnic")};
    QStringList out;
    for (int i = 0; i < words; ++i)
        out.append(vocabulary.at((seed * 7 + i * 13) % vocabulary.size()));
    return out.join(QLatin1Char(' '));
}

// Takes ids in row order, and fewer than count when the model has fewer rows.
QVariantList memberIdsOf(const MemberModel *members, int count)
{
    QVariantList ids;
    for (int row = 0; row < count && row < members->rowCount(); ++row)
        ids.append(members->idAt(row));
    return ids;
}

// Paragraphs of words, exactly `bytes` long.
QString text(int seed, int bytes)
{
    QString out;
    // size() counts characters, which equals bytes here because the vocabulary is plain ASCII. The
    // last word usually runs past the limit and is cut by truncate().
    for (int word = 0; out.size() < bytes; ++word) {
        out += sentence(seed + word, 1);
        // Word 59, 119 and so on end a paragraph, so each holds 60 words.
        out += word % 60 == 59 ? QStringLiteral("\n\n") : QStringLiteral(" ");
    }
    out.truncate(bytes);
    return out;
}

void addMembers(MemberModel *members, int count)
{
    static const QStringList names{QStringLiteral("Maya"), QStringLiteral("Leo"),  QStringLiteral("Sofia"),
                                   QStringLiteral("Ravi"), QStringLiteral("Ines"), QStringLiteral("Tomas"),
                                   QStringLiteral("Yuki")};
    const QStringList palette = members->palette();
    // Members already in the model count towards the total, while i counts only the new ones. The
    // loop relies on each addMember adding a row. Names repeat after seven, so an eighth new
    // member is "Maya" again.
    for (int i = 0; members->rowCount() < count; ++i)
        members->addMember(names.at(i % names.size()), palette.at((i + 1) % palette.size()));
}

// memberIds must not be empty, since its size is used as a divisor.
void addTasks(TodoTaskModel *tasks, int count, int seedBase, const QVariantList &memberIds)
{
    const QDate today = Clock::today();
    for (int task = 0; task < count; ++task) {
        const int seed = seedBase + task;
        // Every third task gets a due date between 7 days ago and 13 days ahead. Seed 60 gives 60
        // % 21 - 7 = 11 days ahead; seed 3 gives 4 days ago.
        const QString due = task % 3 == 0 ? today.addDays(seed % 21 - 7).toString(Qt::ISODate) : QString();
        tasks->addTask(sentence(seed, 3 + seed % 4), memberIds.at(seed % memberIds.size()).toInt(), due);
        if (task % 4 == 0)
            tasks->toggle(0);
    }
}

void addTodoLists(TodoManager *todos, const QVariantList &memberIds, const Size &n)
{
    for (int list = 0; list < n.todoLists + n.archivedTodoLists; ++list) {
        TodoTaskModel *tasks = todos->addList(QStringLiteral("List %1: %2").arg(list + 1).arg(sentence(list, 2)),
                                              memberIds.mid(0, 1 + list % memberIds.size()));
        // Seeds run on from list to list, so with 60 tasks each the second list starts at seed 60
        // and no two tasks share one.
        addTasks(tasks, n.tasksPerList, list * n.tasksPerList, memberIds);
        if (list >= n.todoLists)
            todos->archiveListFor(tasks);
    }
}

// A heavy note-taker: bodies spread evenly between 0.5 and 8 KB.
void addNotes(NotesManager *notes, const Size &n)
{
    for (int note = 0; note < n.notes + n.archivedNotes; ++note) {
        // The unsigned product wraps around without overflow trouble, and the remainder lies in 0
        // to 7680, so bodies have 512 to 8192 bytes. Note 0 gets 512 and note 1 gets 512 + 5057 =
        // 5569.
        const int bytes = 512 + int((quint32(note) * 2654435761u) % 7681u);
        const int id = notes->addNote(QStringLiteral("Note %1: %2").arg(note + 1).arg(sentence(note, 3)), text(note, bytes));
        if (note >= n.notes)
            notes->archiveNote(id);
    }
}

void addTrips(TripManager *trips, const QVariantList &memberIds, const Size &n)
{
    static const QStringList kinds{QStringLiteral("flight"), QStringLiteral("hotel"), QStringLiteral("food"),
                                   QStringLiteral("activity"), QStringLiteral("transport")};
    const QDate today = Clock::today();
    for (int trip = 0; trip < n.trips + n.archivedTrips; ++trip) {
        // Trips start 20 days apart, beginning 200 days ago: trip 10 starts today and trip 24 in
        // 280 days. Past, current and future trips therefore all occur in the heavy set.
        const QDate start = today.addDays(trip * 20 - 200);
        TripItineraryModel *itinerary = trips->addTrip(
            QStringLiteral("Trip %1").arg(trip + 1), sentence(trip, 2), start.toString(Qt::ISODate),
            start.addDays(9).toString(Qt::ISODate), memberIds.mid(0, 2 + trip % (memberIds.size() - 1)));
        for (int item = 0; item < n.itemsPerTrip; ++item) {
            const int seed = trip * n.itemsPerTrip + item;
            // The day index 0 to 9 matches the ten days of the trip. Hours run from 07 to 20 and
            // minutes in quarters: item 5 falls on day index 5 at 12:15.
            itinerary->addItem(item % 10, QStringLiteral("%1:%2").arg(7 + item % 14, 2, 10, QLatin1Char('0')).arg(item % 4 * 15, 2, 10, QLatin1Char('0')),
                               kinds.at(seed % kinds.size()), sentence(seed, 3), sentence(seed + 1, 2),
                               QStringLiteral("BK-%1").arg(100000 + seed), sentence(seed + 2, 12));
        }
        if (trip >= n.trips)
            trips->archiveTripFor(itinerary);
    }
}

void addSpaces(SpacesManager *spaces, const QVariantList &memberIds, const Size &n)
{
    static const QStringList blockTypes{QStringLiteral("note"), QStringLiteral("checklist"), QStringLiteral("note"),
                                        QStringLiteral("trip"), QStringLiteral("budget")};
    static const QStringList categories{QStringLiteral("food"), QStringLiteral("transport"), QStringLiteral("hotel"),
                                        QStringLiteral("activity"), QStringLiteral("flight")};
    // Three currencies per space: the space's own and two others at fixed rates (base units per unit, x 1e6).
    static const QStringList currencies{QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("GBP")};
    static const qint64 rates[] = {1'000'000, 920'000, 1'170'000};
    const QDate today = Clock::today();
    for (int s = 0; s < n.spaces + n.archivedSpaces; ++s) {
        const int id = spaces->addSpace(QStringLiteral("Space %1").arg(s + 1), QStringLiteral("🏠"), sentence(s, 8),
                                        memberIds, QStringLiteral("EUR"));
        PageBlockModel *blocks = spaces->blocksOf(id);
        for (int b = 0; b < n.blocksPerSpace; ++b) {
            // The page holds one ledger block; the other blocks cycle through the remaining types.
            const QString type = b == 0 ? QStringLiteral("expense") : blockTypes.at(b % blockTypes.size());
            const int row = blocks->addBlock(type);
            // addBlock reports a refused block with a negative row, which must not reach setTitle
            // or setContent.
            if (row < 0)
                continue;
            blocks->setTitle(row, sentence(s + b, 2));
            if (type == QLatin1String("note"))
                blocks->setContent(row, QStringLiteral("<p>%1</p>").arg(sentence(s * b, 40)));
        }
        addTasks(spaces->tasksOf(id), n.tasksPerSpace, s * n.tasksPerSpace, memberIds);
        ExpenseModel *expenses = spaces->expensesOf(id);
        for (int e = 0; e < n.expensesPerSpace; ++e) {
            const int seed = s * n.expensesPerSpace + e;
            const int currency = seed % 3;
            // Amounts lie between 500 and 40499. The product is computed as int: the heavy set's
            // largest seed, 13599, gives about 108 million, which leaves room, but much larger
            // counts would need a wider type.
            const qint64 amount = 500 + (seed * 7919) % 40000;
            const int payer = memberIds.at(seed % memberIds.size()).toInt();
            // Equal split over every member (shares are indexed by member id), the remainder to the first ones.
            QVariantList shares;
            // Seed 1 has the amount 8419. Over eight members that is 1052 each with 3 left over,
            // so the first three owe 1053 and the shares add up to the amount again.
            for (int m = 0; m < memberIds.size(); ++m)
                shares.append(qlonglong(amount / memberIds.size() + (m < amount % memberIds.size() ? 1 : 0)));
            // currency indexes both currencies and rates, so the two lists must keep the same
            // order. Dates reach back up to 364 days.
            expenses->addExpense(sentence(seed, 3), categories.at(seed % categories.size()), amount, payer,
                                 QStringLiteral("equal"), shares, {}, today.addDays(-(seed % 365)).toString(Qt::ISODate),
                                 currencies.at(currency), rates[currency]);
        }
        if (s >= n.spaces)
            spaces->archiveSpace(id);
    }
}

// Plain entries (some in other currencies, some paid) and repeat rules whose next date lies within one period
// of today, so that each new day brings some of them due.
void addBudgets(BudgetManager *budget, const QVariantList &memberIds, const Size &n)
{
    static const QStringList currencies{QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("GBP")};
    static const qint64 rates[] = {1'000'000, 920'000, 1'170'000};
    const QDate today = Clock::today();
    for (int list = 0; list < n.budgetLists + n.archivedBudgetLists; ++list) {
        BudgetEntryModel *entries =
            budget->addList(QStringLiteral("Budget %1").arg(list + 1), memberIds, QStringLiteral("EUR"));
        for (int e = 0; e < n.entriesPerList; ++e) {
            const int seed = list * n.entriesPerList + e;
            const qint64 amount = 500 + (seed * 6007) % 90000;
            const int payer = memberIds.at(seed % memberIds.size()).toInt();
            const QVariantList sharers = memberIds.mid(0, 2 + seed % (memberIds.size() - 1));
            if (e < n.recurringPerList) {
                const bool weekly = e % 2 == 0;
                // Weekly anchors lie 0 to 6 days back and monthly ones 0 to 27, less than the
                // shortest month, so one period after the anchor is always later than today. Entry
                // 10 is weekly and anchored 3 days ago, which puts the next date 4 days ahead.
                const QDate anchor = today.addDays(-(e % (weekly ? 7 : 28)));
                entries->addEntry(sentence(seed, 2), amount, payer, sharers, anchor.toString(Qt::ISODate), false,
                                  QStringLiteral("equal"), {}, anchor.toString(Qt::ISODate), {},
                                  QStringLiteral("EUR"), 0, weekly ? QStringLiteral("weekly") : QStringLiteral("monthly"));
                continue;
            }
            const int currency = seed % 3;
            // Dates range from 90 days ago to 29 days ahead.
            const QDate date = today.addDays(seed % 120 - 90);
            entries->addEntry(sentence(seed, 3), amount, payer, sharers, date.toString(Qt::ISODate),
                              date < today && seed % 4 != 0, QStringLiteral("equal"), {}, QString(), {},
                              currencies.at(currency), rates[currency]);
        }
        if (list >= n.budgetLists)
            budget->archiveListFor(entries);
    }
}

} // namespace

// Archived lists are filled like active ones, so this makes 46 * 60 = 2760 list tasks, 34 * 400 =
// 13600 expenses and 15 * 800 = 12000 budget entries, 900 of them repeating.
const Size &heavy()
{
    static const Size heavy{
        .todoLists = 40, .archivedTodoLists = 6, .tasksPerList = 60,
        .notes = 2000, .archivedNotes = 150,
        .trips = 25, .archivedTrips = 5, .itemsPerTrip = 40,
        .spaces = 30, .archivedSpaces = 4, .blocksPerSpace = 20, .tasksPerSpace = 40, .expensesPerSpace = 400,
        .budgetLists = 12, .archivedBudgetLists = 3, .entriesPerList = 800, .recurringPerList = 60,
        .members = 8,
    };
    return heavy;
}

// The member count stays at eight although everything else shrinks, so splits and sharer lists
// take the same shapes as in the heavy set.
const Size &small()
{
    static const Size small{
        .todoLists = 2, .archivedTodoLists = 1, .tasksPerList = 6,
        .notes = 20, .archivedNotes = 2,
        .trips = 2, .archivedTrips = 1, .itemsPerTrip = 5,
        .spaces = 2, .archivedSpaces = 1, .blocksPerSpace = 6, .tasksPerSpace = 5, .expensesPerSpace = 12,
        .budgetLists = 2, .archivedBudgetLists = 1, .entriesPerList = 30, .recurringPerList = 6,
        .members = 8,
    };
    return small;
}

void populate(AppManager &hub, const Size &size)
{
    addMembers(hub.members(), size.members);
    // The ids exist only after addMembers(), and every later part divides by the size of this
    // list.
    const QVariantList memberIds = memberIdsOf(hub.members(), size.members);
    addTodoLists(hub.todos(), memberIds, size);
    addNotes(hub.notes(), size);
    addTrips(hub.trips(), memberIds, size);
    addSpaces(hub.spaces(), memberIds, size);
    addBudgets(hub.budget(), memberIds, size);
    // Comes last so that one flush covers the changes of all the parts above.
    hub.flushAll();
}

} // namespace HeavyDataSet
