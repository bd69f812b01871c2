/*
 * Tests the reminder rules and the list built on them, with the clock pinned and each test run in
 * two time zones. The first tests fill a ReminderInputs from quiet(), pass it to
 * ReminderRules::build and compare one field of the resulting rows at a time. The later ones
 * connect a ReminderList to real managers and check when it works itself out and what it stores as
 * read. The zone has to be set before the clock is pinned, and the clock before quiet() copies it.
 */
#include "TestMain.h"
#include "app/ReminderList.h"
#include "app/ReminderRules.h"
#include "foundation/Clock.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <ctime>
#include <memory>

namespace {

// The iso date appears in the row's key as given, while the row's texts show it as "Mar 8". The
// list title is the same for each bill and returns in the expected bodies.
QVariantMap bill(const char *kind, const char *title, const char *iso)
{
    return {{QStringLiteral("kind"), QString::fromUtf8(kind)},
            {QStringLiteral("title"), QString::fromUtf8(title)},
            {QStringLiteral("iso"), QString::fromUtf8(iso)},
            {QStringLiteral("listTitle"), QStringLiteral("Household")}};
}

// The amount is in cents: 1234 shows as €12.34. In the data tables createdAt holds an age, which
// othersExpenses turns into a time.
QVariantMap entry(int createdBy, qint64 createdAt, bool settlement = false)
{
    return {{QStringLiteral("title"), QStringLiteral("Groceries")},
            {QStringLiteral("amount"), 1234},
            {QStringLiteral("currency"), QStringLiteral("EUR")},
            {QStringLiteral("createdBy"), createdBy},
            {QStringLiteral("createdAt"), createdAt},
            {QStringLiteral("settlement"), settlement},
            {QStringLiteral("listTitle"), QStringLiteral("Household")}};
}

// A budget entry as the table stores it, as another device's sync brings it.
QJsonObject storedEntry(int id, const QString &title, int createdBy, qint64 createdAt, const QString &dateIso = {},
                        bool settlement = false)
{
    // Payer and creator are the same member, and id 0 is the user. An entry takes part as a bill
    // through its date, so the tests about expenses leave that empty.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), title},
            {QStringLiteral("amount"), 1234},
            {QStringLiteral("currency"), QStringLiteral("EUR")},
            {QStringLiteral("payerId"), createdBy},
            {QStringLiteral("memberIds"), QJsonArray{0, 1}},
            {QStringLiteral("date"), dateIso},
            {QStringLiteral("settlement"), settlement},
            {QStringLiteral("createdAt"), createdAt},
            {QStringLiteral("createdBy"), createdBy}};
}

QVariantMap outgoing(const char *id, const char *status, const QString &created)
{
    return {{QStringLiteral("id"), QString::fromUtf8(id)},
            {QStringLiteral("status"), QString::fromUtf8(status)},
            {QStringLiteral("name"), QStringLiteral("Ada")},
            {QStringLiteral("email"), QStringLiteral("ada@example.org")},
            {QStringLiteral("created"), created}};
}

// Writes the moment in UTC with a space between date and time. The pinned 09:30 on 2024-03-05
// becomes "2024-03-05 14:30:00.000Z" in New York and "2024-03-05 17:30:00.000Z" in Los Angeles.
QString serverText(const QDateTime &moment)
{
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char('Z');
}

// Gives one value per row, with an empty string for a missing field, so comparing the lists also
// checks the number and order of the rows.
QStringList field(const QVariantList &rows, const char *name)
{
    QStringList values;
    for (const QVariant &row : rows)
        values.append(row.toMap().value(QLatin1String(name)).toString());
    return values;
}

// The base for the rule tests, which then add just what they are about. It copies the pinned time,
// so a test that moves the clock must do so before calling this. Member 2 is the only one with a
// name; others give an empty string.
ReminderInputs quiet()
{
    ReminderInputs in;
    in.now = Clock::now();
    in.nameOf = [](int id) { return id == 2 ? QStringLiteral("Sam") : QString(); };
    return in;
}

} // namespace

// The reminder rules under a pinned clock in two zones: which rows show, their keys and texts, and the read state.
class TestReminders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void cleanupTestCase();
    void bills_data();
    void bills();
    void othersExpenses_data();
    void othersExpenses();
    void othersRecentAtTheWindowEdge_data();
    void othersRecentAtTheWindowEdge();
    void declinedInvitations_data();
    void declinedInvitations();
    void invitationKeysIgnoreGroupOrder();
    void guestNudge_data();
    void guestNudge();
    void readState();
    void titleWithLineFeedCanBeRead();
    void listFollowsItsSources();
    void listCreatedFromQmlIsWorkedOutWhenComplete();
    void oneEditIsOnePass();
};

// Global data: each test function, with each of its own rows, runs once per zone.
void TestReminders::initTestCase_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addRow("New York") << QByteArray("America/New_York");
    QTest::addRow("Los Angeles") << QByteArray("America/Los_Angeles");
}

// Runs before each test function and data row, which also undoes a clock moved by the test before.
void TestReminders::init()
{
    QFETCH_GLOBAL(QByteArray, zone);
    qputenv("TZ", zone);
    // The C library reads TZ again only here. The pinned time below is local, so it must be built
    // after this call to mean 09:30 in the zone under test.
    tzset();
    // The expected texts contain month names and amounts, which would otherwise follow the locale
    // of the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
}

void TestReminders::cleanupTestCase()
{
    // Lets go of the pinned time once both zones are done.
    Clock::reset();
}

// The keys join title and date of the bills in a group, so they change when a bill joins or leaves
// it. A single overdue bill is named in the title and dated in the body; from two on the row gives
// a count instead.
void TestReminders::bills_data()
{
    QTest::addColumn<QVariantList>("bills");
    QTest::addColumn<bool>("dueSoonOn");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("bodies");

    const QVariantMap rent = bill("overdue", "Rent", "2024-03-01");
    const QVariantMap gym = bill("overdue", "Gym", "2024-03-02");
    const QVariantMap internet = bill("due", "Internet", "2024-03-08");
    QTest::addRow("two overdue, one due")
        << QVariantList{rent, gym, internet} << true
        << QStringList{"billsoverdue:Rent@2024-03-01|Gym@2024-03-02", "billsdue:Internet@2024-03-08"}
        << QStringList{"2 bills are overdue", "Bill due soon: Internet"}
        << QStringList{"Review them in Budget", "Due Mar 8 · Household"};
    QTest::addRow("one overdue, one due")
        << QVariantList{rent, internet} << true
        << QStringList{"billsoverdue:Rent@2024-03-01", "billsdue:Internet@2024-03-08"}
        << QStringList{"Bill overdue: Rent", "Bill due soon: Internet"}
        << QStringList{"Was due Mar 1 · Household", "Due Mar 8 · Household"};
    // With a reminder window of 0 days the budget manager returns overdue bills only.
    QTest::addRow("days 0: overdue only")
        << QVariantList{rent} << true << QStringList{"billsoverdue:Rent@2024-03-01"}
        << QStringList{"Bill overdue: Rent"} << QStringList{"Was due Mar 1 · Household"};
    // Renewals are not grouped: each gets its own row, and two with the same title and date share
    // one key.
    QTest::addRow("two renewals of one title")
        << QVariantList{bill("renews", "Cloud", "2024-03-07"), bill("renews", "Cloud", "2024-03-07")} << true
        << QStringList{"renews:Cloud@2024-03-07", "renews:Cloud@2024-03-07"}
        << QStringList{"Upcoming: Cloud renews Mar 7", "Upcoming: Cloud renews Mar 7"}
        << QStringList{"Household", "Household"};
    // The switch for bills due soon also hides the overdue ones.
    QTest::addRow("due soon switched off") << QVariantList{rent, gym, internet} << false << QStringList{}
                                           << QStringList{} << QStringList{};
}

void TestReminders::bills()
{
    QFETCH(QVariantList, bills);
    QFETCH(bool, dueSoonOn);
    ReminderInputs in = quiet();
    in.notifyDueSoon = dueSoonOn;
    in.bills = bills;
    const QVariantList rows = ReminderRules::build(in);
    // QTEST compares with the data column of that name, so the expected lists need no QFETCH.
    QTEST(field(rows, "key"), "keys");
    QTEST(field(rows, "title"), "titles");
    QTEST(field(rows, "body"), "bodies");
    for (const QString &page : field(rows, "page"))
        QCOMPARE(page, QStringLiteral("budget"));
}

// Entry times are ages in milliseconds before now: the data functions run before the clock is pinned.
void TestReminders::othersExpenses_data()
{
    QTest::addColumn<QVariantList>("history");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("bodies");

    // Ages in milliseconds: an hour is 3,600,000.
    const qint64 hour = 3600 * 1000;
    const qint64 window = ReminderRules::RecentWindowMs;
    QTest::addRow("Sam, an hour ago")
        << QVariantList{entry(2, hour)} << QStringList{QStringLiteral("expenses:1:-%1").arg(hour)}
        << QStringList{"Sam added “Groceries”"} << QStringList{"Household · €12.34"};
    // The edge of the window belongs to it: an age of exactly the window counts, and one
    // millisecond more does not.
    QTest::addRow("exactly 72 hours ago counts")
        << QVariantList{entry(2, window)} << QStringList{QStringLiteral("expenses:1:-%1").arg(window)}
        << QStringList{"Sam added “Groceries”"} << QStringList{"Household · €12.34"};
    QTest::addRow("a millisecond older does not") << QVariantList{entry(2, window + 1)} << QStringList{}
                                                  << QStringList{} << QStringList{};
    QTest::addRow("own entries and settlements never")
        << QVariantList{entry(0, hour), entry(2, hour, true)} << QStringList{} << QStringList{} << QStringList{};
    // The key carries the count and the time of the newest entry. Of the ages one hour and two
    // hours the smaller is the newer, so the key is built from one hour. A further entry changes
    // the key and makes the row unread again.
    QTest::addRow("two by others: count and newest time")
        << QVariantList{entry(2, hour), entry(3, 2 * hour)}
        << QStringList{QStringLiteral("expenses:2:-%1").arg(hour)} << QStringList{"2 new shared expenses"}
        << QStringList{"Logged by others in the last 3 days"};
}

void TestReminders::othersExpenses()
{
    QFETCH(QVariantList, history);
    QFETCH(QStringList, keys);
    const qint64 now = Clock::currentMSecsSinceEpoch();
    // toMap() returns a copy, so the changed map has to be put back into the list.
    for (QVariant &value : history) {
        QVariantMap item = value.toMap();
        item["createdAt"] = now - item["createdAt"].toLongLong();
        value = item;
    }
    // Turns the age at the end of an expected key into a time. In "expenses:1:-3600000" the mark
    // ":-" is at 10; left(11) keeps "expenses:1:" and mid(12) gives "3600000", which is taken from
    // now.
    for (QString &key : keys) {
        const qsizetype age = key.lastIndexOf(QLatin1String(":-"));
        key = key.left(age + 1) + QString::number(now - key.mid(age + 2).toLongLong());
    }
    ReminderInputs in = quiet();
    for (const QVariant &value : std::as_const(history)) {
        const QVariantMap item = value.toMap();
        // Choosing the entries is the caller's part, so the test filters with the same rule before
        // calling build. The 0 is the user's own id.
        if (ReminderRules::isOthersRecent(item["settlement"].toBool(), item["createdBy"].toInt(),
                                          item["createdAt"].toLongLong(), 0, now))
            in.recentOthers.append(value);
    }
    const QVariantList rows = ReminderRules::build(in);
    QCOMPARE(field(rows, "key"), keys);
    QTEST(field(rows, "title"), "titles");
    QTEST(field(rows, "body"), "bodies");
}

// The list reads only the budget entries of its window: one another person added 71 hours ago shows, one of 73
// hours does not, nor the user's own or a settlement.
void TestReminders::othersRecentAtTheWindowEdge_data()
{
    // Creator 1 is Sam here, unlike in the rule tests, because the member model gives out that id.
    QTest::addColumn<int>("createdBy");
    QTest::addColumn<int>("hoursAgo");
    QTest::addColumn<bool>("settlement");
    QTest::addColumn<QStringList>("titles");

    QTest::addRow("Sam, 71 hours ago") << 1 << 71 << false << QStringList{"Sam added “Coffee”"};
    QTest::addRow("Sam, 73 hours ago") << 1 << 73 << false << QStringList{};
    QTest::addRow("own, 71 hours ago") << 0 << 71 << false << QStringList{};
    QTest::addRow("settlement, 71 hours ago") << 1 << 71 << true << QStringList{};
}

void TestReminders::othersRecentAtTheWindowEdge()
{
    QFETCH(int, createdBy);
    QFETCH(int, hoursAgo);
    QFETCH(bool, settlement);
    const qint64 now = Clock::currentMSecsSinceEpoch();
    const qint64 hour = 3600 * 1000;
    SettingsManager settings(nullptr);
    MemberModel members;
    // The stored entries and the list's members refer to Sam as 1, so the id handed out must be
    // exactly that.
    QCOMPARE(members.addMember(QStringLiteral("Sam"), QString()), 1);
    BudgetManager budget(nullptr);
    // The second entry is 200 hours old in each case. It must not show, nor be among the entries
    // the list reads.
    budget.addList(QStringLiteral("Household"), {0, 1})
        ->loadJson({storedEntry(1, QStringLiteral("Coffee"), createdBy, now - hoursAgo * hour, {}, settlement),
                    storedEntry(2, QStringLiteral("Older"), 1, now - 200 * hour)});
    ReminderList list;
    list.setSettings(&settings);
    list.setMembers(&members);
    list.setBudget(&budget);
    QTEST(field(list.rows(), "title"), "titles");
    // With one entry per shown row, equal sizes mean that nothing outside the window was read: for
    // the 73 hour case both are 0.
    QCOMPARE(list.recentOthersExpenses().size(), list.rows().size());
}

// A declined invitation shows at 2 days and no longer at 4. One whose time cannot be read is left
// out rather than taken as new. A pending one shows at any age, here 40 days.
void TestReminders::declinedInvitations_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("ageDays");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("titles");

    QTest::addRow("declined 2 days ago") << "declined" << 2 << true << QStringList{"inviteDeclined:i1"}
                                         << QStringList{"Ada declined your invitation"};
    QTest::addRow("declined 4 days ago") << "declined" << 4 << true << QStringList{} << QStringList{};
    QTest::addRow("unreadable time") << "declined" << 1 << false << QStringList{} << QStringList{};
    QTest::addRow("waiting has no age limit") << "pending" << 40 << true << QStringList{"inviteSent:i1"}
                                              << QStringList{"Waiting for Ada to accept"};
}

void TestReminders::declinedInvitations()
{
    QFETCH(QString, status);
    QFETCH(int, ageDays);
    QFETCH(bool, readable);
    // The time is built here and not in the data function, because it depends on the pinned clock.
    const QString created = readable ? serverText(Clock::now().addDays(-ageDays)) : QStringLiteral("yesterday");
    ReminderInputs in = quiet();
    // Both switches are off to show that invitations do not depend on them.
    in.notifyDueSoon = false;
    in.notifyExpenses = false;
    // The temporary byte array lives until the end of this statement, long enough for outgoing()
    // to make its own string from the pointer.
    in.outgoingInvites = {outgoing("i1", status.toUtf8().constData(), created)};
    const QVariantList rows = ReminderRules::build(in);
    QTEST(field(rows, "key"), "keys");
    QTEST(field(rows, "title"), "titles");
}

// The ids in a key are sorted, so b7 and a3 give "invites:a3,b7" in either order. Since read state
// is kept by key, the same invitations arriving in another order stay read.
void TestReminders::invitationKeysIgnoreGroupOrder()
{
    const QDateTime now = Clock::now();
    ReminderInputs first = quiet();
    first.incomingInvites = {QVariantMap{{"id", "b7"}}, QVariantMap{{"id", "a3"}}};
    first.outgoingInvites = {outgoing("z9", "pending", serverText(now)), outgoing("k2", "pending", serverText(now))};
    // A copy, so that reversing its lists leaves the first inputs as they are.
    ReminderInputs second = first;
    std::reverse(second.incomingInvites.begin(), second.incomingInvites.end());
    std::reverse(second.outgoingInvites.begin(), second.outgoingInvites.end());
    const QStringList keys = field(ReminderRules::build(first), "key");
    QCOMPARE(keys, (QStringList{"invites:a3,b7", "inviteSent:k2,z9"}));
    QCOMPARE(field(ReminderRules::build(second), "key"), keys);
}

void TestReminders::guestNudge_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("shown");
    // The first start is 2024-03-05; the clocks go forward on 2024-03-10 in both zones.
    const bool expected[] = {false, true, false, false, true, false, false, true};
    // The nudge shows on days 1, 4 and 7: the day after the first start and then every third day.
    // The bound of 7 matches the eight entries of the array.
    for (int day = 0; day <= 7; ++day)
        QTest::addRow("day %d", day) << day << expected[day];
}

void TestReminders::guestNudge()
{
    QFETCH(int, day);
    QFETCH(bool, shown);
    // Half past midnight shows that calendar days are counted, not hours. Day 7 is March 12 at
    // 00:30; with the hour lost on March 10 only 167.5 hours have passed since midnight on March
    // 5, which makes 6 full days of 24 hours and would hide the nudge.
    Clock::setNow(QDateTime(QDate(2024, 3, 5).addDays(day), QTime(0, 30)));
    ReminderInputs in = quiet();
    in.guestMode = true;
    in.guestFirstStart = QStringLiteral("2024-03-05");
    const QVariantList rows = ReminderRules::build(in);
    // The key holds the current date, so a nudge read on day 1 does not make the one on day 4
    // read.
    const QString today = Clock::today().toString(Qt::ISODate);
    QCOMPARE(field(rows, "key"), shown ? QStringList{"guestSignIn:" + today} : QStringList{});
    // Outside guest mode there is no row on any of these days, whatever the first start.
    in.guestMode = false;
    QVERIFY(ReminderRules::build(in).isEmpty());
}

// "overdue:2" read; a third task falls overdue: a new unread key, and the next write drops the old one.
void TestReminders::readState()
{
    ReminderInputs in = quiet();
    in.overdueTasks = 2;
    QVariantList reminders = ReminderRules::build(in);
    // Takes the keys to be marked as read and the reminders now showing, and gives the text for
    // the setting.
    QString stored = ReminderRules::storedReadKeys({"overdue:2"}, reminders);
    QCOMPARE(stored, QStringLiteral("overdue:2"));
    QCOMPARE(ReminderRules::withReadState(reminders, ReminderRules::parseReadKeys(stored)).first().toMap()["unread"],
             false);

    in.overdueTasks = 3;
    reminders = ReminderRules::build(in);
    // The stored text still holds "overdue:2", but the count is part of the key, so the row for
    // three tasks is not matched by it.
    const QVariantMap row = ReminderRules::withReadState(reminders, ReminderRules::parseReadKeys(stored)).first().toMap();
    QCOMPARE(row["key"].toString(), QStringLiteral("overdue:3"));
    QCOMPARE(row["title"].toString(), QStringLiteral("3 tasks are overdue"));
    QCOMPARE(row["unread"], true);
    // Both keys are passed in, but just the one that belongs to a showing reminder is kept. This
    // keeps the setting from growing with each new count.
    stored = ReminderRules::storedReadKeys(ReminderRules::parseReadKeys(stored) + QStringList{"overdue:3"}, reminders);
    QCOMPARE(stored, QStringLiteral("overdue:3"));
    QVERIFY(ReminderRules::parseReadKeys(QString()).isEmpty());
}

// A key must come back whole from the stored text, so line breaks in a title are replaced in the
// key while the title itself keeps them.
void TestReminders::titleWithLineFeedCanBeRead()
{
    ReminderInputs in = quiet();
    in.bills = {bill("due", "Rent\nflat 2", "2024-03-06"), bill("renews", "Cloud\r\nbackup", "2024-03-07")};
    const QVariantList reminders = ReminderRules::build(in);
    const QStringList keys = field(reminders, "key");
    // Each control character becomes one space: the single line feed gives one, the carriage
    // return and line feed give two.
    QCOMPARE(keys, (QStringList{"billsdue:Rent flat 2@2024-03-06", "renews:Cloud  backup@2024-03-07"}));
    const QString stored = ReminderRules::storedReadKeys(keys, reminders);
    for (const QVariant &row : ReminderRules::withReadState(reminders, ReminderRules::parseReadKeys(stored)))
        QCOMPARE(row.toMap()["unread"], false);
    QCOMPARE(field(reminders, "title").first(), QStringLiteral("Bill due soon: Rent\nflat 2"));
}

// The list on a settings manager: a guest nudge comes and goes with its notifiers, and marking it read writes
// the setting once.
void TestReminders::listFollowsItsSources()
{
    // One day after the first start, when a nudge is due.
    Clock::setNow(QDateTime(QDate(2024, 3, 6), QTime(8, 0)));
    SettingsManager settings(nullptr);
    settings.setGuestFirstStart(QStringLiteral("2024-03-05"));
    ReminderList list;
    list.setSettings(&settings);
    // The settings alone give no row, because guest mode is still off.
    QVERIFY(list.rows().isEmpty());
    // The rows are checked straight after this call: setting the property takes effect at once.
    list.setGuestMode(true);
    QCOMPARE(field(list.rows(), "key"), QStringList{"guestSignIn:2024-03-06"});
    QCOMPARE(list.unreadCount(), 1);

    // Created before the first markRead, so the count covers each write that follows.
    QSignalSpy written(&settings, &SettingsManager::readNotificationsChanged);
    list.markRead(QStringLiteral("guestSignIn:2024-03-06"));
    QCOMPARE(settings.readNotifications(), QStringLiteral("guestSignIn:2024-03-06"));
    QCOMPARE(list.unreadCount(), 0);
    // The key is already stored, so neither this nor marking everything read writes the setting
    // again; the count stays 1.
    list.markRead(QStringLiteral("guestSignIn:2024-03-06"));
    list.markAllRead();
    QCOMPARE(written.count(), 1);

    // A key that is not showing stores nothing lasting.
    list.markRead(QStringLiteral("overdue:9"));
    QCOMPARE(settings.readNotifications(), QStringLiteral("guestSignIn:2024-03-06"));

    // Makes today day 2 after the first start, on which no nudge shows. The list learns of it
    // through the manager's signal and works itself out later, so the test has to wait.
    settings.setGuestFirstStart(QStringLiteral("2024-03-04"));
    QTRY_VERIFY(list.rows().isEmpty());
}

// Created from QML, the list waits until all its sources are set and then works itself out: the reminders are
// there as soon as it exists.
void TestReminders::listCreatedFromQmlIsWorkedOutWhenComplete()
{
    Clock::setNow(QDateTime(QDate(2024, 3, 6), QTime(8, 0)));
    // Declared before the engine and the object, so it is destroyed after them; the list holds a
    // plain pointer to it.
    SettingsManager settings(nullptr);
    settings.setGuestFirstStart(QStringLiteral("2024-03-05"));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Quillhaven\nReminderList { guestMode: true }", QUrl());
    // Initial properties are set before the component is completed, so the settings are in place
    // when the list first works itself out.
    const std::unique_ptr<QObject> object(
        component.createWithInitialProperties({{QStringLiteral("settings"), QVariant::fromValue(&settings)}}));
    const auto *list = qobject_cast<ReminderList *>(object.get());
    // A component that failed to load gives a null object, and the cast then gives null too, so
    // this check reports the QML error.
    QVERIFY2(list, qPrintable(component.errorString()));
    // Compared without waiting: the rows must already be there when creation returns.
    QCOMPARE(field(list->rows(), "key"), QStringList{"guestSignIn:2024-03-06"});
    QCOMPARE(list->unreadCount(), 1);
}

// Marking one bill paid makes the budget and the dashboard signal several times; the list works itself out once,
// a moment later.
void TestReminders::oneEditIsOnePass()
{
    const qint64 now = Clock::currentMSecsSinceEpoch();
    SettingsManager settings(nullptr);
    BudgetManager budget(nullptr);
    // Gets the same budget as the list, so one edit reaches the list by two ways.
    DashboardManager dashboard(nullptr, nullptr, nullptr, &budget, nullptr);
    ReminderList list;
    list.setSettings(&settings);
    list.setDashboard(&dashboard);
    list.setBudget(&budget);
    BudgetEntryModel *entries = budget.addList(QStringLiteral("Household"), {0, 1});
    // Both entries are by the user, so they give no row about others' expenses, and their dates
    // lie before the pinned March 5, so both are overdue.
    entries->loadJson({storedEntry(1, QStringLiteral("Rent"), 0, now, QStringLiteral("2024-03-01")),
                       storedEntry(2, QStringLiteral("Gym"), 0, now, QStringLiteral("2024-03-02"))});
    QTRY_COMPARE(field(list.rows(), "key"), QStringList{"billsoverdue:Rent@2024-03-01|Gym@2024-03-02"});
    // Handles what is still queued from loading, so that the number of passes is settled before it
    // is noted.
    QCoreApplication::processEvents();

    const int passes = list.passCount();
    QSignalSpy changed(&list, &ReminderList::remindersChanged);
    // The 1 is the id of Rent, not a row number: afterwards Gym, in row 1, is the bill that
    // remains.
    entries->setDone(1, true);
    // The signals have been sent by now, but the pass has not run; it waits for the event loop.
    QCOMPARE(list.passCount(), passes);
    QVERIFY(changed.wait());
    // Gives a second pass the chance to run, so that the exact count below would notice it.
    QCoreApplication::processEvents();
    QCOMPARE(list.passCount(), passes + 1);
    QCOMPARE(field(list.rows(), "key"), QStringList{"billsoverdue:Gym@2024-03-02"});
}

QUILLHAVEN_TEST_MAIN(TestReminders)
#include "tst_reminders.moc"
