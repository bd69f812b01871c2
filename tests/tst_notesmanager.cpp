/*
 * Drives NotesManager through adding, editing, sorting, searching, archiving, storing and timed
 * refresh, and compares the results with fixed values. Time comes from Clock, which init() pins to
 * Start before each test and cleanup() releases, so ages are exact to the millisecond. Tests of
 * behaviour in memory build a manager with no database; storage tests call setDatabase(), then
 * load(), and query the notes table directly to see when a change reaches it. Model testers
 * attached in several tests turn a wrongly announced row change into a failure of that test.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <limits>

#include "TestMain.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/ListStore.h"
#include "lists/NotesManager.h"
#include "TestSupport.h"

namespace {

using TestSupport::Start;

// Reads through visible(), so the ids come back in the order and selection that the sort mode and
// the search leave. index() on the manager itself gives list order and ignores both.
QList<int> visibleIds(const NotesManager &manager)
{
    QList<int> ids;
    const QAbstractItemModel *view = manager.visible();
    for (int row = 0; row < view->rowCount(); ++row)
        ids.append(view->index(row, 0).data(NotesManager::IdRole).toInt());
    return ids;
}

// Asks the table rather than the manager, so a test can tell a change still held in memory from
// one already written. The query has no archive filter: archived notes are listed too, by their
// position.
QList<int> storedIds(DatabaseManager &db)
{
    QList<int> ids;
    QSqlQuery query(db.database());
    query.exec(QStringLiteral("SELECT id FROM notes ORDER BY position"));
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

} // namespace

class TestNotesManager final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }
    void init()
    {
        TestSupport::clearAppData();
        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
        // Time stands still from here until a test moves the clock, so notes added one after
        // another share a stamp.
        Clock::setNow(Start);
    }
    void cleanup() { Clock::reset(); }

    void preview_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("preview");
        const QString long300 = QString(300, QLatin1Char('a'));
        // 300 characters are over the limit of 220, so 219 are kept and the ellipsis takes the
        // last place: 219 + 1 = 220.
        QTest::addRow("long line cut") << long300 << QString(219, QLatin1Char('a')) + QChar(0x2026);
        // The two blanks collapse to one, so a cut at 219 falls after 218 letters and a blank.
        // That blank is dropped before the ellipsis goes on, which leaves 219 characters in all.
        QTest::addRow("trailing blank at the cut")
            << QString(218, QLatin1Char('b')) + QStringLiteral("  tail") + long300
            << QString(218, QLatin1Char('b')) + QChar(0x2026);
        QTest::addRow("exactly 220 whole") << QString(220, QLatin1Char('c')) << QString(220, QLatin1Char('c'));
        QTest::addRow("three lines") << QStringLiteral(" one\r\ntwo  \n\tthree ") << QStringLiteral("one two three");
        QTest::addRow("empty") << QString() << QString();
    }

    void preview()
    {
        QFETCH(QString, body);
        QFETCH(QString, preview);
        QCOMPARE(NotesManager::previewOf(body), preview);
        QVERIFY(NotesManager::previewOf(body).size() <= 220);
    }

    // A row hands a feed the start of its body and the whole length, so a card can tell that it shows a part.
    void bodyHead_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("head");
        const QString lines = QStringLiteral("one\ntwo\n  three\n");
        QTest::addRow("short, whole with its line breaks") << lines << lines;
        QTest::addRow("exactly the head") << QString(2000, QLatin1Char('a')) << QString(2000, QLatin1Char('a'));
        const QString start(1999, QLatin1Char('b'));
        // The body has 1999 + 2 + 6000 = 8001 characters. The head stops after 2000, so c is its
        // last character and d the first one left out, while the length role still answers 8001.
        QTest::addRow("long, cut") << start + QStringLiteral("cd") + QString(6000, QLatin1Char('e'))
                                  << start + QLatin1Char('c');
        QTest::addRow("empty") << QString() << QString();
    }

    void bodyHead()
    {
        QFETCH(QString, body);
        QFETCH(QString, head);
        NotesManager manager(nullptr);
        QAbstractItemModelTester tester(&manager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        manager.addNote(QStringLiteral("Long"), body);
        const QModelIndex row = manager.visible()->index(0, 0);
        QCOMPARE(row.data(NotesManager::BodyHeadRole).toString(), head);
        QCOMPARE(row.data(NotesManager::BodyLengthRole).toInt(), body.size());
        QCOMPARE(manager.roleNames().value(NotesManager::BodyHeadRole), QByteArray("bodyHead"));
        QCOMPARE(manager.roleNames().value(NotesManager::BodyLengthRole), QByteArray("bodyLength"));
    }

    void updatedTexts_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<QString>("text");
        QTest::addRow("future") << qint64(-90'000) << QStringLiteral("Just now");
        QTest::addRow("59999 ms") << qint64(59'999) << QStringLiteral("Just now");
        QTest::addRow("a minute") << qint64(60'000) << QStringLiteral("1 min ago");
        QTest::addRow("an hour") << qint64(3'600'000) << QStringLiteral("1 h ago");
        QTest::addRow("a day") << qint64(86'400'000) << QStringLiteral("Yesterday");
        QTest::addRow("two days") << qint64(172'800'000) << QStringLiteral("2 days ago");
        // One millisecond short of seven days. Ages are rounded down to whole units, so this is
        // still 6 days; one millisecond later the text becomes a date.
        QTest::addRow("six days") << qint64(604'799'999) << QStringLiteral("6 days ago");
        // Seven days before Start is Mar 7. Moving Start means changing this row and the next.
        QTest::addRow("a week") << qint64(604'800'000) << QStringLiteral("Mar 7");
        // The product, 34,560,000,000, does not fit a 32-bit int, hence the LL. The date lies in
        // an earlier year, yet the text carries no year.
        QTest::addRow("last year") << qint64(400LL * 86'400'000) << QStringLiteral("Feb 7");
    }

    void updatedTexts()
    {
        QFETCH(qint64, age);
        QFETCH(QString, text);
        // The age is taken off the pinned clock, so a negative one gives a time ahead of it:
        // -90,000 stands for 90 seconds in the future.
        QCOMPARE(NotesManager::updatedTextFor(Clock::currentMSecsSinceEpoch() - age), text);
    }

    // A time at the start of the 64-bit range (a restore or a peer may store one) is long ago, not "Just now"
    // from an age that wrapped.
    void updatedTextOfTheEarliestTime()
    {
        const qint64 earliest = std::numeric_limits<qint64>::min();
        QCOMPARE(NotesManager::updatedTextFor(earliest),
                 localeDateText(QDateTime::fromMSecsSinceEpoch(earliest).date(), QStringLiteral("MMM d")));
    }

    void sortModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("order");
        // Counted from Start, the stamps end at one second for notes 1 and 2, two seconds for 3
        // and zero for 4. Newest first is therefore 3, the tied pair, then 4.
        QTest::addRow("recent first, ties in list order") << 0 << QList<int>{3, 1, 2, 4};
        QTest::addRow("title, case-insensitive") << 1 << QList<int>{2, 4, 1, 3};
        // Not the reverse of mode 0, which would be 4, 2, 1, 3: the tied notes 1 and 2 keep their
        // list order in both directions.
        QTest::addRow("oldest first, ties in list order") << 2 << QList<int>{4, 1, 2, 3};
        QTest::addRow("clamped above") << 7 << QList<int>{4, 1, 2, 3};
    }

    void sortModes()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, order);
        NotesManager manager(nullptr);
        QAbstractItemModelTester tester(manager.visible(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        manager.addNote(QStringLiteral("banana"), QString());
        Clock::advance(1000);
        manager.addNote(QStringLiteral("apple"), QString());
        manager.addNote(QStringLiteral("cherry"), QString());
        // An update with unchanged text still stamps the note, so 1 moves from zero to one second
        // and ties with 2.
        manager.updateNote(1, QStringLiteral("banana"), QString());
        manager.updateNote(3, QStringLiteral("cherry"), QString());
        Clock::advance(1000);
        manager.updateNote(3, QStringLiteral("cherry"), QString());
        manager.addNote(QStringLiteral("Apple"), QString());
        manager.updateNote(4, QStringLiteral("Apple"), QString());
        // Note 4 is the newest, then 3; 1 and 2 share a time. Move 4 back to the oldest time.
        Clock::setNow(Start);
        manager.updateNote(4, QStringLiteral("Apple"), QString());
        Clock::setNow(Start.addSecs(2));
        manager.setSortMode(mode);
        QCOMPARE(visibleIds(manager), order);
        QCOMPARE(manager.sortMode(), std::clamp(mode, 0, 2));
    }

    void sortModeClampsAndIgnoresRepeats()
    {
        NotesManager manager(nullptr);
        QSignalSpy sort(&manager, &NotesManager::sortModeChanged);
        QSignalSpy visible(&manager, &NotesManager::visibleCountChanged);
        // Modes out of range are clamped, not refused: 7 becomes 2 and -1 becomes 0. Both calls
        // change the mode and account for the two signals; the third call repeats 0 and adds none.
        manager.setSortMode(7);
        QCOMPARE(manager.sortMode(), 2);
        manager.setSortMode(-1);
        QCOMPARE(manager.sortMode(), 0);
        const int visibleBefore = int(visible.count());
        manager.setSortMode(0);
        QCOMPARE(sort.count(), 2);
        QCOMPARE(visible.count(), visibleBefore);
    }

    void searchFilter_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("ids");
        QTest::addRow("blanks show all") << QStringLiteral("   ") << QList<int>{3, 2, 1};
        // Blanks are trimmed for matching only: searchQuery() still returns the text as typed.
        QTest::addRow("surrounding blanks trimmed") << QStringLiteral("  milk ") << QList<int>{1};
        QTest::addRow("body alone matches") << QStringLiteral("passport") << QList<int>{2};
        QTest::addRow("case ignored") << QStringLiteral("GROCERIES") << QList<int>{3, 1};
        QTest::addRow("nothing") << QStringLiteral("zebra") << QList<int>{};
    }

    void searchFilter()
    {
        QFETCH(QString, query);
        QFETCH(QList<int>, ids);
        NotesManager manager(nullptr);
        QAbstractItemModelTester tester(manager.visible(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        manager.addNote(QStringLiteral("Groceries"), QStringLiteral("milk, eggs"));
        Clock::advance(1000);
        manager.addNote(QStringLiteral("Trip"), QStringLiteral("Pack the Passport"));
        Clock::advance(1000);
        manager.addNote(QStringLiteral("more groceries"), QStringLiteral("bread"));

        QSignalSpy queryChanged(&manager, &NotesManager::searchQueryChanged);
        QSignalSpy visible(&manager, &NotesManager::visibleCountChanged);
        manager.setSearchQuery(query);
        QCOMPARE(manager.searchQuery(), query);
        QCOMPARE(queryChanged.count(), 1);
        // At least one, not exactly one, and it is needed even for the query of blanks, where the
        // number of visible notes stays at three.
        QVERIFY(visible.count() >= 1);
        QCOMPARE(visibleIds(manager), ids);
        QCOMPARE(manager.visibleCount(), ids.size());
        manager.setSearchQuery(query);
        QCOMPARE(queryChanged.count(), 1);
    }

    void editsAndLookups()
    {
        NotesManager manager(nullptr);
        QAbstractItemModelTester tester(&manager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&manager, &NotesManager::countChanged);
        // The title is trimmed while the body is kept to the character, as the lookups below show.
        // Ids start at 1.
        QCOMPARE(manager.addNote(QStringLiteral("  First "), QStringLiteral(" body ")), 1);
        QCOMPARE(manager.addNote(QString(), QString()), 2);
        QCOMPARE(count.count(), 2);
        QCOMPARE(manager.titleOf(1), QStringLiteral("First"));
        QCOMPARE(manager.bodyOf(1), QStringLiteral(" body "));
        QVERIFY(manager.hasNote(2));
        QVERIFY(!manager.hasNote(3));
        QCOMPARE(manager.titleOf(3), QString());

        // The same text still stamps the note: it moves to the top and reads "Just now" again.
        Clock::advance(5 * 60'000);
        // cycle() is the periodic step that brings the relative texts up to date with the clock.
        // An edit renews the text of its own note without it.
        manager.cycle();
        QCOMPARE(manager.index(0).data(NotesManager::UpdatedTextRole).toString(), QStringLiteral("5 min ago"));
        Clock::advance(1000);
        QVERIFY(manager.updateNote(1, QStringLiteral("First"), QStringLiteral(" body ")));
        QCOMPARE(visibleIds(manager), (QList<int>{1, 2}));
        QCOMPARE(manager.index(0).data(NotesManager::UpdatedTextRole).toString(), QStringLiteral("Just now"));
        QVERIFY(!manager.updateNote(9, QStringLiteral("x"), QString()));
        QCOMPARE(manager.count(), 2);
    }

    void archiveRestoreAndDelete()
    {
        NotesManager manager(nullptr);
        QAbstractItemModelTester tester(&manager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        manager.addNote(QStringLiteral("  "), QStringLiteral("untitled"));
        manager.addNote(QStringLiteral("Two"), QString());
        // Restoring and deleting for good work on archived notes, so both refuse a live one.
        // Archiving in turn refuses a note that is already archived.
        QVERIFY(!manager.restoreNote(1));
        QVERIFY(!manager.deleteNoteForever(1));
        QVERIFY(manager.archiveNote(1));
        QVERIFY(!manager.archiveNote(1));
        Clock::advance(1000);
        QVERIFY(manager.archiveNote(2));
        QCOMPARE(manager.count(), 0);
        // An archived note takes no edit: an editor left open on it is told so.
        QVERIFY(!manager.updateNote(1, QStringLiteral("Lost"), QStringLiteral("lost")));
        const QVariantList items = manager.archivedItems();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).toMap().value(QStringLiteral("id")).toInt(), 2);
        // The placeholder belongs to the archive list. After the restore titleOf(1) is empty, so
        // the placeholder was not stored as the title.
        QCOMPARE(items.at(1).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Untitled note"));
        QCOMPARE(items.at(1).toMap().value(QStringLiteral("archivedAt")).toString(), Start.toUTC().toString(Qt::ISODate));
        QVERIFY(manager.restoreNote(1));
        QCOMPARE(manager.bodyOf(1), QStringLiteral("untitled"));
        QCOMPARE(manager.titleOf(1), QString());
        QVERIFY(manager.deleteNoteForever(2));
        QVERIFY(manager.archivedItems().isEmpty());
        QVERIFY(!manager.updateNote(2, QStringLiteral("Lost"), QStringLiteral("lost")));
    }

    void saveAndLoadRoundTrip()
    {
        DatabaseManager db;
        {
            NotesManager manager(nullptr);
            manager.setDatabase(&db);
            // The table is read before notes are added, because load() replaces what the model
            // holds.
            manager.load();
            manager.addNote(QStringLiteral("a"), QStringLiteral("line one\nline two"));
            manager.addNote(QStringLiteral("b"), QString());
            manager.addNote(QStringLiteral("c"), QString());
            manager.archiveNote(1);
            manager.cycle();
            // Archiving put note 1 behind the live notes 2 and 3 in stored order, and cycle()
            // wrote that order to the table.
            QCOMPARE(storedIds(db), (QList<int>{2, 3, 1}));
        }
        NotesManager second(nullptr);
        QAbstractItemModelTester tester(&second, QAbstractItemModelTester::FailureReportingMode::QtTest);
        second.setDatabase(&db);
        second.load();
        QCOMPARE(second.count(), 2);
        QCOMPARE(second.titleOf(3), QStringLiteral("c"));
        QCOMPARE(second.archivedItems().size(), 1);
        QVERIFY(second.restoreNote(1));
        QCOMPARE(second.bodyOf(1), QStringLiteral("line one\nline two"));
        // The three notes were all made at Start, so whichever one is in row 0, its stamp must
        // have survived storage to the millisecond.
        QCOMPARE(second.index(0).data(NotesManager::UpdatedRole).toLongLong(), Start.toMSecsSinceEpoch());
        QCOMPARE(second.addNote(QString(), QString()), 4);
    }

    void purgeAtLoad()
    {
        DatabaseManager db;
        {
            NotesManager manager(nullptr);
            manager.setDatabase(&db);
            manager.load();
            for (const char *title : {"older", "exact", "odd", "recent"})
                manager.addNote(QString::fromLatin1(title), QString());
            manager.archiveNote(1);
            manager.archiveNote(3);
            Clock::advance(1000);
            manager.archiveNote(2);
            Clock::advance(2LL * 86'400'000);
            manager.archiveNote(4);
            manager.flush();
            QSqlQuery(db.database()).exec(QStringLiteral("UPDATE notes SET archived_at = 'soon' WHERE id = 3"));
        }
        // Exactly thirty days after note 2 was archived. Note 1 was archived a second earlier, so
        // it is past the limit and goes; note 2 sits on the limit and stays; note 4 is 28 days old
        // and stays.
        Clock::setNow(Start.addMSecs(1000 + 30LL * 86'400'000));
        NotesManager second(nullptr);
        second.setDatabase(&db);
        QSignalSpy archive(&second, &NotesManager::archiveChanged);
        second.load();
        QCOMPARE(archive.count(), 2);
        QList<int> kept;
        for (const QVariant &item : second.archivedItems())
            kept.append(item.toMap().value(QStringLiteral("id")).toInt());
        // Note 3 is kept because its archive time cannot be read as a date, and it is listed
        // first. The others follow, latest archived first.
        QCOMPARE(kept, (QList<int>{3, 4, 2}));
        // load() drops note 1 from memory but leaves its row in place; the next cycle() takes it
        // out of the table.
        QCOMPARE(storedIds(db).size(), 4);
        second.cycle();
        QCOMPARE(storedIds(db).size(), 3);
    }

    void loadWithoutPurgeLeavesTheTableAlone()
    {
        DatabaseManager db;
        NotesManager manager(nullptr);
        manager.setDatabase(&db);
        manager.load();
        manager.addNote(QStringLiteral("a"), QString());
        manager.flush();
        QSqlQuery(db.database()).exec(QStringLiteral("UPDATE notes SET title = 'outside'"));
        manager.load();
        QCOMPARE(manager.titleOf(1), QStringLiteral("outside"));
        QSqlQuery(db.database()).exec(QStringLiteral("UPDATE notes SET title = 'again'"));
        // A load must not count as a change to be saved. If it did, this cycle() would write the
        // loaded title over the one just set by SQL, and the last comparison would fail.
        manager.cycle();
        manager.load();
        QCOMPARE(manager.titleOf(1), QStringLiteral("again"));
    }

    void firstLoadWritesSamplesOnce()
    {
        DatabaseManager db;
        // Set before the manager is built, since the samples are there right after construction,
        // with no database and no load().
        qputenv("QUILLHAVEN_SAMPLE_DATA", "1");
        NotesManager manager(nullptr);
        QCOMPARE(manager.count(), 3);
        QCOMPARE(visibleIds(manager), (QList<int>{1, 2, 3}));
        QCOMPARE(manager.index(0).data(NotesManager::UpdatedTextRole).toString(), QStringLiteral("25 min ago"));
        QCOMPARE(manager.index(1).data(NotesManager::UpdatedTextRole).toString(), QStringLiteral("5 h ago"));
        QCOMPARE(manager.index(2).data(NotesManager::UpdatedTextRole).toString(), QStringLiteral("Yesterday"));
        manager.setDatabase(&db);
        manager.load();
        QCOMPARE(storedIds(db), (QList<int>{1, 2, 3}));

        // A later load of an emptied table empties the model.
        QSqlQuery(db.database()).exec(QStringLiteral("DELETE FROM notes"));
        manager.load();
        // Holds although the variable is still set: an emptied table does not bring the samples
        // back.
        QCOMPARE(manager.count(), 0);

        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
        NotesManager plain(nullptr);
        plain.setDatabase(&db);
        plain.load();
        QCOMPARE(plain.count(), 0);
        QCOMPARE(plain.addNote(QStringLiteral("first"), QString()), 1);
    }

    void heartbeatRefreshesOnlyChangedTexts()
    {
        NotesManager manager(nullptr);
        manager.addNote(QStringLiteral("a"), QString());
        Clock::advance(30'000);
        manager.addNote(QStringLiteral("b"), QString());
        QSignalSpy changed(&manager, &QAbstractItemModel::dataChanged);
        manager.cycle();
        QCOMPARE(changed.count(), 0);
        Clock::advance(30'000);
        // Note a is now 60 seconds old and turns to "1 min ago". Note b is 30 seconds old and
        // keeps its text, so one row is announced, with the one role that changed.
        manager.cycle();
        QCOMPARE(changed.count(), 1);
        const QList<QVariant> arguments = changed.takeFirst();
        QCOMPARE(arguments.at(0).toModelIndex().row(), 0);
        QCOMPARE(arguments.at(2).value<QList<int>>(), QList<int>{NotesManager::UpdatedTextRole});
        QCOMPARE(manager.index(0).data(NotesManager::UpdatedTextRole).toString(), QStringLiteral("1 min ago"));
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestNotesManager)
#include "tst_notesmanager.moc"
