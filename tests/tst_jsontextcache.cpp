/*
 * Runs five list models (expenses, tasks, page blocks, trip items, budget entries) through their
 * edits and compares the JSON string they hand out with one built anew from their JSON array. Each
 * data function fills a table with named lambdas, and the test function of the same name builds a
 * small model, fetches one lambda and passes both to a shared template that does the comparing.
 * The clock is fixed for the whole suite, so the dates in the tables keep their place before or
 * after "today". Rows that make two edits compare between them as well.
 */
#include <QAbstractItemModelTester>
#include <QtTest>

#include <functional>

#include "TestMain.h"
#include "budget/BudgetEntryModel.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "lists/TodoTaskModel.h"
#include "lists/TripItineraryModel.h"
#include "spaces/ExpenseModel.h"
#include "spaces/PageBlockModel.h"

// A save writes a model's kept JSON text: after any change it must be the text of a fresh serialisation.
// Each row primes the kept text, applies one change and compares.

using ExpenseChange = std::function<void(ExpenseModel &)>;
using TaskChange = std::function<void(TodoTaskModel &)>;
using BlockChange = std::function<void(PageBlockModel &)>;
using ItineraryChange = std::function<void(TripItineraryModel &)>;
using EntryChange = std::function<void(BudgetEntryModel &)>;
// A test column stores its values by meta type, so these function types are declared to Qt. The
// macro specialises a Qt template, which is why it stands at global scope and ahead of the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(ExpenseChange)
Q_DECLARE_METATYPE(TaskChange)
Q_DECLARE_METATYPE(BlockChange)
Q_DECLARE_METATYPE(ItineraryChange)
Q_DECLARE_METATYPE(EntryChange)

namespace {

// Serves all five models because it asks only for an item model with toJsonText() and toJson(). A
// failing QCOMPARE returns from this function alone, not from the test that called it, so callers
// make it their last step.
template <typename Model, typename Change>
void checkKeptTextFollows(Model &model, const Change &change)
{
    // Listens to the model from before the change, so an edit that sends wrong or missing row
    // signals fails the row too, even when the text comes out right.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // This first call makes the model build its text before the change. Without it the text would
    // first be built after the edit, and an edit that left an old text in place would go
    // unnoticed.
    const QString before = model.toJsonText();
    QCOMPARE(before, DatabaseManager::toJsonText(model.toJson()));
    // A QVERIFY that fails inside the lambda leaves only the lambda; the comparisons below still
    // run, and the row is reported as failed.
    change(model);
    QCOMPARE(model.toJsonText(), DatabaseManager::toJsonText(model.toJson()));
    // Asked twice without a change, the kept text stays the same.
    QCOMPARE(model.toJsonText(), DatabaseManager::toJsonText(model.toJson()));
}

// One share per member, adding up to the 1000 that the expenses using it cost: 500 + 500.
const QList<qint64> EvenShares{500, 500};

} // namespace

class JsonTextCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void expenses_data();
    void expenses();
    void tasks_data();
    void tasks();
    void blocks_data();
    void blocks();
    void itinerary_data();
    void itinerary();
    void budgetEntries_data();
    void budgetEntries();
};

void JsonTextCacheTest::initTestCase()
{
    // Today is 10 March 2026 for code that asks Clock. The tables use dates on both sides of it:
    // the rent of 1 March is past, while the internet bill of 15 March is still to come.
    Clock::setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
}

void JsonTextCacheTest::cleanupTestCase()
{
    // The set time is kept outside this object, so it is given back once the last test has run.
    Clock::reset();
}

void JsonTextCacheTest::expenses_data()
{
    QTest::addColumn<ExpenseChange>("change");
    QTest::addRow("insert") << ExpenseChange([](ExpenseModel &m) {
        QVERIFY(m.insertExpense(QStringLiteral("Taxi"), QStringLiteral("transport"), 1000, 0, QStringLiteral("equal"),
                                EvenShares, QDate(2026, 3, 9)));
    });
    QTest::addRow("update") << ExpenseChange([](ExpenseModel &m) {
        QVERIFY(m.updateExpense(0, QStringLiteral("Dinner out"), QStringLiteral("food"), 1000, 1,
                                QStringLiteral("equal"), {500, 500}));
    });
    QTest::addRow("remove") << ExpenseChange([](ExpenseModel &m) { QVERIFY(m.removeExpense(1)); });
    // Restoring may bring back the very rows the model started with, and a text left over from
    // before the take would then match at the end. The comparison between the two steps is what
    // catches a take that does not renew the text.
    QTest::addRow("take and restore") << ExpenseChange([](ExpenseModel &m) {
        const QVariantMap taken = m.takeExpense(0);
        QVERIFY(!taken.isEmpty());
        QCOMPARE(m.toJsonText(), DatabaseManager::toJsonText(m.toJson()));
        m.restoreExpense(taken);
    });
    QTest::addRow("settlement") << ExpenseChange([](ExpenseModel &m) {
        QVERIFY(m.addSettlement(1, 0, 250, QStringLiteral("Settle up")));
    });
    QTest::addRow("base currency") << ExpenseChange([](ExpenseModel &m) { m.setBaseCurrency(QStringLiteral("USD")); });
    // Loading replaces the rows from outside instead of editing them. The line break inside the
    // raw string falls between two JSON members, where white space is allowed.
    QTest::addRow("load") << ExpenseChange([](ExpenseModel &m) {
        m.loadJson(QJsonDocument::fromJson(R"([{"id":7,"title":"Tea","amount":300,"payerId":0,"shares":[300],
            "mode":"exact","date":"2026-03-01"}])").array());
    });
}

void JsonTextCacheTest::expenses()
{
    QFETCH(ExpenseChange, change);
    ExpenseModel model(nullptr, false);
    model.setBaseCurrency(QStringLiteral("EUR"));
    QVERIFY(model.insertExpense(QStringLiteral("Dinner"), QStringLiteral("food"), 1000, 0, QStringLiteral("equal"),
                                EvenShares, QDate(2026, 3, 1)));
    // This expense is in GBP while the base is EUR, so the "base currency" row, which switches to
    // USD, meets an expense in a currency that is neither the old base nor the new one.
    QVERIFY(model.insertExpense(QStringLiteral("Museum"), QStringLiteral("activity"), 1000, 1, QStringLiteral("equal"),
                                EvenShares, QDate(2026, 3, 2), {}, QStringLiteral("GBP"), 1'170'000));
    checkKeptTextFollows(model, change);
}

void JsonTextCacheTest::tasks_data()
{
    QTest::addColumn<TaskChange>("change");
    QTest::addRow("add") << TaskChange([](TodoTaskModel &m) { m.addTask(QStringLiteral("Call the bank")); });
    QTest::addRow("toggle") << TaskChange([](TodoTaskModel &m) { m.toggle(0); });
    QTest::addRow("cycle assignee") << TaskChange([](TodoTaskModel &m) { m.cycleAssignee(1, 3); });
    // The new value differs from what the tasks start with (12 March against 11 March), so the row
    // tests a real change even if a setter skips equal values.
    QTest::addRow("due") << TaskChange([](TodoTaskModel &m) { m.setDue(0, QStringLiteral("2026-03-12")); });
    QTest::addRow("assignee") << TaskChange([](TodoTaskModel &m) { m.setAssignee(0, 2); });
    QTest::addRow("title") << TaskChange([](TodoTaskModel &m) { m.setTitle(1, QStringLiteral("Buy stamps")); });
    QTest::addRow("remove and restore") << TaskChange([](TodoTaskModel &m) {
        const QVariantMap removed = m.removeTask(0);
        QCOMPARE(m.toJsonText(), DatabaseManager::toJsonText(m.toJson()));
        m.restoreTask(removed);
    });
    // Neither task is marked done at the start, so one is toggled first to give the clearing
    // something to remove. The toggle is compared on its own, as the clearing could otherwise hide
    // a text it failed to renew.
    QTest::addRow("clear completed") << TaskChange([](TodoTaskModel &m) {
        m.toggle(1);
        QCOMPARE(m.toJsonText(), DatabaseManager::toJsonText(m.toJson()));
        m.clearCompleted();
    });
    QTest::addRow("load") << TaskChange([](TodoTaskModel &m) {
        m.loadJson(QJsonDocument::fromJson(R"([{"id":4,"title":"Water plants","done":true}])").array());
    });
}

void JsonTextCacheTest::tasks()
{
    QFETCH(TaskChange, change);
    TodoTaskModel model;
    // Two tasks are needed: the changes address rows 0 and 1.
    model.addTask(QStringLiteral("Pack"), 0, QStringLiteral("2026-03-11"));
    model.addTask(QStringLiteral("Post letters"), 1);
    checkKeptTextFollows(model, change);
}

void JsonTextCacheTest::blocks_data()
{
    QTest::addColumn<BlockChange>("change");
    QTest::addRow("add") << BlockChange([](PageBlockModel &m) { QVERIFY(m.addBlock(QStringLiteral("checklist")) >= 0); });
    QTest::addRow("linked") << BlockChange([](PageBlockModel &m) {
        QVERIFY(m.addLinkedBlock(QStringLiteral("note"), QStringLiteral("Plans"), QStringLiteral("note:3")) >= 0);
    });
    QTest::addRow("title") << BlockChange([](PageBlockModel &m) { m.setTitle(0, QStringLiteral("Ideas")); });
    QTest::addRow("content") << BlockChange([](PageBlockModel &m) { m.setContent(0, QStringLiteral("<p>Hi</p>")); });
    // Changes only the order of the blocks, not their fields. The text must still be renewed,
    // since a JSON array keeps its order; this needs the two blocks that the test adds.
    QTest::addRow("move") << BlockChange([](PageBlockModel &m) { m.moveBlock(0, 1); });
    QTest::addRow("remove and restore") << BlockChange([](PageBlockModel &m) {
        const QVariantMap removed = m.removeBlock(0);
        QCOMPARE(m.toJsonText(), DatabaseManager::toJsonText(m.toJson()));
        m.restoreBlock(removed);
    });
    QTest::addRow("load") << BlockChange([](PageBlockModel &m) {
        m.loadJson(QJsonDocument::fromJson(R"([{"id":9,"type":"note","title":"Kept","content":""}])").array());
    });
}

void JsonTextCacheTest::blocks()
{
    QFETCH(BlockChange, change);
    PageBlockModel model(nullptr);
    QVERIFY(model.addBlock(QStringLiteral("note")) >= 0);
    QVERIFY(model.addBlock(QStringLiteral("expense")) >= 0);
    checkKeptTextFollows(model, change);
}

void JsonTextCacheTest::itinerary_data()
{
    QTest::addColumn<ItineraryChange>("change");
    QTest::addRow("add") << ItineraryChange([](TripItineraryModel &m) {
        m.addItem(1, QStringLiteral("08:00"), QStringLiteral("food"), QStringLiteral("Breakfast"));
    });
    // Neither starting item is on day 3, so this edit changes the item's day along with its time,
    // kind and title.
    QTest::addRow("update and move") << ItineraryChange([](TripItineraryModel &m) {
        m.updateItem(0, 3, QStringLiteral("21:00"), QStringLiteral("activity"), QStringLiteral("Concert"));
    });
    QTest::addRow("remove and restore") << ItineraryChange([](TripItineraryModel &m) {
        const QVariantMap removed = m.removeItem(1);
        QCOMPARE(m.toJsonText(), DatabaseManager::toJsonText(m.toJson()));
        m.restoreItem(removed);
    });
    // Of the two starting items, on days 1 and 2, only the walking tour is on day 2, hence a count
    // of 1.
    QTest::addRow("remove a day") << ItineraryChange([](TripItineraryModel &m) { QCOMPARE(m.removeAllOnDay(2), 1); });
    QTest::addRow("load") << ItineraryChange([](TripItineraryModel &m) {
        m.loadJson(QJsonDocument::fromJson(R"([{"id":5,"day":1,"kind":"hotel","time":"15:00","title":"Check in"}])").array());
    });
}

void JsonTextCacheTest::itinerary()
{
    QFETCH(ItineraryChange, change);
    TripItineraryModel model;
    model.addItem(1, QStringLiteral("10:00"), QStringLiteral("flight"), QStringLiteral("Flight out"));
    model.addItem(2, QStringLiteral("12:00"), QStringLiteral("activity"), QStringLiteral("Walking tour"));
    checkKeptTextFollows(model, change);
}

void JsonTextCacheTest::budgetEntries_data()
{
    QTest::addColumn<EntryChange>("change");
    QTest::addRow("add") << EntryChange([](BudgetEntryModel &m) {
        m.addEntry(QStringLiteral("Gas"), 4000, 0, {0, 1}, QStringLiteral("2026-03-20"));
    });
    QTest::addRow("update") << EntryChange([](BudgetEntryModel &m) {
        m.updateEntry(0, QStringLiteral("Power bill"), 6000, 1, {0, 1}, QStringLiteral("2026-03-21"));
    });
    // setDone() takes an entry's id and not its row, so the id is looked up from row 1 first.
    QTest::addRow("done") << EntryChange([](BudgetEntryModel &m) {
        m.setDone(m.entryAt(1).value(QStringLiteral("id")).toInt(), true);
    });
    QTest::addRow("category") << EntryChange([](BudgetEntryModel &m) { m.setCategory(0, QStringLiteral("food")); });
    QTest::addRow("remove and restore") << EntryChange([](BudgetEntryModel &m) {
        const QVariantMap removed = m.removeEntry(0);
        QCOMPARE(m.toJsonText(), DatabaseManager::toJsonText(m.toJson()));
        QVERIFY(m.restoreEntry(removed));
    });
    QTest::addRow("settle and clear") << EntryChange([](BudgetEntryModel &m) {
        QVERIFY(m.addSettlement(1, 0, 500, QStringLiteral("Settle up")));
        QCOMPARE(m.toJsonText(), DatabaseManager::toJsonText(m.toJson()));
        m.clearSettlements();
    });
    // The rent repeats monthly from 1 March, so its next date, 1 April, has come by 2 April and at
    // least one entry must be made. The date is passed in, as the fixed clock still stands at 10
    // March.
    QTest::addRow("repeat due") << EntryChange([](BudgetEntryModel &m) { QVERIFY(m.generateDue(QDate(2026, 4, 2)) > 0); });
    QTest::addRow("stop repeating") << EntryChange([](BudgetEntryModel &m) {
        m.stopRepeating(m.entryAt(m.rowCount() - 1).value(QStringLiteral("id")).toInt());
    });
    QTest::addRow("backdate") << EntryChange([](BudgetEntryModel &m) { m.backdateEntries(); });
    QTest::addRow("load") << EntryChange([](BudgetEntryModel &m) {
        m.loadJson(QJsonDocument::fromJson(R"([{"id":3,"title":"Rent","amount":90000,"payerId":0,
            "memberIds":[0,1],"date":"2026-04-01"}])").array());
    });
}

void JsonTextCacheTest::budgetEntries()
{
    QFETCH(EntryChange, change);
    BudgetEntryModel model;
    model.setBaseCurrency(QStringLiteral("EUR"));
    // The last argument makes this the repeating entry that the "repeat due" row depends on; the
    // internet entry below is given no repeat.
    model.addEntry(QStringLiteral("Rent"), 90000, 0, {0, 1}, QStringLiteral("2026-03-01"), false,
                   QStringLiteral("equal"), {}, QStringLiteral("2026-03-01"), {}, {}, 0, QStringLiteral("monthly"));
    model.addEntry(QStringLiteral("Internet"), 3000, 1, {0, 1}, QStringLiteral("2026-03-15"));
    // Adding a monthly entry must not create further ones by itself. The changes also count on
    // exactly rows 0 and 1 being there.
    QCOMPARE(model.rowCount(), 2);
    checkKeptTextFollows(model, change);
}

QUILLHAVEN_TEST_GUILESS_MAIN(JsonTextCacheTest)
#include "tst_jsontextcache.moc"
