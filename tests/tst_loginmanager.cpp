/*
 * Takes LoginManager through whole sign-ins, token refreshes and sign-outs against a
 * ProviderStandin that plays the account providers. A test first sets what the token service will
 * answer, such as claims, lifetime or a revoked grant, then points a LoginManager at it with
 * configure() and signs in. Results are read from the manager's state and signals, from the saved
 * settings and from the last form the service received. LibraryClock stands still unless a test
 * advances it, so token expiry can be checked to the second.
 */
#include "CloudDrive.h"
#include "LibraryClock.h"
#include "LoginManager.h"
#include "OAuthTokenRoutes.h"
#include "ProviderStandin.h"
#include "SecureStore.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString AccountGroup = QStringLiteral("Orvelkit/Account");

// Reads the stored settings rather than the manager's own fields. A missing key gives an empty
// string, which the tests take to mean that nothing is stored.
QString accountValue(const QString &key)
{
    return QSettings().value(AccountGroup + QLatin1Char('/') + key).toString();
}

// True if either key is left, so a sign-out that forgets only one of them is noticed.
bool hasGuestKeys()
{
    QSettings settings;
    return settings.contains(AccountGroup + QStringLiteral("/Guest"))
           || settings.contains(AccountGroup + QStringLiteral("/GuestPromptedAt"));
}

// Collects the answers of the token service in the order they arrive.
struct TokenAnswers
{
    // Both lists grow by one with each answer, so the same index in each belongs to the same call.
    QStringList tokens;
    QStringList errors;

    // The callback keeps a pointer to this object, which has to stay in place while an answer is
    // due. Assigning {} empties the lists without moving the object.
    LoginManager::TokenCallback callback()
    {
        return [this](const QString &token, const QString &error) {
            tokens.append(token);
            errors.append(error);
        };
    }
};

} // namespace

class LoginManagerTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void signInTakesOnlyTrustedClaims_data();
    void signInTakesOnlyTrustedClaims();
    void signInRefusals_data();
    void signInRefusals();
    void tokenQueueSharesOneRefresh();
    void signOutAnswersWaitingCallbacks();
    void refreshForAReplacedAccountIsDropped();
    void revokedRefreshFallsBackToRestingState_data();
    void revokedRefreshFallsBackToRestingState();
    void guestMode();
    void endpointOverridesNeedTestMode();

private:
    // Made anew for every test and data row, so the token numbering starts again at access-1.
    std::unique_ptr<ProviderStandin> m_standin;
};

void LoginManagerTest::initTestCase()
{
    TestSupport::useTestFolders();
    // Has to be set before the first sign-in stores a refresh token, so that the token lands under
    // the name that cleanup() clears.
    SecureStore::setServiceName(QStringLiteral("QuillhavenTest"));
}

void LoginManagerTest::init()
{
    // In seconds since 1970 this is 1772359200, the number the "expired" row counts back from.
    LibraryClock::setNowUtc(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    m_standin = std::make_unique<ProviderStandin>();
}

void LoginManagerTest::cleanup()
{
    m_standin.reset();
    // Settings and stored secrets outlast the test's LoginManager. Left in place, they could be
    // found by the next one.
    QSettings().remove(AccountGroup);
    SecureStore::removeSecret(QStringLiteral("orvelkit-refresh-token"));
    LibraryClock::reset();
}

// Each row changes the claims of a sign-in that would otherwise succeed, so a refusal can only
// come from the changed claim.
void LoginManagerTest::signInTakesOnlyTrustedClaims_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<QString>("accountId"); // empty: the sign-in is refused
    QTest::addColumn<QString>("displayName");

    const QJsonObject none;
    QTest::addRow("google") << "google" << none << "g-1" << "ada";
    QTest::addRow("named") << "google" << QJsonObject{{"name", "Ada Lovelace"}} << "g-1" << "Ada Lovelace";
    // The claims also carry the subject "m-1"; the account id has to be taken from oid instead.
    QTest::addRow("oid before sub") << "microsoft" << QJsonObject{{"oid", "m-oid"}} << "m-oid" << "ada";
    QTest::addRow("other client") << "google" << QJsonObject{{"aud", "someone-else"}} << "" << "";
    QTest::addRow("other issuer") << "google" << QJsonObject{{"iss", "https://evil.example"}} << "" << "";
    // The host is right and only the tenant differs, so comparing hosts alone would let this
    // issuer through.
    QTest::addRow("other tenant's issuer")
        << "microsoft" << QJsonObject{{"iss", "https://login.microsoftonline.com/other/v2.0"}} << "" << "";
    // One second before the time set in init().
    QTest::addRow("expired") << "google" << QJsonObject{{"exp", 1772359200 - 1}} << "" << "";
    // The null value tells the test to remove the claim. A token without an expiry is refused, not
    // taken as lasting for ever.
    QTest::addRow("no expiry") << "google" << QJsonObject{{"exp", QJsonValue()}} << "" << "";
}

void LoginManagerTest::signInTakesOnlyTrustedClaims()
{
    QFETCH(QString, provider);
    QFETCH(QJsonObject, changes);
    QFETCH(QString, accountId);
    QFETCH(QString, displayName);

    // The subject is built from the provider's first letter, "g-1" or "m-1". The address has
    // capitals, so the checks below show that it is stored in lower case.
    QJsonObject claims = ProviderStandin::claims(provider, provider.left(1) + QStringLiteral("-1"),
                                                 QStringLiteral("Ada@Example.org"));
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().isNull())
            claims.remove(it.key());
        else
            claims.insert(it.key(), it.value());
    }
    m_standin->tokens.setIdTokenClaims(claims);

    LoginManager login;
    ProviderStandin::configure(login);
    QSignalSpy failed(&login, &LoginManager::signInFailed);
    const bool signedIn = m_standin->signIn(login, provider);

    QCOMPARE(signedIn, !accountId.isEmpty());
    // Every refused row ends the same way: one signal, one message that doesn't name the faulty
    // claim, and no account written to the settings.
    if (accountId.isEmpty()) {
        QCOMPARE(failed.count(), 1);
        QCOMPARE(login.lastError(), QStringLiteral("%1 didn't share your account details. Please try again.")
                                        .arg(login.providerFor(provider).label));
        QCOMPARE(login.state(), int(LoginManager::SignedOut));
        QVERIFY(accountValue(QStringLiteral("Subject")).isEmpty());
        return;
    }
    QCOMPARE(login.accountId(), accountId);
    QCOMPARE(login.email(), QStringLiteral("ada@example.org"));
    // Rows without a name of their own expect "ada", the lower-cased part of the address before
    // the @.
    QCOMPARE(login.displayName(), displayName);
    QCOMPARE(login.provider(), provider);
    QVERIFY(login.hasCloudStorage());
    QCOMPARE(accountValue(QStringLiteral("Subject")), accountId);
    QCOMPARE(accountValue(QStringLiteral("SignedInAt")), QStringLiteral("2026-03-01T10:00:00Z"));
    // A public client: the code is proven with the PKCE verifier, never with a secret.
    const QUrlQuery form = m_standin->tokens.lastForm();
    QVERIFY(!form.queryItemValue(QStringLiteral("code_verifier")).isEmpty());
    QVERIFY(!form.hasQueryItem(QStringLiteral("client_secret")));
}

void LoginManagerTest::signInRefusals_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("error");

    QTest::addRow("unknown provider") << "dropbox" << "Signing in with dropbox isn't set up in this version yet.";
    QTest::addRow("apple here") << "apple" << "Sign in with Apple is only available on iPhone and iPad.";
    QTest::addRow("no refresh token")
        << "google" << "Quillhaven needs permission to stay signed in. Please try again and allow it.";
}

void LoginManagerTest::signInRefusals()
{
    QFETCH(QString, provider);
    QFETCH(QString, error);

    m_standin->tokens.setIdTokenClaims(ProviderStandin::claims(provider, "g-1", "ada@example.org"));
    // The claims are good, so the missing refresh token is the only reason for the google row to
    // fail.
    m_standin->tokens.setIssuedRefreshToken(QString());
    LoginManager login;
    ProviderStandin::configure(login);
    // Starting as a guest makes the last checks count: falling back to SignedOut, the state of a
    // new manager, would be noticed.
    login.continueAsGuest();
    QSignalSpy failed(&login, &LoginManager::signInFailed);

    // Only google gets as far as the token service. The other two are refused inside signInWith(),
    // so their signal has been sent by the time it returns.
    if (provider == QLatin1String("google"))
        QVERIFY(!m_standin->signIn(login, provider));
    else
        login.signInWith(provider);

    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), error);
    QCOMPARE(login.lastError(), error);
    // The attempt ends where it started.
    QCOMPARE(login.state(), int(LoginManager::Guest));
    QVERIFY(login.pendingProvider().isEmpty());
}

// Follows one account through three tokens. A token is used until fewer than 60 seconds are left;
// after that, callers queue up behind a single refresh.
void LoginManagerTest::tokenQueueSharesOneRefresh()
{
    m_standin->tokens.setIdTokenClaims(ProviderStandin::claims("google", "g-1", "ada@example.org"));
    m_standin->tokens.setExpiresIn(3600);
    LoginManager login;
    ProviderStandin::configure(login);
    QVERIFY(m_standin->signIn(login, QStringLiteral("google")));

    // Fresh: answered at once from the held token.
    TokenAnswers answers;
    // No event loop runs between this call and the check, so the answer has to come from inside
    // the call.
    login.withAccessToken(answers.callback());
    QCOMPARE(answers.tokens, QStringList{QStringLiteral("access-1")});

    // Within 60 seconds of expiry it counts as expired; both callers share one refresh, in call order.
    LibraryClock::advance(3541 * 1000);
    // Makes the service leave "expires_in" out of the refresh reply, which the second half of the
    // test relies on.
    m_standin->tokens.setExpiresIn(-1);
    answers = {};
    login.withAccessToken(answers.callback());
    login.withAccessToken(answers.callback());
    // 3600 - 3541 leaves 59 seconds, so access-1 is no longer handed out and both callers wait.
    QVERIFY(answers.tokens.isEmpty());
    QTRY_COMPARE(answers.tokens.size(), 2);
    QCOMPARE(m_standin->tokens.refreshCount(), 1);
    QCOMPARE(answers.tokens, QStringList({QStringLiteral("access-2"), QStringLiteral("access-2")}));
    QCOMPARE(answers.errors, QStringList({QString(), QString()}));

    // Without "expires_in" the token lasts an hour; the refresh token was kept, not replaced.
    LibraryClock::advance(3539 * 1000);
    answers = {};
    // 3600 - 3539 leaves 61 seconds, just enough to answer from the held token.
    login.withAccessToken(answers.callback());
    QCOMPARE(answers.tokens, QStringList{QStringLiteral("access-2")});
    LibraryClock::advance(2 * 1000);
    // Two seconds later 59 are left and a refresh is due. The answers weren't emptied in between,
    // so the new one is the second in the list.
    login.withAccessToken(answers.callback());
    QTRY_COMPARE(answers.tokens.size(), 2);
    QCOMPARE(answers.tokens.at(1), QStringLiteral("access-3"));
    // The first refresh must not have cost the account its refresh token: the second one still
    // sends the token from the sign-in.
    QCOMPARE(m_standin->tokens.lastForm().queryItemValue(QStringLiteral("refresh_token")), QStringLiteral("refresh-1"));
    QCOMPARE(m_standin->tokens.refreshCount(), 2);
}

void LoginManagerTest::signOutAnswersWaitingCallbacks()
{
    m_standin->tokens.setIdTokenClaims(ProviderStandin::claims("google", "g-1", "ada@example.org"));
    // Thirty seconds is below the 60-second margin, so the token counts as expired from the start
    // and the first caller has to wait for a refresh.
    m_standin->tokens.setExpiresIn(30);
    LoginManager login;
    ProviderStandin::configure(login);
    QVERIFY(m_standin->signIn(login, QStringLiteral("google")));
    QSignalSpy signedOut(&login, &LoginManager::signedOut);

    TokenAnswers answers;
    login.withAccessToken(answers.callback());
    // The waiting caller is answered within signOut() itself; nobody is left hanging on a reply
    // that no longer matters.
    login.signOut();
    QCOMPARE(answers.errors, QStringList{QStringLiteral("You're signed out.")});
    QCOMPARE(signedOut.count(), 1);

    // The late refresh reply changes nothing.
    QTRY_COMPARE(m_standin->tokens.refreshCount(), 1);
    // Gives events that are still queued a turn, so that a late reply has its chance to show up in
    // the checks below.
    QTest::qWait(0);
    QCOMPARE(login.state(), int(LoginManager::SignedOut));
    // Still one answer: a callback is called once, by the sign-out or by the reply, but not by
    // both.
    QCOMPARE(answers.tokens.size(), 1);
    login.withAccessToken(answers.callback());
    // A call made after the sign-out gets another text than one that was waiting during it.
    QCOMPARE(answers.errors.last(), QStringLiteral("Log in to use cloud features."));
    QVERIFY(accountValue(QStringLiteral("Subject")).isEmpty());
}

void LoginManagerTest::refreshForAReplacedAccountIsDropped()
{
    m_standin->tokens.setIdTokenClaims(ProviderStandin::claims("google", "g-1", "ada@example.org"));
    // Below the 60-second margin, so the call further down starts a refresh at once.
    m_standin->tokens.setExpiresIn(30);
    LoginManager login;
    ProviderStandin::configure(login);
    QVERIFY(m_standin->signIn(login, QStringLiteral("google")));

    TokenAnswers answers;
    m_standin->tokens.setHoldRefreshes(true);
    login.withAccessToken(answers.callback());
    // Waits until the refresh has reached the service. Otherwise the second sign-in could overtake
    // it and the case wouldn't arise.
    QTRY_COMPARE(m_standin->tokens.refreshCount(), 1);

    // Another account signs in while the old one's refresh is under way.
    m_standin->tokens.setExpiresIn(3600);
    m_standin->tokens.setIdTokenClaims(ProviderStandin::claims("microsoft", "m-1", "bob@example.org"));
    QVERIFY(m_standin->signIn(login, QStringLiteral("microsoft")));
    // Signing in again doesn't answer the waiting caller; it stays queued until the old refresh
    // has come back.
    QVERIFY(answers.tokens.isEmpty());
    m_standin->tokens.releaseRefreshes();

    // The old account's token is never handed out; the waiting caller gets the new account's.
    QTRY_COMPARE(answers.tokens.size(), 1);
    // access-1 went to the google sign-in, and access-2 is the token of the microsoft one.
    QCOMPARE(answers.tokens, QStringList{QStringLiteral("access-2")});
    login.withAccessToken(answers.callback());
    QCOMPARE(answers.tokens.last(), QStringLiteral("access-2"));
    QCOMPARE(login.email(), QStringLiteral("bob@example.org"));
}

// When the provider withdraws the grant, the account is dropped. What remains is guest use if it
// was chosen recently, and otherwise SignedOut.
void LoginManagerTest::revokedRefreshFallsBackToRestingState_data()
{
    QTest::addColumn<bool>("guestChosen");
    QTest::addColumn<int>("hoursSinceGuestChoice");
    QTest::addColumn<int>("restingState");

    QTest::addRow("never a guest") << false << 0 << int(LoginManager::SignedOut);
    // The test adds one hour to each figure, so a guest choice still holds after 49 hours and no
    // longer holds after 97.
    QTest::addRow("guest two days ago") << true << 48 << int(LoginManager::Guest);
    QTest::addRow("guest four days ago") << true << 96 << int(LoginManager::SignedOut);
}

void LoginManagerTest::revokedRefreshFallsBackToRestingState()
{
    QFETCH(bool, guestChosen);
    QFETCH(int, hoursSinceGuestChoice);
    QFETCH(int, restingState);

    m_standin->tokens.setIdTokenClaims(ProviderStandin::claims("microsoft", "m-1", "ada@example.org"));
    LoginManager login;
    ProviderStandin::configure(login);
    QVERIFY(m_standin->signIn(login, QStringLiteral("microsoft")));
    // A guest choice made while signed in keeps the account.
    if (guestChosen)
        login.continueAsGuest();
    QCOMPARE(login.state(), int(LoginManager::SignedIn));

    // The extra hour makes the access token stale even in the row with 0 hours, so the call below
    // has to refresh and meets the refusal.
    LibraryClock::advance(qint64(hoursSinceGuestChoice) * 3600 * 1000 + 3600 * 1000);
    m_standin->tokens.setRevoked(true);
    QSignalSpy expired(&login, &LoginManager::sessionExpired);
    TokenAnswers answers;
    login.withAccessToken(answers.callback());
    QTRY_COMPARE(expired.count(), 1);

    const QString text = QStringLiteral("Your sign-in has expired. Please sign in again.");
    // The waiting caller gets the same text that the page can show from lastError().
    QCOMPARE(answers.errors, QStringList{text});
    QCOMPARE(login.lastError(), text);
    QCOMPARE(login.state(), restingState);
    QVERIFY(login.accountId().isEmpty());
    QVERIFY(accountValue(QStringLiteral("Subject")).isEmpty());
}

// Guest use counts as logged in but brings no cloud storage. Its keys are stored beside the
// account's and have to go on a sign-in and on a sign-out.
void LoginManagerTest::guestMode()
{
    LoginManager login;
    ProviderStandin::configure(login);
    QSignalSpy stateChanged(&login, &LoginManager::stateChanged);
    QSignalSpy signedOut(&login, &LoginManager::signedOut);

    login.continueAsGuest();
    QCOMPARE(login.state(), int(LoginManager::Guest));
    QVERIFY(login.isGuest());
    QVERIFY(login.isLoggedIn());
    QVERIFY(!login.hasCloudStorage());
    QCOMPARE(accountValue(QStringLiteral("GuestPromptedAt")), QStringLiteral("2026-03-01T10:00:00Z"));
    QCOMPARE(stateChanged.count(), 1);

    TokenAnswers answers;
    // Without an account there is nothing to refresh, so the error comes back within the call.
    login.withAccessToken(answers.callback());
    QCOMPARE(answers.errors, QStringList{QStringLiteral("Log in to use cloud features.")});

    // An attempt started as a guest still counts as logged in; a sign-in removes the guest keys.
    m_standin->tokens.setIdTokenClaims(ProviderStandin::claims("google", "g-1", "ada@example.org"));
    // Starts an attempt and leaves it open. Until it succeeds, the manager goes on reporting the
    // state it started from.
    login.signInWith(QStringLiteral("google"));
    QVERIFY(login.busy());
    QVERIFY(login.isLoggedIn());
    QVERIFY(login.isGuest());
    login.cancelSignIn();
    QCOMPARE(login.state(), int(LoginManager::Guest));
    QVERIFY(m_standin->signIn(login, QStringLiteral("google")));
    QVERIFY(!hasGuestKeys());

    // Signing out of the account forgets it and the guest choice alike.
    login.continueAsGuest();
    // The choice is stored but doesn't replace the signed-in account. It matters only once that
    // account is gone.
    QCOMPARE(login.state(), int(LoginManager::SignedIn));
    QVERIFY(hasGuestKeys());
    login.signOut();
    QCOMPARE(login.state(), int(LoginManager::SignedOut));
    QCOMPARE(signedOut.count(), 1);
    QVERIFY(!hasGuestKeys());
    QVERIFY(login.email().isEmpty());

    // Leaving guest use is no sign-out of an account.
    login.continueAsGuest();
    login.signOut();
    // The count stays at 1 from the account's sign-out above.
    QCOMPARE(signedOut.count(), 1);
}

// Provider addresses can be redirected in test mode only. The first half shows the redirect
// working, the second that it has no effect once test mode is off.
void LoginManagerTest::endpointOverridesNeedTestMode()
{
    using ProviderEndpoints::Host;
    const QUrl standinTokens = LoginManager::googleProvider(ProviderStandin::ClientId).tokenUrl;
    QCOMPARE(standinTokens.host(), QStringLiteral("127.0.0.1"));
    // Only the path is compared, as the host is replaced during tests.
    QCOMPARE(CloudDrive::googleDriveFilesUrl().path(), QStringLiteral("/drive/v3/files"));
    QCOMPARE(CloudDrive::oneDriveAppFolderUrl().path(), QStringLiteral("/v1.0/me/drive/special/approot:/"));

    // Outside test mode the public hosts hold, whatever was asked for.
    QStandardPaths::setTestModeEnabled(false);
    ProviderEndpoints::setTestOrigin(Host::MicrosoftGraph, QUrl(QStringLiteral("http://127.0.0.1:9")));
    // The addresses are read into locals here and compared further down, after test mode is back
    // on.
    const QUrl tokenUrl = LoginManager::microsoftProvider(ProviderStandin::ClientId).tokenUrl;
    const QUrl items = CloudDrive::oneDriveItemsUrl();
    // Must come before the checks: a failing QCOMPARE returns at once and would leave the rest of
    // the run outside test mode.
    QStandardPaths::setTestModeEnabled(true);
    QCOMPARE(tokenUrl, QUrl(QStringLiteral("https://login.microsoftonline.com/common/oauth2/v2.0/token")));
    QCOMPARE(items, QUrl(QStringLiteral("https://graph.microsoft.com/v1.0/me/drive/items/")));
    QVERIFY(LoginManager::microsoftProvider(ProviderStandin::ClientId).clientSecret.isEmpty());
}

QUILLHAVEN_TEST_MAIN(LoginManagerTest)
#include "tst_loginmanager.moc"
