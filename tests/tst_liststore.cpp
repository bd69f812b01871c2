/*
 * Runs ListStore against a real SQLite notes table and checks what its saves leave there, then
 * tries the helpers for purging, ordering, ages, dates and member ids. A save test hands a
 * DatabaseManager to a store, saves rows that valuesOf turns into column values, and reads the
 * table back with plain SQL or through a second store. Reading takes two steps, fetch() and then
 * install(), whose result tells a loaded table from an empty first load or a missing database.
 * Application data and the clock outlive a single test, so both are put back around each one.
 */
#include <QSqlQuery>
#include <QTest>

#include "TestMain.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/ListStore.h"
#include "TestSupport.h"
#include "lists/TodoManager.h"

namespace {

// A small aggregate, so that tests can write rows as {7, "b", {}}. An empty archivedAt marks a row
// that isn't archived.
struct Row
{
    int id = 0;
    QString title;
    QString archivedAt;
};

// The order matters: valuesOf gives its values in this order but leaves out position, which the
// store takes from a row's place in the saved lists.
const QStringList NoteColumns{QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("body"),
                              QStringLiteral("updated_at"), QStringLiteral("position"), QStringLiteral("archived_at")};

// Five values for six columns, as position is missing. A value added or moved here has to match
// NoteColumns. The body is a null QString, which lets storedValues show what a save makes of null
// text.
QVariantList valuesOf(const Row &row)
{
    return {row.id, row.title, QString(), qint64(0), row.archivedAt};
}

// (id, position, archived_at) of every stored note, in position order.
QList<QVariantList> storedValues(DatabaseManager &db)
{
    // Each entry has a fourth value that tells whether body is NULL. toString() couldn't show
    // that, because it gives an empty string for NULL and '' alike.
    QList<QVariantList> rows;
    QSqlQuery query(db.database());
    query.exec(QStringLiteral("SELECT id, position, archived_at, body FROM notes ORDER BY position"));
    while (query.next())
        rows.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(), query.value(3).isNull()});
    return rows;
}

}

// The macro specialises a Qt template and so has to stand outside the unnamed namespace, which is
// closed before it and opened again after it. With Row known to the meta-type system, QList<Row>
// can be a test data column.
Q_DECLARE_METATYPE(Row)

namespace {

using TestSupport::totalChanges;

} // namespace

class TestListStore final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }
    // Qt Test calls this before every test function and again before every data row, so a row
    // written for "two swapped" can't turn up in "one gone".
    void init() { TestSupport::clearAppData(); }
    // Runs even when a check has ended the test early, so the time pinned by the purge test
    // doesn't reach later tests.
    void cleanup() { Clock::reset(); }

    void savesActiveThenArchivedWithPositions()
    {
        DatabaseManager db;
        QVERIFY(db.ready());
        ListStore store(QStringLiteral("notes"), NoteColumns);
        store.setDatabase(&db);
        store.markDirty();
        // The ids are out of order, so a store that sorted by id instead of keeping the list order
        // would fail below.
        const QList<Row> active{{7, QStringLiteral("b"), {}}, {3, QStringLiteral("a"), {}}};
        const QList<Row> archived{{5, QStringLiteral("c"), QStringLiteral("2026-01-01T00:00:00Z")}};
        store.save(active, archived, valuesOf);
        // Positions run on from the active rows into the archived ones: 7 and 3 get 0 and 1, and 5
        // gets 2.
        QVERIFY(!store.isDirty());
        // Null texts are stored as '' in the NOT NULL columns, never NULL.
        const QList<QVariantList> expected{{7, 0, QString(), false}, {3, 1, QString(), false},
                                           {5, 2, QStringLiteral("2026-01-01T00:00:00Z"), false}};
        QCOMPARE(storedValues(db), expected);

        // A second store knows nothing of what the first one saved, so what it reports can only
        // come from the table.
        ListStore second(QStringLiteral("notes"), NoteColumns);
        second.setDatabase(&db);
        QList<int> readIds;
        QCOMPARE(second.install(second.fetch(), [&](const ListStore::Record &row) { readIds.append(int(row.id())); }),
                 ListStore::ReadResult::Loaded);
        // Records arrive in position order; by id they would be 3, 5, 7.
        QCOMPARE(readIds, (QList<int>{7, 3, 5}));
        // The next id is one above the highest stored id, 7 + 1, wherever that row stands in the
        // list.
        QCOMPARE(second.nextId(), 8);
    }

    // An empty table gives FirstLoadEmpty once per store and Loaded after that. The two results
    // also treat ids already handed out differently.
    void firstLoadOfAnEmptyTableAsksForASave()
    {
        DatabaseManager db;
        ListStore store(QStringLiteral("notes"), NoteColumns);
        store.setDatabase(&db);
        for (int i = 0; i < 4; ++i)
            (void)store.takeId();
        // QFAIL returns from the lambda only, but the failure it records still fails the test.
        const auto noRow = [](const ListStore::Record &) { QFAIL("no row expected"); };
        QCOMPARE(store.install(store.fetch(), noRow), ListStore::ReadResult::FirstLoadEmpty);
        // Four ids, 1 to 4, were taken before the load. The first empty load keeps that count, so
        // those ids aren't given out twice.
        QCOMPARE(store.nextId(), 5);
        QCOMPARE(store.install(store.fetch(), noRow), ListStore::ReadResult::Loaded);
        // An ordinary load counts from what the table holds. With no rows that is 1 again.
        QCOMPARE(store.nextId(), 1);
    }

    // Edits made before a database is open must not get lost: the save is put off, the store stays
    // dirty, and the same save succeeds once a database is set.
    void withoutDatabaseNothingIsReadAndEditsStayDirty()
    {
        ListStore store(QStringLiteral("notes"), NoteColumns);
        QCOMPARE(store.install(store.fetch(), [](const ListStore::Record &) {}), ListStore::ReadResult::Unread);
        store.markDirty();
        // Has to come before the save. It also makes the warning a requirement, as Qt Test fails a
        // test whose announced message never arrives.
        QTest::ignoreMessage(QtWarningMsg, "save of notes postponed: no database is open");
        store.save(QList<Row>{{1, QStringLiteral("a"), {}}}, QList<Row>(), valuesOf);
        QVERIFY(store.isDirty());

        DatabaseManager db;
        store.setDatabase(&db);
        store.save(QList<Row>{{1, QStringLiteral("a"), {}}}, QList<Row>(), valuesOf);
        QVERIFY(!store.isDirty());
        QCOMPARE(storedValues(db).size(), 1);
    }

    // A save is all or nothing. When one statement fails, the table goes back to what it held
    // before, and the store stays dirty so that a later save can try again.
    void failedStatementRollsBackAndStaysDirty()
    {
        DatabaseManager db;
        ListStore good(QStringLiteral("notes"), NoteColumns);
        good.setDatabase(&db);
        good.markDirty();
        good.save(QList<Row>{{1, QStringLiteral("kept"), {}}}, QList<Row>(), valuesOf);

        // The second row is refused after the first row's write went through.
        QVERIFY(QSqlQuery(db.database())
                    .exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.notes WHEN NEW.title = 'y' "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        // RAISE(ABORT) undoes only the statement that raised it. Row 2 has gone in by then, so it
        // disappears only if the store rolls the whole save back.
        ListStore store(QStringLiteral("notes"), NoteColumns);
        store.setDatabase(&db);
        store.markDirty();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^save failed: .*refused")));
        store.save(QList<Row>{{2, QStringLiteral("x"), {}}, {3, QStringLiteral("y"), {}}}, QList<Row>(), valuesOf);
        QVERIFY(store.isDirty());
        // Row 1 is back at position 0 as well, although the refused lists didn't contain it.
        QCOMPARE(storedValues(db), (QList<QVariantList>{{1, 0, QString(), false}}));
    }

    void writesOnlyWhatDiffers_data()
    {
        // Each row names the list saved over a, b, c and the number of table rows that save may
        // change.
        QTest::addColumn<QList<Row>>("next");
        QTest::addColumn<int>("written");
        const Row a{1, QStringLiteral("a"), {}};
        const Row b{2, QStringLiteral("b"), {}};
        const Row c{3, QStringLiteral("c"), {}};
        QTest::addRow("unchanged") << QList<Row>{a, b, c} << 0;
        QTest::addRow("one title") << QList<Row>{a, {2, QStringLiteral("B"), {}}, c} << 1;
        // Both rows get a new position, so two writes are needed even though no text changed.
        QTest::addRow("two swapped") << QList<Row>{b, a, c} << 2;
        // Only b is deleted. Row c stays at position 2 and leaves a gap at 1; closing the gap
        // would cost a second write.
        QTest::addRow("one gone") << QList<Row>{a, c} << 1; // the rest keep their order and positions
        QTest::addRow("one new") << QList<Row>{a, b, c, {9, QStringLiteral("d"), {}}} << 1;
        // The row keeps its last place, so archived_at is the only column that differs.
        QTest::addRow("archived") << QList<Row>{a, b, {3, QStringLiteral("c"), QStringLiteral("2026-01-01T00:00:00Z")}}
                                  << 1;
    }

    // After a read the store writes only the rows that differ from the table, and the table ends holding the
    // rows in their order.
    void writesOnlyWhatDiffers()
    {
        QFETCH(QList<Row>, next);
        QFETCH(int, written);
        DatabaseManager db;
        {
            ListStore first(QStringLiteral("notes"), NoteColumns);
            first.setDatabase(&db);
            // No markDirty() comes first: save() writes the lists it is given whether or not the
            // store is dirty.
            first.save(QList<Row>{{1, QStringLiteral("a"), {}}, {2, QStringLiteral("b"), {}}, {3, QStringLiteral("c"), {}}},
                       QList<Row>(), valuesOf);
        }
        ListStore store(QStringLiteral("notes"), NoteColumns);
        store.setDatabase(&db);
        // The load gives the store its picture of the table, against which the save below compares
        // the new list.
        QCOMPARE(store.install(store.fetch(), [](const ListStore::Record &) {}), ListStore::ReadResult::Loaded);
        // Only the difference is checked, so the three rows written above don't count.
        const qint64 before = totalChanges(db);
        store.markDirty();
        store.save(next, QList<Row>(), valuesOf);
        QVERIFY(!store.isDirty());
        QCOMPARE(totalChanges(db) - before, written);

        // Reads with SQL instead of the store, so a wrong picture inside the store can't hide a
        // wrong table.
        QSqlQuery stored(db.database());
        stored.exec(QStringLiteral("SELECT id, title, archived_at FROM notes ORDER BY position"));
        for (const Row &row : std::as_const(next)) {
            QVERIFY(stored.next());
            QCOMPARE(stored.value(0).toInt(), row.id);
            QCOMPARE(stored.value(1).toString(), row.title);
            QCOMPARE(stored.value(2).toString(), row.archivedAt);
        }
        // A row left over here would be one that the save should have deleted, such as b in "one
        // gone".
        QVERIFY(!stored.next());
        // Saved again unchanged, nothing is written.
        const qint64 after = totalChanges(db);
        // This holds only if the save also renewed the store's picture of the table. Compared with
        // the first load, "one title" would write its row again.
        store.markDirty();
        store.save(next, QList<Row>(), valuesOf);
        QCOMPARE(totalChanges(db), after);
    }

    // The limit is exclusive: an entry archived exactly 30 days ago stays, and one a second older
    // goes. An entry whose time can't be read stays too, so a damaged timestamp never deletes a
    // note.
    void purgeKeepsThirtyDaysExactly()
    {
        const QDateTime now(QDate(2026, 5, 10), QTime(12, 0), Qt::UTC);
        // Must come before the list is built, because archiveTimestamp() reads this clock for row
        // 5.
        Clock::setNow(now);
        QList<Row> archived{{1, {}, now.addDays(-30).toString(Qt::ISODate)},
                            {2, {}, now.addDays(-30).addSecs(-1).toString(Qt::ISODate)},
                            {3, {}, QStringLiteral("not a time")},
                            {4, {}, now.addDays(-45).toString(Qt::ISODate)},
                            {5, {}, archiveTimestamp()}};
        ListStore store(QStringLiteral("notes"), NoteColumns);
        QList<int> released;
        // No database is set. Purging works on the list it is given and marks the store dirty,
        // which leaves the table to a later save.
        QCOMPARE(store.purgeArchived(archived, [&](const Row &row) { released.append(row.id); }), 2);
        // Purged rows are handed over in reverse list order, 4 before 2.
        QCOMPARE(released, (QList<int>{4, 2}));
        QCOMPARE(archived.size(), 3);
        QVERIFY(store.isDirty());
        QCOMPARE(archived.last().archivedAt, QStringLiteral("2026-05-10T12:00:00Z"));

        // The three rows left are all within the limit or unreadable, so a second purge removes
        // nothing and must not ask for a save.
        ListStore untouched(QStringLiteral("notes"), NoteColumns);
        QCOMPARE(untouched.purgeArchived(archived, [](const Row &) {}), 0);
        QVERIFY(!untouched.isDirty());
    }

    void archivedOrderIsNewestFirstAndStable()
    {
        const QList<Row> archived{{1, {}, QStringLiteral("2026-01-02T00:00:00Z")},
                                  {2, {}, QStringLiteral("2026-03-01T00:00:00Z")},
                                  {3, {}, QStringLiteral("2026-01-02T00:00:00Z")}};
        // The result holds indexes into the list, not ids. Index 1 is the March row; 0 and 2 have
        // the same time and keep their order.
        QCOMPARE(newestArchivedFirst(archived), (QList<qsizetype>{1, 0, 2}));
    }

    // Ages are in milliseconds, and each unit starts exactly at its bound: 59'999 is still
    // JustNow, 60'000 is one minute. Amounts round down, so 3'599'999 gives 59 minutes.
    void relativeAges_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<int>("unit");
        QTest::addColumn<qint64>("amount");
        // A time ahead of the clock gives a negative age, which counts as just now.
        QTest::addRow("future") << qint64(-5000) << int(RelativeAge::JustNow) << qint64(0);
        QTest::addRow("59999") << qint64(59'999) << int(RelativeAge::JustNow) << qint64(0);
        QTest::addRow("one minute") << qint64(60'000) << int(RelativeAge::Minutes) << qint64(1);
        QTest::addRow("59 minutes") << qint64(3'599'999) << int(RelativeAge::Minutes) << qint64(59);
        QTest::addRow("one hour") << qint64(3'600'000) << int(RelativeAge::Hours) << qint64(1);
        QTest::addRow("23 hours") << qint64(86'399'999) << int(RelativeAge::Hours) << qint64(23);
        // Yesterday goes by elapsed time, from 24 up to 48 hours, not by the calendar day.
        QTest::addRow("24 hours") << qint64(86'400'000) << int(RelativeAge::Yesterday) << qint64(1);
        QTest::addRow("47 hours") << qint64(172'799'999) << int(RelativeAge::Yesterday) << qint64(1);
        QTest::addRow("two days") << qint64(172'800'000) << int(RelativeAge::Days) << qint64(2);
        QTest::addRow("six days") << qint64(604'799'999) << int(RelativeAge::Days) << qint64(6);
        QTest::addRow("a week") << qint64(604'800'000) << int(RelativeAge::Date) << qint64(0);
    }

    void relativeAges()
    {
        QFETCH(qint64, age);
        QFETCH(int, unit);
        QFETCH(qint64, amount);
        const RelativeAge result = relativeAge(age);
        QCOMPARE(int(result.unit), unit);
        // JustNow and Date are checked by unit alone, so the zeros in their rows are only fillers.
        if (unit != RelativeAge::Date && unit != RelativeAge::JustNow)
            QCOMPARE(result.amount, amount);
    }

    // Short dates in English order take the locale's order and joins where its day comes first.
    void localeDateOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        const QString day = QStringLiteral("MMM d");
        const QString year = QStringLiteral("MMM d, yyyy");
        const QString weekday = QStringLiteral("ddd, MMM d");
        QTest::addRow("en_US day") << "en_US" << day << "Dec 12";
        QTest::addRow("en_US year") << "en_US" << year << "Dec 12, 2026";
        QTest::addRow("en_US weekday") << "en_US" << weekday << "Sat, Dec 12";
        QTest::addRow("C stays English") << "C" << day << "Dec 12";
        QTest::addRow("de_DE day") << "de_DE" << day << "12. Dez.";
        QTest::addRow("de_DE year") << "de_DE" << year << "12. Dez. 2026";
        QTest::addRow("de_DE weekday") << "de_DE" << weekday << "Sa., 12. Dez.";
        QTest::addRow("fr_FR day") << "fr_FR" << day << "12 déc.";
        QTest::addRow("fr_FR weekday") << "fr_FR" << weekday << "sam. 12 déc.";
        QTest::addRow("hi_IN year") << "hi_IN" << year << "12 दिस॰ 2026";
        QTest::addRow("hi_IN weekday") << "hi_IN" << weekday << "शनि, 12 दिस॰";
        QTest::addRow("pt_BR day") << "pt_BR" << day << "12 de dez.";
        QTest::addRow("pt_BR year") << "pt_BR" << year << "12 de dez. de 2026";
        // A pattern other than the three above isn't reordered; only its month name is translated.
        QTest::addRow("other pattern kept") << "de_DE" << QStringLiteral("MMMM yyyy") << "Dezember 2026";
    }

    // Checks both ways to the text: the pattern worked out for a given locale, and
    // localeDateText(), which goes by the default locale.
    void localeDateOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QString, pattern);
        const QLocale regional(locale);
        QTEST(regional.toString(QDate(2026, 12, 12), localeDatePattern(regional, pattern)), "text");
        const QLocale before;
        QLocale::setDefault(regional);
        const QString text = localeDateText(QDate(2026, 12, 12), pattern);
        // Restored before the check, because a failing QTEST returns at once and would leave later
        // tests with the wrong locale.
        QLocale::setDefault(before);
        QTEST(text, "text");
    }

    void normalizesMemberIds_data()
    {
        QTest::addColumn<QVariantList>("input");
        QTest::addColumn<QVariantList>("expected");
        // The "2", the 2 and the 2.0 are one id, kept where it first appears, and "x" is dropped.
        QTest::addRow("mixed") << QVariantList{QStringLiteral("2"), 2, QStringLiteral("x"), 1, 2.0} << QVariantList{2, 1};
        QTest::addRow("empty") << QVariantList{} << QVariantList{};
        // Zero is a valid id here, so it can't also serve as the sign of a failed conversion.
        QTest::addRow("order kept") << QVariantList{3, 0, QStringLiteral(" 5"), 0, 3} << QVariantList{3, 0, 5};
        QTest::addRow("not numbers") << QVariantList{QVariant(), QStringLiteral(""), QVariantList{1}} << QVariantList{};
    }

    void normalizesMemberIds()
    {
        QFETCH(QVariantList, input);
        QFETCH(QVariantList, expected);
        const QVariantList result = normalizedMemberIds(input);
        QCOMPARE(result, expected);
        // QVariant compares numbers across numeric types, so a 2.0 left in the list would equal
        // the expected 2. The type needs its own check.
        for (const QVariant &id : result)
            QCOMPARE(id.typeId(), int(QMetaType::Int));
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestListStore)
#include "tst_liststore.moc"
