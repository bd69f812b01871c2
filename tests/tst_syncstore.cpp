/*
 * Runs SyncStore against a SQLite database and checks the bookkeeping it keeps beside the app's
 * own rows: uids, groups, hashes, stamps, cursors and tombstones. Tests mostly edit rows with SQL
 * or fixture helpers, then look at what pendingKeys() reports and what collectForPush() builds. A
 * change stays pending until its push is marked as accepted, so many tests call pushAll() first to
 * get a settled baseline. The fixture is rebuilt for every test and the wall clock is frozen, so
 * stamps move only through the store's own ticks.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

#include "TestMain.h"
#include "foundation/Clock.h"
#include "SyncFixture.h"
#include "TestSupport.h"

namespace {

// In milliseconds this is about 1.8e12, far above the small stamps such as 5 or 40 that tests
// plant by hand and well below 2^53. A tick under this clock therefore lands above every planted
// stamp of that size.
const QDateTime StoreNow(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
const QString Personal = QStringLiteral("personal-group");
// Up to 2^53 a double holds every integer exactly. Stamps travel as JSON numbers, so a larger one
// could come back changed.
constexpr qint64 LargestStamp = qint64(1) << 53;

// Returns "type name" strings sorted by type and then name, so indexes come before tables and the
// result can be compared directly with a literal list. A failed query gives an empty list, which
// then fails the comparison.
QStringList schemaObjects(SyncFixture &fixture)
{
    QStringList names;
    QSqlQuery query(fixture.db.database());
    query.exec(QStringLiteral("SELECT type || ' ' || name FROM sqlite_master "
                              "WHERE name LIKE 'sync%' ORDER BY type, name"));
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

// Zero or several changes yield a default SyncChange instead of an out-of-range read, so a wrong
// count shows up as a failed comparison of uid, stamp or id in the calling test.
SyncChange onlyChange(const QList<SyncChange> &changes)
{
    return changes.size() == 1 ? changes.constFirst() : SyncChange();
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and, for data-driven ones, around
// every row. A slot ending in _data supplies the rows that the slot of the same name reads with
// QFETCH.
class SyncStoreTest : public QObject
{
    Q_OBJECT

private:
    // Owned per test: init() builds it and cleanup() drops it. A test may also replace it midway
    // to see how the store opens a database prepared beforehand.
    std::unique_ptr<SyncFixture> f;

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }
    void init()
    {
        // The data is cleared and the clock frozen before the fixture exists, because building it
        // opens the database. The other order could bring in rows of the previous test or stamps
        // from the real time.
        TestSupport::clearAppData();
        Clock::setNow(StoreNow);
        f = std::make_unique<SyncFixture>();
    }
    void cleanup()
    {
        // The fixture goes first so that its teardown still runs under the frozen clock.
        f.reset();
        Clock::reset();
    }

    // ---- schema, clock and batches

    void openCreatesTheSchemaOnce()
    {
        const QStringList expected{
            "index sync_pos_budget_lists", "index sync_pos_notes", "index sync_pos_spaces", "index sync_pos_todo_lists",
            "index sync_pos_trips", "index sync_records_grp", "index sync_records_uid",
            "table sync_conflicts", "table sync_cursors", "table sync_members", "table sync_meta", "table sync_records"};
        // Unique constraints add SQLite's own automatic indexes; only ours are compared.
        QStringList found = schemaObjects(*f);
        found.removeIf([](const QString &name) { return name.contains(QLatin1String("autoindex")); });
        QCOMPARE(found, expected);

        // The initialiser order is uid, group, hash, stamp, deleted. This mapping and the cursor
        // are planted so that the second open() can be shown to keep existing data as well as the
        // schema.
        f->store.saveMapping("notes", 3, SyncMapping{"u-1", "g", "h", 7, false});
        f->store.setCursor("g", 42);
        QVERIFY(f->store.open());
        found = schemaObjects(*f);
        found.removeIf([](const QString &name) { return name.contains(QLatin1String("autoindex")); });
        QCOMPARE(found, expected);
        QCOMPARE(f->store.uidOf("notes", 3), QStringLiteral("u-1"));
        QCOMPARE(f->store.cursor("g"), 42);
    }

    // The recovered clock is the larger of the saved value and the highest stamp in the mappings:
    // 1000 against 5000 gives 5000, 9000 against 5000 gives 9000. Text that is no number counts as
    // 0.
    void openRecoversTheClock_data()
    {
        QTest::addColumn<QString>("storedClock");
        QTest::addColumn<qint64>("largestStamp");
        QTest::addColumn<qint64>("expected");
        QTest::addRow("a stamp above the saved clock") << "1000" << qint64(5000) << qint64(5000);
        QTest::addRow("the saved clock above every stamp") << "9000" << qint64(5000) << qint64(9000);
        QTest::addRow("no saved clock") << "" << qint64(5000) << qint64(5000);
        QTest::addRow("a saved clock that is no number") << "soon" << qint64(0) << qint64(0);
    }

    void openRecoversTheClock()
    {
        QFETCH(QString, storedClock);
        QFETCH(qint64, largestStamp);
        QFETCH(qint64, expected);
        // An empty value means that no clock is saved by this test, so the mappings alone have to
        // supply it.
        if (!storedClock.isEmpty())
            f->store.setMeta("hlc", storedClock);
        f->store.saveMapping("trips", 1, SyncMapping{"u-1", "g", "h", largestStamp, false});
        // A tombstone with half the stamp, 2500 for 5000, makes the store pick the maximum over
        // several rows and not simply the last one saved.
        f->store.saveMapping("trips", 2, SyncMapping{"u-2", "g", "h", largestStamp / 2, true});
        // A second store on the same database acts like a restart: what it knows about the clock
        // has to come from the tables.
        SyncStore reopened(&f->db);
        QVERIFY(reopened.open());
        QCOMPARE(reopened.clock(), expected);
    }

    // A new row takes two stamps: one for its new mapping, one for its change.
    void tickStampsAboveTheClock_data()
    {
        QTest::addColumn<qint64>("clock");
        QTest::addColumn<qint64>("wallClock");
        QTest::addColumn<qint64>("mappingStamp");
        QTest::addColumn<qint64>("changeStamp");
        // A tick gives the larger of the wall clock and the clock plus one. With clock 10 and wall
        // 500 the first tick is 500; the wall is then no longer ahead, so the second is 501. With
        // the wall at 3 the ticks are 11 and 12.
        QTest::addRow("wall clock ahead") << qint64(10) << qint64(500) << qint64(500) << qint64(501);
        QTest::addRow("wall clock set back") << qint64(10) << qint64(3) << qint64(11) << qint64(12);
        // The result is capped at 2^53, so both ticks return the same value here. At the cap
        // stamps stop rising, but they stay exact as JSON numbers.
        QTest::addRow("clock at the largest stamp") << LargestStamp << qint64(3) << LargestStamp << LargestStamp;
        // The largest qint64 plus one would overflow, so a stored clock this high has to be
        // brought down to the cap before it is advanced.
        QTest::addRow("clock beyond the largest stamp")
            << std::numeric_limits<qint64>::max() << qint64(3) << LargestStamp << LargestStamp;
    }

    void tickStampsAboveTheClock()
    {
        QFETCH(qint64, clock);
        QFETCH(qint64, wallClock);
        QFETCH(qint64, mappingStamp);
        QFETCH(qint64, changeStamp);
        f->store.setMeta("hlc", QString::number(clock));
        // Opening again makes the store take over the clock value just written. The wall clock is
        // set afterwards, so that it affects only the ticks made by the collection below.
        QVERIFY(f->store.open());
        Clock::setNow(QDateTime::fromMSecsSinceEpoch(wallClock, Qt::UTC));
        QVERIFY(f->addTodo(1, "Groceries"));

        // Collecting is not read-only: it creates the mapping for the new row with the first tick
        // and stamps the change with the second. That is why the two expected values differ by one
        // below the cap.
        const SyncChange change = onlyChange(f->store.collectForPush(Personal));
        QCOMPARE(f->store.loadMappings("todo_lists").value("1").ts, mappingStamp);
        QCOMPARE(change.ts, changeStamp);
        QCOMPARE(change.record.value("ts").toDouble(), double(changeStamp));
        // The last tick is also saved, so a restart continues from it and does not hand out the
        // same stamp again.
        QCOMPARE(f->store.meta("hlc"), QString::number(changeStamp));
    }

    void nestedBatchesCommitOnce()
    {
        const QString observerName = QStringLiteral("observer");
        {
            // A separate connection sees only committed data, which makes it a witness for when
            // the batch really commits. It needs its own name because Qt's default connection name
            // would replace or clash with another one.
            QSqlDatabase observer = QSqlDatabase::addDatabase("QSQLITE", observerName);
            observer.setDatabaseName(f->db.path());
            QVERIFY(observer.open());
            const auto seen = [&observer] {
                QSqlQuery query(observer);
                // The -1 keeps a failed query apart from a table that is really empty.
                return query.exec("SELECT COUNT(*) FROM sync_cursors") && query.next() ? query.value(0).toInt() : -1;
            };

            // Three begins need three ends. After two ends the observer still counts 0 cursors;
            // the third end closes the outermost batch and the count becomes 1.
            for (int i = 0; i < 3; ++i)
                f->store.beginBatch();
            f->store.setCursor("g", 5);
            f->store.endBatch();
            f->store.endBatch();
            QCOMPARE(seen(), 0);
            f->store.endBatch();
            QCOMPARE(seen(), 1);

            // An end without a begin does nothing; the next batch is a transaction of its own again.
            f->store.endBatch();
            // The stray end must not push the nesting depth below zero, or this begin would not
            // open a transaction. The observer still seeing 1 cursor before the matching end, and
            // 2 after it, shows that the batch was a real one.
            f->store.beginBatch();
            f->store.setCursor("h", 6);
            QCOMPARE(seen(), 1);
            f->store.endBatch();
            QCOMPARE(seen(), 2);
            observer.close();
        }
        // Removed only after the block above has ended, because Qt requires that no QSqlDatabase
        // or QSqlQuery object still uses a connection when it is removed.
        QSqlDatabase::removeDatabase(observerName);
    }

    // Mappings and cursors belong to the account that was active. Edits made under B to rows held
    // by A are not B's to push; they wait and become pending when A returns.
    void eachAccountKeepsItsOwnBookkeeping()
    {
        f->store.setAccount("A");
        QVERIFY(f->addTodo(1, "Groceries"));
        QVERIFY(f->addTodo(3, "Chores"));
        QCOMPARE(f->pushAll(Personal).size(), 2);
        f->store.setCursor("shared", 9);
        // Signed out: a new list is still the last account's.
        f->store.setAccount(QString());
        QVERIFY(f->addTodo(2, "Made while signed out"));

        f->store.setAccount("B");
        QVERIFY(f->run("UPDATE todo_lists SET title = 'Edited' WHERE id = 1"));
        QVERIFY(f->run("DELETE FROM todo_lists WHERE id = 3"));
        // List 1 was edited and list 3 deleted, yet B has nothing pending because both are mapped
        // to A. List 2, made while signed out, also stays with A.
        QCOMPARE(f->store.pendingKeys("personal-b"), QSet<QString>());
        QVERIFY(f->pushAll("personal-b").isEmpty());
        QCOMPARE(f->store.cursor("shared"), 0);
        QVERIFY(f->store.ofOtherAccount("todo_lists", 1));
        QVERIFY(f->addTodo(4, "B's own"));
        QCOMPARE(onlyChange(f->pushAll("personal-b")).localId, 4);

        // Back on A: its cursor, its edit, its deletion and the list made while signed out, nothing of B's.
        f->store.setAccount("A");
        QCOMPARE(f->store.cursor("shared"), 9);
        QVERIFY(!f->store.ofOtherAccount("todo_lists", 1));
        QVERIFY(f->store.ofOtherAccount("todo_lists", 4));
        // List 1 is pending for its edit, list 2 because it has not been pushed yet, and list 3
        // because its mapping no longer has a row and so counts as a deletion.
        QCOMPARE(f->store.pendingKeys(Personal), QSet<QString>({"todo_lists:1", "todo_lists:2", "todo_lists:3"}));
        QList<SyncChange> changes = f->pushAll(Personal);
        QCOMPARE(changes.size(), 3);
        // The deleted list 3 keeps its mapping as a tombstone, so A has three records although
        // only two of its lists still exist.
        QCOMPARE(f->count("SELECT COUNT(*) FROM sync_records WHERE acct = 'A'"), 3);
        QCOMPARE(f->count("SELECT COUNT(*) FROM sync_records WHERE acct = 'B'"), 1);
        // The groups each account holds here, which its status answers must still list.
        QCOMPARE(f->store.heldGroups(), QSet<QString>({Personal, "shared"}));
        f->store.setAccount("B");
        QCOMPARE(f->store.heldGroups(), QSet<QString>({"personal-b"}));
    }

    // No account has been set before here, unlike signing out after A, so the rows have no earlier
    // owner and the first account takes them.
    void guestRowsGoToTheFirstAccount()
    {
        QVERIFY(f->addTodo(1, "Made as a guest"));
        f->store.setAccount("A");
        QCOMPARE(f->store.pendingKeys(Personal), QSet<QString>{"todo_lists:1"});
    }

    void bookkeepingOfAnOlderDatabaseGoesToTheNextAccount()
    {
        // The open fixture is dropped before its data is cleared. The block below then creates the
        // old tables first, so that the new fixture finds them when it opens.
        f.reset();
        TestSupport::clearAppData();
        {
            DatabaseManager db(nullptr);
            QSqlQuery query(db.database());
            // These tables have no acct column, and their primary keys are only (tbl, local_id)
            // and (grp). The store has to upgrade them without losing the mapping or the cursor at
            // 12.
            for (const char *sql : {"CREATE TABLE sync_records (tbl TEXT NOT NULL, local_id INTEGER NOT NULL, "
                                    "uid TEXT NOT NULL, grp TEXT NOT NULL DEFAULT '', hash TEXT NOT NULL DEFAULT '', "
                                    "ts INTEGER NOT NULL DEFAULT 0, deleted INTEGER NOT NULL DEFAULT 0, "
                                    "PRIMARY KEY (tbl, local_id))",
                                    "CREATE TABLE sync_cursors (grp TEXT PRIMARY KEY, seq INTEGER NOT NULL DEFAULT 0)",
                                    "INSERT INTO sync_records VALUES ('todo_lists', 1, 'u-1', 'g', 'h', 5, 0)",
                                    "INSERT INTO sync_cursors VALUES ('g', 12)"})
                QVERIFY2(query.exec(QString::fromLatin1(sql)), sql);
        }
        f = std::make_unique<SyncFixture>();
        // After the upgrade the old rows carry an empty account. The first setAccount() claims
        // them for A, and so B, set later, finds cursor 0 and sees list 1 as another account's.
        QCOMPARE(f->count("SELECT COUNT(*) FROM sync_records WHERE acct = ''"), 1);
        f->store.setAccount("A");
        QCOMPARE(f->store.cursor("g"), 12);
        QCOMPARE(f->store.uidOf("todo_lists", 1), QStringLiteral("u-1"));
        QCOMPARE(f->count("SELECT COUNT(*) FROM sync_records WHERE acct = 'A'"), 1);
        f->store.setAccount("B");
        QCOMPARE(f->store.cursor("g"), 0);
        QVERIFY(f->store.ofOtherAccount("todo_lists", 1));
    }

    // Without a database every call has to return its empty default, so callers need no check of
    // their own: no text, 0 or an empty list.
    void withoutADatabaseNothingHappens()
    {
        SyncStore store(nullptr);
        QVERIFY(!store.open());
        QCOMPARE(store.meta("hlc"), QString());
        store.setMeta("hlc", "5");
        store.beginBatch();
        store.endBatch();
        // This has to be registered before the call that logs the warning. Qt Test also fails the
        // test if the expected message never arrives.
        QTest::ignoreMessage(QtWarningMsg, "SyncStore: applyRemote on a closed database");
        QCOMPARE(store.applyRemote("g", "u", QJsonObject{{"t", "notes"}, {"v", QJsonObject()}, {"ts", 5}}), QString());
        QCOMPARE(store.conflictCount(), 0);
        QVERIFY(store.conflictLog(10).isEmpty());
        store.clearConflicts();
        QCOMPARE(store.conflictRevision(), 0);
    }

    void wireIntegers_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<qint64>("expected");
        // This is 2^53 as a double, the same bound as LargestStamp. The range is inclusive at both
        // ends.
        const double limit = 9007199254740992.0;
        QTest::addRow("integer") << QJsonValue(5) << true << qint64(5);
        // Fractions are cut towards zero, not rounded or floored: 5.9 becomes 5 and -5.9 becomes
        // -5.
        QTest::addRow("fraction truncated") << QJsonValue(5.9) << true << qint64(5);
        QTest::addRow("negative fraction truncated") << QJsonValue(-5.9) << true << qint64(-5);
        QTest::addRow("2^53") << QJsonValue(limit) << true << qint64(9007199254740992);
        QTest::addRow("-2^53") << QJsonValue(-limit) << true << qint64(-9007199254740992);
        // Doubles are two apart above 2^53, so adding 1 would round back to the limit itself.
        // Adding 2 gives the first value that has to be refused.
        QTest::addRow("beyond 2^53") << QJsonValue(limit + 2) << false << qint64(0);
        // A power of two is exact even as a double, so this value is refused for its size and not
        // for lost precision.
        QTest::addRow("a large integer") << QJsonValue(qint64(1) << 60) << false << qint64(0);
        QTest::addRow("not finite") << QJsonValue(qInf()) << false << qint64(0);
        QTest::addRow("text") << QJsonValue("5") << false << qint64(0);
        QTest::addRow("null") << QJsonValue(QJsonValue::Null) << false << qint64(0);
        QTest::addRow("missing") << QJsonValue(QJsonValue::Undefined) << false << qint64(0);
        QTest::addRow("boolean") << QJsonValue(true) << false << qint64(0);
    }

    void wireIntegers()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, usable);
        QFETCH(qint64, expected);
        const std::optional<qint64> read = SyncStore::wireInteger(value);
        QCOMPARE(read.has_value(), usable);
        // An empty optional must not be dereferenced, so the number is compared only in rows that
        // expect one.
        if (usable)
            QCOMPARE(*read, expected);
    }

    // ---- identities

    void memberUids()
    {
        // While signed in, member 0 gets a uid derived from the account id. Nothing needs to be
        // stored for it, so sync_members stays empty.
        f->store.setAccount("abc");
        QCOMPARE(f->store.memberUid(0), QStringLiteral("acct:abc"));
        QCOMPARE(f->store.memberLocalId("acct:abc"), 0);
        QCOMPARE(f->count("SELECT COUNT(*) FROM sync_members"), 0);

        const QString two = f->store.memberUid(2);
        QVERIFY(two.startsWith("m:"));
        // The length is the two characters of "m:" plus a 36-character UUID written without
        // braces.
        QCOMPARE(two.size(), 38);
        QCOMPARE(f->store.memberUid(2), two);
        QCOMPARE(f->store.memberLocalId(two), 2);

        f->store.setAccount(QString());
        const QString own = f->store.memberUid(0);
        QVERIFY(own.startsWith("m:"));
        // Once signed out, member 0 has a stored random uid and the account form no longer
        // resolves. The result for an unknown uid is -1, because 0 is a valid member id.
        QCOMPARE(f->store.memberLocalId("acct:abc"), -1);
        SyncStore reopened(&f->db);
        QVERIFY(reopened.open());
        QCOMPARE(reopened.memberUid(0), own);
        QCOMPARE(reopened.memberUid(2), two);

        QCOMPARE(f->store.memberUid(-1), QString());
        QCOMPARE(f->store.memberLocalId(QString()), -1);
        // Only member 2 and the signed-out member 0 are stored. Asking for member -1 or for an
        // empty uid must not add a row.
        QCOMPARE(f->count("SELECT COUNT(*) FROM sync_members"), 2);
    }

    // ---- change records

    void hashIsSha1OfCompactSortedJson()
    {
        // QJsonObject keeps its keys sorted, so the hashed text is {"a":"x","b":1} although b is
        // given first. The digest is fixed because stored hashes are compared with new ones:
        // another serialisation would make unchanged rows look edited.
        QCOMPARE(SyncStore::hashJson(QJsonObject{{"b", 1}, {"a", "x"}}),
                 QStringLiteral("f689c456a402d13a01031f20124e1efc42397e9f"));
    }

    // A row is pending when the hash of its wire form differs from the one stored at the last
    // push. The position is not part of that form, and JSON columns are parsed first, so spacing
    // inside '[ 0,  2 ]' makes no difference.
    void pendingAfterAnEdit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("pending");
        const QString active = "UPDATE todo_lists SET archived_at = '' WHERE id = 1";
        const QString archived = "UPDATE todo_lists SET archived_at = '2026-12-01T10:00:00Z' WHERE id = 1";
        QTest::addRow("nothing changed") << active << "SELECT 1" << false;
        QTest::addRow("only the position") << active << "UPDATE todo_lists SET position = 40 WHERE id = 1" << false;
        QTest::addRow("the same JSON written otherwise")
            << active << "UPDATE todo_lists SET member_ids = '[ 0,  2 ]' WHERE id = 1" << false;
        QTest::addRow("the title") << active << "UPDATE todo_lists SET title = 'Chores' WHERE id = 1" << true;
        QTest::addRow("archived") << active << archived << true;
        QTest::addRow("restored from the archive") << archived << active << true;
        QTest::addRow("a member id") << active << "UPDATE todo_lists SET member_ids = '[0,3]' WHERE id = 1" << true;
        QTest::addRow("deleted") << active << "DELETE FROM todo_lists WHERE id = 1" << true;
    }

    void pendingAfterAnEdit()
    {
        QFETCH(QString, before);
        QFETCH(QString, edit);
        QFETCH(bool, pending);
        QVERIFY(f->addTodo(1, "Groceries", "[0,2]"));
        QVERIFY(f->run(before));
        // Pushing after the preparing statement makes that state the baseline, so only the edit
        // that follows can make the row pending.
        QCOMPARE(f->pushAll(Personal).size(), 1);
        QVERIFY(f->store.pendingKeys(Personal).isEmpty());
        QVERIFY(f->run(edit));
        QCOMPARE(f->store.pendingKeys(Personal).contains("todo_lists:1"), pending);
        QCOMPARE(f->store.collectForPush(Personal).size(), pending ? 1 : 0);
    }

    void archivedAtTravelsOnlyWhenSet()
    {
        QVERIFY(f->addTodo(1, "Groceries"));
        QVERIFY(f->addTodo(2, "Old"));
        QVERIFY(f->run("UPDATE todo_lists SET archived_at = '2026-12-01T10:00:00Z' WHERE id = 2"));
        const QList<SyncChange> changes = f->store.collectForPush(Personal);
        QCOMPARE(changes.size(), 2);
        QVERIFY(!changes.at(0).record.value("v").toObject().contains("archived_at"));
        QCOMPARE(changes.at(1).record.value("v").toObject().value("archived_at").toString(),
                 QStringLiteral("2026-12-01T10:00:00Z"));
    }

    void memberIdsTravelAsUidsWithProfiles()
    {
        f->store.setAccount("abc");
        QVERIFY(f->addMember(0, "Ana", "A", "#111111"));
        QVERIFY(f->addMember(2, "Ben", "B", "#222222"));
        // Conversion goes by key, at any depth used here, and not by value: payerId 2 inside note
        // becomes Ben's uid, while count 2 stays a number. An assignee of -1 names no member and
        // is left as it is.
        QVERIFY(f->addTodo(1, "Groceries", "[0,2]",
                           R"([{"title":"milk","assignee":-1},{"title":"eggs","assignee":2,"memberIds":[0,7]},)"
                           R"({"title":"tea","note":{"payerId":2},"count":2}])"));
        const SyncChange change = onlyChange(f->store.collectForPush(Personal));
        // The uids were created during the collection above; asking again returns the stored ones,
        // so they can be compared with the record.
        const QString ben = f->store.memberUid(2);
        const QString seven = f->store.memberUid(7);
        const QJsonObject value = change.record.value("v").toObject();
        QCOMPARE(value.value("member_ids").toArray(), (QJsonArray{"acct:abc", ben}));
        const QJsonArray tasks = value.value("tasks").toArray();
        QCOMPARE(tasks.at(0).toObject().value("assignee").toInt(), -1);
        QCOMPARE(tasks.at(1).toObject().value("assignee").toString(), ben);
        QCOMPARE(tasks.at(1).toObject().value("memberIds").toArray(), (QJsonArray{"acct:abc", seven}));
        QCOMPARE(tasks.at(2).toObject().value("note").toObject().value("payerId").toString(), ben);
        QCOMPARE(tasks.at(2).toObject().value("count").toInt(), 2);
        // Member 7 has no row, so no profile.
        QCOMPARE(change.record.value("m").toObject(),
                 (QJsonObject{{"acct:abc", QJsonObject{{"name", "Ana"}, {"initials", "A"}, {"tint", "#111111"}}},
                              {ben, QJsonObject{{"name", "Ben"}, {"initials", "B"}, {"tint", "#222222"}}}}));
        QCOMPARE(change.record.value("t").toString(), QStringLiteral("todo_lists"));
        QCOMPARE(change.record.value("del").toBool(), false);
        // The id means something only in this database, and the position is left out so that
        // reordering does not count as a change.
        QVERIFY(!value.contains("id"));
        QVERIFY(!value.contains("position"));
        // The hash covers only the value, not the stamp or the member profiles, so a new stamp
        // alone does not make a row look changed.
        QCOMPARE(change.hash, SyncStore::hashJson(value));
    }

    void linkForms_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<bool>("unresolved");
        // Mapped: trip 7 as "T", to-do list 2 as "D", note 4 as "N"; to-do list 3 is deleted, uid "X".
        QTest::addRow("trip") << "trip" << "7" << "rec:T" << false;
        // Only a live mapping turns an id into a wire link. Trip 8 has no mapping and to-do list 3
        // only a tombstone, so both keep their local form.
        QTest::addRow("trip without mapping") << "trip" << "8" << "8" << false;
        QTest::addRow("to-do list") << "checklist" << "todo:2" << "todo:rec:D" << false;
        QTest::addRow("note") << "note" << "note:4" << "note:rec:N" << false;
        QTest::addRow("a deleted to-do list") << "checklist" << "todo:3" << "todo:3" << false;
        QTest::addRow("no number") << "note" << "note:x" << "note:x" << false;
        QTest::addRow("plain text") << "text" << "Buy milk" << "Buy milk" << false;
        // A bare number is a trip link only in a trip block; other block types need a prefix such
        // as "note:", so this 7 is not taken for mapped trip 7.
        QTest::addRow("a trip id in another block type") << "note" << "7" << "7" << false;
    }

    void linkForms()
    {
        QFETCH(QString, type);
        QFETCH(QString, local);
        QFETCH(QString, wire);
        QFETCH(bool, unresolved);
        f->store.saveMapping("trips", 7, SyncMapping{"T", "g", "", 1, false});
        f->store.saveMapping("todo_lists", 2, SyncMapping{"D", "g", "", 1, false});
        f->store.saveMapping("notes", 4, SyncMapping{"N", "g", "", 1, false});
        f->store.saveMapping("todo_lists", 3, SyncMapping{"X", "g", "", 1, true});
        QCOMPARE(f->store.outgoingLink(type, local), wire);
        bool stillUnresolved = false;
        QCOMPARE(f->store.incomingLink(type, wire, &stillUnresolved), local);
        QCOMPARE(stillUnresolved, unresolved);
    }

    void unknownWireLinksStayUntilResolved()
    {
        bool unresolved = false;
        QCOMPARE(f->store.incomingLink("checklist", "todo:rec:Q", &unresolved), QStringLiteral("todo:rec:Q"));
        QVERIFY(unresolved);
        // Cleared by hand so that the second call has to set the flag itself.
        unresolved = false;
        QCOMPARE(f->store.incomingLink("trip", "rec:Q", &unresolved), QStringLiteral("rec:Q"));
        QVERIFY(unresolved);
        // A wire form is never rewritten again on the way out.
        QCOMPARE(f->store.outgoingLink("budget", "budget:rec:Z"), QStringLiteral("budget:rec:Z"));
    }

    void spaceLinksFollowTheTripMapping()
    {
        QVERIFY(f->run("INSERT INTO spaces (id, name, blocks) VALUES (1, 'Japan', ?)",
                       {R"([{"id":1,"type":"trip","title":"","content":"7"}])"}));
        const auto blockContent = [](const SyncChange &change) {
            return change.record.value("v").toObject().value("blocks").toArray().at(0).toObject().value("content");
        };
        QCOMPARE(blockContent(onlyChange(f->pushAll(Personal))).toString(), QStringLiteral("7"));

        // The space row is not edited here. It becomes pending because its trip link now has a
        // different wire form, which changes its hash.
        QVERIFY(f->run("INSERT INTO trips (id, title) VALUES (7, 'Tokyo')"));
        const QList<SyncChange> changes = f->pushAll(Personal);
        QCOMPARE(changes.size(), 2);
        // The trip comes before the space, so its uid already exists when the space's blocks are
        // written and the link can go out as "rec:" plus that uid.
        QCOMPARE(changes.at(0).table, QStringLiteral("trips"));
        QCOMPARE(blockContent(changes.at(1)).toString(), "rec:" + changes.at(0).uid);
    }

    void deletionRecords()
    {
        QVERIFY(f->addTodo(1, "Groceries"));
        const SyncChange live = onlyChange(f->pushAll(Personal));
        QVERIFY(f->run("DELETE FROM todo_lists WHERE id = 1"));

        const SyncChange deletion = onlyChange(f->store.collectForPush(Personal));
        QVERIFY(deletion.deleted);
        QCOMPARE(deletion.uid, live.uid);
        QCOMPARE(deletion.group, Personal);
        QCOMPARE(deletion.hash, QString());
        QVERIFY(deletion.ts > live.ts);
        // A deletion carries no value and no profiles, only the table, the flag and a stamp newer
        // than the last live one.
        QCOMPARE(deletion.record, (QJsonObject{{"t", "todo_lists"}, {"del", true}, {"ts", double(deletion.ts)}}));

        f->store.markPushed(deletion);
        QVERIFY(f->store.collectForPush(Personal).isEmpty());
        QVERIFY(f->store.pendingKeys(Personal).isEmpty());

        // "!" asks for the deletion to be sent again.
        f->store.saveMapping("todo_lists", 1, SyncMapping{live.uid, Personal, "!", deletion.ts, true});
        QCOMPARE(f->store.pendingKeys(Personal), QSet<QString>{"todo_lists:1"});
        const SyncChange again = onlyChange(f->store.collectForPush(Personal));
        QVERIFY(again.deleted);
        QCOMPARE(again.uid, live.uid);
    }

    void pendingKeysWriteNothing()
    {
        QVERIFY(f->addTodo(1, "Groceries"));
        const qint64 clock = f->store.clock();
        // An unmapped row is reported whatever group is passed. Only collectForPush() gives it a
        // mapping and moves the clock, so asking for pending keys leaves no trace.
        QCOMPARE(f->store.pendingKeys("-"), QSet<QString>{"todo_lists:1"});
        QCOMPARE(f->count("SELECT COUNT(*) FROM sync_records"), 0);
        QCOMPARE(f->store.clock(), clock);

        const SyncChange change = onlyChange(f->store.collectForPush(Personal));
        const SyncMapping mapping = f->store.loadMappings("todo_lists").value("1");
        QCOMPARE(mapping.uid, change.uid);
        QCOMPARE(mapping.group, Personal);
        // The hash stays empty until the push is marked, so a live row keeps counting as changed.
        // For a tombstone an empty hash means the opposite: the deletion has already been sent.
        QCOMPARE(mapping.hash, QString());
        QCOMPARE(change.ts, mapping.ts + 1);
        QCOMPARE(change.uid.size(), 36);
        // Until the push is accepted the row stays pending under the same uid.
        QCOMPARE(onlyChange(f->store.collectForPush(Personal)).uid, change.uid);
    }

    void titles_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        QTest::addRow("space name") << "INSERT INTO spaces (id, name) VALUES (1, 'Home')" << "spaces" << 1 << "Home";
        QTest::addRow("trip title before destination")
            << "INSERT INTO trips (id, title, destination) VALUES (1, 'Spring', 'Kyoto')" << "trips" << 1 << "Spring";
        // The destination stands in only when the title is empty; with both set, the title wins.
        QTest::addRow("trip without title")
            << "INSERT INTO trips (id, title, destination) VALUES (1, '', 'Kyoto')" << "trips" << 1 << "Kyoto";
        QTest::addRow("missing row") << "SELECT 1" << "notes" << 5 << "";
        // Negative ids are used for tombstones moved off a reused id, so no row exists behind them
        // and the title is empty.
        QTest::addRow("placeholder id") << "SELECT 1" << "notes" << -5 << "";
    }

    void titles()
    {
        QFETCH(QString, insert);
        QFETCH(QString, table);
        QFETCH(int, id);
        QFETCH(QString, title);
        QVERIFY(f->run(insert));
        QCOMPARE(f->store.titleOf(table, id), title);
    }

    // ---- groups

    void moveSpaceWithItsLinks()
    {
        // Only the first two blocks name local items. "note:x" has no number and "budget:rec:R" is
        // still an unresolved wire link, so neither adds anything to the move.
        QVERIFY(f->run("INSERT INTO spaces (id, name, blocks) VALUES (4, 'Japan', ?)",
                       {R"([{"id":1,"type":"trip","content":"7"},{"id":2,"type":"checklist","content":"todo:2"},)"
                        R"({"id":3,"type":"note","content":"note:x"},{"id":4,"type":"budget","content":"budget:rec:R"}])"}));
        f->store.saveMapping("trips", 7, SyncMapping{"T", Personal, "h", 50, false});
        const QSet<QString> touched = f->store.moveToGroup("spaces", 4, "shared");
        QCOMPARE(touched, (QSet<QString>{"spaces:4", "trips:7", "todo_lists:2"}));
        const SyncMapping trip = f->store.loadMappings("trips").value("7");
        QCOMPARE(trip.uid, QStringLiteral("T"));
        QCOMPARE(trip.group, QStringLiteral("shared"));
        // The uid and stamp survive the move, but the hash is cleared so that the trip is pushed
        // again, now into the new group.
        QCOMPARE(trip.hash, QString());
        QCOMPARE(trip.ts, 50);
        QCOMPARE(f->store.groupOf("todo_lists", 2), QStringLiteral("shared"));
        QCOMPARE(f->store.firstLocalIdInGroup("shared", "trips"), 7);
        // -1 means that the group holds no item of that table.
        QCOMPARE(f->store.firstLocalIdInGroup("shared", "notes"), -1);
    }

    void releaseGroupPushesLiveItemsAgain()
    {
        QVERIFY(f->addTodo(1, "One"));
        QVERIFY(f->addTodo(2, "Two"));
        f->pushAll(Personal);
        f->store.moveToGroup("todo_lists", 1, "shared");
        f->store.moveToGroup("todo_lists", 2, "shared");
        // A tombstone with an empty hash, so its deletion counts as sent. It is here to show that
        // releasing a group does not send it again.
        f->store.saveMapping("todo_lists", 9, SyncMapping{"gone", "shared", "", 5, true});
        f->pushAll(Personal);
        f->store.setCursor("shared", 12);

        f->store.releaseGroup("shared", Personal);
        // All three mappings move to the personal group with an empty hash. That makes the two
        // live lists pending but leaves the tombstone settled, so only two changes follow.
        QCOMPARE(f->count("SELECT COUNT(*) FROM sync_records WHERE grp = ? AND hash = ''", {Personal}), 3);
        QCOMPARE(f->store.cursor("shared"), 0);
        const QList<SyncChange> changes = f->store.collectForPush(Personal);
        QCOMPARE(changes.size(), 2);
        for (const SyncChange &change : changes) {
            QVERIFY(!change.deleted);
            QCOMPARE(change.group, Personal);
        }
    }

    // ---- mends

    void reusedIdIsANewItem_data()
    {
        QTest::addColumn<QString>("tombstoneHash");
        QTest::addColumn<bool>("deletionSent");
        QTest::addRow("deletion already pushed") << "" << false;
        QTest::addRow("deletion still to push") << "!" << true;
    }

    void reusedIdIsANewItem()
    {
        QFETCH(QString, tombstoneHash);
        QFETCH(bool, deletionSent);
        // A tombstone sits on id 3 before a new row takes that id. Without telling them apart, the
        // new list would go out under the deleted item's uid.
        f->store.saveMapping("todo_lists", 3, SyncMapping{"old-item", "shared", tombstoneHash, 40, true});
        QVERIFY(f->addTodo(3, "Something new"));
        QCOMPARE(f->store.pendingKeys(Personal).contains("todo_lists:3"), true);

        const QList<SyncChange> changes = f->store.collectForPush(Personal);
        // The live row comes first. If the old deletion is still unsent it follows as a second
        // change, with its own uid and group and a negative local id, because 3 now belongs to the
        // new list.
        QCOMPARE(changes.size(), deletionSent ? 2 : 1);
        const SyncChange live = changes.at(0);
        QVERIFY(!live.deleted);
        QCOMPARE(live.localId, 3);
        QVERIFY(live.uid != QLatin1String("old-item"));
        QCOMPARE(live.group, Personal);
        if (deletionSent) {
            QVERIFY(changes.at(1).deleted);
            QCOMPARE(changes.at(1).uid, QStringLiteral("old-item"));
            QCOMPARE(changes.at(1).group, QStringLiteral("shared"));
            QVERIFY(changes.at(1).localId < 0);
        }
        // The tombstone lives on under a placeholder id.
        QCOMPARE(f->count("SELECT COUNT(*) FROM sync_records WHERE uid = 'old-item' AND deleted = 1 AND local_id < 0"),
                 1);
        QCOMPARE(f->store.uidOf("todo_lists", 3), live.uid);
    }

    void sharingAReusedIdTakesAFreshUid()
    {
        f->store.saveMapping("todo_lists", 3, SyncMapping{"old-item", Personal, "", 40, true});
        QVERIFY(f->addTodo(3, "Something new"));
        // No collection runs before this, so moveToGroup() has to notice by itself that the
        // mapping for id 3 is a tombstone and give the live row a new uid.
        f->store.moveToGroup("todo_lists", 3, "shared");
        const QString uid = f->store.uidOf("todo_lists", 3);
        QVERIFY(!uid.isEmpty());
        QVERIFY(uid != QLatin1String("old-item"));
        QCOMPARE(f->count("SELECT COUNT(*) FROM sync_records WHERE uid = 'old-item' AND deleted = 1"), 1);
    }

    // A restore, reset or import while signed in stays on this device: no deletion goes out, nothing is
    // overwritten under the old uids, and the account's items are pulled again.
    void forgettingReplacedTablesSendsNoDeletion()
    {
        f->store.setAccount("abc");
        QVERIFY(f->addMember(2, "Ben", "B", "#222222"));
        QVERIFY(f->addTodo(1, "Shared list", "[0,2]"));
        QVERIFY(f->addTodo(2, "Own list"));
        QVERIFY(f->run("INSERT INTO notes (id, title) VALUES (1, 'Kept note')"));
        f->store.moveToGroup("todo_lists", 1, "shared");
        // Two lists and one note are pushed, so every mapping has a stored hash and later changes
        // can come only from the restore.
        const QList<SyncChange> before = f->pushAll(Personal);
        QCOMPARE(before.size(), 3);
        const QString benBefore = f->store.memberUid(2);
        f->store.setCursor(Personal, 30);
        f->store.setCursor("shared", 12);

        // The restore replaces members and to-do lists with the rows of a backup.
        QVERIFY(f->run("DELETE FROM todo_lists"));
        QVERIFY(f->run("DELETE FROM members"));
        QVERIFY(f->addMember(2, "Cleo", "C", "#333333"));
        QVERIFY(f->addTodo(1, "Backup list", "[2]"));
        // Notes are not in this list, so their mappings stay. The forgotten tables lose theirs,
        // and the cursors go back to 0 so that the account's items are fetched from the start.
        f->store.forgetTables({"members", "spaces", "trips", "budget_lists", "todo_lists"});

        QCOMPARE(f->store.cursor(Personal), 0);
        QCOMPARE(f->store.cursor("shared"), 0);
        const QList<SyncChange> after = f->store.collectForPush(Personal);
        // Only the backup list is pending, as a new personal item. The untouched note still
        // matches its stored hash.
        QCOMPARE(after.size(), 1);
        const SyncChange restored = after.constFirst();
        QVERIFY(!restored.deleted);
        QCOMPARE(restored.group, Personal);
        for (const SyncChange &old : before)
            QVERIFY(restored.uid != old.uid);
        QCOMPARE(f->count("SELECT COUNT(*) FROM sync_records WHERE deleted = 1"), 0);
        // The restored member is someone new to the others, not Ben under a new name.
        const QString cleo = restored.record.value("v").toObject().value("member_ids").toArray().at(0).toString();
        QVERIFY(cleo.startsWith("m:"));
        QVERIFY(cleo != benBefore);
        // A table the restore did not replace keeps its mappings.
        QVERIFY(!f->store.uidOf("notes", 1).isEmpty());
    }
};

// The moc file is included after this because the Q_OBJECT class is defined in a .cpp file, so its
// generated code has to be compiled where the class is visible.
QUILLHAVEN_TEST_GUILESS_MAIN(SyncStoreTest)
#include "tst_syncstore.moc"
