/*
 * Drives SpacesManager through adding, editing, sorting, searching, archiving, saving and loading
 * spaces, and checks both the values it returns and the signals it sends. Tests work on a fresh
 * manager that has no database until one is attached, under a Clock they move by hand, so orders
 * and labels that depend on time come out exactly. Tests of storage attach a DatabaseManager, load
 * the empty table, edit, save with flush() or cycle(), and then read the table or load a second
 * manager from the same database. Signal counts are exact in many places, so one extra or missing
 * signal in the manager fails a test.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <limits>

#include <memory>
#include <utility>

#include "TestMain.h"
#include "account/MemberModel.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/ListStore.h"
#include "lists/TodoManager.h"
#include "spaces/SpacesManager.h"
#include "TestSupport.h"

namespace {

using TestSupport::Start;
// Step for moving Clock between two actions, so that orders by time do not rest on a tie.
constexpr qint64 SecondMs = 1000;
using TestSupport::DayMs;

// Reads the rows through idAt() in their present order. Archived spaces are not rows, so they do
// not appear: after archiving b out of a, b and c, the result holds just c and a.
QList<int> idsOf(const SpacesManager &manager)
{
    QList<int> ids;
    for (int row = 0; row < manager.count(); ++row)
        ids.append(manager.idAt(row));
    return ids;
}

// id -> position as stored.
QMap<int, int> storedPositions(DatabaseManager &db)
{
    // The query has no filter, so archived spaces are included beside the active ones. The map is
    // sorted by id and not by position, which lets a test compare it whole, whatever order the
    // rows come back in.
    QMap<int, int> positions;
    QSqlQuery query(db.database());
    query.exec(QStringLiteral("SELECT id, position FROM spaces"));
    while (query.next())
        positions.insert(query.value(0).toInt(), query.value(1).toInt());
    return positions;
}

using TestSupport::exec;

} // namespace

// QtTest calls init() before and cleanup() after each test function, and again for each data row.
// Rows therefore share no spaces, and ids start at 1 again, which several expected values rely on.
class TestSpacesManager final : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once ahead of the first init(), so the test folders are chosen before
    // clearAppData() is first called.
    void initTestCase() { TestSupport::useTestFolders(); }

    void init()
    {
        TestSupport::clearAppData();
        // Drops a value inherited from the shell, so the result does not depend on how the test
        // was started.
        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
        // The time is set before the manager exists, so nothing the manager does can see the real
        // time.
        Clock::setNow(Start);
        m_manager = std::make_unique<SpacesManager>(nullptr);
        // Watches the model's signals and structure during the whole test. In QtTest mode an
        // inconsistency, such as a row inserted without its signals, is reported as a failure of
        // the running test.
        m_tester = std::make_unique<QAbstractItemModelTester>(m_manager.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        // Taken down in the reverse order of init(): the tester goes before the model it watches,
        // and Clock goes back to normal once the manager is gone.
        m_tester.reset();
        m_manager.reset();
        Clock::reset();
    }

    void addSpaceNormalisesItsInput()
    {
        QSignalSpy primary(m_manager.get(), &SpacesManager::primaryChanged);
        // The member list mixes types on purpose. The second 2 is a duplicate and "x" is no
        // number, so both are dropped; "1" and 0.0 become 1 and 0. What is left keeps its order of
        // first appearance: 2, 1, 0.
        const int id = m_manager->addSpace(QStringLiteral("  Flat  "), QStringLiteral(" 🏠 "), QStringLiteral(" bills "),
                                           {2, QStringLiteral("1"), 2, QStringLiteral("x"), 0.0},
                                           QStringLiteral(" chf "));
        QCOMPARE(id, 1);
        QCOMPARE(m_manager->nameOfId(id), QStringLiteral("Flat"));
        // The icon is the exception: it is stored as given, spaces included, while name,
        // description and currency are trimmed.
        QCOMPARE(m_manager->iconOfId(id), QStringLiteral(" 🏠 "));
        QCOMPARE(m_manager->descriptionOfId(id), QStringLiteral("bills"));
        QCOMPARE(m_manager->memberIdsOf(id), (QVariantList{2, 1, 0}));
        QCOMPARE(m_manager->currencyOfId(id), QStringLiteral("CHF"));
        // The currency has to reach the space's expense model as well, in the same normalised
        // form.
        QCOMPARE(m_manager->expensesOf(id)->baseCurrency(), QStringLiteral("CHF"));
        QCOMPARE(m_manager->accentOfId(id), QColor(QStringLiteral("#4F46E5")));
        QCOMPARE(m_manager->primaryId(), id);
        QCOMPARE(primary.count(), 1);

        const int blank = m_manager->addSpace(QStringLiteral("   "), QString(), QString(), {});
        QCOMPARE(m_manager->nameOfId(blank), QStringLiteral("Untitled space"));
        QCOMPARE(m_manager->primaryId(), id);
    }

    void paletteAccent_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("accent");
        // Ids 1 and 8 share a colour while 9 has another, so the palette repeats after seven ids.
        // Ids of 0 and below must land in the palette too, where a plain remainder would give a
        // negative index.
        QTest::addRow("1") << 1 << QStringLiteral("#4f46e5");
        QTest::addRow("8 wraps") << 8 << QStringLiteral("#4f46e5");
        QTest::addRow("9") << 9 << QStringLiteral("#f59e0b");
        QTest::addRow("0") << 0 << QStringLiteral("#ef4444");
        QTest::addRow("-1") << -1 << QStringLiteral("#8b5cf6");
        // The expected colour comes from paletteAccent() itself, so this row checks that the
        // smallest int gets through and that accentOfId() agrees, not which colour it is.
        QTest::addRow("INT_MIN") << INT_MIN << SpacesManager::paletteAccent(INT_MIN).name();
    }

    void paletteAccent()
    {
        QFETCH(int, id);
        QFETCH(QString, accent);
        // No space has been added here, so accentOfId() is asked about unknown ids and must fall
        // back to the palette colour.
        QCOMPARE(m_manager->accentOfId(id).name(), accent);
    }

    void pageSearchFilter_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        // The spaces: "Flat" with "bills and rent", "Kyoto trip" without a description, a blank name.
        QTest::addRow("no search") << "" << QStringList{"Flat", "Kyoto trip", "Untitled space"};
        QTest::addRow("name, any case, ends trimmed") << "  KYOTO " << QStringList{"Kyoto trip"};
        QTest::addRow("description") << "rent" << QStringList{"Flat"};
        QTest::addRow("the stand-in name is searched as shown") << "untitled" << QStringList{"Untitled space"};
        // Finds nothing at first. The rename to "Oslo flat" in the test then brings one row in.
        QTest::addRow("nothing") << "Oslo" << QStringList{};
    }

    // The page's own search: the sidebar's query leaves it alone, and a rename joins or leaves it at once.
    void pageSearchFilter()
    {
        QFETCH(QString, query);
        // The three spaces are added without moving the clock, so sorting by name gives the row
        // order that the expected lists need.
        m_manager->setSortMode(SpacesManager::NameSort);
        const int flat = m_manager->addSpace(QStringLiteral("Flat"), {}, QStringLiteral("bills and rent"), {});
        m_manager->addSpace(QStringLiteral("Kyoto trip"), {}, {}, {});
        m_manager->addSpace(QStringLiteral("  "), {}, {}, {});
        TextFilterModel *visible = m_manager->visible();
        // The tester from init() watches the manager alone; the filter model on top of it needs
        // its own.
        QAbstractItemModelTester tester(visible, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Matches no space, so if the sidebar's query leaked into the page's filter, the page
        // would come out empty.
        m_manager->setSearchQuery(QStringLiteral("nothing like it"));

        visible->setQuery(query);

        QStringList found;
        for (int row = 0; row < visible->rowCount(); ++row)
            found.append(visible->index(row, 0).data(SpacesManager::NameRole).toString());
        QTEST(found, "found");
        QCOMPARE(visible->count(), found.size());

        const int before = visible->count();
        m_manager->updateSpace(flat, QStringLiteral("Oslo flat"), {}, QString(), {});
        // The update changes the name and also clears the description. "Oslo" goes from 0 rows to
        // 1, "rent" from 1 to 0 because "bills and rent" is gone, and the other searches keep
        // their count, for example 3 without a search.
        QCOMPARE(visible->count(), query == "Oslo" ? 1 : query == "rent" ? 0 : before);
    }

    // The dashboard shows the primary space's name: a rename must reach it, a rename of another must not stir it.
    void primaryNameFollowsRenames()
    {
        const int a = m_manager->addSpace(QStringLiteral("Home"), {}, {}, {});
        const int b = m_manager->addSpace(QStringLiteral("Work"), {}, {}, {});
        QSignalSpy name(m_manager.get(), &SpacesManager::primaryNameChanged);

        // The first space added holds the primary role, so b is not primary and its rename must
        // stay silent.
        m_manager->updateSpace(b, QStringLiteral("Office"), {}, {}, {});
        QCOMPARE(name.count(), 0);
        m_manager->updateSpace(a, QStringLiteral("  Flat "), {}, {}, {});
        QCOMPARE(name.count(), 1);
        QCOMPARE(m_manager->primaryName(), QStringLiteral("Flat"));

        // The name can change without a rename: archiving the primary space passes the role to b,
        // whose name is "Office" by now. That is the second signal.
        QVERIFY(m_manager->archiveSpace(a));
        QCOMPARE(m_manager->primaryName(), QStringLiteral("Office"));
        QCOMPARE(name.count(), 2);
    }

    void primarySpaceFollowsArchiveAndRestore()
    {
        const int a = m_manager->addSpace(QStringLiteral("A"), {}, {}, {});
        const int b = m_manager->addSpace(QStringLiteral("B"), {}, {}, {});
        QSignalSpy primary(m_manager.get(), &SpacesManager::primaryChanged);
        QSignalSpy archive(m_manager.get(), &SpacesManager::archiveChanged);

        // Archiving a space that is not primary leaves the primary alone.
        QVERIFY(m_manager->archiveSpace(b));
        QCOMPARE(m_manager->primaryId(), a);
        QCOMPARE(primary.count(), 0);
        // Three refusals that must change nothing: archiving what is already archived, and
        // restoring or deleting a space that is still active. Deleting for good is possible only
        // from the archive.
        QVERIFY(!m_manager->archiveSpace(b));
        QVERIFY(!m_manager->restoreSpace(a));
        QVERIFY(!m_manager->deleteSpaceForever(a));
        // An archived space lends out no expense model, so callers get null for its id, while its
        // accent can still be asked for.
        QVERIFY(!m_manager->expensesOf(b));
        QCOMPARE(m_manager->accentOfId(b), SpacesManager::paletteAccent(b));

        QVERIFY(m_manager->restoreSpace(b));
        QCOMPARE(m_manager->primaryId(), a);
        QCOMPARE(m_manager->primaryExpenses(), m_manager->expensesOf(a));

        // Archiving the primary space hands the role to the first remaining row.
        QVERIFY(m_manager->archiveSpace(a));
        QCOMPARE(m_manager->primaryId(), m_manager->idAt(0));
        QCOMPARE(m_manager->primaryId(), b);
        QCOMPARE(m_manager->primaryCalc(), m_manager->calcOf(b));
        // Gives B a later archive time than A, which the check for newest first below depends on.
        Clock::advance(SecondMs);
        QVERIFY(m_manager->archiveSpace(b));
        // With no active space left the primary id is -1 and the primary models are null, so
        // callers must be ready for both. The two signals counted here come from the role passing
        // to b and then to nobody.
        QCOMPARE(m_manager->primaryId(), -1);
        QVERIFY(!m_manager->primaryExpenses());
        QVERIFY(!m_manager->primaryCalc());
        QCOMPARE(primary.count(), 2);

        // The newest archive comes first; restoring into an empty list makes that space primary.
        const QVariantList archived = m_manager->archivedItems();
        QCOMPARE(archived.size(), 2);
        QCOMPARE(archived.first().toMap().value(QStringLiteral("title")), QStringLiteral("B"));
        QVERIFY(m_manager->restoreSpace(a));
        QCOMPARE(m_manager->primaryId(), a);
        QCOMPARE(primary.count(), 3);

        // Deleting is final: the same id can no longer be restored afterwards.
        QVERIFY(m_manager->deleteSpaceForever(b));
        QVERIFY(!m_manager->restoreSpace(b));
        QCOMPARE(m_manager->archivedItems().size(), 0);
        // One signal for each successful step: archive b, restore b, archive a, archive b, restore
        // a, delete b. The refused calls above add none.
        QCOMPARE(archive.count(), 6);
    }

    void sortModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("order");
        QTest::addRow("recent") << int(SpacesManager::RecentSort) << QList<int>{4, 3, 2, 1};
        QTest::addRow("name, case-blind, ties by id") << int(SpacesManager::NameSort) << QList<int>{1, 3, 4, 2};
        // Most blocks first: 3, 1, 1, 0. Spaces 1 and 3 tie with one block and come out in id
        // order, although 3 is the newer one.
        QTest::addRow("blocks") << int(SpacesManager::BlocksSort) << QList<int>{2, 1, 3, 4};
        QTest::addRow("members") << int(SpacesManager::MembersSort) << QList<int>{3, 1, 2, 4};
    }

    // 1 "apple" (1 block, 2 members), 2 "Zebra" (3 blocks, 1 member), 3 "Apple" (1 block, 3 members),
    // 4 blank (no blocks, no members); each a second after the one before.
    void sortModes()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, order);
        // Adds a space at a time of its own and then its blocks, which go in through the page
        // model as a user's edits would.
        const auto add = [this](const QString &name, int blocks, const QVariantList &members) {
            Clock::advance(SecondMs);
            const int id = m_manager->addSpace(name, {}, {}, members);
            for (int i = 0; i < blocks; ++i)
                m_manager->blocksOf(id)->addBlock(QStringLiteral("note"));
            // Stamped again by the block edits: keep creation order for the recent sort.
            Clock::advance(SecondMs);
        };
        add(QStringLiteral("apple"), 1, {0, 1});
        add(QStringLiteral("Zebra"), 3, {0});
        add(QStringLiteral("Apple"), 1, {0, 1, 2});
        add(QString(), 0, {});
        m_manager->setSortMode(mode);
        // The blocks were added after addSpace() had placed the row, and edits do not move rows by
        // themselves, so the order is asked for again before it is read.
        m_manager->refreshSort();
        QCOMPARE(idsOf(*m_manager), order);
    }

    void sortModeWrites_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addRow("above range") << 4;
        QTest::addRow("below range") << -1;
        QTest::addRow("current") << 0;
    }

    // The modes run from 0 to 3 and a new manager starts at 0. Values outside that range are
    // ignored and not clamped, or 4 would leave the mode at 3. Writing the current mode sends no
    // signal.
    void sortModeWrites()
    {
        QFETCH(int, mode);
        QSignalSpy spy(m_manager.get(), &SpacesManager::sortModeChanged);
        m_manager->setSortMode(mode);
        QCOMPARE(m_manager->sortMode(), 0);
        QCOMPARE(spy.count(), 0);
    }

    // A row must not jump away while the user edits its space. The added task makes "first" the
    // most recently changed space, yet it stays second until refreshSort(). A newly added space,
    // in contrast, goes to its sorted place at once.
    void editsWaitForTheNextResort()
    {
        const int first = m_manager->addSpace(QStringLiteral("first"), {}, {}, {});
        Clock::advance(SecondMs);
        const int second = m_manager->addSpace(QStringLiteral("second"), {}, {}, {});
        QCOMPARE(idsOf(*m_manager), (QList<int>{second, first}));
        Clock::advance(SecondMs);
        m_manager->tasksOf(first)->addTask(QStringLiteral("edit"));
        QCOMPARE(idsOf(*m_manager), (QList<int>{second, first}));
        m_manager->refreshSort();
        QCOMPARE(idsOf(*m_manager), (QList<int>{first, second}));
    }

    void linkTexts()
    {
        const int a = m_manager->addSpace(QStringLiteral("A"), {}, {}, {});
        const int b = m_manager->addSpace(QStringLiteral("B"), {}, {}, {});
        const QString todo = QStringLiteral("todo:7");
        QSignalSpy counts(m_manager.get(), &SpacesManager::countsChanged);

        // The first link is accepted. The refusals after it cover the same link again, empty
        // content and an unknown space id; the total of one block shows that none of them added
        // anything.
        QVERIFY(m_manager->linkToSpace(a, QStringLiteral("checklist"), QStringLiteral("Chores"), todo));
        QVERIFY(!m_manager->linkToSpace(a, QStringLiteral("checklist"), QStringLiteral("Chores"), todo));
        QVERIFY(!m_manager->linkToSpace(b, QStringLiteral("checklist"), QStringLiteral("Chores"), QString()));
        QVERIFY(!m_manager->linkToSpace(99, QStringLiteral("checklist"), QStringLiteral("Chores"), todo));
        QVERIFY(counts.count() > 0);
        QCOMPARE(m_manager->totalBlocks(), 1);

        // A duplicate made on the page itself is removed together with the first.
        m_manager->blocksOf(b)->addLinkedBlock(QStringLiteral("checklist"), QStringLiteral("x"), todo);
        m_manager->blocksOf(b)->addLinkedBlock(QStringLiteral("checklist"), QStringLiteral("y"), todo);
        m_manager->blocksOf(b)->addLinkedBlock(QStringLiteral("note"), QStringLiteral("z"), todo);
        // Space b holds the link in two checklist blocks but is listed once. Empty content matches
        // nothing, so checklists without a link are not taken for linked ones.
        QCOMPARE(m_manager->spacesLinking(QStringLiteral("checklist"), todo), (QVariantList{a, b}));
        QCOMPARE(m_manager->spacesLinking(QStringLiteral("checklist"), QString()), QVariantList());

        Clock::advance(5 * SecondMs);
        m_manager->unlinkFromSpace(b, QStringLiteral("checklist"), todo);
        QCOMPARE(m_manager->spacesLinking(QStringLiteral("checklist"), todo), (QVariantList{a}));
        // Both checklist blocks are gone, while the note stays although its content is the same:
        // unlinking matches the block type as well as the content.
        QCOMPARE(m_manager->blocksOf(b)->count(), 1);
        QCOMPARE(m_manager->index(m_manager->rowOfId(b)).data(SpacesManager::NoteCountRole).toInt(), 1);
        QCOMPARE(m_manager->index(m_manager->rowOfId(b)).data(SpacesManager::UpdatedLabelRole).toString(),
                 QStringLiteral("Just now"));

        QVERIFY(m_manager->archiveSpace(a));
        // An archived space takes no new links, and the links it still holds are not reported. As
        // b was unlinked before, archiving a leaves no space to list.
        QVERIFY(!m_manager->linkToSpace(a, QStringLiteral("trip"), QString(), QStringLiteral("3")));
        QCOMPARE(m_manager->spacesLinking(QStringLiteral("checklist"), todo), QVariantList());
    }

    // Unlinking hands back what it removed; the Undo puts every copy back in its place, unless the space has gone
    // or holds the link again meanwhile.
    void undoUnlink_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QStringList>("titles");
        // Unlinking leaves "Between" and "After"; the restore puts the two trips back in rows 0
        // and 2 and not at the end.
        QTest::addRow("nothing") << QString() << true << QStringList{"Kyoto", "Between", "Kyoto again", "After"};
        // The new link goes to the end of the page. The restore is then refused as a whole, so the
        // second copy, "Kyoto again", does not come back either.
        QTest::addRow("linked again") << QStringLiteral("link") << false << QStringList{"Between", "After", "Kyoto"};
        QTest::addRow("space archived") << QStringLiteral("archive") << false << QStringList();
    }

    void undoUnlink()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, restored);
        QFETCH(QStringList, titles);
        const QString trip = QStringLiteral("12");
        const int id = m_manager->addSpace(QStringLiteral("A"), {}, {}, {});
        PageBlockModel *blocks = m_manager->blocksOf(id);
        blocks->addLinkedBlock(QStringLiteral("trip"), QStringLiteral("Kyoto"), trip);
        blocks->addLinkedBlock(QStringLiteral("note"), QStringLiteral("Between"), QStringLiteral("x"));
        blocks->addLinkedBlock(QStringLiteral("trip"), QStringLiteral("Kyoto again"), trip);
        blocks->addLinkedBlock(QStringLiteral("note"), QStringLiteral("After"), QStringLiteral("y"));

        // The returned list is what restoreLinks() needs for the Undo. A second call finds nothing
        // to remove and returns an empty list, so there is nothing to undo twice.
        const QVariantList removed = m_manager->unlinkFromSpace(id, QStringLiteral("trip"), trip);
        QCOMPARE(removed.size(), 2);
        QCOMPARE(m_manager->unlinkFromSpace(id, QStringLiteral("trip"), trip), QVariantList());
        if (meanwhile == QLatin1String("link"))
            QVERIFY(m_manager->linkToSpace(id, QStringLiteral("trip"), QStringLiteral("Kyoto"), trip));
        else if (meanwhile == QLatin1String("archive"))
            QVERIFY(m_manager->archiveSpace(id));

        QCOMPARE(m_manager->restoreLinks(id, removed), restored);
        // An archived space lends out no page.
        QStringList found;
        if (const PageBlockModel *now = m_manager->blocksOf(id)) {
            for (int row = 0; row < now->count(); ++row)
                found << now->index(row).data(PageBlockModel::TitleRole).toString();
        }
        QCOMPARE(found, titles);
        // Blocks come back under their old ids. Row 2 is "Kyoto again", the second block removed,
        // hence removed.at(1).
        if (restored)
            QCOMPARE(blocks->idAt(2), removed.at(1).toMap().value(QStringLiteral("id")).toInt());
    }

    void updatedLabels_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<QString>("label");
        // Rows sit on both sides of each limit because ages are rounded down: 59,999 ms is still
        // "Just now" and 60,000 ms is "1 min ago". A time in the future has a negative age and
        // also reads "Just now".
        QTest::addRow("future") << qint64(-5000) << QStringLiteral("Just now");
        QTest::addRow("59.999 s") << qint64(59'999) << QStringLiteral("Just now");
        QTest::addRow("1 min") << qint64(60'000) << QStringLiteral("1 min ago");
        QTest::addRow("59 min") << qint64(3'599'999) << QStringLiteral("59 min ago");
        QTest::addRow("1 h") << qint64(3'600'000) << QStringLiteral("1 h ago");
        QTest::addRow("23 h") << qint64(86'399'999) << QStringLiteral("23 h ago");
        // "Yesterday" goes by age and not by calendar day: it covers 24 hours up to just under 48,
        // while an age of 23 hours and 59 minutes still reads in hours.
        QTest::addRow("1 day") << DayMs << QStringLiteral("Yesterday");
        QTest::addRow("almost 2 days") << qint64(172'799'999) << QStringLiteral("Yesterday");
        QTest::addRow("2 days") << 2 * DayMs << QStringLiteral("2 days ago");
        QTest::addRow("almost 7 days") << qint64(604'799'999) << QStringLiteral("6 days ago");
        // From seven full days on, the label is a date and no longer an age. One millisecond less
        // still gives "6 days ago".
        QTest::addRow("7 days") << 7 * DayMs << QStringLiteral("Mar 7");
    }

    void updatedLabels()
    {
        QFETCH(qint64, age);
        QFETCH(QString, label);
        QCOMPARE(SpacesManager::updatedLabelFor(Clock::currentMSecsSinceEpoch() - age), label);
    }

    // A time at the start of the 64-bit range (a restore or a peer may store one) is long ago, not "Just now"
    // from an age that wrapped.
    void updatedLabelOfTheEarliestTime()
    {
        // Subtracting the smallest qint64 from a present time goes past the largest one. A wrapped
        // result would be negative and look like a time in the future.
        const qint64 earliest = std::numeric_limits<qint64>::min();
        QCOMPARE(SpacesManager::updatedLabelFor(earliest),
                 localeDateText(QDateTime::fromMSecsSinceEpoch(earliest).date(), QStringLiteral("MMM d")));
    }

    // The first cycle() publishes the label once and the second finds it unchanged and stays
    // silent. After 61 seconds "Just now" has become "1 min ago", so one more signal follows. It
    // names the label role alone, so views need not redraw the rest.
    void heartbeatPublishesChangedLabelsOnly()
    {
        m_manager->addSpace(QStringLiteral("A"), {}, {}, {});
        QSignalSpy changed(m_manager.get(), &QAbstractItemModel::dataChanged);
        m_manager->cycle();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{SpacesManager::UpdatedLabelRole});
        m_manager->cycle();
        QCOMPARE(changed.count(), 1);
        Clock::advance(61 * SecondMs);
        m_manager->cycle();
        QCOMPARE(changed.count(), 2);
    }

    void positionsActiveFirstThenArchived()
    {
        DatabaseManager db;
        // Attached and loaded before anything is added, because load() replaces the spaces in
        // memory with the rows of the table.
        m_manager->setDatabase(&db);
        m_manager->load();
        const int a = m_manager->addSpace(QStringLiteral("a"), {}, {}, {});
        Clock::advance(SecondMs);
        const int b = m_manager->addSpace(QStringLiteral("b"), {}, {}, {});
        Clock::advance(SecondMs);
        const int c = m_manager->addSpace(QStringLiteral("c"), {}, {}, {});
        QVERIFY(m_manager->archiveSpace(b));
        QCOMPARE(idsOf(*m_manager), (QList<int>{c, a}));
        m_manager->flush();
        // Active spaces take the first positions in row order, c at 0 and a at 1. Archived ones
        // are numbered on after them, so b gets 2 although it lies between the others in age.
        QCOMPARE(storedPositions(db), (QMap<int, int>{{c, 0}, {a, 1}, {b, 2}}));

        // A second manager keeps the stored order until its next re-sort.
        m_manager->setSortMode(SpacesManager::NameSort);
        m_manager->flush();
        SpacesManager second(nullptr);
        second.setDatabase(&db);
        second.load();
        // c is the newer space, so a newest-first order would begin with it. Seeing a first shows
        // that the rows came in by stored position, and the first of them is primary.
        QCOMPARE(idsOf(second), (QList<int>{a, c}));
        QCOMPARE(second.primaryId(), a);
    }

    // A space's open tasks are those its checklists show: each linked list once, the space's own tasks only while
    // a checklist of its own shows them, and nothing for a list that has not arrived or has gone.
    void openTasksCountWhatThePageShows_data()
    {
        QTest::addColumn<QStringList>("checklists");
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("done");
        QTest::addRow("no checklist") << QStringList() << 0 << 0;
        QTest::addRow("its own checklist") << QStringList{QString()} << 3 << 0;
        QTest::addRow("a linked list") << QStringList{QStringLiteral("todo:A")} << 2 << 1;
        // List A has 2 open tasks and 1 done, the space itself 3 open and list B 1 open. A appears
        // twice but counts once: 2 + 3 + 1 = 6 open and 1 done.
        QTest::addRow("own and linked, one list twice")
            << QStringList{QStringLiteral("todo:A"), QString(), QStringLiteral("todo:A"), QStringLiteral("todo:B")}
            << 6 << 1;
        QTest::addRow("not arrived and gone")
            << QStringList{QStringLiteral("todo:rec:7f3a9c"), QStringLiteral("todo:999")} << 0 << 0;
    }

    void openTasksCountWhatThePageShows()
    {
        QFETCH(QStringList, checklists);
        QFETCH(int, open);
        QFETCH(int, done);
        TodoManager lists(nullptr);
        TodoTaskModel *a = lists.addList(QStringLiteral("A"));
        for (const char *title : {"Pack", "Book", "Pay"})
            a->addTask(QString::fromLatin1(title), -1, QString());
        a->toggle(0);
        TodoTaskModel *b = lists.addList(QStringLiteral("B"));
        b->addTask(QStringLiteral("Call"), -1, QString());
        m_manager->setTodos(&lists);

        const int id = m_manager->addSpace(QStringLiteral("Flat"), {}, {}, {0});
        for (const char *title : {"Mop", "Dust", "Shop"})
            m_manager->tasksOf(id)->addTask(QString::fromLatin1(title), -1, QString());
        PageBlockModel *blocks = m_manager->blocksOf(id);
        blocks->addBlock(QStringLiteral("note"));
        // Each string is copied, so the placeholders can be replaced in it without touching the
        // fetched list.
        for (QString content : std::as_const(checklists)) {
            content.replace(QStringLiteral("todo:A"), QStringLiteral("todo:%1").arg(lists.idFor(a)));
            content.replace(QStringLiteral("todo:B"), QStringLiteral("todo:%1").arg(lists.idFor(b)));
            blocks->addLinkedBlock(QStringLiteral("checklist"), QStringLiteral("Chores"), content);
        }

        // A separate counter gets the same blocks, tasks and lists. Its result and the manager's
        // row must agree, which the last check of this test settles.
        SpaceTaskCounts counts;
        counts.setBlocks(blocks);
        counts.setTasks(m_manager->tasksOf(id));
        counts.setLists(&lists);
        QCOMPARE(counts.openCount(), open);
        QCOMPARE(counts.doneCount(), done);
        // The lists found in these rows all have tasks, so lists are counted exactly when there is
        // some task to count.
        QCOMPARE(counts.listCount() > 0, open + done > 0);
        QCOMPARE(m_manager->index(0).data(SpacesManager::OpenTaskCountRole).toInt(), open);
    }

    // The count follows a task ticked in a linked list, a block removed and a list archived, and the overview's
    // row says so.
    void openTasksFollowTheShownLists()
    {
        TodoManager lists(nullptr);
        TodoTaskModel *a = lists.addList(QStringLiteral("A"));
        a->addTask(QStringLiteral("Pack"), -1, QString());
        a->addTask(QStringLiteral("Book"), -1, QString());
        m_manager->setTodos(&lists);
        const int id = m_manager->addSpace(QStringLiteral("Flat"), {}, {}, {0});
        m_manager->tasksOf(id)->addTask(QStringLiteral("Mop"), -1, QString());
        PageBlockModel *blocks = m_manager->blocksOf(id);
        blocks->addLinkedBlock(QStringLiteral("checklist"), QStringLiteral("Trip"),
                               QStringLiteral("todo:%1").arg(lists.idFor(a)));
        const auto open = [this] { return m_manager->index(0).data(SpacesManager::OpenTaskCountRole).toInt(); };
        // Both tasks of list A are open. "Mop" is left out because no block shows the space's own
        // tasks yet.
        QCOMPARE(open(), 2);

        QSignalSpy changed(m_manager.get(), &QAbstractItemModel::dataChanged);
        a->toggle(0);
        QCOMPARE(open(), 1);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(2).value<QList<int>>(), QList<int>{SpacesManager::OpenTaskCountRole});

        // A checklist without content shows the space's own tasks, so "Mop" joins the one open
        // task left in A. Archiving A then takes its task out again while the block that links to
        // it stays on the page.
        blocks->addBlock(QStringLiteral("checklist"));
        QCOMPARE(open(), 2);
        QVERIFY(lists.archiveListFor(a));
        QCOMPARE(open(), 1);
        // The argument is a row: row 1 is the space's own checklist. What remains is the link to
        // the archived list, which counts as 0.
        blocks->removeBlock(1);
        QCOMPARE(open(), 0);
    }

    // A space's balances list its own people, as its members change, not everyone the user knows.
    void balancesListTheSpacesPeople()
    {
        const int id = m_manager->addSpace(QStringLiteral("Flat"), {}, {}, {0, 1});
        // Fetched once and read again after each change, so the calculator must be updated in
        // place: both setMembersOf() and updateSpace() have to reach this same object.
        BalanceCalculator *calc = m_manager->calcOf(id);
        QCOMPARE(calc->people(), (QList<int>{0, 1}));
        m_manager->setMembersOf(id, {0, 2});
        QCOMPARE(calc->people(), (QList<int>{0, 2}));
        m_manager->updateSpace(id, QStringLiteral("Flat"), {}, {}, {3});
        QCOMPARE(calc->people(), QList<int>{3});
    }

    void saveAndLoadRoundTrip()
    {
        DatabaseManager db;
        MemberModel members(nullptr);
        m_manager->setMembers(&members);
        m_manager->setDatabase(&db);
        m_manager->load();

        const int id = m_manager->addSpace(QStringLiteral("Flat"), QStringLiteral("🏠"), QStringLiteral("bills"),
                                           {0, 1}, QStringLiteral("eur"));
        m_manager->blocksOf(id)->addLinkedBlock(QStringLiteral("checklist"), QStringLiteral("Chores"),
                                                QStringLiteral("todo:3"));
        m_manager->tasksOf(id)->addTask(QStringLiteral("Mop"), 1, QStringLiteral("2026-03-20"));
        // Person 0 pays 1000 and each of the two owes 500, so person 0 is owed 500. The second
        // manager must reach the same balance from the stored data.
        QVERIFY(m_manager->expensesOf(id)->addExpense(QStringLiteral("Rent"), QStringLiteral("hotel"), 1000, 0,
                                                      QStringLiteral("equal"), {500, 500}));
        const int gone = m_manager->addSpace(QStringLiteral("Old"), {}, {}, {});
        QVERIFY(m_manager->archiveSpace(gone));
        // No flush() follows, so cycle() has to write the pending changes itself for the second
        // manager to find them.
        m_manager->cycle();

        SpacesManager second(nullptr);
        second.setMembers(&members);
        second.setDatabase(&db);
        QSignalSpy count(&second, &SpacesManager::countChanged);
        second.load();
        // The load is announced once, when the rows are in place.
        QCOMPARE(count.count(), 1);
        QCOMPARE(idsOf(second), QList<int>{id});
        QCOMPARE(second.nameOfId(id), QStringLiteral("Flat"));
        QCOMPARE(second.iconOfId(id), QStringLiteral("🏠"));
        QCOMPARE(second.descriptionOfId(id), QStringLiteral("bills"));
        QCOMPARE(second.memberIdsOf(id), (QVariantList{0, 1}));
        QCOMPARE(second.currencyOfId(id), QStringLiteral("EUR"));
        QCOMPARE(second.accentOfId(id), SpacesManager::paletteAccent(id));
        const QModelIndex row = second.index(0);
        QCOMPARE(row.data(SpacesManager::ChecklistCountRole).toInt(), 1);
        // The checklist shows list 3, which this manager has not got: the space's own task is on no block.
        QCOMPARE(row.data(SpacesManager::OpenTaskCountRole).toInt(), 0);
        QCOMPARE(row.data(SpacesManager::SpendRole).toLongLong(), 1000);
        // Comparing the JSON of both models covers whatever they write, without naming each field
        // here.
        QCOMPARE(second.blocksOf(id)->toJson(), m_manager->blocksOf(id)->toJson());
        QCOMPARE(second.tasksOf(id)->toJson(), m_manager->tasksOf(id)->toJson());
        QCOMPARE(second.expensesOf(id)->toJson(), m_manager->expensesOf(id)->toJson());
        QCOMPARE(second.calcOf(id)->netBalance(0), 500);
        QCOMPARE(second.calcOf(id)->people(), (QList<int>{0, 1}));
        QCOMPARE(second.archivedItems().size(), 1);
        QCOMPARE(second.archivedItems().first().toMap().value(QStringLiteral("id")).toInt(), gone);

        // Ids go on after the highest stored one, the archived space included.
        QCOMPARE(second.addSpace(QStringLiteral("New"), {}, {}, {}), gone + 1);

        // Edits in a loaded space still reach the manager.
        QSignalSpy counts(&second, &SpacesManager::countsChanged);
        second.tasksOf(id)->toggle(0);
        QCOMPARE(counts.count(), 1);
    }

    void unreadableAccentLoadsAsPaletteColour()
    {
        DatabaseManager db;
        m_manager->setDatabase(&db);
        m_manager->load();
        const int id = m_manager->addSpace(QStringLiteral("x"), {}, {}, {});
        m_manager->flush();
        // Writes to the table behind the manager's back, to store values that addSpace() would
        // not. The untidy currency must be normalised on loading just as it is when a space is
        // added.
        exec(db, QStringLiteral("UPDATE spaces SET accent = 'not a colour', currency = ' usd '"));

        SpacesManager second(nullptr);
        second.setDatabase(&db);
        second.load();
        QCOMPARE(second.accentOfId(id), SpacesManager::paletteAccent(id));
        QCOMPARE(second.currencyOfId(id), QStringLiteral("USD"));
        // Nothing was edited after the load, yet this flush has to write the replacement colour,
        // so the repair lasts beyond this manager.
        second.flush();
        QSqlQuery query(db.database());
        query.exec(QStringLiteral("SELECT accent FROM spaces"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("#4f46e5"));
    }

    void purge_data()
    {
        QTest::addColumn<QString>("storedArchivedAt"); // empty: the real archive time
        QTest::addColumn<qint64>("later");
        QTest::addColumn<bool>("kept");
        // The limit itself still counts as kept: a space goes only when more than 30 days have
        // passed, as the next row shows with one second more.
        QTest::addRow("30 days kept") << QString() << 30 * DayMs << true;
        QTest::addRow("30 days and 1 s removed") << QString() << 30 * DayMs + SecondMs << false;
        // An archive time that cannot be read or lies in the future gives no usable age. Such a
        // space is kept, even 90 days later, because removing it could not be undone.
        QTest::addRow("unparsable kept") << QStringLiteral("soon") << 90 * DayMs << true;
        QTest::addRow("future kept") << QStringLiteral("2027-01-01T00:00:00Z") << 90 * DayMs << true;
    }

    void purge()
    {
        QFETCH(QString, storedArchivedAt);
        QFETCH(qint64, later);
        QFETCH(bool, kept);
        DatabaseManager db;
        m_manager->setDatabase(&db);
        m_manager->load();
        m_manager->addSpace(QStringLiteral("kept"), {}, {}, {});
        const int id = m_manager->addSpace(QStringLiteral("archived"), {}, {}, {});
        QVERIFY(m_manager->archiveSpace(id));
        m_manager->flush();
        if (!storedArchivedAt.isEmpty())
            exec(db, QStringLiteral("UPDATE spaces SET archived_at = '%1' WHERE id = %2").arg(storedArchivedAt).arg(id));

        Clock::advance(later);
        // The purge happens while loading, so the clock is moved on first and a second manager
        // then opens the store.
        SpacesManager second(nullptr);
        second.setDatabase(&db);
        QSignalSpy archive(&second, &SpacesManager::archiveChanged);
        second.load();
        QCOMPARE(second.archivedItems().size(), kept ? 1 : 0);
        // Loading announces the archive once; removing an expired space announces it a second
        // time.
        QCOMPARE(archive.count(), kept ? 1 : 2);
        second.flush();
        // The removal has to reach the table as well, or the space would return with the next
        // load.
        QCOMPARE(storedPositions(db).contains(id), kept);
    }

    // Whoever hears of a change in the spaces, by any signal, reads the primary id it leaves behind; the id's own
    // signal comes only when it changes.
    void primaryIdIsSetBeforeAnySignal()
    {
        // Signal name to the primary ids read while that signal was being sent, in order. The list
        // length therefore also shows how often it was sent.
        QMap<QByteArray, QList<int>> heard;
        const auto listen = [&heard](SpacesManager &manager) {
            heard.clear();
            // Builds the slot for one signal. The name is captured by value because the parameter
            // is gone by the time the slot runs.
            const auto record = [&heard, &manager](const QByteArray &name) {
                return [&heard, &manager, name] { heard[name].append(manager.primaryId()); };
            };
            QObject::connect(&manager, &SpacesManager::countChanged, &manager, record("count"));
            QObject::connect(&manager, &SpacesManager::primaryChanged, &manager, record("primary"));
            QObject::connect(&manager, &SpacesManager::primaryIdChanged, &manager, record("primaryId"));
        };
        // Hands over the record and leaves an empty one, so each comparison sees the signals of
        // the latest step alone.
        const auto take = [&heard] { return std::exchange(heard, {}); };
        using Heard = QMap<QByteArray, QList<int>>;

        DatabaseManager db;
        m_manager->setDatabase(&db);
        m_manager->load();
        listen(*m_manager);
        const int a = m_manager->addSpace(QStringLiteral("A"), {}, {}, {});
        QCOMPARE(take(), (Heard{{"count", {a}}, {"primary", {a}}, {"primaryId", {a}}}));
        Clock::advance(SecondMs);
        const int b = m_manager->addSpace(QStringLiteral("B"), {}, {}, {});
        // A keeps the primary role, so adding B changes the count and nothing else.
        QCOMPARE(take(), (Heard{{"count", {a}}}));
        QVERIFY(m_manager->archiveSpace(a));
        QCOMPARE(take(), (Heard{{"count", {b}}, {"primary", {b}}, {"primaryId", {b}}}));
        QVERIFY(m_manager->archiveSpace(b));
        QCOMPARE(take(), (Heard{{"count", {-1}}, {"primary", {-1}}, {"primaryId", {-1}}}));
        QVERIFY(m_manager->restoreSpace(a));
        QCOMPARE(take(), (Heard{{"count", {a}}, {"primary", {a}}, {"primaryId", {a}}}));
        m_manager->flush();

        // A load names its first row; loading the same rows again keeps the id.
        SpacesManager second(nullptr);
        second.setDatabase(&db);
        listen(second);
        second.load();
        QCOMPARE(take(), (Heard{{"count", {a}}, {"primary", {a}}, {"primaryId", {a}}}));
        second.load();
        // A repeated load replaces the space's models, so primaryChanged is sent again for those
        // who hold them, while primaryIdChanged stays silent because the id is the same.
        QCOMPARE(take(), (Heard{{"count", {a}}, {"primary", {a}}}));
    }

    void firstAndLaterLoadsOfAnEmptyTable()
    {
        DatabaseManager db;
        QSignalSpy count(m_manager.get(), &SpacesManager::countChanged);
        m_manager->setDatabase(&db);
        m_manager->load();
        // Loading an empty table into an empty manager changes nothing, so no signal is sent, and
        // no row is written to the table.
        QCOMPARE(count.count(), 0);
        QCOMPARE(storedPositions(db).size(), 0);

        m_manager->addSpace(QStringLiteral("x"), {}, {}, {});
        QSignalSpy primary(m_manager.get(), &SpacesManager::primaryChanged);
        QSignalSpy archive(m_manager.get(), &SpacesManager::archiveChanged);
        // "x" was never flushed, so the table is still empty and the load drops the space. The
        // count signal has then come twice, once for the add and once for this load.
        m_manager->load();
        QCOMPARE(m_manager->count(), 0);
        QCOMPARE(m_manager->primaryId(), -1);
        QCOMPARE(count.count(), 2);
        QCOMPARE(primary.count(), 1);
        QCOMPARE(archive.count(), 1);
    }

    void searchResults()
    {
        m_manager->addSpace(QStringLiteral("Flat"), {}, QStringLiteral("Bills and rent"), {0});
        m_manager->addSpace(QString(), {}, {}, {});
        QSignalSpy results(m_manager.get(), &SpacesManager::searchResultsChanged);
        // The query is trimmed and compared without regard to case, and it finds the space by its
        // description, "Bills and rent".
        m_manager->setSearchQuery(QStringLiteral("  RENT "));
        QCOMPARE(results.count(), 1);
        QCOMPARE(m_manager->searchResults().size(), 1);
        m_manager->setSearchQuery(QStringLiteral("untitled"));
        QCOMPARE(m_manager->searchResults().size(), 1);
        QCOMPARE(m_manager->searchResults().first().toMap().value(QStringLiteral("name")),
                 QStringLiteral("Untitled space"));
        // An empty query does not mean no results: it lists both spaces.
        m_manager->setSearchQuery(QString());
        QCOMPARE(m_manager->searchResults().size(), 2);
    }

private:
    // Declared before the tester so that it is destroyed after it, should cleanup() not have run.
    std::unique_ptr<SpacesManager> m_manager;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// Supplies main(). The class has Q_OBJECT but is declared in a .cpp, so its generated moc code
// must be included below, after the class.
QUILLHAVEN_TEST_GUILESS_MAIN(TestSpacesManager)
#include "tst_spacesmanager.moc"
