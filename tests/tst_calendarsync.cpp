#include "CalendarSyncManager.h"
#include "LibraryClock.h"
#include "ListCalendarEventSource.h"
#include "LoginManager.h"
#include "ProviderStandin.h"
#include "SecureStore.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

// The tests read the manager's settings directly, so this name must stay equal to the group the
// manager writes to.
const QString SyncGroup = QStringLiteral("CalendarSync");

// The date is passed as text so that tests can also hand in unreadable ones. The description is
// derived from the title: "Dentist" gives "about Dentist", which a later check relies on.
QVariantMap item(const QString &id, const QString &title, const QString &date)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("title"), title},
            {QStringLiteral("description"), QStringLiteral("about ") + title}, {QStringLiteral("date"), date}};
}

// A key that isn't stored reads as an empty string, which is how tests check that nothing was
// written.
QString syncValue(const QString &key)
{
    return QSettings().value(SyncGroup + QLatin1Char('/') + key).toString();
}

// Lists the ids of the remembered events. childKeys() returns only the keys directly in the group,
// so an id stored with a raw slash would become a subgroup and be absent here. Sorting makes the
// result independent of the order the settings backend returns.
QStringList storedKeys()
{
    QSettings settings;
    settings.beginGroup(SyncGroup + QStringLiteral("/Events"));
    QStringList keys = settings.childKeys();
    keys.sort();
    return keys;
}

// Turns requests into lines such as "POST /v1.0/me/calendars", so one comparison checks their
// number, order, method and path. Paths keep their percent-encoding, so the expected text must be
// encoded too.
QStringList methodsAndPaths(const QList<CalendarServiceRoutes::Request> &requests)
{
    QStringList list;
    for (const CalendarServiceRoutes::Request &request : requests)
        list.append(QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path);
    return list;
}

} // namespace

// Qt Test calls the private slots in the order declared here, with init() and cleanup() around
// each test and around each data row. A slot ending in _data isn't a test but supplies the rows
// for the test of the same name.
class CalendarSyncTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pushesOnlyTheDifferences_data();
    void pushesOnlyTheDifferences();
    void goneEntriesAndFailedOperations();
    void newProviderStartsAFreshCalendar();
    void permissionRefusalEndsTheRun_data();
    void permissionRefusalEndsTheRun();
    void calendarAnswerWithoutIdStoresNothing();
    void accessTokenWithControlCharactersSendsNothing();
    void needsAProviderAccount();
    void tokenAnswerAfterTheManagerIsGone();
    void listSourceReadsTheFourKeys();

private:
    // A login manager signed in with the provider, whose token the calendar stand-in accepts.
    [[nodiscard]] std::unique_ptr<LoginManager> signedIn(const QString &provider);
    // Runs one sync and waits until it ended.
    static void runSync(CalendarSyncManager &sync);

    // Created in init() and dropped in cleanup(), so recorded requests, forced failures and
    // created calendars don't carry over from one test or row to the next.
    std::unique_ptr<ProviderStandin> m_standin;
};

void CalendarSyncTest::initTestCase()
{
    TestSupport::useTestFolders();
    SecureStore::setServiceName(QStringLiteral("QuillhavenTest"));
}

// Fixes the time at 2026-03-01 10:00 UTC, so time stamps can be compared exactly and move only
// when a test advances the clock. The calendar side is told to accept the token of the first
// sign-in.
void CalendarSyncTest::init()
{
    LibraryClock::setNowUtc(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    m_standin = std::make_unique<ProviderStandin>();
    m_standin->calendars.setAccessToken(QStringLiteral("access-1"));
}

void CalendarSyncTest::cleanup()
{
    m_standin.reset();
    QSettings().remove(SyncGroup);
    QSettings().remove(QStringLiteral("Orvelkit"));
    SecureStore::removeSecret(QStringLiteral("orvelkit-refresh-token"));
    LibraryClock::reset();
}

// Returns null when the sign-in fails. QVERIFY contains a plain return and so can't be used in a
// function that returns a value; the callers therefore check the pointer with QVERIFY themselves.
std::unique_ptr<LoginManager> CalendarSyncTest::signedIn(const QString &provider)
{
    // The claims have to be set before the sign-in, because that is when the identity token is
    // issued.
    m_standin->tokens.setIdTokenClaims(ProviderStandin::claims(provider, QStringLiteral("u-1"),
                                                               QStringLiteral("ada@example.org")));
    auto login = std::make_unique<LoginManager>();
    ProviderStandin::configure(*login);
    if (!m_standin->signIn(*login, provider))
        return {};
    return login;
}

// QTRY_VERIFY keeps the event loop running while it waits, which the network answers need in order
// to arrive.
void CalendarSyncTest::runSync(CalendarSyncManager &sync)
{
    sync.syncNow();
    QTRY_VERIFY(!sync.busy());
}

void CalendarSyncTest::pushesOnlyTheDifferences_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("calendarsPath");
    QTest::addColumn<QString>("eventsPath"); // of the created calendar, its id encoded
    QTest::addColumn<QString>("updateMethod");
    QTest::addColumn<QString>("eventPath"); // %1: the entry's encoded id

    QTest::addRow("google") << "google" << "/calendar/v3/calendars"
                            << "/calendar/v3/calendars/cal%2F1%40group.calendar.google.com/events"
                            << "PUT" << "/calendar/v3/calendars/cal%2F1%40group.calendar.google.com/events/%1";
    // Unlike Google, Microsoft addresses an existing event without its calendar, so the path for
    // updates and deletes doesn't extend the path used for creation.
    QTest::addRow("microsoft") << "microsoft" << "/v1.0/me/calendars" << "/v1.0/me/calendars/AAMk%2Fcal1%3D/events"
                               << "PATCH" << "/v1.0/me/events/%1";
}

void CalendarSyncTest::pushesOnlyTheDifferences()
{
    QFETCH(QString, provider);
    QFETCH(QString, calendarsPath);
    QFETCH(QString, eventsPath);
    QFETCH(QString, updateMethod);
    QFETCH(QString, eventPath);

    const auto login = signedIn(provider);
    QVERIFY(login);
    ListCalendarEventSource source;
    // Only the first two items can be pushed. The others have no id, no date at all, a time after
    // the date, or trailing text after the date. The id "a/b c" needs encoding, and its leap day
    // tests the end date.
    source.setEvents({item("a/b c", "Dentist", "2024-02-29"), item("rent", "Rent", "2026-03-05"),
                      item("", "No id", "2026-03-06"), item("later", "Some day", "soon"),
                      item("timed", "Timed", "2026-03-07T10:00"), item("junk", "Junk", "2026-03-08junk")});
    CalendarSyncManager sync;
    sync.setLoginManager(login.get());
    sync.setSource(&source);
    QVERIFY(sync.available());

    QStringList order;
    for (const auto &[signal, name] : {std::pair{&CalendarSyncManager::syncCompleted, "completed"},
                                       std::pair{&CalendarSyncManager::busyChanged, "busy"},
                                       std::pair{&CalendarSyncManager::lastSyncedAtChanged, "synced"}})
        connect(&sync, signal, this, [&order, name] { order.append(QLatin1String(name)); });

    sync.connectCalendar();
    QVERIFY(sync.enabled());
    QTRY_VERIFY(!sync.busy());
    QCOMPARE(sync.lastError(), QString());
    // The time stamp is already updated when syncCompleted arrives, and busy changes back only
    // after that. Code reacting to syncCompleted can therefore read the new lastSyncedAt.
    QCOMPARE(order, QStringList({"busy", "synced", "completed", "busy"}));
    QCOMPARE(sync.lastSyncedAt(), LibraryClock::nowUtc());
    QCOMPARE(syncValue("LastSyncedAt"), QStringLiteral("2026-03-01T10:00:00Z"));

    // The calendar is made once; events without an id or a readable date are not pushed.
    const auto &requests = m_standin->calendars.requests();
    QCOMPARE(methodsAndPaths(requests),
             QStringList({"POST " + calendarsPath, "POST " + eventsPath, "POST " + eventsPath}));
    QCOMPARE(requests.at(0).body.value(provider == "google" ? "summary" : "name").toString(), "Quillhaven");
    QCOMPARE(requests.at(1).contentType, QByteArray("application/json"));
    QVERIFY(!requests.at(1).hasAccept);
    QCOMPARE(syncValue("Provider"), provider);
    // The calendar id is stored as the provider gave it; the encoding belongs to the request path
    // alone.
    QCOMPARE(syncValue("CalendarId"), m_standin->calendars.calendarIds().value(0));

    // Each pushed event is remembered under its encoded id with the remote id and a 16-digit content hash.
    QCOMPARE(storedKeys(), QStringList({"a%2Fb%20c", "rent"}));
    const QStringList dentist = syncValue("Events/a%2Fb%20c").split(' ');
    QCOMPARE(dentist.size(), 2);
    QVERIFY(QRegularExpression("^[0-9a-f]{16}$").match(dentist.at(1)).hasMatch());
    const QJsonObject pushed = m_standin->calendars.event(dentist.at(0));
    if (provider == "google") {
        QCOMPARE(pushed.value("start").toObject().value("date").toString(), "2024-02-29");
        // The end date is exclusive, so a one-day event ends on the following day: 2024-02-29 plus
        // one day is 2024-03-01.
        QCOMPARE(pushed.value("end").toObject().value("date").toString(), "2024-03-01");
        QCOMPARE(pushed.value("transparency").toString(), "transparent");
        QCOMPARE(pushed.value("summary").toString(), "Dentist");
    } else {
        // Microsoft has no date-only form here: an all-day event runs from midnight to midnight in
        // one time zone, with isAllDay set.
        QCOMPARE(pushed.value("start").toObject(),
                 QJsonObject({{"dateTime", "2024-02-29T00:00:00"}, {"timeZone", "UTC"}}));
        QCOMPARE(pushed.value("end").toObject().value("dateTime").toString(), "2024-03-01T00:00:00");
        QCOMPARE(pushed.value("showAs").toString(), "free");
        QCOMPARE(pushed.value("isAllDay").toBool(), true);
        QCOMPARE(pushed.value("body").toObject().value("content").toString(), "about Dentist");
    }

    // Nothing changed: no request, and still a successful run.
    m_standin->calendars.clearRequests();
    // Created after the first run, so it counts from zero: the unchanged, the update and the
    // delete run bring it to the 3 checked at the end.
    QSignalSpy completed(&sync, &CalendarSyncManager::syncCompleted);
    LibraryClock::advance(60 * 1000);
    runSync(sync);
    QVERIFY(m_standin->calendars.requests().isEmpty());
    QCOMPARE(completed.count(), 1);
    QCOMPARE(sync.lastSyncedAt(), LibraryClock::nowUtc());

    // A changed title sends the whole entry again under the same remote id, with the new hash.
    const QStringList rent = syncValue("Events/rent").split(' ');
    // The four unusable items are dropped here too. They were never stored, so their absence
    // causes no delete and the update stays the only request.
    source.setEvents({item("a/b c", "Dentist", "2024-02-29"), item("rent", "Rent due", "2026-03-05")});
    runSync(sync);
    // arg() replaces the lowest-numbered marker. The Google path also contains %2F and %40, which
    // look like markers 2 and 40, but %1 is lower, so only the id is filled in.
    const QString rentPath = eventPath.arg(CalendarSyncManager::eventKey(rent.at(0)));
    QCOMPARE(methodsAndPaths(m_standin->calendars.requests()), QStringList{updateMethod + ' ' + rentPath});
    const QStringList changed = syncValue("Events/rent").split(' ');
    QCOMPARE(changed.at(0), rent.at(0));
    QVERIFY(changed.at(1) != rent.at(1));
    QCOMPARE(m_standin->calendars.event(rent.at(0)).value(provider == "google" ? "summary" : "subject").toString(),
             "Rent due");

    // An event that left the source is deleted by its encoded remote id.
    m_standin->calendars.clearRequests();
    source.setEvents({item("rent", "Rent due", "2026-03-05")});
    runSync(sync);
    QCOMPARE(methodsAndPaths(m_standin->calendars.requests()),
             QStringList{"DELETE " + eventPath.arg(CalendarSyncManager::eventKey(dentist.at(0)))});
    QCOMPARE(storedKeys(), QStringList{"rent"});
    QVERIFY(m_standin->calendars.event(dentist.at(0)).isEmpty());
    QCOMPARE(completed.count(), 3);
}

void CalendarSyncTest::goneEntriesAndFailedOperations()
{
    const auto login = signedIn(QStringLiteral("google"));
    QVERIFY(login);
    ListCalendarEventSource source;
    source.setEvents({item("1", "One", "2026-03-02"), item("2", "Two", "2026-03-03"),
                      item("3", "Three", "2026-03-04")});
    CalendarSyncManager sync;
    sync.setLoginManager(login.get());
    sync.setSource(&source);
    sync.connectCalendar();
    QTRY_VERIFY(!sync.busy());
    // A stored value is the remote id, a space and the hash; section 0 is the id.
    const QString firstRemoteId = syncValue("Events/1").section(' ', 0, 0);

    // Deleted in the calendar by the user: the update finds it gone and it is created again at once.
    // A delete answered 410 counts as done.
    m_standin->calendars.forgetEvent(firstRemoteId);
    m_standin->calendars.clearRequests();
    // The third request is the delete: the update of "1" is the first, its new creation the
    // second. Event "3" is unchanged and sends nothing.
    m_standin->calendars.failRequest(3, 410);
    source.setEvents({item("1", "One again", "2026-03-02"), item("3", "Three", "2026-03-04")});
    runSync(sync);
    QCOMPARE(methodsAndPaths(m_standin->calendars.requests()).size(), 3);
    const QStringList methods = {QString::fromLatin1(m_standin->calendars.requests().at(0).method),
                                 QString::fromLatin1(m_standin->calendars.requests().at(1).method),
                                 QString::fromLatin1(m_standin->calendars.requests().at(2).method)};
    QCOMPARE(methods, QStringList({"PUT", "POST", "DELETE"}));
    QCOMPARE(storedKeys(), QStringList({"1", "3"}));
    const QString newRemoteId = syncValue("Events/1").section(' ', 0, 0);
    QVERIFY(newRemoteId != firstRemoteId);
    QCOMPARE(m_standin->calendars.event(newRemoteId).value("summary").toString(), "One again");
    QCOMPARE(sync.lastError(), QString());

    // Any other failure leaves the entry for the next run and the run ends without success.
    const QDateTime lastSynced = sync.lastSyncedAt();
    LibraryClock::advance(60 * 1000);
    QSignalSpy completed(&sync, &CalendarSyncManager::syncCompleted);
    // The number counts from this call, not from the start of the recorded list. Event "1" is
    // unchanged, so the next request is the delete of "3", and that one gets the 500.
    m_standin->calendars.failRequest(1, 500);
    source.setEvents({item("1", "One again", "2026-03-02")});
    runSync(sync);
    QCOMPARE(sync.lastError(), QStringLiteral("Refused by the stand-in (500)."));
    QCOMPARE(storedKeys(), QStringList({"1", "3"}));
    QCOMPARE(completed.count(), 0);
    // The clock moved on by a minute before the run, so a stamp written by mistake would show up
    // as a difference.
    QCOMPARE(sync.lastSyncedAt(), lastSynced);

    // The next run deletes it again, and success clears the error.
    runSync(sync);
    QCOMPARE(storedKeys(), QStringList{"1"});
    QCOMPARE(sync.lastError(), QString());
    QCOMPARE(completed.count(), 1);
}

void CalendarSyncTest::newProviderStartsAFreshCalendar()
{
    auto login = signedIn(QStringLiteral("google"));
    QVERIFY(login);
    ListCalendarEventSource source;
    source.setEvents({item("1", "One", "2026-03-02"), item("2", "Two", "2026-03-03")});
    CalendarSyncManager sync;
    sync.setLoginManager(login.get());
    sync.setSource(&source);
    sync.connectCalendar();
    QTRY_VERIFY(!sync.busy());
    QCOMPARE(sync.calendarLabel(), QStringLiteral("Google Calendar"));

    // Signed in with Microsoft now: a calendar of its own, every event created anew, nothing deleted at Google.
    login->signOut();
    m_standin->calendars.clearRequests();
    m_standin->tokens.setIdTokenClaims(ProviderStandin::claims("microsoft", "u-2", "ada@example.org"));
    QVERIFY(m_standin->signIn(*login, QStringLiteral("microsoft")));
    // The second sign-in yields a different token, so the calendar side must be told to accept it
    // before the run.
    m_standin->calendars.setAccessToken(QStringLiteral("access-2"));
    // The label follows the signed-in account at once, before any run has switched the stored
    // provider.
    QCOMPARE(sync.calendarLabel(), QStringLiteral("Outlook Calendar"));
    runSync(sync);

    // The calendar is cal4 because the Google run had already created three things: one calendar
    // and two events.
    QCOMPARE(methodsAndPaths(m_standin->calendars.requests()),
             QStringList({"POST /v1.0/me/calendars", "POST /v1.0/me/calendars/AAMk%2Fcal4%3D/events",
                          "POST /v1.0/me/calendars/AAMk%2Fcal4%3D/events"}));
    QCOMPARE(syncValue("Provider"), QStringLiteral("microsoft"));
    QCOMPARE(storedKeys(), QStringList({"1", "2"}));
    // The keys "1" and "2" are the same as before the switch, so only the value shows that the
    // Google ids were replaced.
    QVERIFY(syncValue("Events/1").startsWith(QStringLiteral("AAMk/ev")));
    QCOMPARE(sync.lastError(), QString());
}

// Both statuses must lead to the same message and the same early end.
void CalendarSyncTest::permissionRefusalEndsTheRun_data()
{
    QTest::addColumn<int>("status");
    QTest::addRow("401") << 401;
    QTest::addRow("403") << 403;
}

void CalendarSyncTest::permissionRefusalEndsTheRun()
{
    QFETCH(int, status);

    const auto login = signedIn(QStringLiteral("microsoft"));
    QVERIFY(login);
    ListCalendarEventSource source;
    QVariantList events;
    for (int i = 1; i <= 5; ++i)
        events.append(item(QString::number(i), QStringLiteral("Item %1").arg(i), "2026-03-10"));
    source.setEvents(events);
    CalendarSyncManager sync;
    sync.setLoginManager(login.get());
    sync.setSource(&source);
    QSignalSpy completed(&sync, &CalendarSyncManager::syncCompleted);

    // The calendar, then the five creations: the third is refused and the last two are never sent.
    m_standin->calendars.failRequest(4, status);
    sync.connectCalendar();
    QTRY_VERIFY(!sync.busy());
    QCOMPARE(m_standin->calendars.requests().size(), 4);
    // Events created before the refusal stay remembered. Sync also stays enabled, although no run
    // has succeeded yet and lastSyncedAt is still invalid.
    QCOMPARE(storedKeys(), QStringList({"1", "2"}));
    QCOMPARE(sync.lastError(), QStringLiteral("Quillhaven doesn't have permission to use your calendar. Log out, "
                                              "log in again and allow calendar access."));
    QCOMPARE(completed.count(), 0);
    QVERIFY(!sync.lastSyncedAt().isValid());
    QVERIFY(sync.enabled());
}

void CalendarSyncTest::calendarAnswerWithoutIdStoresNothing()
{
    const auto login = signedIn(QStringLiteral("google"));
    QVERIFY(login);
    ListCalendarEventSource source;
    source.setEvents({item("1", "One", "2026-03-02")});
    CalendarSyncManager sync;
    sync.setLoginManager(login.get());
    sync.setSource(&source);

    m_standin->calendars.setOmitCalendarId(true);
    sync.connectCalendar();
    QTRY_VERIFY(!sync.busy());
    // Without a calendar id there is no path to create events under, so the run has to stop after
    // this one request.
    QCOMPARE(m_standin->calendars.requests().size(), 1);
    QVERIFY(!sync.lastError().isEmpty());
    QVERIFY(syncValue("CalendarId").isEmpty());
    QVERIFY(storedKeys().isEmpty());
}

void CalendarSyncTest::accessTokenWithControlCharactersSendsNothing()
{
    // Carriage return and line feed end a header line in HTTP, so this token can't be put in a
    // header. The sign-in itself still succeeds; the manager refuses when it is about to build the
    // first calendar request.
    m_standin->tokens.setIssuedAccessToken(QStringLiteral("access-1\r\nX-Injected: yes"));
    const auto login = signedIn(QStringLiteral("google"));
    QVERIFY(login);
    ListCalendarEventSource source;
    source.setEvents({item("1", "One", "2026-03-02")});
    CalendarSyncManager sync;
    sync.setLoginManager(login.get());
    sync.setSource(&source);

    sync.connectCalendar();
    QTRY_VERIFY(!sync.busy());
    QVERIFY(m_standin->calendars.requests().isEmpty());
    QCOMPARE(sync.lastError(), QStringLiteral("The request holds characters that can't be sent."));
    QVERIFY(syncValue("CalendarId").isEmpty());
}

void CalendarSyncTest::needsAProviderAccount()
{
    CalendarSyncManager sync;
    QSignalSpy anything(&sync, &CalendarSyncManager::lastErrorChanged);
    // Without a login manager, syncNow() does nothing and reports no error. A guest who asks to
    // connect does get a message, and sync stays disabled.
    sync.syncNow();
    QCOMPARE(anything.count(), 0);

    LoginManager login;
    login.continueAsGuest();
    sync.setLoginManager(&login);
    QVERIFY(!sync.available());
    QCOMPARE(sync.calendarLabel(), QStringLiteral("your calendar"));
    sync.connectCalendar();
    QCOMPARE(sync.lastError(), QStringLiteral("Log in with Google or Microsoft to sync your calendar."));
    QVERIFY(!sync.enabled());
    QVERIFY(!sync.busy());
}

void CalendarSyncTest::tokenAnswerAfterTheManagerIsGone()
{
    // Must be set before the sign-in, which receives the lifetime. With 30 seconds left the token
    // already counts as due, so the run begins with a refresh although the clock hasn't moved.
    m_standin->tokens.setExpiresIn(30);
    const auto login = signedIn(QStringLiteral("google"));
    QVERIFY(login);
    ListCalendarEventSource source;
    source.setEvents({item("1", "One", "2026-03-02")});

    // The run waits for a refresh; the manager is gone before the login manager answers.
    auto sync = std::make_unique<CalendarSyncManager>();
    sync->setLoginManager(login.get());
    sync->setSource(&source);
    sync->connectCalendar();
    QVERIFY(sync->busy());
    sync.reset();

    QTRY_COMPARE(m_standin->tokens.refreshCount(), 1);
    // Lets events that are still queued run, so that an answer delivered to the destroyed manager
    // would show here. The login manager must finish the refresh by itself and stay signed in.
    QTest::qWait(0);
    QCOMPARE(login->state(), int(LoginManager::SignedIn));
    QVERIFY(m_standin->calendars.requests().isEmpty());
}

void CalendarSyncTest::listSourceReadsTheFourKeys()
{
    ListCalendarEventSource source;
    QSignalSpy changed(&source, &CalendarEventSource::changed);
    // The number 7 becomes the text "7", the QDate becomes ISO text and the extra key "start" is
    // dropped. An entry that isn't a map is kept as an event with empty fields, so positions in
    // the list don't shift.
    source.setEvents({QVariantMap{{"id", 7}, {"title", "Trip"}, {"date", QDate(2026, 5, 1)}, {"start", "x"}},
                      QStringLiteral("not a map")});
    source.setEvents(source.events());
    // Each setEvents() call emits changed, even when it is given back what events() returned.
    QCOMPARE(changed.count(), 2);

    const QList<CalendarEvent> list = source.eventList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).id, QStringLiteral("7"));
    QCOMPARE(list.at(0).date, QStringLiteral("2026-05-01"));
    QCOMPARE(list.at(0).description, QString());
    QCOMPARE(list.at(1).id, QString());
    const QVariantMap second = source.events().at(1).toMap();
    // QVariantMap keeps its keys sorted, hence the alphabetical order. All four keys exist even
    // for the entry that wasn't a map, and its empty date is still a string.
    QCOMPARE(second.keys(), QStringList({"date", "description", "id", "title"}));
    QCOMPARE(second.value("date").typeId(), QMetaType::QString);
}

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included after it.
QUILLHAVEN_TEST_MAIN(CalendarSyncTest)
#include "tst_calendarsync.moc"
