/*
 * Starts the hub on sample data and follows to-do lists and notes into the database and back,
 * checking that a flush writes new items and that a reload affects the tables it is given.
 */
#include <QSqlQuery>
#include <QTest>

#include "TestMain.h"
#include "app/AppManager.h"
#include "TestSupport.h"

namespace {

int rowsIn(AppManager &app, const QString &table)
{
    // The count goes straight to the table, past the managers, so it shows what has really been
    // written; -1 means that the query failed.
    QSqlQuery query(app.database()->database());
    query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    return query.next() ? query.value(0).toInt() : -1;
}

} // namespace

// The hub creates, loads, flushes and reloads the to-do lists and notes managers.
class TestHubLists final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        TestSupport::clearAppData();
        qputenv("QUILLHAVEN_SAMPLE_DATA", "1");
    }

    void samplesReachTheTablesAndReloadsReadThemBack()
    {
        AppManager app;
        QCOMPARE(app.property("todos").value<TodoManager *>(), app.todos());
        QCOMPARE(app.property("notes").value<NotesManager *>(), app.notes());
        QCOMPARE(app.todos()->count(), 3);
        QCOMPARE(app.notes()->count(), 3);
        QCOMPARE(rowsIn(app, QStringLiteral("todo_lists")), 3);
        QCOMPARE(rowsIn(app, QStringLiteral("notes")), 3);

        // The new items are sure to be in the tables only after flushAll(), so the rows are
        // counted after it.
        app.todos()->addList(QStringLiteral("From the hub"));
        app.notes()->addNote(QStringLiteral("From the hub"), QString());
        app.flushAll();
        QCOMPARE(rowsIn(app, QStringLiteral("todo_lists")), 4);
        QCOMPARE(rowsIn(app, QStringLiteral("notes")), 4);

        QSqlQuery(app.database()->database()).exec(QStringLiteral("DELETE FROM notes WHERE id = 4"));
        QSqlQuery(app.database()->database()).exec(QStringLiteral("DELETE FROM todo_lists WHERE id = 4"));
        // The rows are already deleted, but the managers keep their 4 items until their own tables
        // are named; reloading settings must not touch them.
        app.reloadTables({QStringLiteral("settings")});
        QCOMPARE(app.notes()->count(), 4);
        app.reloadTables({QStringLiteral("notes"), QStringLiteral("todo_lists")});
        QCOMPARE(app.notes()->count(), 3);
        QCOMPARE(app.todos()->count(), 3);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestHubLists)
#include "tst_hublists.moc"
