#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include "TestMain.h"
#include "foundation/DatabaseManager.h"
#include "TestSupport.h"

class DatabaseTest : public QObject
{
    Q_OBJECT

private:
    static QStringList columnsOf(DatabaseManager &database, const QString &table)
    {
        QStringList columns;
        QSqlQuery query(database.database());
        query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (query.next())
            columns << query.value(1).toString();
        return columns;
    }

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }
    void init() { TestSupport::clearAppData(); }

    void freshFileHasTheSchema_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::addRow("members") << "members" << QStringList{"id", "name", "initials", "tint", "position", "hidden"};
        QTest::addRow("spaces") << "spaces"
                                << QStringList{"id", "name", "icon", "accent", "description", "member_ids",
                                               "updated_at", "position", "blocks", "tasks", "expenses", "currency",
                                               "archived_at"};
        QTest::addRow("trips") << "trips"
                               << QStringList{"id", "title", "destination", "start_date", "end_date", "member_ids",
                                              "updated_at", "position", "itinerary", "archived_at"};
        QTest::addRow("budget_lists") << "budget_lists"
                                      << QStringList{"id", "title", "member_ids", "updated_at", "position", "entries",
                                                     "currency", "archived_at"};
        QTest::addRow("todo_lists") << "todo_lists"
                                    << QStringList{"id", "title", "member_ids", "updated_at", "position", "tasks",
                                                   "archived_at"};
        QTest::addRow("notes") << "notes"
                               << QStringList{"id", "title", "body", "updated_at", "position", "archived_at"};
        QTest::addRow("settings") << "settings" << QStringList{"key", "value"};
    }

    void freshFileHasTheSchema()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        DatabaseManager database(nullptr);
        QVERIFY(database.ready());
        QVERIFY(QFile::exists(database.path()));
        QCOMPARE(QFileInfo(database.path()).fileName(), QStringLiteral("quillhaven.db"));
        QCOMPARE(columnsOf(database, table), columns);

        QSqlQuery version(database.database());
        QVERIFY(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
        QCOMPARE(version.value(0).toInt(), 1);
    }

    void oldFileIsMigratedKeepingRowsAndExtraColumns()
    {
        const QString path = TestSupport::appDataFolder() + QStringLiteral("/quillhaven.db");
        QDir().mkpath(TestSupport::appDataFolder());
        {
            QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            old.setDatabaseName(path);
            QVERIFY(old.open());
            QSqlQuery query(old);
            QVERIFY(query.exec("CREATE TABLE members (id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', "
                               "initials TEXT NOT NULL DEFAULT '', tint TEXT NOT NULL DEFAULT '', "
                               "position INTEGER NOT NULL DEFAULT 0)"));
            QVERIFY(query.exec("INSERT INTO members (id, name) VALUES (0, 'Ana')"));
            QVERIFY(query.exec("CREATE TABLE notes (id INTEGER PRIMARY KEY, title TEXT NOT NULL DEFAULT '', "
                               "body TEXT NOT NULL DEFAULT '', updated_at INTEGER NOT NULL DEFAULT 0, "
                               "position INTEGER NOT NULL DEFAULT 0, legacy TEXT)"));
            QVERIFY(query.exec("INSERT INTO notes (id, title, legacy) VALUES (4, 'Kept', 'x')"));
            QVERIFY(query.exec("CREATE TABLE spaces (id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '')"));
            old.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("old"));

        DatabaseManager database(nullptr);
        QVERIFY(database.ready());
        QCOMPARE(columnsOf(database, "members").last(), QStringLiteral("hidden"));
        QCOMPARE(columnsOf(database, "notes"),
                 (QStringList{"id", "title", "body", "updated_at", "position", "legacy", "archived_at"}));
        QCOMPARE(columnsOf(database, "spaces"), (QStringList{"id", "name", "currency", "archived_at"}));

        QSqlQuery query(database.database());
        QVERIFY(query.exec("SELECT hidden FROM members WHERE id = 0") && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
        QVERIFY(query.exec("SELECT archived_at, legacy FROM notes WHERE id = 4") && query.next());
        QCOMPARE(query.value(0).toString(), QString());
        QVERIFY(!query.value(0).isNull());
        QCOMPARE(query.value(1).toString(), QStringLiteral("x"));
    }

    void reopeningKeepsData()
    {
        {
            DatabaseManager database(nullptr);
            QSqlQuery query(database.database());
            QVERIFY(query.exec("INSERT INTO settings (key, value) VALUES ('language', 'de')"));
        }
        DatabaseManager again(nullptr);
        QVERIFY(again.ready());
        QSqlQuery query(again.database());
        QVERIFY(query.exec("SELECT value FROM settings WHERE key = 'language'") && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("de"));
    }

    void addColumnIfMissingAddsOnce()
    {
        DatabaseManager database(nullptr);
        QSqlDatabase db = database.database();
        database.addColumnIfMissing(db, "notes", "colour", "TEXT NOT NULL DEFAULT ''");
        database.addColumnIfMissing(db, "notes", "colour", "TEXT NOT NULL DEFAULT ''");
        QCOMPARE(columnsOf(database, "notes").count(QStringLiteral("colour")), 1);
    }

    void jsonHelpers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonArray>("array");
        QTest::addColumn<QVariantList>("ids");
        QTest::addRow("empty") << "" << QJsonArray() << QVariantList();
        QTest::addRow("blanks") << "  \n " << QJsonArray() << QVariantList();
        QTest::addRow("object") << "{\"a\":1}" << QJsonArray() << QVariantList();
        QTest::addRow("broken") << "[1," << QJsonArray() << QVariantList();
        QTest::addRow("null") << "null" << QJsonArray() << QVariantList();
        QTest::addRow("padded array") << "  [1,2] " << QJsonArray{1, 2} << QVariantList{1, 2};
        QTest::addRow("mixed ids") << "[3,\"4\",2.5,null,7]" << QJsonArray{3, "4", 2.5, QJsonValue(), 7}
                                   << QVariantList{3, 0, 0, 0, 7};
        QTest::addRow("out of range") << "[4294967296,-1]" << QJsonArray{4294967296.0, -1} << QVariantList{0, -1};
    }

    void jsonHelpers()
    {
        QFETCH(QString, text);
        QFETCH(QJsonArray, array);
        QFETCH(QVariantList, ids);
        QCOMPARE(DatabaseManager::parseJsonArray(text), array);
        QCOMPARE(DatabaseManager::parseIdList(text), ids);
    }

    void jsonWriters()
    {
        QCOMPARE(DatabaseManager::idListToJson({}), QStringLiteral("[]"));
        QCOMPARE(DatabaseManager::idListToJson({1, QStringLiteral("2"), QStringLiteral("x")}), QStringLiteral("[1,2,0]"));
        const QJsonArray nested{QJsonObject{{"title", "a b"}, {"tags", QJsonArray{1, 2}}}, "c"};
        QCOMPARE(DatabaseManager::toJsonText(nested), QStringLiteral(R"([{"tags":[1,2],"title":"a b"},"c"])"));
    }

    void nonNullTextNeverGivesNull()
    {
        QVERIFY(!nonNullText(QString()).isNull());
        QVERIFY(nonNullText(QString()).isEmpty());
        QVERIFY(!nonNullText(QStringLiteral("")).isNull());
        QCOMPARE(nonNullText(QStringLiteral("kept")), QStringLiteral("kept"));
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(DatabaseTest)
#include "tst_database.moc"
