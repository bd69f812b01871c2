#include "AccountRoutes.h"
#include "GroupCrypto.h"
#include "ProgramStore.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "TestSupport.h"

#include <QJsonDocument>
#include <QSettings>
#include <QTest>

#include "app/AppManager.h"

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

QTEST_MAIN(HubSyncTest)
#include "tst_hubsync.moc"
