#include "AccountRoutes.h"
#include "GroupCrypto.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "SyncDevice.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "account/ProfileManager.h"
#include "account/SettingsManager.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "sync/SyncManager.h"
#include "sync/SyncStore.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>
#include <QRegularExpression>

#include <functional>
#include <memory>

// Qt Test runs the private slots in declaration order on one instance of this class, with init()
// and cleanup() around each test function and each of its data rows. State that must not leak
// between tests therefore has to be rebuilt in init(); m_devices is deliberately left out of that.
class SyncManagerTest final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void errorTexts_data();
    void errorTexts();
    void statusText_data();
    void statusText();
    void firstRunMakesTheKeyAndTheSecondDeviceReceivesIt();
    void pushGoesOutInBatchesOfFifty();
    void pagingFollowsMoreAndStopsOnAStuckCursor();
    void corruptedPayloadHoldsTheCursor();
    void serverDownIsOffline();
    void forgedKeyBoxIsRefused();
    void everyBoxForThisDeviceIsTried();
    void groupWithAnUnfitIdIsRefused();
    void groupMadeHereGetsItsFirstKeyLate();
    void signOutMidRunLeavesNothingBehind();
    void endedSessionKeepsTheBookkeepingAndSaysWhy();
    void sharingASpaceMovesItsLinkedItems();
    void inviteTextsAndAutoAcceptOnce();
    void refusedIdIsReported_data();
    void refusedIdIsReported();
    void unfitInviteIsReportedAtEveryStatus();
    void recentJoins_data();
    void recentJoins();
    void lookupAccountNormalises();
    void sameRowChangedOnBothDevicesKeepsTheNewer();

private:
    std::unique_ptr<SyncDevice> device(const QString &name, const QString &email);
    QString addAccount(const QString &email);

    // Owned per test: made in init(), destroyed in cleanup(). Some tests reset it early to play a
    // server that has gone away, so m_server must not be used after that point in the same test.
    std::unique_ptr<StandinServer> m_server;
    // Number of the device made last. It grows across all tests and is not reset by init(), so a
    // name such as "a" becomes "a1" in one test and "a7" in another. Tests rebuild the credential
    // prefix from it, which works only until the next device() call raises it.
    int m_devices = 0;
};

void SyncManagerTest::init()
{
    // Every test starts at the same instant, so ages and "newer" comparisons come only from the
    // steps a test takes with Clock::advance() or Clock::setNow().
    Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC));
    m_server = std::make_unique<StandinServer>();
    // Port 0 lets the system pick a free port; devices learn the address from baseUrl(), so
    // nothing here depends on a fixed port number.
    QVERIFY(m_server->listen(0));
}

void SyncManagerTest::cleanup()
{
    // Runs after a failed test too, and after tests that already dropped the server; resetting an
    // empty unique_ptr does nothing.
    m_server.reset();
    Clock::reset();
}

QString SyncManagerTest::addAccount(const QString &email)
{
    return m_server->accounts().addUser(email, SyncTestPassword, email.section(QLatin1Char('@'), 0, 0));
}

// Adds the counter to the name, signs in to the running server and hands ownership to the caller.
// It yields null when the sign-in fails, because QVERIFY returns without a value and cannot be
// used in a function that returns one. Each caller must check the pointer before using it. The
// account has to exist already, so addAccount() comes first.
std::unique_ptr<SyncDevice> SyncManagerTest::device(const QString &name, const QString &email)
{
    // Every device of every test gets fresh credentials and a fresh database.
    auto made = std::make_unique<SyncDevice>(name + QString::number(++m_devices));
    if (!made->signIn(m_server->baseUrl(), email))
        return nullptr;
    return made;
}

// Each row is an HTTP status, the server's own text and the offline flag. The server's text gets
// through only for the 404 that carries one; the rows for 401, 403, 429 and 503 expect fixed
// wording instead. Status 0 stands for no HTTP answer at all, and only there does a row set the
// offline flag, which picks between the two connection texts.
void SyncManagerTest::errorTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("serverText");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QString>("expected");
    QTest::addRow("401") << 401 << "Token expired" << false << "Your session has expired. Sign in again.";
    QTest::addRow("403") << 403 << "No" << false << "Not allowed (forbidden). You may no longer have access to this item.";
    QTest::addRow("404 with message") << 404 << "The group doesn't exist." << false << "The group doesn't exist.";
    QTest::addRow("404 without") << 404 << "" << false << "The request failed (error 404).";
    QTest::addRow("429") << 429 << "slow down" << false << "Too many requests. Try again in a moment.";
    QTest::addRow("503") << 503 << "down" << false << "The server had a problem (error 503). Try again later.";
    QTest::addRow("no server") << 0 << "Connection refused" << false
                               << "Can't reach the Quillhaven server. Check your connection and try again.";
    QTest::addRow("no network") << 0 << "Connection refused" << true
                                << "You're offline. Changes will sync when you're back online.";
}

// errorText() is called without a SyncManager object, so this checks the mapping alone, with no
// run and no device involved.
void SyncManagerTest::errorTexts()
{
    QFETCH(int, status);
    QFETCH(QString, serverText);
    QFETCH(bool, offline);
    QFETCH(QString, expected);
    QCOMPARE(SyncManager::errorText(status, serverText, offline), expected);
}

// The rows sit on the edges of the wording: 59 s is still "just now", 60 s is the first full
// minute, and 3599 s gives 59 because the minutes are cut off, not rounded (3599 / 60 is 59.98).
void SyncManagerTest::statusText_data()
{
    QTest::addColumn<int>("secondsAgo");
    QTest::addColumn<QString>("expected");
    QTest::addRow("59 s") << 59 << "Synced just now";
    QTest::addRow("60 s") << 60 << "Synced 1 min ago";
    QTest::addRow("3599 s") << 3599 << "Synced 59 min ago";
}

void SyncManagerTest::statusText()
{
    QFETCH(int, secondsAgo);
    QFETCH(QString, expected);
    addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a);
    QVERIFY(a->runOnce());
    QCOMPARE(a->sync->stateName(), QStringLiteral("idle"));
    // The clock moves in milliseconds, so the 59 s row advances it by 59000. The run ended before
    // this step, which makes the advance the whole age of the last sync.
    Clock::advance(qint64(secondsAgo) * 1000);
    QCOMPARE(a->sync->statusText(), expected);

    // An error with changes waiting reads as offline with the count; signed out reads so whatever the state.
    for (int id = 1; id <= 3; ++id)
        QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (%1, 'n', %1)").arg(id)));
    // The three notes were written after the successful run and the server is gone before the next
    // one, so that run can send nothing and all three stay pending.
    m_server.reset();
    QVERIFY(a->runOnce());
    QCOMPARE(a->sync->pendingChanges(), 3);
    QCOMPARE(a->sync->statusText(), QStringLiteral("Offline · 3 changes pending"));
    // Signing out has to win over the offline state and the three waiting changes that the run
    // before left behind.
    a->profile->signOut();
    QCOMPARE(a->sync->statusText(), QStringLiteral("Not signed in"));
    QCOMPARE(a->sync->stateName(), QStringLiteral("signedOut"));
}

// Follows the key exchange between two devices of one account through four runs: A creates the
// group and its key and pushes, B registers, A seals the key for B, B opens it and pulls. Each run
// depends on the one before it.
void SyncManagerTest::firstRunMakesTheKeyAndTheSecondDeviceReceivesIt()
{
    addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a);
    QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (1, 'Packing list', 1)")));
    QVERIFY(a->runOnce());
    QCOMPARE(a->sync->lastError(), QString());
    QVERIFY(!a->sync->personalGroupId().isEmpty());
    QCOMPARE(a->sync->pendingChanges(), 0);

    auto b = device(QStringLiteral("b"), QStringLiteral("a@example.com"));
    QVERIFY(b);
    QVERIFY(b->runOnce()); // registers; no box for this device yet
    QCOMPARE(b->count(QStringLiteral("SELECT COUNT(*) FROM notes")), 0);
    QVERIFY(a->runOnce()); // seals the key for the new device
    QVERIFY(b->runOnce()); // opens it and pulls in the same run
    QCOMPARE(b->sync->lastError(), QString());
    QCOMPARE(b->count(QStringLiteral("SELECT COUNT(*) FROM notes WHERE title = 'Packing list'")), 1);
    // B has run twice by now, yet only one reload is recorded: the run that found no key changed
    // no rows and asked for none.
    QCOMPARE(b->reloads.size(), 1);
    QVERIFY(b->reloads.constFirst().contains(QStringLiteral("notes")));
    // The remote flag has to be up while the reload is handled and down again once the run is
    // over; a flag left set would make later local edits look like changes from the server.
    QVERIFY(b->remoteDuringReload);
    QVERIFY(!b->sync->applyingRemote());
}

void SyncManagerTest::pushGoesOutInBatchesOfFifty()
{
    addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a);
    // This run with an empty database creates the personal group, so its id is known before the
    // notes exist and the pushes counted below belong to the second run.
    QVERIFY(a->runOnce());
    const QString group = a->sync->personalGroupId();
    for (int id = 1; id <= 120; ++id)
        QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (%1, 'n%1', %1)").arg(id)));
    const QString route = QStringLiteral("POST /api/quillhaven/v1/groups/%1/changes").arg(group);
    QVERIFY(a->runOnce());
    // 120 notes make batches of 50, 50 and 20. The count covers the whole test, so it also shows
    // that the first run posted no changes.
    QCOMPARE(m_server->program().count(route), 3);
    const ProgramStore::Group *stored = m_server->program().group(group);
    QVERIFY(stored);
    bool more = false;
    // The limit of 500 lies above the 120 stored changes, so one call returns them all and the
    // test need not follow pages.
    const QList<ProgramStore::Change> changes = ProgramStore::changesAfter(*stored, 0, 500, &more);
    QCOMPARE(changes.size(), 120);
    // Each entry opens with the group key and "<group>/<uid>", and with nothing else.
    const QByteArray key = GroupCrypto::decodeKey(
        SecureStore::readSecret(QStringLiteral("a%1/quillhaven/group-key/%2").arg(m_devices).arg(group)));
    // A missing secret would not decode to 32 bytes, so this also proves that the name built from
    // m_devices matched the device's stored key.
    QCOMPARE(key.size(), 32);
    // Both checks use the same key and payload and differ only in the context string. The second
    // one must fail: a payload is bound to its record, and one moved under another uid of the
    // group would not open.
    for (const ProgramStore::Change &change : changes) {
        QByteArray plain;
        QVERIFY(GroupCrypto::openBox(key, change.payload, (group + QLatin1Char('/') + change.record).toUtf8(), &plain));
        QVERIFY(!GroupCrypto::openBox(key, change.payload, (group + QStringLiteral("/other")).toUtf8(), &plain));
    }
    QCOMPARE(a->sync->pendingChanges(), 0);
}

// Checks two rules of the pull loop: it asks again while the server reports more, and it stops
// when a page does not advance the cursor, even if more is still announced.
void SyncManagerTest::pagingFollowsMoreAndStopsOnAStuckCursor()
{
    addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a);
    for (int id = 1; id <= 250; ++id)
        QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (%1, 'n%1', %1)").arg(id)));
    QVERIFY(a->runOnce());
    auto b = device(QStringLiteral("b"), QStringLiteral("a@example.com"));
    // The order in this chain is needed: B registers, then A seals the key for it. B has no notes
    // yet, so its next run has all 250 changes to fetch.
    QVERIFY(b && b->runOnce() && a->runOnce());
    const QString group = a->sync->personalGroupId();
    const QString pulls = QStringLiteral("GET /api/quillhaven/v1/groups/%1/changes").arg(group);
    // Devices pull from the same route, so the earlier requests are taken off to leave only those
    // of B's next run.
    const int pullsBefore = m_server->program().count(pulls);
    QVERIFY(b->runOnce());
    QCOMPARE(b->count(QStringLiteral("SELECT COUNT(*) FROM notes")), 250);
    // 250 changes arrive as pages of 200 and 50.
    QCOMPARE(b->sync->store()->cursor(group), 250);
    QCOMPARE(m_server->program().count(pulls) - pullsBefore, 2);

    // A server that answers every page from the start again, "more" set: a page that moves nothing ends the run.
    m_server->program().setPagesRestart(true);
    const int stuckBefore = m_server->program().count(pulls);
    QVERIFY(b->runOnce());
    QCOMPARE(m_server->program().count(pulls) - stuckBefore, 1);
    QCOMPARE(b->sync->store()->cursor(group), 250);
    QCOMPARE(b->sync->stateName(), QStringLiteral("idle"));
}

// A change that cannot be decrypted must not be skipped silently. The cursor stays in front of it,
// so a later run asks for it again, and the user sees an error.
void SyncManagerTest::corruptedPayloadHoldsTheCursor()
{
    addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a && a->runOnce());
    const QString group = a->sync->personalGroupId();
    ProgramStore::Group *stored = m_server->program().group(group);
    QVERIFY(stored);
    // Another device of the account sent a change that does not open.
    m_server->program().registerDevice(stored->members.constFirst().userId, QStringLiteral("other"), QStringLiteral("x"),
                                       GroupCrypto::encodeKey(GroupCrypto::generateKeyPair().publicKey));
    m_server->program().appendChanges(*stored, QStringLiteral("other"),
                                      {{QStringLiteral("uid-1"), QStringLiteral("e1.AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")}});
    QVERIFY(a->runOnce());
    QCOMPARE(a->sync->stateName(), QStringLiteral("error"));
    QCOMPARE(a->sync->lastError(), QStringLiteral("Some shared changes couldn't be decrypted."));
    // The planted change is the first in the group, as A had nothing to push. Holding the cursor
    // therefore means it is still at 0.
    QCOMPARE(a->sync->store()->cursor(group), 0);
}

// A server that cannot be reached leads to the offline state, not to error. The two runs differ
// only in the device's offline flag, which changes the text from an unreachable server to a
// missing network.
void SyncManagerTest::serverDownIsOffline()
{
    addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a);
    // The device signed in while the server was up, so the run fails at its requests and not for
    // want of a session.
    m_server.reset();
    QVERIFY(a->runOnce());
    QCOMPARE(a->sync->stateName(), QStringLiteral("offline"));
    QCOMPARE(a->sync->lastError(), QStringLiteral("Can't reach the Quillhaven server. Check your connection and try again."));
    a->offline = true;
    QVERIFY(a->runOnce());
    QCOMPARE(a->sync->lastError(), QStringLiteral("You're offline. Changes will sync when you're back online."));
}

// A key box counts only if its sender key belongs to a device listed in the group. B must refuse a
// box sealed by an unknown key pair, say that it is still waiting, and recover once A seals the
// real key.
void SyncManagerTest::forgedKeyBoxIsRefused()
{
    const QString account = addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a);
    // Taken before B is made, because device() raises m_devices and the same expression would then
    // name a credential that A never wrote.
    const QString aName = QStringLiteral("a%1").arg(m_devices);
    QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (1, 'From A', 1)")));
    QVERIFY(a->runOnce());
    const QString group = a->sync->personalGroupId();
    const QString keyName = QStringLiteral("/quillhaven/group-key/") + group;
    // Read while A's application name still names the credentials.
    const QString aKey = SecureStore::readSecret(aName + keyName);
    QVERIFY(!aKey.isEmpty());
    auto b = device(QStringLiteral("b"), QStringLiteral("a@example.com"));
    QVERIFY(b && b->runOnce());
    // A box for device B sealed by a key the group does not list: the server alone could have made it.
    const GroupCrypto::KeyPair forger = GroupCrypto::generateKeyPair();
    const QString bName = QStringLiteral("b%1").arg(m_devices);
    const QByteArray forgedKey = GroupCrypto::randomKey();
    ProgramStore::Group *stored = m_server->program().group(group);
    // The box is well formed: it is addressed to B's device id, sealed to B's public key and
    // carries the forger's matching public key, so B could open it. Only the check of the sender
    // can reject it.
    m_server->program().storeKeyBoxes(
        *stored, {{account, b->sync->deviceId(), GroupCrypto::encodeKey(forger.publicKey),
                   GroupCrypto::sealGroupKey(forgedKey, forger, b->publicKey(bName), group)}});
    // The planted box serves nobody: the server still lists B as waiting for its key.
    QVERIFY(m_server->program().missingKeys(*stored).contains(b->sync->deviceId()));
    QVERIFY(b->runOnce());
    QCOMPARE(SecureStore::readSecret(bName + keyName), QString());
    // After one run of A and two of B there is a single pull in total. A device without the
    // group's key does not ask for the group's changes.
    QCOMPARE(m_server->program().count(QStringLiteral("GET /api/quillhaven/v1/groups/%1/changes").arg(group)), 1);
    // A device that syncs none of a group says so instead of reading as idle.
    const QString waiting = QStringLiteral("This device is still waiting for a key from another device.");
    QCOMPARE(b->sync->stateName(), QStringLiteral("error"));
    QCOMPARE(b->sync->lastError(), waiting);
    QCOMPARE(b->sync->statusText(), waiting);

    // A seals the real key for B at its next run, and B opens it at its own.
    QVERIFY(a->runOnce() && b->runOnce());
    QCOMPARE(b->sync->stateName(), QStringLiteral("idle"));
    QCOMPARE(b->sync->lastError(), QString());
    // Equal to the secret A stored at the start, so B ended up with the group's real key and not
    // with forgedKey.
    QCOMPARE(SecureStore::readSecret(bName + keyName), aKey);
    QCOMPARE(b->count(QStringLiteral("SELECT COUNT(*) FROM notes WHERE title = 'From A'")), 1);
}

// One box that fails to open must not end the search. B has to go on to the next box addressed to
// it, or a single bad entry could lock it out of the group for good.
void SyncManagerTest::everyBoxForThisDeviceIsTried()
{
    const QString account = addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a);
    // Read while A's application name still names the credentials.
    const QByteArray aKey = a->publicKey(QStringLiteral("a%1").arg(m_devices));
    QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (1, 'From A', 1)")));
    QVERIFY(a->runOnce());
    auto b = device(QStringLiteral("b"), QStringLiteral("a@example.com"));
    // A's second run stores the good box for B here, before the bad one is put in front of it; B
    // has not yet opened any box.
    QVERIFY(b && b->runOnce() && a->runOnce());
    const QString bName = QStringLiteral("b%1").arg(m_devices);
    // Ahead of A's good box for B lies one in A's name that does not open.
    const QString group = a->sync->personalGroupId();
    ProgramStore::Group *stored = m_server->program().group(group);
    QVERIFY(stored);
    // The box names A's public key as its sender but is sealed with a fresh key pair. It therefore
    // passes the check that the sender is listed and fails only at opening, a different path from
    // the one in forgedKeyBoxIsRefused().
    stored->keyBoxes.prepend({account, b->sync->deviceId(), GroupCrypto::encodeKey(aKey),
                              GroupCrypto::sealGroupKey(GroupCrypto::randomKey(), GroupCrypto::generateKeyPair(),
                                                        b->publicKey(bName), group)});
    QVERIFY(b->runOnce());
    QCOMPARE(b->sync->lastError(), QString());
    QCOMPARE(b->count(QStringLiteral("SELECT COUNT(*) FROM notes WHERE title = 'From A'")), 1);
}

// Group ids become part of request paths and credential names. An id holding "/../" has to be
// dropped before either use, while the device's other groups go on syncing.
void SyncManagerTest::groupWithAnUnfitIdIsRefused()
{
    const QString account = addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a && a->runOnce());
    const QString aName = QStringLiteral("a%1").arg(m_devices);
    // The server lists a group under an id that would leave its path segment, with a box this device can open.
    const QString unfit = QStringLiteral("x/../y");
    ProgramStore::Group &stored = m_server->program().createGroup(account, QStringLiteral("note"));
    stored.id = unfit;
    // A's own key pair is rebuilt from its stored secret so that the box comes from a listed
    // device and opens for A. That leaves the id as the only ground for refusing the group.
    const GroupCrypto::KeyPair mine{
        GroupCrypto::decodeKey(SecureStore::readSecret(aName + QStringLiteral("/quillhaven/device-secret"))),
        a->publicKey(aName)};
    stored.keyBoxes.append({account, a->sync->deviceId(), GroupCrypto::encodeKey(mine.publicKey),
                            GroupCrypto::sealGroupKey(GroupCrypto::randomKey(), mine, mine.publicKey, unfit)});
    // Must be set before the run that logs it. Qt Test fails the test when an expected message
    // does not appear, so this line also checks that the refusal is logged.
    QTest::ignoreMessage(QtWarningMsg, "SyncManager: refused the group x/../y whose id is unfit for a request path");
    QVERIFY(a->runOnce());
    // Refusing one group is not an error of the run: the personal group synced as usual.
    QCOMPARE(a->sync->stateName(), QStringLiteral("idle"));
    QCOMPARE(SecureStore::readSecret(aName + QStringLiteral("/quillhaven/group-key/") + unfit), QString());
}

// If the group exists but no key for it was ever saved anywhere, the device of its creator must
// make a first key in a later run. Otherwise the group would wait forever for a key that no device
// has.
void SyncManagerTest::groupMadeHereGetsItsFirstKeyLate()
{
    addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a && a->runOnce());
    const QString aName = QStringLiteral("a%1").arg(m_devices);
    const QString group = a->sync->personalGroupId();
    const QString keyName = aName + QStringLiteral("/quillhaven/group-key/") + group;
    // The group's first key reached neither the server nor the credential store; the program starts again.
    ProgramStore::Group *stored = m_server->program().group(group);
    QVERIFY(stored);
    stored->keyBoxes.clear();
    SecureStore::removeSecret(keyName);
    // The first device has to be gone before another takes its name. The second is built directly,
    // not through device(), which would add a new number and so lose the credentials stored under
    // aName.
    a.reset();
    SyncDevice again(aName);
    QVERIFY(again.signIn(m_server->baseUrl(), QStringLiteral("a@example.com")));
    QVERIFY(again.runOnce());
    QCOMPARE(again.sync->stateName(), QStringLiteral("idle"));
    QCOMPARE(GroupCrypto::decodeKey(SecureStore::readSecret(keyName)).size(), 32);
    // The new key was also sealed and uploaded: the box list emptied above holds exactly one box
    // again.
    QCOMPARE(stored->keyBoxes.size(), 1);
}

// An answer that arrives after sign-out must be dropped: it may neither write rows nor set a
// cursor for the account that has just left.
void SyncManagerTest::signOutMidRunLeavesNothingBehind()
{
    addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a);
    QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (1, 'From A', 1)")));
    QVERIFY(a->runOnce());
    auto b = device(QStringLiteral("b"), QStringLiteral("a@example.com"));
    QVERIFY(b && b->runOnce() && a->runOnce());
    const QString group = a->sync->personalGroupId();
    // B signs out while its pull request is on its way.
    const QString pull = QStringLiteral("GET /api/quillhaven/v1/groups/%1/changes").arg(group);
    const int pullsBefore = m_server->program().count(pull);
    // syncNow() only starts the run, unlike runOnce(), which would wait for its end. The wait
    // below keeps the event loop turning until the server has counted the pull, so the sign-out
    // falls between request and answer.
    b->sync->syncNow();
    QVERIFY(QTest::qWaitFor([&] { return m_server->program().count(pull) > pullsBefore; }, 5000));
    b->profile->signOut();
    // Gives the late answer time to arrive and be handled; checking at once would pass even if it
    // were still going to be applied.
    QTest::qWait(200);
    QCOMPARE(b->sync->stateName(), QStringLiteral("signedOut"));
    QCOMPARE(b->count(QStringLiteral("SELECT COUNT(*) FROM notes")), 0);
    QCOMPARE(b->count(QStringLiteral("SELECT COUNT(*) FROM sync_cursors")), 0);
}

// A session that expires signs the user out but, unlike a new account, keeps the sync records and
// cursors. These let the next sign-in continue where the last run stopped instead of sending or
// fetching everything again.
void SyncManagerTest::endedSessionKeepsTheBookkeepingAndSaysWhy()
{
    addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a);
    QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (1, 'Kept', 1)")));
    QVERIFY(a->runOnce());
    const QString group = a->sync->personalGroupId();
    QVERIFY(a->count(QStringLiteral("SELECT seq FROM sync_cursors")) > 0);

    m_server->accounts().expireSessions();
    // Made after the session has ended on the server but before the device knows it, so this
    // change has to outlive the forced sign-out.
    QVERIFY(a->exec(QStringLiteral("UPDATE notes SET title = 'Changed meanwhile'")));
    QVERIFY(a->runOnce());
    QVERIFY(!a->profile->signedIn());
    QCOMPARE(a->sync->stateName(), QStringLiteral("signedOut"));
    QCOMPARE(a->sync->lastError(), QStringLiteral("Your session has expired. Sign in again."));
    QCOMPARE(a->count(QStringLiteral("SELECT COUNT(*) FROM sync_records")), 1);
    QVERIFY(a->count(QStringLiteral("SELECT seq FROM sync_cursors")) > 0);

    // Signing in again sends only the change made meanwhile, into the same group, and pulls nothing twice.
    const QString push = QStringLiteral("POST /api/quillhaven/v1/groups/%1/changes").arg(group);
    const int pushes = m_server->program().count(push);
    QVERIFY(a->signIn(m_server->baseUrl(), QStringLiteral("a@example.com")));
    // Signing in starts a sync without a runOnce() here. Right after the sign-in the state may not
    // be Syncing yet, so the wait also asks for an empty pending list, which cannot be reached
    // before the change has gone out.
    QVERIFY(QTest::qWaitFor([&] { return a->sync->state() != SyncManager::Syncing && a->sync->pendingChanges() == 0; },
                            10000));
    QCOMPARE(a->sync->lastError(), QString());
    QCOMPARE(m_server->program().count(push), pushes + 1);
    // One entry from the first insert and one from the update: the note kept its group, and its
    // first version was not sent again.
    QCOMPARE(m_server->program().group(group)->changes.size(), 2);
    QCOMPARE(a->count(QStringLiteral("SELECT COUNT(*) FROM notes")), 1);
}

void SyncManagerTest::sharingASpaceMovesItsLinkedItems()
{
    addAccount(QStringLiteral("a@example.com"));
    addAccount(QStringLiteral("b@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a && a->runOnce());
    QVERIFY(a->exec(QStringLiteral("INSERT INTO trips (id, title, position) VALUES (4, 'Lisbon', 1)")));
    QVERIFY(a->exec(QStringLiteral("INSERT INTO todo_lists (id, title, position) VALUES (5, 'Pack', 1)")));
    QVERIFY(a->exec(QStringLiteral("INSERT INTO budget_lists (id, title, position) VALUES (6, 'Costs', 1)")));
    QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (7, 'Ideas', 1)")));
    QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (8, 'Not linked', 2)")));
    QVERIFY(a->exec(QStringLiteral(
        "INSERT INTO spaces (id, name, position, blocks) VALUES (3, 'Holiday', 1, '[{\"id\":1,\"type\":\"trip\",\"title\":\"\",\"content\":\"4\"},"
        "{\"id\":2,\"type\":\"todo\",\"title\":\"\",\"content\":\"todo:5\"},{\"id\":3,\"type\":\"budget\",\"title\":\"\",\"content\":\"budget:6\"},"
        "{\"id\":4,\"type\":\"note\",\"title\":\"\",\"content\":\"note:7\"}]')")));
    // The rows are synced into the personal group first, so the share has to move them and does
    // not just place new rows.
    QVERIFY(a->runOnce());

    QSignalSpy finished(a->sync.get(), &SyncManager::shareFinished);
    a->sync->share(QStringLiteral("spaces"), 3, QStringLiteral("b@example.com"));
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.constFirst().at(0).toBool(), true);
    QCOMPARE(finished.constFirst().at(1).toString(), QStringLiteral("Invited b@example.com. They'll see it once they accept."));
    const QString shared = a->sync->shareInfo(QStringLiteral("spaces"), 3).value(QStringLiteral("groupId")).toString();
    QVERIFY(!shared.isEmpty());
    SyncStore *store = a->sync->store();
    QCOMPARE(store->groupOf(QStringLiteral("trips"), 4), shared);
    QCOMPARE(store->groupOf(QStringLiteral("todo_lists"), 5), shared);
    QCOMPARE(store->groupOf(QStringLiteral("budget_lists"), 6), shared);
    QCOMPARE(store->groupOf(QStringLiteral("notes"), 7), shared);
    // Note 8 is linked by no block and must stay in the personal group; sharing takes along only
    // what the space refers to.
    QCOMPARE(store->groupOf(QStringLiteral("notes"), 8), a->sync->personalGroupId());
    const QVariantMap personal = a->sync->shareInfo(QStringLiteral("notes"), 8);
    QCOMPARE(personal.size(), 2);
    QCOMPARE(personal.value(QStringLiteral("shared")).toBool(), false);

    // B accepts; after the runs B has the space and its items, and the safety codes agree.
    auto b = device(QStringLiteral("b"), QStringLiteral("b@example.com"));
    QVERIFY(b && b->runOnce());
    QCOMPARE(b->sync->incomingInvites().size(), 1);
    b->sync->respondInvite(b->sync->incomingInvites().constFirst().toMap().value(QStringLiteral("id")).toString(), true);
    // Answering the invite starts a run of its own. Waiting for its start comes first, since the
    // wait for the end would otherwise be met at once by the idle state from before.
    QVERIFY(QTest::qWaitFor([&] { return b->sync->state() == SyncManager::Syncing; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return b->sync->state() != SyncManager::Syncing; }, 10000));
    // A seals the group key for B's device in its run, so it has to go before B's.
    QVERIFY(a->runOnce() && b->runOnce());
    QCOMPARE(b->count(QStringLiteral("SELECT COUNT(*) FROM spaces WHERE name = 'Holiday'")), 1);
    // Only "Ideas" arrived. The unlinked note of A is in a group that B does not belong to.
    QCOMPARE(b->count(QStringLiteral("SELECT COUNT(*) FROM notes")), 1);
    const QString codeA = a->sync->shareInfo(QStringLiteral("spaces"), 3).value(QStringLiteral("safetyCode")).toString();
    QCOMPARE(codeA.size(), 14);
    // Row ids are local to each database, so B looks up its own id for the space and does not
    // assume A's 3.
    const int bSpace = b->count(QStringLiteral("SELECT id FROM spaces"));
    QCOMPARE(b->sync->shareInfo(QStringLiteral("spaces"), bSpace).value(QStringLiteral("safetyCode")).toString(), codeA);
}

// Covers the texts shown after a share and two ways to accept on the invited side: by the device's
// own setting, which answers a pending invite once, and by the account's record on the server,
// which joins without any invite being answered.
void SyncManagerTest::inviteTextsAndAutoAcceptOnce()
{
    addAccount(QStringLiteral("a@example.com"));
    addAccount(QStringLiteral("b@example.com"));
    addAccount(QStringLiteral("c@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a && a->runOnce());
    QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (1, 'One', 1)")));
    QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (2, 'Two', 2)")));
    QSignalSpy finished(a->sync.get(), &SyncManager::shareFinished);
    a->sync->share(QStringLiteral("notes"), 1, QStringLiteral("  Nobody@Example.com "));
    QVERIFY(finished.wait(5000));
    // The message quotes the address as it was typed. The three spaces are one from the sentence
    // and two from the input, and the space before the full stop is from the input too.
    QCOMPARE(finished.constLast().at(1).toString(), QStringLiteral("No Quillhaven account uses   Nobody@Example.com ."));

    auto b = device(QStringLiteral("b"), QStringLiteral("b@example.com"));
    QVERIFY(b);
    // At sign-in the record without a policy takes the device's "review"; once that is back, the record holds it.
    QVERIFY(QTest::qWaitFor([&] { return b->profile->profileJson().contains(QLatin1String("\"review\"")); }, 5000));
    // B's device accepts on its own while its account record still asks for review.
    b->settings->setJoinPolicy(QStringLiteral("auto"));
    a->sync->share(QStringLiteral("notes"), 1, QStringLiteral("b@example.com"));
    QVERIFY(finished.wait(5000));
    QVERIFY(QTest::qWaitFor([&] { return a->sync->state() != SyncManager::Syncing; }, 10000));
    // Reads the server's log afresh at each call, so the same expression can be checked before and
    // after a further run.
    const auto responses = [this] {
        return m_server->program().requestLog().filter(QRegularExpression(QStringLiteral("^POST .*/invites/.*/respond$"))).size();
    };
    QVERIFY(b->runOnce());
    // The answer to the invite may reach the server after runOnce() has returned, so the count is
    // retried and not read once.
    QTRY_COMPARE(responses(), 1);
    QVERIFY(QTest::qWaitFor([&] { return b->sync->state() != SyncManager::Syncing; }, 10000));
    // Until the next status answer the invite is still listed; it is not answered again.
    QVERIFY(b->runOnce());
    QCOMPARE(responses(), 1);

    // An account whose record says "auto" joins at once.
    auto c = device(QStringLiteral("c"), QStringLiteral("c@example.com"));
    QVERIFY(c);
    // The write made by the sign-in has to be finished first; coming back later, it could
    // overwrite the "auto" set on the next line.
    QVERIFY(QTest::qWaitFor([&] { return c->profile->profileJson().contains(QLatin1String("\"review\"")); }, 5000));
    c->profile->setJoinPolicy(QStringLiteral("auto"));
    QVERIFY(QTest::qWaitFor([&] { return c->profile->profileJson().contains(QLatin1String("\"auto\"")); }, 5000));
    a->sync->share(QStringLiteral("notes"), 2, QStringLiteral("c@example.com"));
    // QSignalSpy::wait() looks only for signals from now on, so the results of the earlier shares
    // do not satisfy it, and constLast() is the answer for C.
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.constLast().at(1).toString(),
             QStringLiteral("c@example.com joined right away — their account accepts invitations automatically."));
}

// One row for each public call that puts an id into a request path. A new call of that kind needs
// a row here and an entry in the table of refusedIdIsReported().
void SyncManagerTest::refusedIdIsReported_data()
{
    QTest::addColumn<QString>("request");
    for (const char *request : {"leaveGroup", "removeMember", "respondInvite", "cancelInvite"})
        QTest::addRow("%s", request) << QString::fromLatin1(request);
}

void SyncManagerTest::refusedIdIsReported()
{
    QFETCH(QString, request);
    addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a && a->runOnce());
    SyncManager *sync = a->sync.get();
    // An id that would leave its path segment.
    const QString unfit = QStringLiteral("x/../y");
    // Maps the row's name to its call. The lambdas run only when picked, so building the table
    // sends nothing.
    const QHash<QString, std::function<void()>> requests{
        {QStringLiteral("leaveGroup"), [&] { sync->leaveGroup(unfit); }},
        {QStringLiteral("removeMember"), [&] { sync->removeMember(unfit, QStringLiteral("someone")); }},
        {QStringLiteral("respondInvite"), [&] { sync->respondInvite(unfit, true); }},
        {QStringLiteral("cancelInvite"), [&] { sync->cancelInvite(unfit); }}};
    const qsizetype logged = m_server->program().requestLog().size();
    QSignalSpy errorChanged(sync, &SyncManager::lastErrorChanged);
    requests.value(request)();
    // No event loop has run since the call, so the signal must have been sent inside it: the id is
    // refused on the spot, not by an answer from the server.
    QCOMPARE(errorChanged.size(), 1);
    QCOMPARE(sync->lastError(), QStringLiteral("This item can't be changed from here."));
    QCOMPARE(sync->stateName(), QStringLiteral("idle"));

    // Anything the call had sent would have reached the stand-in before a later request is answered.
    QSignalSpy found(sync, &SyncManager::accountLookupFinished);
    // A valid request that serves as a marker. Once it is answered, the log from the earlier
    // position on must hold this lookup and none of the four refused requests.
    sync->lookupAccount(QStringLiteral("a@example.com"));
    QVERIFY(found.wait(5000));
    const QStringList sent = m_server->program().requestLog().mid(logged);
    QVERIFY(sent.contains(QStringLiteral("GET /api/quillhaven/v1/accounts/lookup")));
    QCOMPARE(sent.filter(QRegularExpression(QStringLiteral("/(leave|remove|respond|cancel)$"))), QStringList());
}

// An invite the device would accept by itself, but whose id cannot go into a path, must be
// reported on each run and must not be noted as answered.
void SyncManagerTest::unfitInviteIsReportedAtEveryStatus()
{
    addAccount(QStringLiteral("a@example.com"));
    const QString bAccount = addAccount(QStringLiteral("b@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a && a->runOnce());
    QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (1, 'One', 1)")));
    QSignalSpy finished(a->sync.get(), &SyncManager::shareFinished);
    // The invite is sent while B's record does not yet say "auto"; with that policy in place B
    // would join at once and no invite would be left to rename.
    a->sync->share(QStringLiteral("notes"), 1, QStringLiteral("b@example.com"));
    QVERIFY(finished.wait(5000));
    QVERIFY(QTest::qWaitFor([&] { return a->sync->state() != SyncManager::Syncing; }, 10000));
    // The server lists the invite under an id that would leave its path segment.
    const QList<ProgramStore::Invite> invites = m_server->program().invitesTo(bAccount);
    QCOMPARE(invites.size(), 1);
    // findInvite() gives access to the stored invite itself, so the new id is what the server
    // lists to B from now on.
    m_server->program().findInvite(invites.constFirst().id)->id = QStringLiteral("x/../y");

    auto b = device(QStringLiteral("b"), QStringLiteral("b@example.com"));
    QVERIFY(b);
    QVERIFY(QTest::qWaitFor([&] { return b->profile->profileJson().contains(QLatin1String("\"review\"")); }, 5000));
    b->profile->setJoinPolicy(QStringLiteral("auto"));
    QVERIFY(QTest::qWaitFor([&] { return b->profile->profileJson().contains(QLatin1String("\"auto\"")); }, 5000));
    QStringList errors;
    connect(b->sync.get(), &SyncManager::lastErrorChanged, this, [&errors, &b] { errors.append(b->sync->lastError()); });
    // Never answered, the invite is not taken as accepted: each status answer reports it again.
    QVERIFY(b->runOnce() && b->runOnce());
    // At least two, one for each run; a sync started by the sign-in may have reported it as well.
    QVERIFY(errors.count(QStringLiteral("This item can't be changed from here.")) >= 2);
    QCOMPARE(m_server->program().requestLog().filter(QRegularExpression(QStringLiteral("/respond$"))).size(), 0);
}

// The first two rows lie on either side of the shortest gap between making a group and joining it
// that counts as news: 2 s does not, 3 s does. The third joins like the second but is read after 4
// * 86400 = 345600 s, when the join is too old to list.
void SyncManagerTest::recentJoins_data()
{
    QTest::addColumn<int>("joinedAfter");
    QTest::addColumn<int>("readAfter");
    QTest::addColumn<bool>("listed");
    QTest::addRow("2 s after the group was made") << 2 << 60 << false;
    QTest::addRow("3 s after") << 3 << 60 << true;
    QTest::addRow("read four days later") << 3 << 4 * 86400 << false;
}

void SyncManagerTest::recentJoins()
{
    QFETCH(int, joinedAfter);
    QFETCH(int, readAfter);
    QFETCH(bool, listed);
    const QDateTime made = Clock::nowUtc();
    QDateTime serverNow = made;
    // The server gets its own time, apart from the devices' Clock. The lambda reads serverNow by
    // reference, so a later assignment moves the time the server stamps on the join.
    m_server->program().setClock([&serverNow] { return serverNow; });
    addAccount(QStringLiteral("a@example.com"));
    addAccount(QStringLiteral("b@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    auto b = device(QStringLiteral("b"), QStringLiteral("b@example.com"));
    QVERIFY(a && b && a->runOnce() && b->runOnce());
    QVERIFY(a->exec(QStringLiteral("INSERT INTO notes (id, title, position) VALUES (1, 'One', 1)")));
    QSignalSpy finished(a->sync.get(), &SyncManager::shareFinished);
    a->sync->share(QStringLiteral("notes"), 1, QStringLiteral("b@example.com"));
    QVERIFY(finished.wait(5000));
    QVERIFY(QTest::qWaitFor([&] { return a->sync->state() != SyncManager::Syncing; }, 10000));
    QVERIFY(b->runOnce());
    // The share above happened at "made", so this sets the exact gap between the group's creation
    // and B's join.
    serverNow = made.addSecs(joinedAfter);
    b->sync->respondInvite(b->sync->incomingInvites().constFirst().toMap().value(QStringLiteral("id")).toString(), true);
    QVERIFY(QTest::qWaitFor([&] { return b->sync->state() == SyncManager::Syncing; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return b->sync->state() != SyncManager::Syncing; }, 10000));
    QVERIFY(a->runOnce());
    // Only the reading side moves in time: A already knows of the join from the run before, and
    // recentJoins() judges its age against this clock.
    Clock::setNow(made.addSecs(readAfter));
    const QVariantList joins = a->sync->recentJoins();
    QCOMPARE(joins.size(), listed ? 1 : 0);
    if (listed) {
        QCOMPARE(joins.constFirst().toMap().value(QStringLiteral("table")).toString(), QStringLiteral("notes"));
        QCOMPARE(joins.constFirst().toMap().value(QStringLiteral("localId")).toInt(), 1);
    }
    // Nobody's own membership is news.
    QCOMPARE(b->sync->recentJoins().size(), 0);
}

// An entry that cannot be an address is answered locally, with the signal sent inside the call and
// no request. Anything else is trimmed and put in lower case before it goes out, and the signal
// carries that form, so a listener must not compare it with the typed text.
void SyncManagerTest::lookupAccountNormalises()
{
    addAccount(QStringLiteral("b@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("b@example.com"));
    QVERIFY(a);
    QSignalSpy found(a->sync.get(), &SyncManager::accountLookupFinished);
    const QString lookups = QStringLiteral("GET /api/quillhaven/v1/accounts/lookup");
    a->sync->lookupAccount(QStringLiteral("@x"));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.constLast().at(1).toBool(), false);
    QCOMPARE(m_server->program().count(lookups), 0);
    a->sync->lookupAccount(QStringLiteral("  B@Example.COM "));
    QVERIFY(found.wait(5000));
    QCOMPARE(found.constLast().at(0).toString(), QStringLiteral("b@example.com"));
    QCOMPARE(found.constLast().at(1).toBool(), true);
    QCOMPARE(m_server->program().count(lookups), 1);
}

// Conflicts are settled per row and not per column. A changes the name and B, one second later,
// only the blocks; B's whole row wins, so the name goes back to "Home" on A as well.
void SyncManagerTest::sameRowChangedOnBothDevicesKeepsTheNewer()
{
    addAccount(QStringLiteral("a@example.com"));
    auto a = device(QStringLiteral("a"), QStringLiteral("a@example.com"));
    QVERIFY(a);
    QVERIFY(a->exec(QStringLiteral("INSERT INTO spaces (id, name, position, blocks) VALUES (1, 'Home', 1, '[]')")));
    QVERIFY(a->runOnce());
    auto b = device(QStringLiteral("b"), QStringLiteral("a@example.com"));
    // B registers, A seals the key, B pulls: afterwards both devices hold the same space, which
    // the edits below need to collide.
    QVERIFY(b && b->runOnce() && a->runOnce() && b->runOnce());
    QCOMPARE(b->count(QStringLiteral("SELECT COUNT(*) FROM spaces")), 1);
    // Both devices rename the space while apart; the row is the unit, so B (later) wins and A's name is logged.
    QVERIFY(a->exec(QStringLiteral("UPDATE spaces SET name = 'Home A'")));
    QVERIFY(a->runOnce());
    // Without this step both edits would carry the same time and neither would be the newer one.
    Clock::advance(1000);
    QVERIFY(b->exec(QStringLiteral("UPDATE spaces SET blocks = '[{\"id\":1,\"type\":\"text\",\"title\":\"\",\"content\":\"B\"}]'")));
    // B meets A's rename in this run, keeps its own later row, records the conflict and sends its
    // row; A's next run then takes it over.
    QVERIFY(b->runOnce());
    QVERIFY(a->runOnce());
    QCOMPARE(b->count(QStringLiteral("SELECT COUNT(*) FROM spaces WHERE name = 'Home'")), 1);
    QCOMPARE(a->count(QStringLiteral("SELECT COUNT(*) FROM spaces WHERE name = 'Home A'")), 0);
    QVERIFY(b->sync->conflictLog().size() == 1);
}

QUILLHAVEN_TEST_GUILESS_MAIN(SyncManagerTest)
#include "tst_syncmanager.moc"
