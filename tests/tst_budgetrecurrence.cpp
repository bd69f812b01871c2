/*
 * Tests how repeating budget entries are rolled forward into dated copies, and what reminders,
 * due-soon figures and history make of dated entries. Most tests load JSON entries built by
 * entryJson and rule into a BudgetEntryModel, call generateDue with a given day, then read back
 * rows, next dates and totals. The expected totals come partly from worked sums and partly from a
 * second model loaded from the first one's stored entries. One test goes through BudgetManager and
 * a database instead, so that saving and reading back are covered too. All of them share the
 * process-wide Clock, which is pinned to Start before each test, so that relative dates and the
 * model's idea of today agree.
 */
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <limits>

#include "TestMain.h"
#include "TestSupport.h"
#include "budget/BudgetEntryModel.h"
#include "budget/BudgetManager.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"

namespace {

using TestSupport::Start;
using TestSupport::iso;

// A stored entry; "extra" overrides or adds keys.
QJsonObject entryJson(int id, const QString &title, const QJsonObject &extra = {})
{
    // The defaults make an open, non-repeating entry of 1000 with no due date and no currency of
    // its own, paid by member 0 for member 0 alone. Expected sums below count on that 1000.
    // Milliseconds since the epoch stay far below 2^53, so the double holds them exactly.
    QJsonObject object{{"id", id}, {"title", title}, {"amount", 1000}, {"payerId", 0}, {"memberIds", QJsonArray{0}},
                       {"createdAt", double(Start.toMSecsSinceEpoch())}};
    // insert replaces a key that is already there, which is how a test changes the default amount
    // or payer.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// Builds the keys that turn an entry into a template, to be passed to entryJson as "extra". The
// next date is stored as given and not worked out from paid and repeat, so the caller must keep
// the two one step apart. Without a valid until date the rule has no end.
QJsonObject rule(const QString &repeat, const QDate &paid, const QDate &next, int every = 1,
                 const QDate &until = QDate())
{
    return {{"repeat", repeat}, {"paidDate", iso(paid)}, {"nextIso", iso(next)}, {"repeatEvery", every},
            {"repeatUntil", until.isValid() ? iso(until) : QString()}};
}

// Paid dates of the copies made from one template, oldest first. generateDue puts each new copy at
// row 0, so walking from the last row upwards gives the order in which they were made.
QStringList paidDatesOfCopies(const BudgetEntryModel &model, int templateId)
{
    QStringList dates;
    for (int row = model.count() - 1; row >= 0; --row) {
        const QVariantMap entry = model.entryAt(row);
        if (entry.value(QStringLiteral("recurringFrom")).toInt() == templateId)
            dates.append(entry.value(QStringLiteral("paidIso")).toString());
    }
    return dates;
}

// Looks the row up by id on every call, because copies inserted at the top push their template
// down.
QString nextOf(const BudgetEntryModel &model, int id)
{
    return model.entryAt(model.rowOfId(id)).value(QStringLiteral("nextIso")).toString();
}

// Every total of a list as the budget page reads it.
QVariantMap totalsOf(const BudgetEntryModel &model)
{
    // Gathering everything in one map lets a single QCOMPARE cover all the sums. The due-soon
    // amount depends on the Clock, so two maps are only comparable when taken under the same time.
    return {{"total", model.totalAmount()},
            {"done", model.doneAmount()},
            {"dueSoon", model.dueSoonAmount()},
            {"nets", model.netBalances()},
            {"currencyNets", model.netBalancesByCurrency()},
            {"settleUp", model.simplifiedSettlements()},
            {"spending", model.memberSpending()},
            {"categories", model.categoryTotals()}};
}

// The totals of the model's stored entries read again, which counts every entry afresh in row order.
QVariantMap recountedTotals(const BudgetEntryModel &model)
{
    // The fresh model shares no sums with the one under test, so a total that a rollover left
    // wrong shows up as a difference. It needs the same base currency before loading, or amounts
    // in other currencies would not be converted alike.
    BudgetEntryModel fresh;
    fresh.setBaseCurrency(model.baseCurrency());
    fresh.loadJson(model.toJson());
    return totalsOf(fresh);
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table of rows with
// which the test of the same name is repeated.
class TestBudgetRecurrence final : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row, and cleanup runs after each of them even when it
    // failed, so a test may move the Clock without affecting the next one.
    void init() { Clock::setNow(Start); }
    void cleanup() { Clock::reset(); }

    // Both rows start on a day that some later months or years lack. Occurrences are counted from
    // the paid date, not from the previous copy: 31 January gives 28 February, then 31 March
    // again, where stepping on from 28 February would give 28 March for good. Likewise 29 February
    // comes back in 2028.
    void occurrencesFollowThePaidDate_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QDate>("paid");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("copies");
        QTest::addColumn<QString>("next");
        QTest::addRow("31 January monthly")
            << "monthly" << QDate(2025, 1, 31) << QDate(2025, 5, 31)
            << QStringList{"2025-02-28", "2025-03-31", "2025-04-30", "2025-05-31"} << "2025-06-30";
        QTest::addRow("29 February yearly")
            << "yearly" << QDate(2024, 2, 29) << QDate(2028, 3, 1)
            << QStringList{"2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29"} << "2029-02-28";
    }

    void occurrencesFollowThePaidDate()
    {
        QFETCH(QString, repeat);
        QFETCH(QDate, paid);
        QFETCH(QDate, today);
        QFETCH(QStringList, copies);
        QFETCH(QString, next);
        BudgetEntryModel model;
        // Follows the model's signals from here on and reports broken row insertions or indexes as
        // test failures. It has to exist before the first change to see them all.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The entry is added as if on its paid day. The Clock can stay there, since generateDue
        // takes the day to catch up to as an argument.
        Clock::setNow(QDateTime(paid, QTime(12, 0)));
        model.addEntry(QStringLiteral("Bill"), 1000, 0, {0}, QString(), true, QStringLiteral("equal"), {}, iso(paid),
                       {}, QString(), 0, repeat);
        QSignalSpy counts(&model, &BudgetEntryModel::countsChanged);
        QCOMPARE(model.generateDue(today), copies.size());
        // One signal for the whole pass, however many copies it made.
        QCOMPARE(counts.count(), 1);
        QCOMPARE(paidDatesOfCopies(model, 1), copies);
        QCOMPARE(nextOf(model, 1), next);
        // The next date now lies after today, so a repeated call for the same day must not copy
        // anything again.
        QCOMPARE(model.generateDue(today), 0);
        QCOMPARE(model.recurringCount(), 1);
    }

    // One call makes at most 24 copies of this rule and stores how far it got in the next date,
    // from which the following call carries on.
    void passCapCatchesUpOverTwoCalls()
    {
        BudgetEntryModel model;
        const QDate today = Start.date();
        // Thirty weeks behind: 31 occurrences due, today's included.
        model.loadJson({entryJson(1, "Weekly", rule("weekly", today.addDays(-7 * 31), today.addDays(-7 * 30)))});
        QCOMPARE(model.generateDue(today), 24);
        // Started at 30 weeks ago and moved 24 steps, so the next one is 6 weeks ago. That leaves
        // 6, 5, 4, 3, 2, 1 and 0 weeks ago, the 7 copies of the second call.
        QCOMPARE(nextOf(model, 1), iso(today.addDays(-7 * 6)));
        QCOMPARE(model.generateDue(today), 7);
        QCOMPARE(nextOf(model, 1), iso(today.addDays(7)));
        QCOMPARE(model.count(), 32);
        // Copies are open, do not repeat and keep no rule of their own.
        const QVariantMap copy = model.entryAt(0);
        QCOMPARE(copy.value(QStringLiteral("paidIso")).toString(), iso(today));
        QCOMPARE(copy.value(QStringLiteral("done")).toBool(), false);
        QCOMPARE(copy.value(QStringLiteral("repeat")).toString(), QString());
        // Ids continue from the template's 1 in the order of copying, so the 31st copy, dated
        // today, has id 32 and sits at row 0.
        QCOMPARE(copy.value(QStringLiteral("id")).toInt(), 32);
    }

    // Four templates and copies in one pass: a rule that reaches its end, one whose copy already
    // exists, that copy, and a rule not due yet. Only the first yields a new entry.
    void ruleEndsAndCopiesAreNotDuplicated()
    {
        BudgetEntryModel model;
        const QDate today = Start.date();
        const QDate next = today.addDays(-1);
        QJsonObject ending = rule("weekly", next.addDays(-7), next, 1, next);
        // The due date is next - 2 against a paid date of next - 7, so five days later. A copy
        // keeps that distance: paid on next, it is due on next + 5, as checked below.
        ending.insert("date", iso(next.addDays(-2)));
        ending.insert("done", true);
        // Due two days after each paid date. The second template's copy for its next date came from another device already.
        model.loadJson({entryJson(1, "Ends", ending),
                        entryJson(2, "Synced", rule("monthly", next.addMonths(-1), next)),
                        entryJson(3, "Copy", {{"recurringFrom", 2}, {"paidDate", iso(next)}}),
                        entryJson(4, "Later", rule("weekly", today, today.addDays(7)))});
        QSignalSpy counts(&model, &BudgetEntryModel::countsChanged);
        QCOMPARE(model.generateDue(today), 1);
        QCOMPARE(counts.count(), 1);
        const QVariantMap copy = model.entryAt(0);
        QCOMPARE(copy.value(QStringLiteral("recurringFrom")).toInt(), 1);
        QCOMPARE(copy.value(QStringLiteral("dateIso")).toString(), iso(next.addDays(5)));
        QCOMPARE(copy.value(QStringLiteral("done")).toBool(), false);
        // repeatUntil equal to next: that copy is made and the rule ends in the same pass.
        QCOMPARE(model.entryAt(model.rowOfId(1)).value(QStringLiteral("repeat")).toString(), QString());
        QCOMPARE(model.entryAt(model.rowOfId(1)).value(QStringLiteral("done")).toBool(), true);
        // Entry 3 already names template 2 and this paid date, so no second copy is made. The rule
        // must still move on by a month, or it would come up again in every pass.
        QCOMPARE(paidDatesOfCopies(model, 2), QStringList{iso(next)});
        QCOMPARE(nextOf(model, 2), iso(next.addMonths(1)));
        QCOMPARE(model.recurringCount(), 2);

        counts.clear();
        // Nothing is due any more, so nothing may be signalled either. An invalid date also makes
        // no copies.
        QCOMPARE(model.generateDue(today), 0);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(model.generateDue(QDate()), 0);

        model.stopRepeating(4);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(nextOf(model, 4), QString());
        // Stopping a rule that has already stopped, or an id that is not in the list, changes
        // nothing and must stay silent; the signal count remains at the one from the first stop.
        model.stopRepeating(4);
        model.stopRepeating(99);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(model.recurringCount(), 1);
    }

    // A stored step (from a backup or a peer) can put the next date past year 9999, which no stored date can say:
    // the rule ends with its last copy rather than being written with an empty next date and lost on reading.
    void ruleWhoseNextDatePassesYear9999Ends()
    {
        BudgetEntryModel model;
        const QDate today = Start.date();
        model.loadJson({entryJson(1, "Far", rule("yearly", today.addYears(-1), today, 1000000))});
        QCOMPARE(model.generateDue(today), 1);
        QCOMPARE(paidDatesOfCopies(model, 1), QStringList{iso(today)});
        QCOMPARE(model.entryAt(model.rowOfId(1)).value(QStringLiteral("repeat")).toString(), QString());
        QCOMPARE(model.recurringCount(), 0);
        BudgetEntryModel reread;
        reread.loadJson(model.toJson());
        QCOMPARE(reread.toJsonText(), model.toJsonText());
    }

    // A rollover that copies several entries keeps every total as a recount of the whole list gives it: paid and
    // open templates, payers in other currencies, settlements, a copy that would pass the 64-bit range and
    // waits, and a list with an entry left out of every total.
    void rolloverKeepsTotalsExact_data()
    {
        QTest::addColumn<QJsonArray>("entries");
        QTest::addColumn<int>("copies");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<QString>("ruleOneNext");
        QTest::addColumn<bool>("leftOut");
        const QDate today = Start.date();
        // Twice this value is one below the largest 64-bit number, so two such entries fit in a
        // total and a third does not. It must stay an integer in the JSON: a double would round it
        // up to 2^62, and twice that no longer fits.
        constexpr qint64 Half64 = std::numeric_limits<qint64>::max() / 2;

        QJsonObject rent = rule("weekly", today.addDays(-21), today.addDays(-14));
        rent.insert("amount", 50000);
        rent.insert("memberIds", QJsonArray{0, 1});
        rent.insert("done", true);
        rent.insert("date", iso(today.addDays(-20)));
        QJsonObject gym = rule("monthly", QDate(2026, 1, 10), QDate(2026, 2, 10));
        gym.insert("amount", 3333);
        gym.insert("currency", "USD");
        // Rates are in millionths of a base unit, so this is 0.92 and one gym entry counts 3333 ×
        // 0.92 = 3066.
        gym.insert("rate", 920000);
        // The payers' shares must add up to the entry's amount: 2000 + 1333 = 3333.
        gym.insert("payers", QJsonArray{QJsonObject{{"memberId", 0}, {"amount", 2000}},
                                        QJsonObject{{"memberId", 1}, {"amount", 1333}}});
        gym.insert("memberIds", QJsonArray{0, 1, 2});
        gym.insert("category", "health");
        const QJsonArray mixed{entryJson(1, "Rent", rent), entryJson(2, "Gym", gym),
                               entryJson(3, "Payment", {{"settlement", true}, {"done", true}, {"payerId", 1},
                                                        {"memberIds", QJsonArray{0}}, {"amount", 2000}}),
                               entryJson(4, "Groceries", {{"date", iso(today.addDays(2))}, {"payerId", 2},
                                                          {"memberIds", QJsonArray{1, 2}}})};
        // Three weekly copies (14 and 7 days ago, today) and two monthly ones (10 February and 10 March).
        QTest::addRow("paid and open templates, two currencies")
            << mixed << 5 << qlonglong(50000 + 3333 * 92 / 100 + 1000 + 3 * 50000 + 2 * 3066) << iso(today.addDays(7))
            << false;

        QJsonObject large = rule("weekly", today.addDays(-14), today.addDays(-7));
        large.insert("amount", Half64);
        large.insert("done", true);
        // The copy of a week ago fits; today's would take the list's total past the range, so the rule waits.
        QTest::addRow("a copy past the range waits")
            << QJsonArray{entryJson(1, "Large", large)} << 1 << qlonglong(2 * Half64) << iso(today) << false;

        QJsonObject weekly = rule("weekly", today.addDays(-8), today.addDays(-1));
        weekly.insert("done", true);
        // 2 × 1.5 base units per unit leaves the 64-bit range: that entry counts in no total.
        QTest::addRow("an entry left out of every total")
            << QJsonArray{entryJson(1, "Weekly", weekly),
                          entryJson(2, "Huge", {{"amount", std::numeric_limits<qint64>::max()},
                                                {"currency", "USD"}, {"rate", 1500000}, {"done", true}})}
            << 1 << qlonglong(2000) << iso(today.addDays(6)) << true;
    }

    void rolloverKeepsTotalsExact()
    {
        QFETCH(QJsonArray, entries);
        QFETCH(bool, leftOut);
        BudgetEntryModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setBaseCurrency(QStringLiteral("EUR"));
        // Each load of the list with the oversized entry logs one warning, and one ignoreMessage
        // call covers one message. An announced message that never comes fails the test, so the
        // call is repeated before each of the three loads.
        if (leftOut)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BudgetEntryModel: row 2 ")));
        model.loadJson(entries);
        QTEST(model.generateDue(Start.date()), "copies");
        QTEST(model.totalAmount(), "total");
        QTEST(nextOf(model, 1), "ruleOneNext");
        if (leftOut)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BudgetEntryModel: row 2 ")));
        QCOMPARE(totalsOf(model), recountedTotals(model));

        // Taking the copies out again, one by one, ends where the list started.
        BudgetEntryModel before;
        before.setBaseCurrency(QStringLiteral("EUR"));
        if (leftOut)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BudgetEntryModel: row 2 ")));
        before.loadJson(entries);
        // Copies stand above the loaded entries, which have no recurringFrom, so the loop stops at
        // the first original row. The templates keep their advanced next dates; the totals do not
        // depend on those.
        while (model.entryAt(0).value(QStringLiteral("recurringFrom")).toInt() != 0)
            QVERIFY(!model.removeEntry(0).isEmpty());
        QCOMPARE(totalsOf(model), totalsOf(before));
    }

    // The day's copies go to the active lists only, and their totals are the ones a second manager reads back
    // from the database.
    void managerRolloverCopiesIntoActiveListsOnly()
    {
        // Declared before both managers that are given its address, so it is destroyed after them.
        DatabaseManager db;
        QVERIFY(db.ready());
        BudgetManager manager(nullptr);
        manager.setDatabase(&db);
        manager.load();
        const QString twoWeeksAgo = iso(Start.date().addDays(-14));
        const auto addWeekly = [&twoWeeksAgo](BudgetEntryModel *entries, qlonglong amount, bool paid) {
            entries->addEntry(QStringLiteral("Rent"), amount, 0, {0, 1}, QString(), paid, QStringLiteral("equal"), {},
                              twoWeeksAgo, {}, QString(), 0, QStringLiteral("weekly"));
        };
        BudgetEntryModel *active = manager.addList(QStringLiteral("active"), {0, 1});
        addWeekly(active, 50000, true);
        addWeekly(active, 1235, false);
        QVERIFY(active->addSettlement(1, 0, 700, QStringLiteral("Paid back")));
        BudgetEntryModel *archived = manager.addList(QStringLiteral("archived"), {0, 1});
        addWeekly(archived, 900, true);
        const QVariantMap archivedBefore = totalsOf(*archived);
        // Archived before the cycle, while its rule is as overdue as the active ones; only the
        // archiving keeps it from being copied.
        QVERIFY(manager.archiveListFor(archived));

        // Each rule is due a week ago and today.
        manager.cycle();
        // Two templates and a settlement, plus two copies of each template. The total counts each
        // template three times and leaves the settlement out: 3 × 51235 = 153705.
        QCOMPARE(active->count(), 3 + 4);
        QCOMPARE(active->totalAmount(), 3 * (50000 + 1235));
        QCOMPARE(archived->count(), 1);
        QCOMPARE(totalsOf(*archived), archivedBefore);
        QCOMPARE(totalsOf(*active), recountedTotals(*active));

        // Loads with no knowledge of the first manager's models, so it sees the copies only if the
        // cycle has stored them.
        BudgetManager second(nullptr);
        second.setDatabase(&db);
        second.load();
        const BudgetEntryModel *readBack = second.entriesForId(manager.idFor(active));
        QVERIFY(readBack);
        QCOMPARE(readBack->count(), 7);
        QCOMPARE(totalsOf(*readBack), totalsOf(*active));
    }

    // Each expected item reads kind, entry id and days from today. With no days of notice, even
    // what falls on today itself is dropped and only overdue entries remain.
    void billReminders_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("items");
        QTest::addRow("three days")
            << 3
            << QStringList{"due 1 +0", "due 2 +3", "overdue 4 -1", "renews 4 +2", "renews 5 +0", "overdue 8 -10"};
        QTest::addRow("none: overdue only") << 0 << QStringList{"overdue 4 -1", "overdue 8 -10"};
        QTest::addRow("negative counts as none") << -4 << QStringList{"overdue 4 -1", "overdue 8 -10"};
    }

    // Entry 4 appears twice, since an open bill can be overdue while its rule is about to renew.
    // Entry 5 is paid, so it is not due, but its renewal is still announced. Entry 6 renewed in
    // the past and has no due date, entry 7 is a settlement, and entry 3 lies one day beyond the
    // window; none of them is listed.
    void billReminders()
    {
        QFETCH(int, days);
        QFETCH(QStringList, items);
        const QDate today = Start.date();
        const auto due = [&today](int offset) { return iso(today.addDays(offset)); };
        BudgetEntryModel model;
        QJsonObject overdueRenewing = rule("weekly", today.addDays(-5), today.addDays(2));
        overdueRenewing.insert("date", due(-1));
        QJsonObject doneRenewing = rule("monthly", today.addMonths(-1), today);
        doneRenewing.insert("done", true);
        model.loadJson({entryJson(1, "today", {{"date", due(0)}}),
                        entryJson(2, "in three", {{"date", due(3)}}),
                        entryJson(3, "in four", {{"date", due(4)}}),
                        entryJson(4, "overdue and renewing", overdueRenewing),
                        entryJson(5, "paid, renews today", doneRenewing),
                        entryJson(6, "renewed yesterday", rule("weekly", today.addDays(-8), today.addDays(-1))),
                        entryJson(7, "settlement", {{"date", due(-3)}, {"settlement", true}}),
                        entryJson(8, "long overdue", {{"date", due(-10)}})});
        QStringList got;
        for (const QVariant &value : model.billReminders(days, today)) {
            const QVariantMap item = value.toMap();
            // The + flag prints the sign for zero and later days too, giving "+0" for today.
            got.append(QStringLiteral("%1 %2 %3")
                           .arg(item.value(QStringLiteral("kind")).toString())
                           .arg(item.value(QStringLiteral("entryId")).toInt())
                           .arg(QString::asprintf("%+lld", qlonglong(today.daysTo(
                                    QDate::fromString(item.value(QStringLiteral("iso")).toString(), Qt::ISODate))))));
        }
        QCOMPARE(got, items);
    }

    // Due soon means open and dated no later than seven days from today, with no lower limit, so
    // the entry of ten days ago counts and the one in eight days does not.
    void dueSoonCountsAndAmount()
    {
        const QDate today = Start.date();
        BudgetEntryModel model;
        model.setBaseCurrency(QStringLiteral("EUR"));
        model.loadJson({entryJson(1, "ten days ago", {{"date", iso(today.addDays(-10))}}),
                        entryJson(2, "in seven", {{"date", iso(today.addDays(7))}, {"currency", "USD"},
                                                  {"rate", 1500000}}),
                        entryJson(3, "in eight", {{"date", iso(today.addDays(8))}}),
                        entryJson(4, "paid", {{"date", iso(today)}, {"done", true}}),
                        entryJson(5, "no date"),
                        entryJson(6, "open settlement", {{"date", iso(today)}, {"settlement", true}})});
        // Entries 1 and 2. The open settlement is not counted here, though its 1000 is part of the
        // amount below; entry 2 adds 1000 × 1.5 = 1500 there.
        QCOMPARE(model.dueSoonCount(), 2);
        // The amount rule does not look at the settlement flag.
        QCOMPARE(model.dueSoonAmount(), 1000 + 1500 + 1000);
    }

    void historyNewestFirstWithWhenTexts()
    {
        BudgetEntryModel model;
        model.setBaseCurrency(QStringLiteral("EUR"));
        const QDate today = Start.date();
        const auto at = [](const QDate &date, int hour, int minute) {
            return double(QDateTime(date, QTime(hour, minute)).toMSecsSinceEpoch());
        };
        // Rows 2 and 3 share a time: row order decides between them.
        model.loadJson({entryJson(1, "last year", {{"createdAt", at(QDate(2025, 12, 24), 18, 0)}}),
                        entryJson(2, "twin a", {{"createdAt", at(today, 14, 30)}, {"currency", "USD"},
                                                {"rate", 1500000}}),
                        entryJson(3, "twin b", {{"createdAt", at(today, 14, 30)}}),
                        entryJson(4, "just before midnight", {{"createdAt", at(today.addDays(-1), 23, 59)}}),
                        entryJson(5, "earlier this year", {{"createdAt", at(QDate(2026, 1, 5), 8, 5)}}),
                        entryJson(6, "undated", {{"createdAt", 0}})});
        // Sorted by creation time, not by row; an entry without a time goes last and gets an empty
        // text.
        const QVariantList history = model.history();
        QStringList titles;
        for (const QVariant &value : history)
            titles.append(value.toMap().value(QStringLiteral("title")).toString());
        QCOMPARE(titles, (QStringList{"twin a", "twin b", "just before midnight", "earlier this year", "last year",
                                      "undated"}));
        const auto when = [&history](int i) { return history.at(i).toMap().value(QStringLiteral("whenText")).toString(); };
        // Expected times and dates are formatted with the default locale rather than written out,
        // so the comparison does not depend on the machine's settings.
        const QLocale locale;
        QCOMPARE(when(0), QStringLiteral("Today, %1").arg(locale.toString(QTime(14, 30), QLocale::ShortFormat)));
        QCOMPARE(when(2), QStringLiteral("Yesterday, %1").arg(locale.toString(QTime(23, 59), QLocale::ShortFormat)));
        // Within the current year the date is shown without the year; the entry from December 2025
        // below does carry it.
        QCOMPARE(when(3), QStringLiteral("%1, %2").arg(locale.toString(QDate(2026, 1, 5), QStringLiteral("MMM d")),
                                                       locale.toString(QTime(8, 5), QLocale::ShortFormat)));
        QVERIFY(when(4).startsWith(locale.toString(QDate(2025, 12, 24), QStringLiteral("MMM d, yyyy")) + ", "));
        QCOMPARE(when(5), QString());

        const QVariantMap first = history.at(0).toMap();
        // Pins the number of keys in a history item, so adding or removing one means changing this
        // line as well.
        QCOMPARE(first.size(), 13);
        QCOMPARE(first.value(QStringLiteral("entryId")).toInt(), 2);
        QCOMPARE(first.value(QStringLiteral("amount")).toLongLong(), 1000);
        QCOMPARE(first.value(QStringLiteral("currency")).toString(), QStringLiteral("USD"));
        QCOMPARE(first.value(QStringLiteral("baseAmount")).toLongLong(), 1500);
        QCOMPARE(first.value(QStringLiteral("baseCurrency")).toString(), QStringLiteral("EUR"));
        QCOMPARE(first.value(QStringLiteral("createdBy")).toInt(), 0);

        // Later than the twins' 14:30, so the settlement, which takes its creation time from the
        // Clock, becomes the first item.
        Clock::setNow(QDateTime(today, QTime(15, 0)));
        QVERIFY(model.addSettlement(1, 0, 700, QStringLiteral("Paid back")));
        const QVariantMap settlement = model.history().at(0).toMap();
        QCOMPARE(settlement.value(QStringLiteral("settlement")).toBool(), true);
        // addSettlement takes the paying member first and the receiver second; they are stored as
        // the payer and as the sole member.
        QCOMPARE(settlement.value(QStringLiteral("payerId")).toInt(), 1);
        QCOMPARE(settlement.value(QStringLiteral("memberIds")).toList(), QVariantList{0});
    }
};

// The Q_OBJECT class lives in this source file, so its moc output has to be included below, after
// the class definition.
QUILLHAVEN_TEST_GUILESS_MAIN(TestBudgetRecurrence)
#include "tst_budgetrecurrence.moc"
