/*
 * Checks wording and parsing helpers with data tables: Qt Test runs each function once per row of
 * its matching _data function, and the rows sit on both sides of the limits where the answer
 * changes. The clock is pinned before the first test and released after the last, so rows measured
 * back from the pinned moment give the same wording on each run. The last test has no table: it
 * works on a real database and compares two paths through the member model.
 */
#include <QtTest>

#include "TestMain.h"
#include "account/MemberModel.h"
#include "account/SettingsTexts.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "TestSupport.h"

namespace {

// Rows subtract from this value and initTestCase pins the clock to it. The two must stay the same
// instant, or the rows one second from a limit would tip over.
const QDateTime TextsNow(QDate(2026, 3, 14), QTime(9, 30), Qt::LocalTime);

} // namespace

// The settings page's sync wordings, the share popup's address rules, the archive's days left, and the initials
// the person editor previews.
class TestSettingsTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        Clock::setNow(TextsNow);
    }

    // Undoes the pin from initTestCase. Qt Test calls this after the last test, also when one has
    // failed.
    void cleanupTestCase() { Clock::reset(); }

    void syncAgo_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("expected");

        // Positive seconds lie in the past.
        const auto ago = [](qint64 seconds) { return TextsNow.addSecs(-seconds); };
        QTest::addRow("44 s") << ago(44) << QStringLiteral("Last synced just now");
        QTest::addRow("45 s") << ago(45) << QStringLiteral("Last synced 1 minute ago");
        QTest::addRow("89 s") << ago(89) << QStringLiteral("Last synced 1 minute ago");
        QTest::addRow("90 s") << ago(90) << QStringLiteral("Last synced 2 minutes ago");
        QTest::addRow("3569 s") << ago(3569) << QStringLiteral("Last synced 59 minutes ago");
        // Units are rounded one after another, each from the last: 3570 s is 59.5 minutes, rounded
        // to 60, hence 1 hour, while 3569 s stays at 59 minutes.
        QTest::addRow("3570 s") << ago(3570) << QStringLiteral("Last synced 1 hour ago");
        QTest::addRow("5369 s") << ago(5369) << QStringLiteral("Last synced 1 hour ago");
        // 5370 s is 89.5 minutes, rounded to 90, which is 1.5 hours and so 2. Dividing the seconds
        // by 3600 directly gives 1.49 and would say 1 hour.
        QTest::addRow("5370 s") << ago(5370) << QStringLiteral("Last synced 2 hours ago");
        QTest::addRow("84570 s") << ago(84570) << QStringLiteral("Last synced 1 day ago");
        // The whole chain: 2129.5 minutes become 2130, 35.5 hours become 36, 1.5 days become 2.
        QTest::addRow("127770 s") << ago(127770) << QStringLiteral("Last synced 2 days ago");
        QTest::addRow("later than now") << TextsNow.addSecs(600) << QStringLiteral("Last synced just now");
        // A valid but very old date reads the same as a null one, not as thousands of days.
        QTest::addRow("in 1999") << QDateTime(QDate(1999, 12, 31), QTime(23, 0)) << QStringLiteral("Not synced yet");
        QTest::addRow("never") << QDateTime() << QStringLiteral("Not synced yet");
    }

    void syncAgo()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, expected);

        QCOMPARE(SettingsTexts::syncAgo(when), expected);
    }

    void syncStateText_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("pending");
        QTest::addColumn<QString>("expected");

        QTest::addRow("offline, nothing pending") << "offline" << 0 << QStringLiteral("Offline");
        QTest::addRow("offline, 1 pending") << "offline" << 1 << QStringLiteral("Offline · 1 change pending");
        QTest::addRow("offline, 3 pending") << "offline" << 3 << QStringLiteral("Offline · 3 changes pending");
        QTest::addRow("syncing") << "syncing" << 3 << QStringLiteral("Syncing…");
        QTest::addRow("error") << "error" << 0 << QStringLiteral("Sync problem");
        QTest::addRow("signed out") << "signedOut" << 0 << QStringLiteral("Signed out");
        // The pending count shows only in the offline wording; here and in the syncing row it is
        // passed but must not appear.
        QTest::addRow("idle, pending ignored") << "idle" << 2 << QStringLiteral("Up to date");
    }

    void syncStateText()
    {
        QFETCH(QString, state);
        QFETCH(int, pending);
        QFETCH(QString, expected);

        QCOMPARE(SettingsTexts::syncStateText(state, pending), expected);
    }

    void validEmail_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");

        QTest::addRow("dots before the at sign") << "first.last@x.io" << true;
        // A dot alone is not enough: at least one character has to stand between it and the at
        // sign.
        QTest::addRow("dot right after the at sign") << "a@.c" << false;
        QTest::addRow("starts with the at sign") << "@b.c" << false;
        QTest::addRow("no dot after the at sign") << "a@b" << false;
    }

    void validEmail()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);

        QCOMPARE(SettingsTexts::validEmail(email), valid);
    }

    void personNameFrom_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("name");

        QTest::addRow("dots and underscores") << "first.second_third@x.io" << QStringLiteral("First Second Third");
        QTest::addRow("runs of separators") << "x--y@x.io" << QStringLiteral("X Y");
        // Splitting at the separators leaves no word here, so the whole address serves as the
        // name, which is never empty.
        QTest::addRow("only dots: the address") << "...@a.bc" << QStringLiteral("...@a.bc");
    }

    void personNameFrom()
    {
        QFETCH(QString, email);
        QFETCH(QString, name);

        QCOMPARE(SettingsTexts::personNameFrom(email), name);
    }

    void leftText_data()
    {
        QTest::addColumn<QString>("archivedAt");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("expected");

        // Written as UTC text, so the stamp names the same instant whatever the machine's time
        // zone.
        const auto ago = [](qint64 seconds) { return TextsNow.addSecs(-seconds).toUTC().toString(Qt::ISODateWithMs); };
        // Only full days count against the 30: 29 days 23 hours is 29 full days, leaving 1. Past
        // 30 the result stops at 0, as the 40-day row shows.
        QTest::addRow("29 d 23 h ago") << ago((29 * 24 + 23) * 3600) << 1
                                       << QStringLiteral("Deleted automatically in 1 day");
        QTest::addRow("30 d ago") << ago(30 * 24 * 3600) << 0 << QStringLiteral("Deleted automatically today");
        QTest::addRow("40 d ago") << ago(40 * 24 * 3600) << 0 << QStringLiteral("Deleted automatically today");
        QTest::addRow("10 d 1 h ago") << ago((10 * 24 + 1) * 3600) << 20
                                      << QStringLiteral("Deleted automatically in 20 days");
        QTest::addRow("just now") << ago(0) << 30 << QStringLiteral("Deleted automatically in 30 days");
        // A stamp in the future rounds away from now, giving 31; integer division that drops the
        // fraction would give 30.
        QTest::addRow("an hour ahead") << ago(-3600) << 31 << QStringLiteral("Deleted automatically in 31 days");
        // Text that is no date gets the full 30 days, so an unreadable stamp doesn't read as due
        // today.
        QTest::addRow("garbage") << "garbage" << 30 << QStringLiteral("Deleted automatically in 30 days");
    }

    void leftText()
    {
        QFETCH(QString, archivedAt);
        QFETCH(int, days);
        QFETCH(QString, expected);

        QCOMPARE(SettingsTexts::daysLeft(archivedAt), days);
        QCOMPARE(SettingsTexts::leftText(archivedAt), expected);
    }

    // The person editor previews through the model's invokable; what it shows is what adding stores.
    void initialsPreviewIsWhatIsStored()
    {
        TestSupport::clearAppData();
        // Declared before the model, which is given its address, so it is destroyed after it.
        DatabaseManager db;
        QVERIFY(db.ready());
        MemberModel members;
        members.setDatabase(&db);
        members.load();
        const QString name = QStringLiteral("  ada   lovelace\tbyron ");
        QString preview;
        // Called by name, as QML would; this returns false if the method is no longer invokable or
        // its signature changes.
        QVERIFY(QMetaObject::invokeMethod(&members, "initialsFromName", Q_RETURN_ARG(QString, preview),
                                          Q_ARG(QString, name)));
        const int id = members.addMember(name, QStringLiteral("#F59E0B"));
        QVERIFY(id > 0);
        // The stray spaces and the tab only separate words, and the first two words count: AL, not
        // AB from first and last.
        QCOMPARE(preview, QStringLiteral("AL"));
        QCOMPARE(members.initialsOf(id), preview);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestSettingsTexts)
#include "tst_settingstexts.moc"
