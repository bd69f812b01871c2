/*
 * Checks how SettingsManager normalises, stores and reloads settings, and how it hashes a PIN and
 * locks after wrong ones. Rows are put into the settings table directly, a manager loads them, and
 * save() or cycle() writes its values back for a second manager or a plain query to read. The
 * database is new for each test and the clock starts at a fixed time and moves only when a test
 * advances it, so lockout ends can be compared to the millisecond. Tests of pure value rules use a
 * manager without a database.
 */
#include <QCryptographicHash>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

#include "TestMain.h"
#include "account/SettingsManager.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "money/Money.h"
#include "TestSupport.h"

namespace {

// Queries the table without going through SettingsManager, so a test sees what was really stored
// and not what a manager holds in memory. A failed query yields an empty map.
QMap<QString, QString> storedSettings(DatabaseManager &db)
{
    QMap<QString, QString> rows;
    QSqlQuery query(db.database());
    query.exec(QStringLiteral("SELECT key, value FROM settings"));
    while (query.next())
        rows.insert(query.value(0).toString(), query.value(1).toString());
    return rows;
}

// Replaces the whole table, so a key absent from rows is a missing row for the next load. A
// failing QVERIFY returns from this helper only; the calling test records the failure but carries
// on.
void writeRows(DatabaseManager &db, const QMap<QString, QString> &rows)
{
    QSqlQuery query(db.database());
    QVERIFY(query.exec(QStringLiteral("DELETE FROM settings")));
    // Prepared once and executed per row; the values bind by position, so the key must be added
    // before the value.
    query.prepare(QStringLiteral("INSERT INTO settings (key, value) VALUES (?, ?)"));
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        query.addBindValue(row.key());
        query.addBindValue(row.value());
        QVERIFY(query.exec());
    }
}

// The full table of 26 rows that a first start writes, and the base for tests that change only a
// row or two. Booleans are stored as "1" and "0". A new setting needs a row here and a higher
// count in loadReadsAnOlderTable.
const QMap<QString, QString> DefaultRows{
    {"currency", "EUR"},       {"defaultSplit", "Equal"},   {"notifyDueSoon", "1"},  {"billReminderDays", "3"},
    {"notifyExpenses", "1"},   {"notifyTrips", "0"},        {"joinPolicy", "review"}, {"lockEnabled", "0"},
    {"useBiometric", "0"},     {"lockPin", ""},             {"dashboardOrder", ""},  {"dashboardHidden", ""},
    {"readNotifications", ""}, {"cloudServerUrl", ""},      {"theme", "system"},     {"accent", "#4F46E5"},
    {"textSize", "default"},   {"language", "system"},      {"sidebarCollapsed", "0"}, {"guestMode", "0"},
    {"guestFirstStart", ""},   {"lockFailures", "0"},       {"lockUntil", "0"},      {"shareUsageStats", "0"},
    {"tourDone", "0"},         {"lastProcessedDay", ""},
};

// Every expected lockout end is computed from this instant.
const QDateTime StartUtc(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC);

} // namespace

class TestSettingsManager : public QObject
{
    Q_OBJECT

private:
    // Returns a manager that is attached but not loaded, so a test can connect spies or change
    // rows before calling load(). Each call gives a separate manager on the same table, which is
    // how the tests play a restart. The database stays owned by m_db.
    std::unique_ptr<SettingsManager> newSettings()
    {
        auto settings = std::make_unique<SettingsManager>(nullptr);
        settings->setDatabase(m_db.get());
        return settings;
    }

    std::unique_ptr<DatabaseManager> m_db;

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
    }

    void init()
    {
        // Must come before the database is created: the first-start test expects a table without
        // rows from an earlier test.
        TestSupport::clearAppData();
        m_db = std::make_unique<DatabaseManager>();
        QVERIFY(m_db->ready());
        Clock::setNow(StartUtc);
    }

    void cleanup()
    {
        m_db.reset();
        Clock::reset();
    }

    void firstStartWritesTheDefaultRows()
    {
        auto settings = newSettings();
        // On an empty table load() stores the defaults itself; no save() follows, yet the rows are
        // there and the manager is not dirty.
        settings->load();
        QCOMPARE(storedSettings(*m_db), DefaultRows);
        QVERIFY(!settings->isDirty());
    }

    // Each row gives a property, the value written, the value expected back, and whether that
    // result differs from what a fresh manager holds. The last is judged after normalising, so an
    // odd input that ends at the default counts as no change.
    void writeRules_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("changes");

        // Reminder days are clamped to 0..30, not rejected: -4 becomes 0 and 31 becomes 30.
        QTest::addRow("days below range") << QByteArray("billReminderDays") << QVariant(-4) << QVariant(0) << true;
        QTest::addRow("days above range") << QByteArray("billReminderDays") << QVariant(31) << QVariant(30) << true;
        QTest::addRow("days at the top") << QByteArray("billReminderDays") << QVariant(30) << QVariant(30) << true;
        QTest::addRow("days unchanged") << QByteArray("billReminderDays") << QVariant(3) << QVariant(3) << false;
        // Settings with a fixed set of choices match exactly, without trimming or case folding:
        // "Auto" and " auto" both leave "review", and only "auto" is taken.
        QTest::addRow("policy capitalised") << QByteArray("joinPolicy") << QVariant("Auto") << QVariant("review") << false;
        QTest::addRow("policy padded") << QByteArray("joinPolicy") << QVariant(" auto") << QVariant("review") << false;
        QTest::addRow("policy auto") << QByteArray("joinPolicy") << QVariant("auto") << QVariant("auto") << true;
        QTest::addRow("theme capitalised") << QByteArray("theme") << QVariant("Dark") << QVariant("system") << false;
        QTest::addRow("theme dark") << QByteArray("theme") << QVariant("dark") << QVariant("dark") << true;
        QTest::addRow("size padded") << QByteArray("textSize") << QVariant(" large") << QVariant("default") << false;
        QTest::addRow("size larger") << QByteArray("textSize") << QVariant("larger") << QVariant("larger") << true;
        QTest::addRow("language blank") << QByteArray("language") << QVariant("  ") << QVariant("system") << false;
        // Free text such as the language, accent, split and first-start date is trimmed; the
        // currency is also upper-cased.
        QTest::addRow("language padded") << QByteArray("language") << QVariant(" de ") << QVariant("de") << true;
        QTest::addRow("currency padded") << QByteArray("currency") << QVariant(" usd ") << QVariant("USD") << true;
        QTest::addRow("currency blank") << QByteArray("currency") << QVariant("   ") << QVariant("EUR") << false;
        // A currency code is not checked against the known list, so "xyz" is kept as "XYZ".
        QTest::addRow("currency unknown") << QByteArray("currency") << QVariant("xyz") << QVariant("XYZ") << true;
        QTest::addRow("accent empty") << QByteArray("accent") << QVariant("") << QVariant("#4F46E5") << false;
        QTest::addRow("accent padded") << QByteArray("accent") << QVariant(" #06B6D4 ") << QVariant("#06B6D4") << true;
        QTest::addRow("split blank") << QByteArray("defaultSplit") << QVariant("  ") << QVariant("Equal") << false;
        QTest::addRow("split padded") << QByteArray("defaultSplit") << QVariant(" Shares") << QVariant("Shares") << true;
        QTest::addRow("first start padded")
            << QByteArray("guestFirstStart") << QVariant(" 2026-01-02 ") << QVariant("2026-01-02") << true;
        // The dashboard order is kept exactly as written, outer spaces included, unlike the
        // trimmed settings above.
        QTest::addRow("order as given") << QByteArray("dashboardOrder") << QVariant(" a,b ") << QVariant(" a,b ") << true;
        QTest::addRow("sidebar") << QByteArray("sidebarCollapsed") << QVariant(true) << QVariant(true) << true;
        QTest::addRow("usage stats") << QByteArray("shareUsageStats") << QVariant(true) << QVariant(true) << true;
        QTest::addRow("tour") << QByteArray("tourDone") << QVariant(true) << QVariant(true) << true;
        QTest::addRow("tour unchanged") << QByteArray("tourDone") << QVariant(false) << QVariant(false) << false;
    }

    // Each write normalises its value; a change emits once and marks the table dirty, a repeat does neither.
    void writeRules()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, written);
        QFETCH(QVariant, stored);
        QFETCH(bool, changes);

        // A fresh manager for each row starts from the built-in defaults, so no row depends on
        // another.
        SettingsManager settings(nullptr);
        // Looking up the property by name also finds its notify signal, so one test body serves
        // settings with different signals.
        const QMetaProperty meta = settings.metaObject()->property(settings.metaObject()->indexOfProperty(property));
        QSignalSpy spy(&settings, meta.notifySignal());
        // setProperty returns true when the property exists and the value converts to its type,
        // even if the setter then keeps the old value; the result is checked separately.
        QVERIFY(settings.setProperty(property, written));
        QCOMPARE(settings.property(property), stored);
        QCOMPARE(spy.count(), changes ? 1 : 0);
        QCOMPARE(settings.isDirty(), changes);

        settings.save(); // without a database this only clears the flag
        QVERIFY(!settings.isDirty());
        // Writing the same raw value again must normalise to the value already held: " usd " gives
        // "USD" and one signal the first time, then "USD" again and no second signal.
        QVERIFY(settings.setProperty(property, written));
        QCOMPARE(spy.count(), changes ? 1 : 0);
        QVERIFY(!settings.isDirty());
    }

    void derivedProperties()
    {
        SettingsManager settings(nullptr);
        QCOMPARE(settings.currencyLabel(), QStringLiteral("EUR (\u20AC)"));
        settings.setCurrency(QStringLiteral(" chf"));
        // Setting the currency also changes the symbol held by Money, which is static and outlives
        // this manager. The franc has its code and a space as symbol, so that amounts read well,
        // while the label drops that space.
        QCOMPARE(Money::currencySymbol(), QStringLiteral("CHF "));
        QCOMPARE(settings.currencySymbol(), QStringLiteral("CHF "));
        QCOMPARE(settings.currencyLabel(), QStringLiteral("CHF (CHF)"));
        settings.setCurrency(QStringLiteral("eur"));
        QCOMPARE(Money::currencySymbol(), QStringLiteral("\u20AC"));

        const std::pair<const char *, double> scales[] = {{"small", 0.9}, {"default", 1.0}, {"large", 1.15},
                                                          {"larger", 1.3}};
        for (const auto &[size, scale] : scales) {
            settings.setTextSize(QString::fromLatin1(size));
            QCOMPARE(settings.textScale(), scale);
        }

        const QStringList codes = settings.currencyCodes();
        // The size and both ends pin the list, so adding or removing a currency means updating
        // this count.
        QCOMPARE(codes.size(), 61);
        QCOMPARE(codes.first(), QStringLiteral("AED"));
        QCOMPARE(codes.last(), QStringLiteral("ZAR"));

        QVERIFY(SettingsManager::isDeviceLocalKey(QStringLiteral("cloudServerUrl")));
        QVERIFY(!SettingsManager::isDeviceLocalKey(QStringLiteral("lockpin")));
        QVERIFY(!SettingsManager::isDeviceLocalKey(QStringLiteral("theme")));
        QVERIFY(SettingsManager::isDeviceStateKey(QStringLiteral("tourDone")));
        QVERIFY(!SettingsManager::isDeviceStateKey(QStringLiteral("lockPin")));
    }

    // A table from an older store: missing rows keep their values, odd values go through the read rules,
    // and the missing tour row makes the table be rewritten; the rewritten table loads clean.
    void loadReadsAnOlderTable()
    {
        writeRows(*m_db, {{"currency", " gbp"}, {"notifyDueSoon", "true"}, {"billReminderDays", "99"},
                          {"theme", "dark"}, {"lockFailures", "6"}, {"accent", ""}});
        auto settings = newSettings();
        // Connected before load(), because load() itself emits. The stored failure count alone
        // causes the one signal, as the table has no lockUntil row.
        QSignalSpy lockout(settings.get(), &SettingsManager::lockoutChanged);
        settings->load();
        QCOMPARE(settings->currency(), QStringLiteral("GBP"));
        // Only "1" reads as on, so "true" turns the setting off. Its default is on, which proves
        // that the row was read and not skipped.
        QCOMPARE(settings->notifyDueSoon(), false);
        // Loading applies the same clamp as writing, so 99 becomes 30.
        QCOMPARE(settings->billReminderDays(), 30);
        QCOMPARE(settings->theme(), QStringLiteral("dark"));
        QCOMPARE(settings->accent(), QStringLiteral("#4F46E5"));
        QCOMPARE(settings->pinFailures(), 6);
        // Six failures are past the limit, but without a stored end time no lockout is made up on
        // load.
        QCOMPARE(settings->lockoutUntil(), 0);
        QCOMPARE(lockout.count(), 1);
        // A fresh manager has the tour not done, but a table with other rows and no tour row
        // counts as done, so existing users don't get the tour.
        QCOMPARE(settings->tourDone(), true);
        QVERIFY(settings->isDirty());

        // Here cycle() writes the dirty table in full, so the six rows grow to 26.
        settings->cycle();
        QVERIFY(!settings->isDirty());
        QCOMPARE(storedSettings(*m_db).size(), 26);
        auto reread = newSettings();
        QSignalSpy themes(reread.get(), &SettingsManager::themeChanged);
        reread->load();
        // The stored "dark" differs from the initial "system", so loading announces it once.
        QCOMPARE(themes.count(), 1);
        QVERIFY(!reread->isDirty());
        QCOMPARE(reread->currency(), QStringLiteral("GBP"));
        QCOMPARE(reread->tourDone(), true);
        QCOMPARE(reread->pinFailures(), 6);
    }

    // A PIN kept in clear by an older store is hashed on load and the table rewritten; the same digits unlock.
    void clearPinIsMigrated()
    {
        QMap<QString, QString> rows = DefaultRows;
        rows.insert(QStringLiteral("lockPin"), QStringLiteral("1234"));
        writeRows(*m_db, rows);
        auto settings = newSettings();
        settings->load();
        // The stored form is the scheme, the salt and the digest, joined by colons.
        const QStringList parts = settings->lockPin().split(QLatin1Char(':'));
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0), QStringLiteral("sha256"));
        // The salt is a number in lower-case hex that fits 64 bits. Leading zeros are not written,
        // so it may be shorter than 16 digits and no code may assume a fixed length.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{1,16}$")).match(parts.at(1)).hasMatch());
        QVERIFY(!parts.at(1).startsWith(QLatin1Char('0')));
        // The digest covers the salt text, a colon and the PIN in UTF-8: with salt "1f" the hashed
        // text would be "1f:1234". Changing this layout would make stored PINs stop matching.
        const QByteArray digest =
            QCryptographicHash::hash((parts.at(1) + QStringLiteral(":1234")).toUtf8(), QCryptographicHash::Sha256);
        QCOMPARE(parts.at(2), QString::fromLatin1(digest.toHex()));
        QVERIFY(settings->isDirty());

        settings->cycle();
        QCOMPARE(storedSettings(*m_db).value(QStringLiteral("lockPin")), settings->lockPin());
        auto reread = newSettings();
        reread->load();
        // A value already in the hashed form passes load() untouched; hashing it again would lock
        // the user out and mark the table dirty on each start.
        QVERIFY(!reread->isDirty());
        QVERIFY(reread->verifyPin(QStringLiteral("1234")));
        QVERIFY(!reread->checkPin(QStringLiteral("4321")));

        // A clear PIN written straight to the property is hashed the same way.
        reread->setLockPin(QStringLiteral("4321"));
        QVERIFY(reread->lockPin().startsWith(QStringLiteral("sha256:")));
        QVERIFY(reread->checkPin(QStringLiteral("4321")));
    }

    void setPinSaltsEveryTime()
    {
        SettingsManager settings(nullptr);
        QVERIFY(!settings.hasPin());
        QVERIFY(!settings.verifyPin(QStringLiteral("1234"))); // no PIN: a counted failure
        QCOMPARE(settings.pinFailures(), 1);

        settings.setPin(QStringLiteral("1234"));
        const QString first = settings.lockPin();
        // Setting a PIN clears the failure counted above.
        QCOMPARE(settings.pinFailures(), 0);
        settings.setPin(QStringLiteral("1234"));
        QVERIFY(settings.lockPin() != first);
        QVERIFY(settings.checkPin(QStringLiteral("1234")));
        // setLockPin keeps an already hashed value as it is, so the earlier salt and digest still
        // accept the same digits.
        settings.setLockPin(first);
        QVERIFY(settings.checkPin(QStringLiteral("1234")));

        // checkPin only compares and leaves the count alone; verifyPin is the one that counts, so
        // the count goes from 0 to 1 below.
        QVERIFY(!settings.checkPin(QStringLiteral("9999")));
        QCOMPARE(settings.pinFailures(), 0);
        QVERIFY(!settings.verifyPin(QStringLiteral("9999")));
        // Removing the PIN, unlike setting one, keeps the failure count.
        settings.setPin(QString());
        QVERIFY(!settings.hasPin());
        QCOMPARE(settings.pinFailures(), 1);
    }

    // Four wrong PINs are free; the fifth locks for 30 s and is saved at once, so a restart keeps it;
    // entries during a lockout are neither tested nor counted; later failures lock longer.
    void lockoutSchedule()
    {
        auto settings = newSettings();
        settings->load();
        settings->setPin(QStringLiteral("2468"));
        // Saving here puts the PIN into the table for the second manager and leaves the flag clear
        // before the failures start.
        settings->save();

        for (int attempt = 1; attempt <= 4; ++attempt) {
            QVERIFY(!settings->verifyPin(QStringLiteral("0000")));
            QCOMPARE(settings->pinFailures(), attempt);
            QCOMPARE(settings->lockoutUntil(), 0);
            QCOMPARE(settings->lockoutRemaining(), 0);
        }
        QVERIFY(!settings->verifyPin(QStringLiteral("0000")));
        // The end is stored as an absolute time in milliseconds since the epoch, which is what
        // lets it survive a restart.
        QCOMPARE(settings->lockoutUntil(), StartUtc.toMSecsSinceEpoch() + 30000);
        QCOMPARE(settings->lockoutRemaining(), 30);
        QVERIFY(!settings->isDirty()); // the wrong PIN was saved at once

        Clock::advance(999);
        // The remaining time is rounded up to whole seconds, so it reads 0 only when the lockout
        // is really over.
        QCOMPARE(settings->lockoutRemaining(), 30); // 29,001 ms left
        // Even the right PIN is refused during a lockout, and the try neither raises the count nor
        // moves the end.
        QVERIFY(!settings->verifyPin(QStringLiteral("2468")));
        QCOMPARE(settings->pinFailures(), 5);
        QCOMPARE(settings->lockoutUntil(), StartUtc.toMSecsSinceEpoch() + 30000);

        auto restarted = newSettings();
        restarted->load();
        QCOMPARE(restarted->pinFailures(), 5);
        QCOMPARE(restarted->lockoutUntil(), StartUtc.toMSecsSinceEpoch() + 30000);
        QVERIFY(!restarted->verifyPin(QStringLiteral("2468")));

        // Waits in seconds after failures six to ten; from the ninth on the wait stays at one
        // hour.
        const int steps[] = {60, 300, 900, 3600, 3600};
        int wait = 30;
        for (const int step : steps) {
            // Moves on by the wait just imposed. From the second pass on this lands exactly on the
            // end time, so it also shows that the lockout is over at that instant and not a
            // millisecond later.
            Clock::advance(qint64(wait) * 1000);
            QCOMPARE(restarted->lockoutRemaining(), 0);
            QVERIFY(!restarted->verifyPin(QStringLiteral("1111")));
            QCOMPARE(restarted->lockoutRemaining(), step);
            wait = step;
        }
        QCOMPARE(restarted->pinFailures(), 10);

        Clock::advance(qint64(wait) * 1000);
        // Once the wait has passed, the right PIN clears both the count and the end time.
        QVERIFY(restarted->verifyPin(QStringLiteral("2468")));
        QCOMPARE(restarted->pinFailures(), 0);
        QCOMPARE(restarted->lockoutUntil(), 0);
    }

    // A lockout end edited far into the future never lasts longer than the count's step, and none below five.
    void lockoutIsBoundedByItsStep()
    {
        const qint64 farAway = StartUtc.addDays(2).toMSecsSinceEpoch();
        QMap<QString, QString> rows = DefaultRows;
        rows.insert(QStringLiteral("lockFailures"), QStringLiteral("5"));
        rows.insert(QStringLiteral("lockUntil"), QString::number(farAway));
        writeRows(*m_db, rows);
        auto settings = newSettings();
        settings->load();
        // Five failures allow 30 s, so that is reported instead of the two days, 172800 s, in the
        // table.
        QCOMPARE(settings->lockoutRemaining(), 30);

        rows.insert(QStringLiteral("lockFailures"), QStringLiteral("4"));
        writeRows(*m_db, rows);
        // Loading again on the same manager replaces the values it held from the first load.
        settings->load();
        // The stored end is reported unchanged; the limit is applied only when the remaining time
        // is worked out, and with four failures that gives 0.
        QCOMPARE(settings->lockoutUntil(), farAway);
        QCOMPARE(settings->lockoutRemaining(), 0);
        settings->clearPinFailures();
        QCOMPARE(settings->lockoutUntil(), 0);
        // clearPinFailures changes memory only and leaves the table to a later save, unlike the
        // wrong PIN that starts a lockout.
        QVERIFY(settings->isDirty());
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestSettingsManager)
#include "tst_settingsmanager.moc"
