/*
 * Builds one AppManager on a store that has just been cleared and checks what it wrote by querying
 * the database directly. The single test is a sequence in which each stage needs the one before:
 * the first-start rows, then a theme change written by a flush, then a row inserted through SQL
 * and picked up by a reload.
 */
#include <QSqlQuery>
#include <QtTest>

#include "TestMain.h"
#include "account/MemberModel.h"
#include "account/SettingsManager.h"
#include "app/AppManager.h"
#include "TestSupport.h"

namespace {

// Gives the first field of each row as text. A statement that fails yields an empty list, so it
// cannot match the one-element lists expected below.
QStringList column(DatabaseManager *db, const QString &statement)
{
    QStringList values;
    QSqlQuery query(db->database());
    query.exec(statement);
    while (query.next())
        values.append(query.value(0).toString());
    return values;
}

} // namespace

// The hub's first start on an empty store writes the settings and the user at once.
class TestFirstStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        TestSupport::clearAppData();
    }

    void firstStartWritesSettingsAndTheUser()
    {
        AppManager app;
        QVERIFY(app.database()->ready());
        QCOMPARE(app.members(), app.property("members").value<MemberModel *>());
        QCOMPARE(column(app.database(), QStringLiteral("SELECT count(*) FROM settings")),
                 QStringList{QStringLiteral("26")});
        QCOMPARE(column(app.database(), QStringLiteral("SELECT value FROM settings WHERE key = 'currency'")),
                 QStringList{QStringLiteral("EUR")});
        // Joining the fields puts the whole row in one column, and the one-element list also
        // proves that no second member exists.
        QCOMPARE(column(app.database(), QStringLiteral("SELECT id || '|' || name || '|' || tint FROM members")),
                 QStringList{QStringLiteral("0|You|#4f46e5")});

        // The flush rewrites the members table and saves dirty settings.
        app.settings()->setTheme(QStringLiteral("dark"));
        app.flushAll();
        QVERIFY(!app.settings()->isDirty());
        QCOMPARE(column(app.database(), QStringLiteral("SELECT value FROM settings WHERE key = 'theme'")),
                 QStringList{QStringLiteral("dark")});

        // A reload named "members" picks up rows another writer put there.
        QSqlQuery(app.database()->database())
            .exec(QStringLiteral("INSERT INTO members (id, name, initials, tint, position) "
                                 "VALUES (7, 'Remote', 'R', '#123456', 1)"));
        app.reloadTables({QStringLiteral("members"), QStringLiteral("settings")});
        // The user with id 0 and the inserted row with id 7 make two.
        QCOMPARE(app.members()->count(), 2);
        QCOMPARE(app.members()->nameOf(7), QStringLiteral("Remote"));
    }
};

QUILLHAVEN_TEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
