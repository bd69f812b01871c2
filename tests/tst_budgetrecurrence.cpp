#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include "budget/BudgetEntryModel.h"
#include "foundation/Clock.h"

namespace {

const QDateTime Start(QDate(2026, 3, 14), QTime(9, 0));

QString iso(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// A stored entry; "extra" overrides or adds keys.
QJsonObject entryJson(int id, const QString &title, const QJsonObject &extra = {})
{
    QJsonObject object{{"id", id}, {"title", title}, {"amount", 1000}, {"payerId", 0}, {"memberIds", QJsonArray{0}},
                       {"createdAt", double(Start.toMSecsSinceEpoch())}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

QJsonObject rule(const QString &repeat, const QDate &paid, const QDate &next, int every = 1,
                 const QDate &until = QDate())
{
    return {{"repeat", repeat}, {"paidDate", iso(paid)}, {"nextIso", iso(next)}, {"repeatEvery", every},
            {"repeatUntil", until.isValid() ? iso(until) : QString()}};
}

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

QString nextOf(const BudgetEntryModel &model, int id)
{
    return model.entryAt(model.rowOfId(id)).value(QStringLiteral("nextIso")).toString();
}

} // namespace

class TestBudgetRecurrence final : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::setNow(Start); }
    void cleanup() { Clock::reset(); }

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
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Clock::setNow(QDateTime(paid, QTime(12, 0)));
        model.addEntry(QStringLiteral("Bill"), 1000, 0, {0}, QString(), true, QStringLiteral("equal"), {}, iso(paid),
                       {}, QString(), 0, repeat);
        QSignalSpy counts(&model, &BudgetEntryModel::countsChanged);
        QCOMPARE(model.generateDue(today), copies.size());
        QCOMPARE(counts.count(), 1);
        QCOMPARE(paidDatesOfCopies(model, 1), copies);
        QCOMPARE(nextOf(model, 1), next);
        QCOMPARE(model.generateDue(today), 0);
        QCOMPARE(model.recurringCount(), 1);
    }

    void passCapCatchesUpOverTwoCalls()
    {
        BudgetEntryModel model;
        const QDate today = Start.date();
        // Thirty weeks behind: 31 occurrences due, today's included.
        model.loadJson({entryJson(1, "Weekly", rule("weekly", today.addDays(-7 * 31), today.addDays(-7 * 30)))});
        QCOMPARE(model.generateDue(today), 24);
        QCOMPARE(nextOf(model, 1), iso(today.addDays(-7 * 6)));
        QCOMPARE(model.generateDue(today), 7);
        QCOMPARE(nextOf(model, 1), iso(today.addDays(7)));
        QCOMPARE(model.count(), 32);
        // Copies are open, do not repeat and keep no rule of their own.
        const QVariantMap copy = model.entryAt(0);
        QCOMPARE(copy.value(QStringLiteral("paidIso")).toString(), iso(today));
        QCOMPARE(copy.value(QStringLiteral("done")).toBool(), false);
        QCOMPARE(copy.value(QStringLiteral("repeat")).toString(), QString());
        QCOMPARE(copy.value(QStringLiteral("id")).toInt(), 32);
    }

    void ruleEndsAndCopiesAreNotDuplicated()
    {
        BudgetEntryModel model;
        const QDate today = Start.date();
        const QDate next = today.addDays(-1);
        QJsonObject ending = rule("weekly", next.addDays(-7), next, 1, next);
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
        QCOMPARE(paidDatesOfCopies(model, 2), QStringList{iso(next)});
        QCOMPARE(nextOf(model, 2), iso(next.addMonths(1)));
        QCOMPARE(model.recurringCount(), 2);

        counts.clear();
        QCOMPARE(model.generateDue(today), 0);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(model.generateDue(QDate()), 0);

        model.stopRepeating(4);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(nextOf(model, 4), QString());
        model.stopRepeating(4);
        model.stopRepeating(99);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(model.recurringCount(), 1);
    }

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
            got.append(QStringLiteral("%1 %2 %3")
                           .arg(item.value(QStringLiteral("kind")).toString())
                           .arg(item.value(QStringLiteral("entryId")).toInt())
                           .arg(QString::asprintf("%+lld", qlonglong(today.daysTo(
                                    QDate::fromString(item.value(QStringLiteral("iso")).toString(), Qt::ISODate))))));
        }
        QCOMPARE(got, items);
    }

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
        const QVariantList history = model.history();
        QStringList titles;
        for (const QVariant &value : history)
            titles.append(value.toMap().value(QStringLiteral("title")).toString());
        QCOMPARE(titles, (QStringList{"twin a", "twin b", "just before midnight", "earlier this year", "last year",
                                      "undated"}));
        const auto when = [&history](int i) { return history.at(i).toMap().value(QStringLiteral("whenText")).toString(); };
        const QLocale locale;
        QCOMPARE(when(0), QStringLiteral("Today, %1").arg(locale.toString(QTime(14, 30), QLocale::ShortFormat)));
        QCOMPARE(when(2), QStringLiteral("Yesterday, %1").arg(locale.toString(QTime(23, 59), QLocale::ShortFormat)));
        QCOMPARE(when(3), QStringLiteral("%1, %2").arg(locale.toString(QDate(2026, 1, 5), QStringLiteral("MMM d")),
                                                       locale.toString(QTime(8, 5), QLocale::ShortFormat)));
        QVERIFY(when(4).startsWith(locale.toString(QDate(2025, 12, 24), QStringLiteral("MMM d, yyyy")) + ", "));
        QCOMPARE(when(5), QString());

        const QVariantMap first = history.at(0).toMap();
        QCOMPARE(first.size(), 13);
        QCOMPARE(first.value(QStringLiteral("entryId")).toInt(), 2);
        QCOMPARE(first.value(QStringLiteral("amount")).toLongLong(), 1000);
        QCOMPARE(first.value(QStringLiteral("currency")).toString(), QStringLiteral("USD"));
        QCOMPARE(first.value(QStringLiteral("baseAmount")).toLongLong(), 1500);
        QCOMPARE(first.value(QStringLiteral("baseCurrency")).toString(), QStringLiteral("EUR"));
        QCOMPARE(first.value(QStringLiteral("createdBy")).toInt(), 0);

        Clock::setNow(QDateTime(today, QTime(15, 0)));
        QVERIFY(model.addSettlement(1, 0, 700, QStringLiteral("Paid back")));
        const QVariantMap settlement = model.history().at(0).toMap();
        QCOMPARE(settlement.value(QStringLiteral("settlement")).toBool(), true);
        QCOMPARE(settlement.value(QStringLiteral("payerId")).toInt(), 1);
        QCOMPARE(settlement.value(QStringLiteral("memberIds")).toList(), QVariantList{0});
    }
};

QTEST_GUILESS_MAIN(TestBudgetRecurrence)
#include "tst_budgetrecurrence.moc"
