/*
 * Loads budget entries from several lists into one history model and checks its order, filters and
 * texts, and how it follows deletions, Undo and renamed people. Entries are put in through addBy()
 * or restoreEntry() so that creator and creation time can be chosen. The rows are set up with a
 * manager, and with members where names matter, and then filled by load(); later changes must
 * arrive as single-row signals instead of a reset. BudgetHistoryRow is tested on top of the model
 * as the object that shows one row number.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "TestMain.h"
#include "account/MemberModel.h"
#include "budget/BudgetHistoryRow.h"
#include "budget/BudgetHistoryRows.h"
#include "foundation/Clock.h"
#include "TestSupport.h"

namespace {

using TestSupport::Start;

// Reads through index() and data(), as a view would, from the top row down.
QStringList titles(const BudgetHistoryRows &rows)
{
    QStringList result;
    for (int row = 0; row < rows.rowCount(); ++row)
        result.append(rows.index(row).data(BudgetHistoryRows::TitleRole).toString());
    return result;
}

// An entry added by member `by`, `minutes` after the start: only a restored snapshot carries another creator.
void addBy(BudgetEntryModel *entries, const QString &title, int by, int minutes)
{
    // A failed QVERIFY here leaves only this helper; the calling test is marked as failed but runs
    // on. The creator is the payer as well, and the time is stored in milliseconds, so minute 5 is
    // Start plus 300,000 ms.
    QVERIFY(entries->restoreEntry(QVariantMap{{"title", title},
                                              {"amount", 1000},
                                              {"payerId", by},
                                              {"memberIds", QVariantList{0, 1}},
                                              {"createdAt", Start.addSecs(minutes * 60).toMSecsSinceEpoch()},
                                              {"createdBy", by}}));
}

} // namespace

// The history rows: read once, narrowed by who added them, and changed one row at a time by a deletion and its Undo.
class TestBudgetHistoryRows final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }
    void init()
    {
        TestSupport::clearAppData();
        // With this variable set a new manager starts out with sample lists, whose entries would
        // turn up among the rows.
        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
        // The entries are made minutes after Start, so a day later they all lie in the past.
        Clock::setNow(Start.addDays(1));
    }
    void cleanup() { Clock::reset(); }

    // Newest first across the lists; a tie keeps the lists' order; archived lists and other scopes are left out.
    void readsTheActiveListsNewestFirst_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // The minutes are 9, 5, 5 and 1. The archived list's entry, at minute 20, would come first
        // if it were read.
        QTest::addRow("every list") << "" << "all" << QStringList{"b late", "a tie", "b tie", "a early"};
        QTest::addRow("one list") << "A" << "all" << QStringList{"a tie", "a early"};
        // "me" is member 0, who made "b late" and "a early"; the two entries at minute 5 come from
        // members 1 and 2.
        QTest::addRow("by me") << "" << "me" << QStringList{"b late", "a early"};
        QTest::addRow("by others") << "" << "others" << QStringList{"a tie", "b tie"};
        QTest::addRow("archived list") << "archived" << "all" << QStringList{};
    }

    void readsTheActiveListsNewestFirst()
    {
        QFETCH(QString, scope);
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        BudgetManager manager(nullptr);
        BudgetEntryModel *a = manager.addList(QStringLiteral("A"));
        BudgetEntryModel *b = manager.addList(QStringLiteral("B"));
        BudgetEntryModel *archived = manager.addList(QStringLiteral("archived"));
        addBy(a, QStringLiteral("a early"), 0, 1);
        addBy(a, QStringLiteral("a tie"), 1, 5);
        addBy(b, QStringLiteral("b tie"), 2, 5);
        addBy(b, QStringLiteral("b late"), 0, 9);
        addBy(archived, QStringLiteral("gone"), 0, 20);
        QVERIFY(manager.archiveListFor(archived));
        // The tie at minute 5 follows the order of the lists, so sorting by name settles it as A
        // before B whichever list changed last.
        manager.setSortMode(BudgetManager::NameSort);

        BudgetHistoryRows rows;
        // Checks the model's indexes and signals while it changes, and reports a breach as a test
        // failure.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.setManager(&manager);
        rows.setFilter(filter);
        // A null scope stands for every active list; a given list narrows the rows to its own
        // entries.
        rows.load(scope == "A" ? a : scope == "archived" ? archived : nullptr);
        QCOMPARE(titles(rows), expected);
        QCOMPARE(rows.count(), expected.size());
        if (expected.isEmpty())
            return;
        const QModelIndex first = rows.index(0);
        // Entry titles start with their list's letter, so the first expected title tells which
        // list its row must lead back to.
        BudgetEntryModel *owner = expected.first().startsWith('a') ? a : b;
        QCOMPARE(first.data(BudgetHistoryRows::ListTitleRole).toString(), manager.displayTitleFor(owner));
        QCOMPARE(first.data(BudgetHistoryRows::EntriesRole).value<BudgetEntryModel *>(), owner);
        QCOMPARE(first.data(BudgetHistoryRows::ListIdRole).toInt(), manager.idFor(owner));
    }

    // A deletion removes its row in place and hands back the list's snapshot; Undo puts the row back where it was.
    void deleteAndUndoInPlace()
    {
        BudgetManager manager(nullptr);
        BudgetEntryModel *a = manager.addList(QStringLiteral("A"));
        addBy(a, QStringLiteral("first"), 0, 1);
        addBy(a, QStringLiteral("second"), 1, 2);
        addBy(a, QStringLiteral("third"), 0, 3);
        BudgetHistoryRows rows;
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.setManager(&manager);
        rows.load(nullptr);
        // The spies start after load(), so they count only what the deletion and the Undo do.
        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);

        // The rows run third, second, first, so row 1 is "second".
        const QVariantMap snapshot = rows.removeAt(1);
        QCOMPARE(snapshot.value(QStringLiteral("title")).toString(), QStringLiteral("second"));
        QCOMPARE(titles(rows), (QStringList{"third", "first"}));
        // The entry is gone from the list itself, not just from the history.
        QCOMPARE(a->count(), 2);
        QCOMPARE(removed.count(), 1);

        // The list is named by its id, since the snapshot alone does not say which list it came
        // from.
        QVERIFY(rows.restore(manager.idFor(a), snapshot));
        QCOMPARE(titles(rows), (QStringList{"third", "second", "first"}));
        QCOMPARE(inserted.count(), 1);
        // One insertion and no reset: a reset would make a view drop its selection and scroll
        // position.
        QCOMPARE(resets.count(), 0);
        // The same Undo again would double the money: refused, and nothing changes here either.
        QVERIFY(!rows.restore(manager.idFor(a), snapshot));
        QCOMPARE(rows.count(), 3);
    }

    // The texts a row shows name people as the members model does now: a rename announces them again.
    void textsNameTheirPeople()
    {
        MemberModel members;
        const int sam = members.addMember(QStringLiteral("Sam"), QString());
        BudgetManager manager(nullptr);
        BudgetEntryModel *flat = manager.addList(QStringLiteral("Flat"));
        // The two payers' shares, 2000 and 1000, add up to the amount of 3000, and the detail text
        // has to name both.
        QVERIFY(flat->restoreEntry(QVariantMap{
            {"title", "Dinner"},
            {"amount", 3000},
            {"payerId", sam},
            {"payers", QVariantList{QVariantMap{{"memberId", sam}, {"amount", 2000}},
                                    QVariantMap{{"memberId", 0}, {"amount", 1000}}}},
            {"memberIds", QVariantList{0, sam}},
            {"createdAt", Start.toMSecsSinceEpoch()},
            {"createdBy", sam}}));
        BudgetHistoryRows rows;
        rows.setManager(&manager);
        rows.setMembers(&members);
        rows.load(nullptr);
        // Fetches row 0 anew on each call, so the same lambda sees the texts before and after the
        // rename.
        const auto text = [&rows](int role) { return rows.index(0).data(role).toString(); };
        QCOMPARE(text(BudgetHistoryRows::HeadlineRole), QStringLiteral("Sam added \u201CDinner\u201D"));
        // Only the start is compared; what follows the last separator is left open.
        QVERIFY2(text(BudgetHistoryRows::DetailRole)
                     .startsWith(QStringLiteral("Flat \u00B7 paid by Sam \u20AC20.00 + %1 \u20AC10.00 \u00B7 ")
                                     .arg(members.nameOf(0))),
                 qPrintable(text(BudgetHistoryRows::DetailRole)));
        QCOMPARE(text(BudgetHistoryRows::CreatorInitialsRole), members.initialsOf(sam));

        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        QVERIFY(members.updateMember(sam, QStringLiteral("Samira"), QString()));
        QCOMPARE(changed.size(), 1);
        // The third argument of dataChanged lists the roles. An empty list would mean all roles to
        // a view but would fail this check, so the headline has to be named.
        QVERIFY(changed.at(0).at(2).value<QList<int>>().contains(BudgetHistoryRows::HeadlineRole));
        QCOMPARE(text(BudgetHistoryRows::HeadlineRole), QStringLiteral("Samira added \u201CDinner\u201D"));

        // Read for its own list, a row leaves the list's title out.
        rows.load(flat);
        QVERIFY2(text(BudgetHistoryRows::DetailRole).startsWith(QStringLiteral("paid by Samira")),
                 qPrintable(text(BudgetHistoryRows::DetailRole)));
    }

    // A delegate's row reads the texts of the row it is given, again when the rows change around it, a person is
    // renamed or it is given another row; past the end it shows nothing.
    void aRowFollowsItsModel()
    {
        MemberModel members;
        const int sam = members.addMember(QStringLiteral("Sam"), QString());
        BudgetManager manager(nullptr);
        BudgetEntryModel *a = manager.addList(QStringLiteral("A"));
        addBy(a, QStringLiteral("first"), 0, 1);
        addBy(a, QStringLiteral("second"), sam, 2);
        addBy(a, QStringLiteral("third"), 0, 3);
        BudgetHistoryRows rows;
        rows.setManager(&manager);
        rows.setMembers(&members);
        rows.load(nullptr);
        BudgetHistoryRow shown;
        QSignalSpy changed(&shown, &BudgetHistoryRow::textsChanged);
        shown.setRows(&rows);
        shown.setRow(1);
        // Compares each property of the shown row with the matching role of a model row, so the
        // exact texts need not be repeated here.
        const auto matches = [&rows, &shown](int row) {
            const QModelIndex at = rows.index(row);
            return shown.headline() == at.data(BudgetHistoryRows::HeadlineRole).toString()
                   && shown.detail() == at.data(BudgetHistoryRows::DetailRole).toString()
                   && shown.amountText() == at.data(BudgetHistoryRows::AmountTextRole).toString()
                   && shown.deleteName() == at.data(BudgetHistoryRows::DeleteNameRole).toString()
                   && shown.creatorInitials() == at.data(BudgetHistoryRows::CreatorInitialsRole).toString()
                   && shown.creatorColor() == at.data(BudgetHistoryRows::CreatorColorRole).value<QColor>();
        };
        QCOMPARE(shown.headline(), QStringLiteral("Sam added \u201Csecond\u201D"));
        QVERIFY(matches(1));
        QVERIFY(!shown.settlement());

        QVERIFY(members.updateMember(sam, QStringLiteral("Samira"), QString()));
        QCOMPARE(shown.headline(), QStringLiteral("Samira added \u201Csecond\u201D"));

        // The shown row holds on to its number, not to its entry. Removing the top of third,
        // second, first moves "first" into row 1, and the Undo moves "second" back there.
        const QVariantMap snapshot = rows.removeAt(0);
        QVERIFY(matches(1));
        // Member 0 is addressed as "You" instead of by name.
        QCOMPARE(shown.headline(), QStringLiteral("You added \u201Cfirst\u201D"));
        QVERIFY(rows.restore(manager.idFor(a), snapshot));
        QCOMPARE(shown.headline(), QStringLiteral("Samira added \u201Csecond\u201D"));

        shown.setRow(0);
        QVERIFY(matches(0));
        // Setting the same row number again must not announce the texts a second time.
        const int reads = int(changed.count());
        shown.setRow(0);
        QCOMPARE(changed.count(), reads);
        // Three rows are numbered 0 to 2, so 3 is just past the end.
        shown.setRow(3);
        QVERIFY(shown.headline().isEmpty() && shown.deleteName().isEmpty() && shown.creatorInitials().isEmpty());
    }

    // A row whose list has gone acts on nothing; an Undo into a list that has gone, or of a snapshot the list
    // refuses, is false.
    void goneListsActOnNothing()
    {
        BudgetManager manager(nullptr);
        BudgetEntryModel *a = manager.addList(QStringLiteral("A"));
        addBy(a, QStringLiteral("first"), 0, 1);
        addBy(a, QStringLiteral("second"), 0, 2);
        const int id = manager.idFor(a);
        BudgetHistoryRows rows;
        rows.setManager(&manager);
        // The last filter set before load() counts. Under "others" both entries, made by member 0,
        // would be missing and removeAt(0) below would have nothing to return.
        rows.setFilter(QStringLiteral("others"));
        rows.setFilter(QStringLiteral("all"));
        rows.load(nullptr);
        const QVariantMap snapshot = rows.removeAt(0);
        QVERIFY(!snapshot.isEmpty());
        // A snapshot with an empty title is one the list refuses, though its id is still valid.
        QVERIFY(!rows.restore(id, QVariantMap{{"title", ""}, {"amount", 100}}));

        QVERIFY(manager.archiveListFor(a));
        // The rows were read before the archiving, so the row is still there. The deletion gives
        // back an empty map and the row stays.
        QVERIFY(rows.removeAt(0).isEmpty());
        QCOMPARE(rows.count(), 1);
        QVERIFY(!rows.restore(id, snapshot));
        // -1 is what idFor() returns for a list the manager does not know.
        QVERIFY(!rows.restore(-1, snapshot));
    }
};

// Nothing here needs a window or the clipboard, so the main without a GUI is enough.
QUILLHAVEN_TEST_GUILESS_MAIN(TestBudgetHistoryRows)
#include "tst_budgethistoryrows.moc"
