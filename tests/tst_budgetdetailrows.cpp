#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "TestMain.h"
#include "account/MemberModel.h"
#include "budget/BudgetDetailRows.h"
#include "budget/BudgetEntryModel.h"
#include "budget/BudgetRowTexts.h"
#include "foundation/Clock.h"

namespace {

using Shown = QList<std::pair<QString, QString>>;

// The rows as (section, title), top to bottom, checking on the way that each names its entry's row.
Shown shown(const BudgetDetailRows &rows, const BudgetEntryModel &entries)
{
    // A row that points at the wrong entry ends the walk with a single marker pair, so the
    // caller's comparison fails and prints the title concerned.
    Shown result;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex index = rows.index(row);
        const int entryRow = rows.data(index, BudgetDetailRows::EntryRowRole).toInt();
        const QString title = rows.data(index, BudgetEntryModel::TitleRole).toString();
        if (entries.data(entries.index(entryRow), BudgetEntryModel::TitleRole).toString() != title)
            return {{QStringLiteral("wrong entry row"), title}};
        result.append({rows.data(index, BudgetDetailRows::SectionRole).toString(), title});
    }
    return result;
}

// What a view keeps of each row's "sectionStart": read when a row comes and when the role is announced.
class SectionStarts final
{
public:
    // Nothing is read at construction, so the object has to exist before the model gets its
    // source; otherwise rows already present would be missing and later positions would be off.
    explicit SectionStarts(const BudgetDetailRows &rows)
        : m_rows(rows)
    {
        QObject::connect(&rows, &QAbstractItemModel::modelReset, &m_context, [this] {
            m_starts.clear();
            for (int row = 0; row < m_rows.rowCount(); ++row)
                m_starts.append(read(row));
        });
        // Going upwards from first keeps each insert position valid. Rows pushed down keep the
        // flag they had, so a row that no longer opens its section is right only if the model also
        // announces the role for it.
        QObject::connect(&rows, &QAbstractItemModel::rowsInserted, &m_context,
                         [this](const QModelIndex &, int first, int last) {
                             for (int row = first; row <= last; ++row)
                                 m_starts.insert(row, read(row));
                         });
        // The rows that move up are not read again either, which puts the same duty on the model
        // when the first row of a section goes.
        QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, &m_context,
                         [this](const QModelIndex &, int first, int last) { m_starts.remove(first, last - first + 1); });
        QObject::connect(&rows, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                             // In Qt an empty role list means that any role may have changed, so
                             // only a list that names other roles is skipped.
                             if (!roles.isEmpty() && !roles.contains(BudgetDetailRows::SectionStartRole))
                                 return;
                             for (int row = from.row(); row <= to.row(); ++row)
                                 m_starts[row] = read(row);
                         });
    }

    // The rows a view believes open their section.
    [[nodiscard]] QList<int> starts() const
    {
        QList<int> result;
        for (int row = 0; row < m_starts.size(); ++row) {
            if (m_starts.at(row))
                result.append(row);
        }
        return result;
    }

private:
    [[nodiscard]] bool read(int row) const
    {
        return m_rows.data(m_rows.index(row), BudgetDetailRows::SectionStartRole).toBool();
    }

    // Held by reference, so the model must outlive this object.
    const BudgetDetailRows &m_rows;
    // Receiver of all four connections: when it is destroyed with this object they are cut, and
    // the lambdas that captured this are not called afterwards.
    QObject m_context;
    QList<bool> m_starts;
};

// Member 0 pays 1200 and shares it equally with member 1. The repeat word is the only thing that
// varies, and with one the entry also gets an upcoming row.
void addExpense(BudgetEntryModel &entries, const QString &title, const QString &repeat = {})
{
    entries.addEntry(title, 1200, 0, {0, 1}, QString(), false, QStringLiteral("equal"), {}, QString(), {}, QString(),
                     0, repeat, 1, QString());
}

} // namespace

// The detail's rows follow the entries one change at a time: the views over them keep their delegates.
class TestBudgetDetailRows final : public QObject
{
    Q_OBJECT

private slots:
    // A fixed day keeps the upcoming dates and the overdue text the same whenever the tests run.
    void init() { Clock::setNow(QDateTime(QDate(2026, 3, 8), QTime(10, 0))); }
    void cleanup() { Clock::reset(); }

    void followsTheEntriesRowByRow()
    {
        BudgetEntryModel entries;
        addExpense(entries, QStringLiteral("Rent"), QStringLiteral("monthly"));
        addExpense(entries, QStringLiteral("Dinner"));
        QVERIFY(entries.addSettlement(1, 0, 600, QStringLiteral("Payment")));

        BudgetDetailRows rows;
        // Checks the model's signals and indexes against each other on every change and reports a
        // mismatch as a test failure.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        SectionStarts view(rows);
        rows.setSource(&entries);
        // The entry model holds Payment, Dinner, Rent from the top, newest first. Rent repeats and
        // so is listed twice; Payment is held back while the settled section is closed.
        QCOMPARE(shown(rows, entries), (Shown{{"upcoming", "Rent"}, {"expense", "Dinner"}, {"expense", "Rent"}}));
        QCOMPARE(view.starts(), (QList<int>{0, 1}));

        // Created after setSource(), so whatever filling the rows emitted is not counted and the
        // total at the end has to be zero.
        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        rows.setSettledOpen(true);
        QCOMPARE(shown(rows, entries), (Shown{{"upcoming", "Rent"}, {"expense", "Dinner"}, {"expense", "Rent"},
                                              {"settlement", "Payment"}}));

        // A new entry comes in at the entry model's top: the rows below name their shifted entry rows.
        addExpense(entries, QStringLiteral("Gym"), QStringLiteral("weekly"));
        QCOMPARE(shown(rows, entries), (Shown{{"upcoming", "Gym"}, {"upcoming", "Rent"}, {"expense", "Gym"},
                                              {"expense", "Dinner"}, {"expense", "Rent"}, {"settlement", "Payment"}}));
        // The rows that opened a section before give the opening to the new ones.
        QCOMPARE(view.starts(), (QList<int>{0, 2, 5}));

        // The argument is an id, not a row: id 1 is Rent, while entry row 1 is the payment by now.
        // Only Rent's upcoming row goes; its expense stays.
        entries.stopRepeating(1);
        QCOMPARE(shown(rows, entries), (Shown{{"upcoming", "Gym"}, {"expense", "Gym"}, {"expense", "Dinner"},
                                              {"expense", "Rent"}, {"settlement", "Payment"}}));

        // A paid flag changes a row, not the sections.
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        // Id 2 is Dinner, which also happens to stand at row 2 of the detail after Gym's two rows.
        entries.setDone(2, true);
        QCOMPARE(removed.count(), 0);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(rows.data(rows.index(2), BudgetEntryModel::DoneRole).toBool(), true);

        // The id is read from the model because the entry to remove is known here only by its
        // place at the top.
        const int gym = entries.data(entries.index(0), BudgetEntryModel::IdRole).toInt();
        QVERIFY(!entries.removeEntryById(gym).isEmpty());
        QCOMPARE(shown(rows, entries), (Shown{{"expense", "Dinner"}, {"expense", "Rent"}, {"settlement", "Payment"}}));
        // Both Gym rows are gone and the upcoming section with them, so Dinner opens the list at 0
        // and Payment opens the settlements at 2.
        QCOMPARE(view.starts(), (QList<int>{0, 2}));

        rows.setSettledOpen(false);
        QCOMPARE(shown(rows, entries), (Shown{{"expense", "Dinner"}, {"expense", "Rent"}}));
        QCOMPARE(resets.count(), 0);
        // One insert for Payment when its section opened and two for Gym, whose rows land in
        // separate sections and cannot share a range.
        QVERIFY(inserted.count() >= 3);
    }

    void settlementsClosedStayOut()
    {
        BudgetEntryModel entries;
        BudgetDetailRows rows;
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Set while the list is still empty, so both entries arrive as later changes and not with
        // the source.
        rows.setSource(&entries);
        addExpense(entries, QStringLiteral("Dinner"));
        QVERIFY(entries.addSettlement(1, 0, 600, QStringLiteral("Payment")));
        QCOMPARE(shown(rows, entries), (Shown{{"expense", "Dinner"}}));

        // Clearing the settlements resets the entry model, and the rows with it.
        rows.setSettledOpen(true);
        QCOMPARE(rows.rowCount(), 2);
        entries.clearSettlements();
        QCOMPARE(shown(rows, entries), (Shown{{"expense", "Dinner"}}));
    }

    void forgetsAListThatGoes()
    {
        auto entries = std::make_unique<BudgetEntryModel>();
        addExpense(*entries, QStringLiteral("Dinner"));
        BudgetDetailRows rows;
        rows.setSource(entries.get());
        QCOMPARE(rows.rowCount(), 1);
        // Destroying the source first must leave an empty model with no source, because a view may
        // still ask for rows afterwards.
        entries.reset();
        QCOMPARE(rows.rowCount(), 0);
        QCOMPARE(rows.source(), nullptr);
    }

    // The texts are kept per entry: a rename, an edit of the entry and the theme each build them again.
    void textsFollowNamesEditsAndTheme()
    {
        MemberModel members;
        const int sam = members.addMember(QStringLiteral("Sam"), QString());
        BudgetEntryModel entries;
        // Due seven days before the fixed date and unpaid, which is what puts the overdue part
        // into the text.
        entries.addEntry(QStringLiteral("Dinner"), 3000, sam, {0, sam}, QStringLiteral("2026-03-01"));
        BudgetDetailRows rows;
        rows.setMembers(&members);
        rows.setNegativeColor(QColor(0xdc, 0x26, 0x26));
        rows.setSource(&entries);
        const auto detail = [&rows] { return rows.data(rows.index(0), BudgetDetailRows::DetailTextRole).toString(); };
        QVERIFY2(detail().startsWith(QStringLiteral("Paid by Sam")), qPrintable(detail()));
        QVERIFY2(detail().contains(QStringLiteral(" \u00B7 split 2 ways \u00B7 <font color=\"#dc2626\">overdue \u00B7 ")),
                 qPrintable(detail()));

        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        // The detail text carries font markup, so a member's name has to be escaped before it goes
        // in: Sam <S> must read Sam &lt;S&gt;.
        QVERIFY(members.updateMember(sam, QStringLiteral("Sam <S>"), QString()));
        QCOMPARE(changed.size(), 1);
        QVERIFY(changed.at(0).at(2).value<QList<int>>().contains(BudgetDetailRows::DetailTextRole));
        QVERIFY2(detail().startsWith(QStringLiteral("Paid by Sam &lt;S&gt; \u00B7")), qPrintable(detail()));

        // The colour is written into the text itself, so a theme change has to discard what was
        // cached.
        rows.setNegativeColor(QColor(0xf8, 0x71, 0x71));
        QVERIFY2(detail().contains(QStringLiteral("<font color=\"#f87171\">")), qPrintable(detail()));

        changed.clear();
        // Marking the entry paid replaces the coloured overdue part with a plain settled.
        entries.setDone(entries.data(entries.index(0), BudgetEntryModel::IdRole).toInt(), true);
        QVERIFY(!changed.isEmpty());
        QVERIFY2(detail().endsWith(QStringLiteral("split 2 ways \u00B7 settled")), qPrintable(detail()));

        // An entry the user paid is worded to them, whatever their row is named.
        QVERIFY(members.updateMember(0, QStringLiteral("Walker"), QString()));
        entries.addEntry(QStringLiteral("Lunch"), 1000, 0, {0, sam}, QString());
        // Texts of all rows are gathered first, so the check does not depend on which of the two
        // entries stands on top.
        QStringList details;
        for (int row = 0; row < rows.rowCount(); ++row)
            details.append(rows.data(rows.index(row), BudgetDetailRows::DetailTextRole).toString());
        QCOMPARE(details.filter(QStringLiteral("Paid by you")).size(), 1);
        QCOMPARE(details.filter(QStringLiteral("Walker")).size(), 0);
    }

    void everyText_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::addRow("monthly 1") << QStringLiteral("monthly") << 1 << QStringLiteral("Every month");
        QTest::addRow("monthly 3") << QStringLiteral("monthly") << 3 << QStringLiteral("Every 3 months");
        QTest::addRow("weekly 2") << QStringLiteral("weekly") << 2 << QStringLiteral("Every 2 weeks");
        // Counts below 1 read like 1, so neither "Every 0 weeks" nor a negative number can appear.
        QTest::addRow("weekly 0") << QStringLiteral("weekly") << 0 << QStringLiteral("Every week");
        QTest::addRow("weekly -2") << QStringLiteral("weekly") << -2 << QStringLiteral("Every week");
        QTest::addRow("yearly 4") << QStringLiteral("yearly") << 4 << QStringLiteral("Every 4 years");
        QTest::addRow("empty repeat") << QString() << 3 << QString();
        // A word other than weekly, monthly or yearly yields no text at all.
        QTest::addRow("other repeat") << QStringLiteral("daily") << 1 << QString();
    }

    void everyText()
    {
        QFETCH(QString, repeat);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(BudgetRowTexts::everyText(repeat, count), text);
    }
};

QUILLHAVEN_TEST_MAIN(TestBudgetDetailRows)
#include "tst_budgetdetailrows.moc"
