#include "AccountRoutes.h"
#include "GroupCrypto.h"
#include "ProgramStore.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "account/MemberModel.h"
#include "app/AppManager.h"
#include "spaces/BalanceCalculator.h"
#include "spaces/ExpenseModel.h"
#include "spaces/SpacesManager.h"

namespace {

// One copy of the program in this process, with its own data folder and credentials: both follow the
// organisation name, the credentials' when the hub makes its profile. The credential service's name belongs to
// the process, so one copy's hub lives at a time.
struct HubCopy
{
    QString name;
    std::unique_ptr<AppManager> hub;

    // A hub on this copy's database, the other copy's ended: the first start, or a start after the program ended.
    AppManager &start(HubCopy &other)
    {
        other.hub.reset();
        hub.reset();
        QCoreApplication::setOrganizationName(name);
        hub = std::make_unique<AppManager>();
        hub->stopLoop();
        return *hub;
    }
};

// The id of the person of that name, -1 when the people list has none.
int memberNamed(const MemberModel &members, const QString &name)
{
    const QList<int> ids = members.ids();
    const auto found = std::find_if(ids.cbegin(), ids.cend(), [&](int id) { return members.nameOf(id) == name; });
    return found == ids.cend() ? -1 : *found;
}

// "name net" for each person's balance in the only space, by name.
QStringList balances(const AppManager &hub)
{
    QStringList lines;
    const BalanceCalculator *calc = hub.spaces()->calcOf(hub.spaces()->idAt(0));
    if (!calc)
        return lines;
    for (const QVariant &item : calc->nets()) {
        const QVariantMap net = item.toMap();
        lines.append(QStringLiteral("%1 %2").arg(net.value(QStringLiteral("name")).toString())
                         .arg(net.value(QStringLiteral("net")).toLongLong()));
    }
    lines.sort();
    return lines;
}

// The member-indexed shares of an expense that one person owes alone.
QVariantList owedBy(int memberId, qlonglong amount)
{
    QVariantList shares(memberId + 1, qlonglong(0));
    shares[memberId] = amount;
    return shares;
}

} // namespace

// What the hub tells the sync: data that a restore or a reset replaced on this device alone never reaches the
// account's other devices as deletions of their items.
class HubSyncTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void replacedDataIsNotSentAsDeletions_data();
    void replacedDataIsNotSentAsDeletions();
    void sharedSpaceShowsTheSameBalancesEverywhere();

private:
    // The changes the server holds after `after`, opened: one record per change.
    QList<QJsonObject> changesAfter(const QString &groupId, qint64 after);
    static bool syncOnce(AppManager &hub);

    std::unique_ptr<StandinServer> m_server;
};

void HubSyncTest::initTestCase()
{
    TestSupport::useTestFolders();
    // Its own credential service: the other hub suites run beside this one against the same keyring.
    QCoreApplication::setOrganizationName(QStringLiteral("QuillhavenHubSyncTest"));
    AppManager::setRestartFunction([] { return true; });
    AppManager::setQuitFunction([] {});
}

void HubSyncTest::init()
{
    TestSupport::clearAppData();
    m_server = std::make_unique<StandinServer>();
    QVERIFY(m_server->listen());
    m_server->accounts().addUser(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"), QStringLiteral("Ada"));
    qputenv("QUILLHAVEN_SERVER_URL", m_server->baseUrl().toString().toUtf8());
}

void HubSyncTest::cleanup()
{
    m_server.reset();
    SecureStore::removeSecret(QStringLiteral("QuillhavenTest/PocketBase/token"));
    QSettings().remove(QStringLiteral("QuillhavenTest"));
    qunsetenv("QUILLHAVEN_SERVER_URL");
}

bool HubSyncTest::syncOnce(AppManager &hub)
{
    SyncManager *sync = hub.sync();
    const auto ended = [sync] { return sync->state() != SyncManager::Syncing; };
    if (!QTest::qWaitFor(ended, 10000))
        return false;
    sync->syncNow();
    return QTest::qWaitFor(ended, 10000) && sync->state() == SyncManager::Idle;
}

QList<QJsonObject> HubSyncTest::changesAfter(const QString &groupId, qint64 after)
{
    const QByteArray key = GroupCrypto::decodeKey(SecureStore::readSecret(QStringLiteral("quillhaven/group-key/") + groupId));
    const ProgramStore::Group *group = m_server->program().group(groupId);
    if (key.size() != 32 || !group)
        return {};
    bool more = false;
    QList<QJsonObject> records;
    for (const ProgramStore::Change &change : ProgramStore::changesAfter(*group, after, 1000, &more)) {
        QByteArray plain;
        if (!GroupCrypto::openBox(key, change.payload, (groupId + QLatin1Char('/') + change.record).toUtf8(), &plain))
            return {};
        records.append(QJsonDocument::fromJson(plain).object());
    }
    return records;
}

void HubSyncTest::replacedDataIsNotSentAsDeletions_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addRow("restore of a backup") << true;
    QTest::addRow("reset, then the program's restart") << false;
}

void HubSyncTest::replacedDataIsNotSentAsDeletions()
{
    QFETCH(bool, restore);
    auto hub = std::make_unique<AppManager>();
    hub->stopLoop();
    hub->profile()->signIn(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"));
    QVERIFY(QTest::qWaitFor([&hub] { return hub->profile()->signedIn(); }, 10000));
    hub->notes()->addNote(QStringLiteral("Kept"), QString());
    const QString backup = hub->exportBackup();
    QVERIFY(!backup.isEmpty());
    hub->notes()->addNote(QStringLiteral("Added after the backup"), QString());
    QVERIFY(syncOnce(*hub));
    const QString group = hub->sync()->personalGroupId();
    const qint64 sent = m_server->program().group(group)->changes.size();
    QVERIFY(changesAfter(group, 0).size() >= 2);

    if (restore) {
        QVERIFY(hub->importData(QUrl::fromLocalFile(backup)).value(QStringLiteral("ok")).toBool());
        QCOMPARE(hub->notes()->count(), 1);
    } else {
        QVERIFY(hub->resetToSampleData());
        hub = std::make_unique<AppManager>();
        hub->stopLoop();
        QVERIFY(hub->profile()->signedIn());
    }
    QVERIFY(syncOnce(*hub));

    const QList<QJsonObject> after = changesAfter(group, sent);
    for (const QJsonObject &record : after)
        QVERIFY2(!record.value(QStringLiteral("del")).toBool(), qPrintable(record.value(QStringLiteral("t")).toString()));
    // A restored note goes out again as an item of its own; the old ones stay with the other devices.
    if (restore) {
        const auto isNote = [](const QJsonObject &record) { return record.value(QStringLiteral("t")) == QLatin1String("notes"); };
        QCOMPARE(std::count_if(after.cbegin(), after.cend(), isNote), 1);
    }
}

// Two accounts share a space and each pays for a person of the sharer's: every copy shows the same balances
// right after its sync and after a start of the program, although the people have other ids on each copy.
void HubSyncTest::sharedSpaceShowsTheSameBalancesEverywhere()
{
    m_server->accounts().addUser(QStringLiteral("bo@example.com"), QStringLiteral("password-bo"), QStringLiteral("Bo"));
    const auto ownName =
        qScopeGuard([] { QCoreApplication::setOrganizationName(QStringLiteral("QuillhavenHubSyncTest")); });
    HubCopy ada{QStringLiteral("QuillhavenHubSyncTestAda"), nullptr};
    HubCopy bo{QStringLiteral("QuillhavenHubSyncTestBo"), nullptr};
    const auto signIn = [](AppManager &hub, const QString &email, const QString &password) {
        hub.profile()->signIn(email, password);
        return QTest::qWaitFor([&hub] { return hub.profile()->signedIn(); }, 10000);
    };
    const QStringList bothPaid{"Ada 1000", "Bo 500", "Pat -1500"};

    AppManager *hub = &ada.start(bo);
    QVERIFY(signIn(*hub, QStringLiteral("ada@example.com"), QStringLiteral("password-ada")));
    const int pat = hub->members()->addMember(QStringLiteral("Pat"), QString());
    const int space = hub->spaces()->addSpace(QStringLiteral("Lisbon"), QString(), QString(), {0, pat},
                                              QStringLiteral("EUR"));
    QVERIFY(hub->spaces()->expensesOf(space)->addExpense(QStringLiteral("Dinner"), QStringLiteral("food"), 1000, 0,
                                                          QStringLiteral("exact"), owedBy(pat, 1000)));
    QSignalSpy shared(hub->sync(), &SyncManager::shareFinished);
    hub->sync()->share(QStringLiteral("spaces"), space, QStringLiteral("bo@example.com"));
    QVERIFY(shared.wait(5000));
    QVERIFY(shared.constFirst().at(0).toBool());
    QVERIFY(syncOnce(*hub));

    hub = &bo.start(ada);
    QVERIFY(signIn(*hub, QStringLiteral("bo@example.com"), QStringLiteral("password-bo")));
    QVERIFY(syncOnce(*hub));
    QCOMPARE(hub->sync()->incomingInvites().size(), 1);
    QSignalSpy states(hub->sync(), &SyncManager::stateChanged);
    const QString invite = hub->sync()->incomingInvites().constFirst().toMap().value(QStringLiteral("id")).toString();
    hub->sync()->respondInvite(invite, true);
    QVERIFY(QTest::qWaitFor([&] { return !states.isEmpty() && hub->sync()->state() != SyncManager::Syncing; }, 10000));
    // The sharer's device seals the space's key for this one.
    QVERIFY(syncOnce(ada.start(bo)));
    hub = &bo.start(ada);
    QVERIFY(syncOnce(*hub));
    // As on the sharer's copy: nobody with nothing to pay or get is listed beside the space's people.
    QCOMPARE(balances(*hub), (QStringList{"Ada 1000", "Pat -1000"}));
    const int patHere = memberNamed(*hub->members(), QStringLiteral("Pat"));
    QVERIFY(patHere > 0);
    QVERIFY(hub->spaces()->expensesOf(hub->spaces()->idAt(0))->addExpense(
        QStringLiteral("Tickets"), QStringLiteral("activity"), 500, 0, QStringLiteral("exact"), owedBy(patHere, 500)));
    QVERIFY(syncOnce(*hub));
    QCOMPARE(balances(*hub), bothPaid);

    hub = &ada.start(bo);
    QCOMPARE(balances(*hub), (QStringList{"Ada 1000", "Pat -1000"}));
    QVERIFY(syncOnce(*hub));
    QCOMPARE(balances(*hub), bothPaid);
    QCOMPARE(balances(bo.start(ada)), bothPaid);
    QCOMPARE(balances(ada.start(bo)), bothPaid);
}

QUILLHAVEN_TEST_MAIN(HubSyncTest)
#include "tst_hubsync.moc"
