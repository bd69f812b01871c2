#include "AccountRoutes.h"
#include "PocketBaseClient.h"
#include "ProviderSignInRoutes.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "account/MemberModel.h"
#include "account/ProfileManager.h"
#include "account/SettingsManager.h"

namespace {

// Written out here instead of taken from the profile, so a changed storage key fails the tests.
// The token is looked up in SecureStore, the record in QSettings.
const QString StoredTokenKey = QStringLiteral("QuillhavenTest/PocketBase/token");
const QString StoredRecordKey = QStringLiteral("QuillhavenTest/PocketBase/record");
// A provider proof has a token entry of its own, apart from the session's. It has to be empty
// again once the proof is over.
const QString ProofTokenKey = QStringLiteral("QuillhavenTest/PocketBaseProof/token");
// Method and path in the form the server's request counts are asked for.
const QString PasswordCheck = QStringLiteral("POST /api/collections/users/auth-with-password");
const QString Refresh = QStringLiteral("POST /api/collections/users/auth-refresh");

} // namespace

// The account facade against the stand-in on port 0, in the test run's private keyring. The system browser is
// a recorder, and the test plays the provider through the stand-in's providerRedirect().
class ProfileManagerTest final : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name, as given in init(), so it has to stay a slot with
    // that name. It is public because Qt Test runs private slots as tests.
    void openInBrowser(const QUrl &url) { m_opened.append(url); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchIsAnnouncedBeforeTheProfile();
    void restoredSessionIsNoSwitch();
    void signUpSignInAndOut();
    void passwordResetMail();
    void accountDeletion_data();
    void accountDeletion();
    void providerProofKeepsTheSession_data();
    void providerProofKeepsTheSession();
    void verifyPassword_data();
    void verifyPassword();
    void joinPolicyAtSignIn_data();
    void joinPolicyAtSignIn();
    void joinPolicySignedOutStaysLocal();
    void quickJoinPolicyChangesKeepTheLast();
    void failedJoinPolicyIsSentOnce_data();
    void failedJoinPolicyIsSentOnce();
    void accountMirrorsIntoMemberZero_data();
    void accountMirrorsIntoMemberZero();
    void secretsNeverLeaveTheCredentialStore();
    void serverAddress_data();
    void serverAddress();
    void sameAddressChangesNothing();
    void noServerMeansNoRequest();

private:
    // With load set to false the caller can connect to signals first and call load() itself, as
    // restoredSessionIsNoSwitch() does.
    [[nodiscard]] std::unique_ptr<ProfileManager> makeProfile(bool load = true);
    // Signs in with a password and waits for the outcome; true when signed in as that address.
    bool signIn(ProfileManager &profile, const QString &email, const QString &password);
    // Changes fields of an account's record through the record route, as its owner.
    void setRecord(const QString &userId, const QJsonObject &fields);
    // Starts a provider proof and waits until the browser was asked to open the provider's page.
    bool startProof(ProfileManager &profile);
    // Fetches a page the way the user's browser would and returns the HTTP status, or -1 when no
    // answer came in time.
    int browse(const QUrl &url);
    // Records the names of three signals in m_signals as they are raised, so a test can check
    // their order.
    void watch(ProfileManager &profile);

    std::unique_ptr<StandinServer> m_server;
    std::unique_ptr<SettingsManager> m_settings;
    std::unique_ptr<MemberModel> m_members;
    QNetworkAccessManager m_browser;
    // Addresses the profile asked the system browser to open. startProof() empties it first and
    // then waits for exactly one.
    QList<QUrl> m_opened;
    QStringList m_signals;
    // Record ids of the two accounts. They are set again by each init(), because a new server
    // starts without accounts.
    QString m_ada;
    QString m_grace;
};

void ProfileManagerTest::initTestCase()
{
    TestSupport::useTestFolders();
    // Its own credential service: the hub's suites run beside this one against the same keyring.
    QCoreApplication::setOrganizationName(QStringLiteral("QuillhavenProfileTest"));
}

void ProfileManagerTest::init()
{
    m_server = std::make_unique<StandinServer>();
    QVERIFY(m_server->listen());
    m_server->accounts().setProviders({{QStringLiteral("google"), QStringLiteral("Google"), {}}});
    m_ada = m_server->accounts().addUser(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"),
                                         QStringLiteral("Ada"));
    m_grace = m_server->accounts().addUser(QStringLiteral("grace@example.com"), QStringLiteral("password-grace"),
                                           QStringLiteral("Grace"));
    // This has to be set before a test builds its profile, which takes its built-in address from
    // here. noServerMeansNoRequest() removes it again to get a profile without a server.
    qputenv("QUILLHAVEN_SERVER_URL", m_server->baseUrl().toString().toUtf8());
    m_settings = std::make_unique<SettingsManager>(nullptr);
    m_members = std::make_unique<MemberModel>();
    m_opened.clear();
    m_signals.clear();
    // The handler is shared by the whole process and keyed by scheme, so from here on https pages
    // land in m_opened and no browser opens.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openInBrowser");
}

void ProfileManagerTest::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // A test's profile is a local variable and already gone by now, so nothing uses the raw
    // pointers to the members and settings any more.
    m_server.reset();
    m_members.reset();
    m_settings.reset();
    // The keyring outlives the test. A token left in it could be picked up by the load() of the
    // next profile.
    SecureStore::removeSecret(StoredTokenKey);
    SecureStore::removeSecret(ProofTokenKey);
    // Removing the group also removes the stored record, whose key lies beneath it.
    QSettings().remove(QStringLiteral("QuillhavenTest"));
    qunsetenv("QUILLHAVEN_SERVER_URL");
}

std::unique_ptr<ProfileManager> ProfileManagerTest::makeProfile(bool load)
{
    auto profile = std::make_unique<ProfileManager>(nullptr);
    // The settings and the member model go in before load(), since a restored session may already
    // need them.
    profile->attach(m_settings.get(), m_members.get());
    if (load)
        profile->load();
    return profile;
}

bool ProfileManagerTest::signIn(ProfileManager &profile, const QString &email, const QString &password)
{
    profile.signIn(email, password);
    return QTest::qWaitFor([&profile] { return !profile.busy(); }, 10000) && profile.signedIn()
           && profile.email() == email.trimmed().toLower();
}

void ProfileManagerTest::setRecord(const QString &userId, const QJsonObject &fields)
{
    // A client with a session of its own leaves the profile under test alone. The change is still
    // a PATCH on the account's record and shows in the server's counts, so tests that count them
    // take their starting number after this call.
    PocketBaseClient client(m_server->baseUrl());
    client.token = m_server->accounts().startSession(userId).value(QStringLiteral("token")).toString();
    int status = -1;
    client.patch(QStringLiteral("/api/collections/users/records/") + userId, fields,
                 [&status](const QJsonObject &, int answered, const QString &) { status = answered; });
    // The callback writes to a local variable, so this waits for the answer before returning. -1
    // stands for no answer yet.
    QTRY_VERIFY(status != -1);
    QCOMPARE(status, 200);
}

bool ProfileManagerTest::startProof(ProfileManager &profile)
{
    m_opened.clear();
    profile.reauthenticateWithProvider(QStringLiteral("google"));
    return QTest::qWaitFor([this] { return m_opened.size() == 1; }, 10000);
}

int ProfileManagerTest::browse(const QUrl &url)
{
    QNetworkReply *reply = m_browser.get(QNetworkRequest(url));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait())
        return -1;
    // deleteLater() acts only when control is back in the event loop, so the status can still be
    // read on the next line.
    reply->deleteLater();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void ProfileManagerTest::watch(ProfileManager &profile)
{
    // The three signals fit into one list because their types are the same. A signal with other
    // parameters would need a connection of its own.
    for (const auto &[name, signal] : {std::pair{"signedInChanged", &ProfileManager::signedInChanged},
                                       std::pair{"profileChanged", &ProfileManager::profileChanged},
                                       std::pair{"accountSwitched", &ProfileManager::accountSwitched}}) {
        connect(&profile, signal, this, [this, name = QString::fromLatin1(name)] { m_signals.append(name); });
    }
}

void ProfileManagerTest::switchIsAnnouncedBeforeTheProfile()
{
    auto profile = makeProfile();
    watch(*profile);
    // Going from signed out to signed in is no switch, because no other account's data was in use.
    QVERIFY(signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
    QCOMPARE(m_signals.count(QStringLiteral("accountSwitched")), 0);

    // Another account signs in over the first: the switch comes before the new profile.
    m_signals.clear();
    QVERIFY(signIn(*profile, QStringLiteral("grace@example.com"), QStringLiteral("password-grace")));
    QCOMPARE(m_signals.count(QStringLiteral("accountSwitched")), 1);
    // This also fails when profileChanged is missing: indexOf() then gives -1, which is less than
    // any position of the switch.
    QVERIFY(m_signals.indexOf(QStringLiteral("accountSwitched")) < m_signals.indexOf(QStringLiteral("profileChanged")));

    // Signing out is a switch; the next sign-in, whoever it is, is none.
    m_signals.clear();
    profile->signOut();
    QCOMPARE(m_signals.count(QStringLiteral("accountSwitched")), 1);
    QVERIFY(!profile->signedIn());
    m_signals.clear();
    QVERIFY(signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
    QCOMPARE(m_signals.count(QStringLiteral("accountSwitched")), 0);
}

void ProfileManagerTest::restoredSessionIsNoSwitch()
{
    {
        // The inner block ends the first profile, much like closing the program. What the second
        // one knows comes from the keyring and the settings, as cleanup() has not run in between.
        auto first = makeProfile();
        QVERIFY(signIn(*first, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
        // The sign-in gives the record this device's join policy and then refreshes; let that settle first, the
        // refreshed record saved too (the server counts the request before this side has read the answer).
        QTRY_COMPARE(m_server->accounts().count(Refresh), 1);
        QTRY_VERIFY(!first->busy());
    }
    // Not loaded yet, so that watch() is connected before load() can raise anything.
    auto again = makeProfile(false);
    watch(*again);
    again->load();
    // The session counts as soon as load() returns, before the server has answered. The second
    // refresh, waited for below, then confirms it and must not look like a change of account.
    QVERIFY(again->signedIn());
    QCOMPARE(again->userId(), m_ada);
    QTRY_COMPARE(m_server->accounts().count(Refresh), 2);
    QTRY_VERIFY(!again->busy());
    QCOMPARE(m_signals.count(QStringLiteral("accountSwitched")), 0);
    QVERIFY(again->signedIn());
}

void ProfileManagerTest::signUpSignInAndOut()
{
    auto profile = makeProfile();
    // The address is trimmed and put in lower case, the name only trimmed, and the name goes on to
    // member 0.
    profile->signUp(QStringLiteral(" Newton@Example.com "), QStringLiteral("password-new"), QStringLiteral("  Newton "));
    QTRY_VERIFY_WITH_TIMEOUT(profile->signedIn(), 10000);
    QCOMPARE(profile->email(), QStringLiteral("newton@example.com"));
    QCOMPARE(profile->name(), QStringLiteral("Newton"));
    QCOMPARE(m_members->nameOf(0), QStringLiteral("Newton"));
    QCOMPARE(SecureStore::readSecret(StoredTokenKey), profile->client()->token);

    // Signing out takes effect at once: token and stored record are gone when the call returns,
    // with no wait for the server.
    profile->signOut();
    QVERIFY(!profile->signedIn());
    QVERIFY(profile->userId().isEmpty());
    QVERIFY(SecureStore::readSecret(StoredTokenKey).isEmpty());
    QVERIFY(!QSettings().contains(StoredRecordKey));

    // One account per address, whatever the letter case.
    profile->signUp(QStringLiteral("ADA@example.com"), QStringLiteral("password-other"), QString());
    QTRY_VERIFY(!profile->busy());
    // The server's general message comes first, then the field with its own message on a new line.
    QCOMPARE(profile->lastError(), QStringLiteral("Failed to create record.\nemail: Value must be unique."));

    QVERIFY(!signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("wrong-password")));
    QCOMPARE(profile->lastError(), QStringLiteral("The email or password is wrong."));
    QVERIFY(signIn(*profile, QStringLiteral(" ada@example.com"), QStringLiteral("password-ada")));
    // A successful sign-in also clears the error left by the failed one before it.
    QCOMPARE(profile->lastError(), QString());
}

void ProfileManagerTest::passwordResetMail()
{
    auto profile = makeProfile();
    // An address of blanks only is refused on the spot, so the error can be read without waiting.
    profile->requestPasswordReset(QStringLiteral("  "));
    QCOMPARE(profile->lastError(), QStringLiteral("Enter your email address."));
    profile->requestPasswordReset(QStringLiteral(" ADA@Example.com "));
    // First the server's side, then the client's: the mail is listed before the profile has
    // handled the answer.
    QTRY_COMPARE(m_server->accounts().resetMails(), QStringList{QStringLiteral("ada@example.com")});
    QTRY_VERIFY(!profile->busy());
    QCOMPARE(profile->lastError(), QString());
}

void ProfileManagerTest::accountDeletion_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("serverUp");
    // An empty text means that the deletion is expected to succeed.
    QTest::addColumn<QString>("failure");
    QTest::addRow("deleted") << true << true << "";
    QTest::addRow("signed out") << false << true << "Not signed in.";
    QTest::addRow("server down") << true << false << "Couldn't reach the server. Your account was not deleted.";
}

void ProfileManagerTest::accountDeletion()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, serverUp);
    QFETCH(QString, failure);
    auto profile = makeProfile();
    if (signedIn)
        QVERIFY(this->signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
    // The server goes away only after the sign-in, so the deletion is the request that fails. From
    // here m_server is null, and only the branch for success may use it.
    if (!serverUp)
        m_server.reset();
    QSignalSpy deleted(profile.get(), &ProfileManager::accountDeleted);
    QSignalSpy failed(profile.get(), &ProfileManager::accountDeleteFailed);
    QSignalSpy switched(profile.get(), &ProfileManager::accountSwitched);
    profile->deleteAccount();
    // Waiting for the sum of both signals ends the test quickly on the unexpected outcome too, and
    // shows that only one of them was raised.
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count() + failed.count(), 1, 10000);

    if (failure.isEmpty()) {
        QCOMPARE(deleted.count(), 1);
        QVERIFY(!profile->signedIn());
        // Deleting the account ends the session, so it counts as a switch just like signing out.
        QCOMPARE(switched.count(), 1);
        QVERIFY(m_server->accounts().recordFor(m_ada).isEmpty());
        QVERIFY(!this->signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
    } else {
        QCOMPARE(failed.first().first().toString(), failure);
        // A failed deletion leaves things as they were: who was signed in stays signed in, and no
        // switch is announced.
        QCOMPARE(profile->signedIn(), signedIn);
        QCOMPARE(switched.count(), 0);
    }
}

void ProfileManagerTest::providerProofKeepsTheSession_data()
{
    QTest::addColumn<QString>("email");
    // What the provider reports on its way back, empty when it signed the user in. Cancelling in
    // the program itself is the separate column cancelHere.
    QTest::addColumn<QString>("providerError");
    QTest::addColumn<bool>("cancelHere");
    QTest::addColumn<QString>("failure");
    QTest::addRow("same account") << "ada@example.com" << "" << false << "";
    QTest::addRow("different account")
        << "grace@example.com" << "" << false
        << "That is a different account. Sign in with the account that is on this device.";
    // The server has no account for this address, unlike Grace's. Both have to end with the same
    // message, as neither is the account on this device.
    QTest::addRow("new account") << "stranger@example.com" << "" << false
                                 << "That is a different account. Sign in with the account that is on this device.";
    QTest::addRow("cancelled at the provider") << "ada@example.com" << "access_denied" << false
                                               << "Signing in was cancelled.";
    QTest::addRow("provider failed") << "ada@example.com" << "server_error" << false
                                     << "The provider didn't sign you in (server_error).";
    QTest::addRow("cancelled here") << "ada@example.com" << "" << true << "Signing in was cancelled.";
}

void ProfileManagerTest::providerProofKeepsTheSession()
{
    QFETCH(QString, email);
    QFETCH(QString, providerError);
    QFETCH(bool, cancelHere);
    QFETCH(QString, failure);
    // The record already holds the policy, so no push and renewal follow the sign-in.
    setRecord(m_ada, {{QStringLiteral("join_policy"), QStringLiteral("review")}});
    auto profile = makeProfile();
    QVERIFY(signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
    // Token and stored record are noted here and compared at the end. That works only because the
    // policy was set above: otherwise a refresh could replace them for reasons unrelated to the
    // proof.
    const QString token = profile->client()->token;
    const QByteArray storedRecord = QSettings().value(StoredRecordKey).toByteArray();
    QSignalSpy succeeded(profile.get(), &ProfileManager::reauthSucceeded);
    QSignalSpy failed(profile.get(), &ProfileManager::reauthFailed);
    QSignalSpy switched(profile.get(), &ProfileManager::accountSwitched);
    QSignalSpy signedInChanged(profile.get(), &ProfileManager::signedInChanged);

    QVERIFY(startProof(*profile));
    // A second request while the first runs is refused and leaves the first alone.
    profile->reauthenticateWithProvider(QStringLiteral("google"));
    QCOMPARE(failed.count(), 1);
    // takeFirst() removes the refusal from the spy, so the sum awaited below counts only the
    // outcome of the first request.
    QCOMPARE(failed.takeFirst().first().toString(), QStringLiteral("Not signed in."));

    if (cancelHere) {
        profile->cancelSignIn();
    } else {
        // Built from the page the profile opened, this is the address to which the provider sends
        // the browser back. Fetching it delivers the outcome, and the browser gets a normal page
        // even when the provider reports an error.
        const QUrl back =
            m_server->providerSignIn().providerRedirect(m_opened.first(), email, QStringLiteral("Someone"), providerError);
        QCOMPARE(browse(back), 200);
    }
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 1, 10000);
    QCOMPARE(succeeded.count(), failure.isEmpty() ? 1 : 0);
    if (!failure.isEmpty())
        QCOMPARE(failed.first().first().toString(), failure);

    // Whatever the outcome, the session in use is the one from before.
    QVERIFY(profile->signedIn());
    QCOMPARE(profile->userId(), m_ada);
    QCOMPARE(profile->client()->token, token);
    QCOMPARE(SecureStore::readSecret(StoredTokenKey), token);
    QCOMPARE(QSettings().value(StoredRecordKey).toByteArray(), storedRecord);
    // The token of the proof is cleared away after success, failure and cancelling alike.
    QVERIFY(SecureStore::readSecret(ProofTokenKey).isEmpty());
    QCOMPARE(switched.count(), 0);
    QCOMPARE(signedInChanged.count(), 0);
    // The provider gave the name "Someone", which must not reach the member list.
    QCOMPARE(m_members->nameOf(0), QStringLiteral("Ada"));
    QTRY_VERIFY(!profile->busy());
}

void ProfileManagerTest::verifyPassword_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("failure");
    QTest::addRow("right") << true << true << "password-ada" << "";
    // This is Grace's valid password, so the row also shows that the check is made for the account
    // that is signed in.
    QTest::addRow("wrong") << true << true << "password-grace" << "That password isn't right.";
    QTest::addRow("empty") << true << true << "" << "Enter your password.";
    // Signed out, the call gives the same message as an empty password, and in both rows no
    // request is sent.
    QTest::addRow("signed out") << false << true << "password-ada" << "Enter your password.";
    QTest::addRow("server down") << true << false << "password-ada"
                                 << "Couldn't reach the server. Check your connection and try again.";
}

void ProfileManagerTest::verifyPassword()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, serverUp);
    QFETCH(QString, password);
    QFETCH(QString, failure);
    setRecord(m_ada, {{QStringLiteral("join_policy"), QStringLiteral("review")}});
    auto profile = makeProfile();
    if (signedIn)
        QVERIFY(this->signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
    const QString token = profile->client()->token;
    // The sign-in itself sends a password check, so only requests beyond this number belong to
    // verifyPassword().
    const int checksBefore = serverUp ? m_server->accounts().count(PasswordCheck) : 0;
    if (!serverUp)
        m_server.reset();
    QSignalSpy succeeded(profile.get(), &ProfileManager::reauthSucceeded);
    QSignalSpy failed(profile.get(), &ProfileManager::reauthFailed);

    profile->verifyPassword(password);
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 1, 10000);
    QCOMPARE(succeeded.count(), failure.isEmpty() ? 1 : 0);
    if (!failure.isEmpty())
        QCOMPARE(failed.first().first().toString(), failure);
    QCOMPARE(profile->signedIn(), signedIn);
    // The answer to a password check brings no new token into the session, not even when the
    // password is right.
    QCOMPARE(profile->client()->token, token);
    if (serverUp) {
        const bool sent = m_server->accounts().count(PasswordCheck) > checksBefore;
        QCOMPARE(sent, signedIn && !password.isEmpty());
        // The check never carries the session's token, so no answer to it can end the session.
        QVERIFY(!m_server->accounts().requestsWithToken().contains(PasswordCheck));
    }
}

void ProfileManagerTest::joinPolicyAtSignIn_data()
{
    QTest::addColumn<QString>("onRecord");
    // The value in the device's settings before signing in. An empty onRecord means the record
    // holds no policy yet, and only then is the device's value sent.
    QTest::addColumn<QString>("onDevice");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("pushed");
    QTest::addRow("record lacks it, device reviews") << "" << "review" << "review" << true;
    QTest::addRow("record lacks it, device auto") << "" << "auto" << "auto" << true;
    QTest::addRow("record says auto") << "auto" << "review" << "auto" << false;
    QTest::addRow("both review") << "review" << "review" << "review" << false;
}

void ProfileManagerTest::joinPolicyAtSignIn()
{
    QFETCH(QString, onRecord);
    QFETCH(QString, onDevice);
    QFETCH(QString, expected);
    QFETCH(bool, pushed);
    if (!onRecord.isEmpty())
        setRecord(m_ada, {{QStringLiteral("join_policy"), onRecord}});
    // Set in the settings before a profile exists, so it counts as what the device already had and
    // not as a choice made while signed in.
    m_settings->setJoinPolicy(onDevice);
    const QString recordRoute = QStringLiteral("PATCH /api/collections/users/records/") + m_ada;
    // Taken after setRecord(), whose PATCH goes to the same route.
    const int patchesBefore = m_server->accounts().count(recordRoute);
    auto profile = makeProfile();
    QSignalSpy policyChanged(profile.get(), &ProfileManager::joinPolicyChanged);

    QVERIFY(signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
    if (pushed) {
        // Sent once, then the refreshed record carries it.
        QTRY_COMPARE(m_server->accounts().count(Refresh), 1);
        QTRY_COMPARE(m_server->accounts().recordFor(m_ada).value(QStringLiteral("join_policy")).toString(), expected);
    }
    QTRY_VERIFY(!profile->busy());
    QCOMPARE(m_server->accounts().count(recordRoute) - patchesBefore, pushed ? 1 : 0);
    QCOMPARE(m_settings->joinPolicy(), expected);
    QCOMPARE(profile->joinPolicy(), expected);
    // The signal is expected only when the record overrules the device: "auto" against "review"
    // gives one, while equal values or an empty record give none.
    QCOMPARE(policyChanged.count(), onRecord == onDevice || onRecord.isEmpty() ? 0 : 1);

    // A later profile change sends the name, and no policy again.
    profile->updateProfile(QStringLiteral("Ada L."), QString());
    QTRY_COMPARE(profile->name(), QStringLiteral("Ada L."));
    QTRY_VERIFY(!profile->busy());
    // One PATCH for the name, plus the earlier one where the policy was pushed.
    QCOMPARE(m_server->accounts().count(recordRoute) - patchesBefore, pushed ? 2 : 1);

    // Changing it while signed in stores it on both sides.
    const QString other = expected == QLatin1String("auto") ? QStringLiteral("review") : QStringLiteral("auto");
    profile->setJoinPolicy(other);
    // The device has the new value when the call returns. The record and the profile's own
    // joinPolicy() follow once the server has answered, so those two are waited for.
    QCOMPARE(m_settings->joinPolicy(), other);
    QTRY_COMPARE(m_server->accounts().recordFor(m_ada).value(QStringLiteral("join_policy")).toString(), other);
    QTRY_COMPARE(profile->joinPolicy(), other);
}

void ProfileManagerTest::joinPolicySignedOutStaysLocal()
{
    auto profile = makeProfile();
    QSignalSpy policyChanged(profile.get(), &ProfileManager::joinPolicyChanged);
    const QStringList before = m_server->accounts().requestLog();
    profile->setJoinPolicy(QStringLiteral("AUTO"));
    // Only the exact spelling "auto" is taken as auto, and "AUTO" ends up as "review".
    QCOMPARE(m_settings->joinPolicy(), QStringLiteral("review"));
    profile->setJoinPolicy(QStringLiteral("auto"));
    QCOMPARE(m_settings->joinPolicy(), QStringLiteral("auto"));
    QCOMPARE(profile->joinPolicy(), QStringLiteral("auto"));
    // One signal for each of the two calls, though nobody is signed in.
    QCOMPARE(policyChanged.count(), 2);
    QCOMPARE(m_server->accounts().requestLog(), before);
}

void ProfileManagerTest::quickJoinPolicyChangesKeepTheLast()
{
    setRecord(m_ada, {{QStringLiteral("join_policy"), QStringLiteral("review")}});
    auto profile = makeProfile();
    QVERIFY(signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
    QTRY_VERIFY(!profile->busy());
    const QString recordRoute = QStringLiteral("PATCH /api/collections/users/records/") + m_ada;
    const int patchesBefore = m_server->accounts().count(recordRoute);
    const int refreshesBefore = m_server->accounts().count(Refresh);
    QStringList onDevice;
    QStringList confirmed;
    // Notes at each signal what the device holds and what the profile reports as confirmed, so any
    // step in between shows up in the lists.
    connect(profile.get(), &ProfileManager::joinPolicyChanged, this, [this, &onDevice, &confirmed, &profile] {
        onDevice.append(m_settings->joinPolicy());
        confirmed.append(profile->joinPolicy());
    });

    // Changed back before the first change reached the server: the record ends with the last choice.
    profile->setJoinPolicy(QStringLiteral("auto"));
    profile->setJoinPolicy(QStringLiteral("review"));
    profile->setJoinPolicy(QStringLiteral("auto"));
    profile->setJoinPolicy(QStringLiteral("review"));
    // Four changes come down to two PATCH requests and one refresh: choices made while a request
    // is under way are not sent one by one, and only the last one counts.
    QTRY_COMPARE(m_server->accounts().count(Refresh), refreshesBefore + 1);
    QTRY_VERIFY(!profile->busy());
    QCOMPARE(m_server->accounts().count(recordRoute) - patchesBefore, 2);
    QCOMPARE(m_server->accounts().recordFor(m_ada).value(QStringLiteral("join_policy")).toString(),
             QStringLiteral("review"));
    QCOMPARE(profile->joinPolicy(), QStringLiteral("review"));
    QCOMPARE(m_settings->joinPolicy(), QStringLiteral("review"));
    // No older record taken in between, and nothing read as confirmed that the record did not hold.
    QCOMPARE(onDevice, QStringList({"auto", "review", "auto", "review"}));
    QCOMPARE(confirmed, QStringList(4, QStringLiteral("review")));
}

void ProfileManagerTest::failedJoinPolicyIsSentOnce_data()
{
    QTest::addColumn<QString>("onRecord");
    // Empty when the user picks nothing. The value refused is then the one sent at sign-in.
    QTest::addColumn<QString>("chosen");
    QTest::addRow("record lacks it: the device's value at sign-in") << "" << "";
    QTest::addRow("record says review: the user picks auto") << "review" << "auto";
}

void ProfileManagerTest::failedJoinPolicyIsSentOnce()
{
    QFETCH(QString, onRecord);
    QFETCH(QString, chosen);
    if (!onRecord.isEmpty())
        setRecord(m_ada, {{QStringLiteral("join_policy"), onRecord}});
    // Locked only after setRecord(), which has to store a policy itself. From here on the server
    // refuses the profile's policy.
    m_server->accounts().setJoinPolicyLocked(true);
    const QString recordRoute = QStringLiteral("PATCH /api/collections/users/records/") + m_ada;
    const int patchesBefore = m_server->accounts().count(recordRoute);
    const QString notSaved = QStringLiteral("ProfileManager: join policy not saved:");
    // Collects log messages for as long as it lives, so it is a named variable and is created
    // before the profile that logs.
    const TestSupport::Catch caught;
    auto profile = makeProfile();
    QVERIFY(signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
    // Only a value the record holds reads as confirmed; without one the device's own value counts.
    const QString confirmed = onRecord.isEmpty() ? QStringLiteral("review") : onRecord;
    if (!chosen.isEmpty()) {
        profile->setJoinPolicy(chosen);
        QCOMPARE(m_settings->joinPolicy(), chosen);
        QCOMPARE(profile->joinPolicy(), confirmed);
    }
    QTRY_COMPARE(TestSupport::Catch::count(notSaved), 1);
    QCOMPARE(profile->joinPolicy(), confirmed);
    // Both rows reach one refused PATCH, either from the sign-in or from the user's choice.
    QCOMPARE(m_server->accounts().count(recordRoute) - patchesBefore, 1);

    // Later profile changes send their names and no policy, until the user picks one again.
    profile->updateProfile(QStringLiteral("Ada L."), QString());
    QTRY_COMPARE(profile->name(), QStringLiteral("Ada L."));
    profile->updateProfile(QStringLiteral("Ada"), QString());
    QTRY_COMPARE(profile->name(), QStringLiteral("Ada"));
    QTRY_VERIFY(!profile->busy());
    // The refused request and the two names make three. Had the policy been tried again with a
    // name, the message would have been logged a second time.
    QCOMPARE(m_server->accounts().count(recordRoute) - patchesBefore, 3);
    QCOMPARE(TestSupport::Catch::count(notSaved), 1);
    QCOMPARE(profile->joinPolicy(), confirmed);
    // The record's own value stands over a choice it never took.
    QCOMPARE(m_settings->joinPolicy(), confirmed);
}

void ProfileManagerTest::accountMirrorsIntoMemberZero_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("memberName");
    // Whether member 0 gets the account's colour. Otherwise it has to keep the one it had before
    // signing in.
    QTest::addColumn<bool>("takesColor");
    QTest::addRow("name and colour") << "Ada" << "#123456" << "Ada" << true;
    // Without a name the account is not mirrored at all, so member 0 keeps its default name "You"
    // and its colour.
    QTest::addRow("no name: nothing, not even the colour") << "" << "#123456" << "You" << false;
    QTest::addRow("no colour keeps member 0's") << "Ada" << "" << "Ada" << false;
    // Runs of blanks shrink to one and the ends are trimmed, while a colour that can't be read
    // counts as none.
    QTest::addRow("blanks in the name, no usable colour") << "  Ada   Lovelace " << "not-a-colour" << "Ada Lovelace"
                                                          << false;
}

void ProfileManagerTest::accountMirrorsIntoMemberZero()
{
    QFETCH(QString, name);
    QFETCH(QString, color);
    QFETCH(QString, memberName);
    QFETCH(bool, takesColor);
    // Replaces the name given in init(), so the row with an empty name really has none on the
    // record.
    setRecord(m_ada, {{QStringLiteral("name"), name}, {QStringLiteral("color"), color}});
    const QColor before = m_members->colorOf(0);
    auto profile = makeProfile();
    QVERIFY(signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
    QCOMPARE(m_members->nameOf(0), memberName);
    QCOMPARE(m_members->colorOf(0), takesColor ? QColor(color) : before);
}

void ProfileManagerTest::secretsNeverLeaveTheCredentialStore()
{
    // Makes the server put fields into its records that don't belong there. The profile has to
    // drop them before it exports or saves a record.
    m_server->accounts().setRecordsLeakSecrets(true);
    auto profile = makeProfile();
    // Signed out there is no account to export, and the text is empty.
    QCOMPARE(profile->profileJson(), QString());
    QVERIFY(signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));

    const QJsonObject exported = QJsonDocument::fromJson(profile->profileJson().toUtf8()).object();
    QCOMPARE(exported.value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.com"));
    const QByteArray saved = QSettings().value(StoredRecordKey).toByteArray();
    // Without this check and the one on the email address, an empty export or record would pass
    // the loop below by holding nothing at all.
    QVERIFY(!saved.isEmpty());
    for (const QString &key : {QStringLiteral("tokenKey"), QStringLiteral("password"), QStringLiteral("passwordHash")}) {
        QVERIFY2(!exported.contains(key), qPrintable(key));
        // The saved record is searched as raw bytes, so a key nested deeper inside it would be
        // found as well.
        QVERIFY2(!saved.contains(key.toUtf8()), qPrintable(key));
    }
}

void ProfileManagerTest::serverAddress_data()
{
    // An address set first, so that the row with the empty input has something to go back from.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // What the settings keep. It stays empty while the built-in address is in use, also after a
    // refused input.
    QTest::addColumn<QString>("stored");
    // Closed ports on this machine: a refused connection, never another host.
    QTest::addRow("trimmed, without trailing slashes") << "" << " https://127.0.0.1:9// " << "https://127.0.0.1:9"
                                                      << "https://127.0.0.1:9";
    QTest::addRow("empty is the built-in address") << "https://127.0.0.1:9" << "" << "<default>" << "";
    QTest::addRow("plain http to this machine in a test run") << "" << "http://localhost:9/" << "http://localhost:9"
                                                               << "http://localhost:9";
    QTest::addRow("plain http elsewhere is refused") << "" << "http://sync.example.org" << "<default>" << "";
    QTest::addRow("another scheme is refused") << "" << "ftp://127.0.0.1:9" << "<default>" << "";
    QTest::addRow("not an address") << "" << "sync server" << "<default>" << "";
}

void ProfileManagerTest::serverAddress()
{
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(QString, stored);
    auto profile = makeProfile();
    const QString builtIn = m_server->baseUrl().toString();
    QCOMPARE(profile->serverUrl(), builtIn);
    if (!before.isEmpty())
        profile->setServerUrl(before);
    profile->setServerUrl(input);
    if (expected == QLatin1String("<default>"))
        expected = builtIn;
    QCOMPARE(profile->serverUrl(), expected);
    // The profile, its client and the settings each hold the address, and all three have to agree
    // after a change.
    QCOMPARE(profile->client()->baseUrl(), QUrl(expected));
    QCOMPARE(m_settings->cloudServerUrl(), stored);
}

void ProfileManagerTest::sameAddressChangesNothing()
{
    auto profile = makeProfile();
    QVERIFY(signIn(*profile, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
    QSignalSpy changed(profile.get(), &ProfileManager::serverUrlChanged);
    // A trailing slash is removed before comparing, so this is the address already in use: no
    // signal, and the session stays.
    profile->setServerUrl(profile->serverUrl() + QStringLiteral("/"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(profile->signedIn());

    // Another server signs out first.
    profile->setServerUrl(QStringLiteral("https://127.0.0.1:9"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!profile->signedIn());
}

void ProfileManagerTest::noServerMeansNoRequest()
{
    // Removed after init() has set it and before the profile is built, which then has no built-in
    // address.
    qunsetenv("QUILLHAVEN_SERVER_URL");
    auto profile = makeProfile();
    QCOMPARE(profile->serverUrl(), QString());
    profile->signIn(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"));
    QTRY_VERIFY(!profile->busy());
    QCOMPARE(profile->lastError(), QStringLiteral("No server is set up."));
    QVERIFY(m_server->accounts().requestLog().isEmpty());
}

QUILLHAVEN_TEST_GUILESS_MAIN(ProfileManagerTest)
#include "tst_profilemanager.moc"
