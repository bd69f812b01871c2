#include "AccountRoutes.h"
#include "ProgramStore.h"
#include "StandinServer.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

namespace {

const QString Email = QStringLiteral("sam@example.com");
const QString Password = QStringLiteral("password-1");

// One copy of the program: its own home folders and its own credential service, kept for every step it runs.
class Copy
{
public:
    explicit Copy(const QUrl &server)
        : m_tag(QUuid::createUuid().toString(QUuid::Id128).left(12))
    {
        m_environment = QProcessEnvironment::systemEnvironment();
        const QString root = m_root.path();
        for (const char *folder : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QString path = root + QLatin1Char('/') + QString::fromLatin1(folder);
            QDir().mkpath(path);
            m_environment.insert(QString::fromLatin1(folder), path);
        }
        m_environment.insert(QStringLiteral("QUILLHAVEN_TEST_MODE"), QStringLiteral("1"));
        m_environment.insert(QStringLiteral("QUILLHAVEN_SERVER_URL"), server.toString());
        m_environment.remove(QStringLiteral("QUILLHAVEN_SAMPLE_DATA"));
    }

    // Starts the copy with the steps and waits for its end; true when every step worked. `notes` gets the titles
    // that its "list" steps printed.
    bool run(const QStringList &steps, QStringList *notes = nullptr)
    {
        m_output.clear();
        QProcess copy;
        copy.setProcessEnvironment(m_environment);
        copy.start(QStringLiteral(SYNC_COPY), QStringList{m_tag} + steps);
        // The stand-in lives in this process, so the wait must keep its event loop turning.
        if (!QTest::qWaitFor([&copy] { return copy.state() == QProcess::NotRunning; }, 60000)) {
            copy.kill();
            copy.waitForFinished();
        }
        const QString errors = QString::fromUtf8(copy.readAllStandardError());
        if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0) {
            qWarning().noquote() << "the copy failed:" << steps.join(QLatin1Char(' ')) << errors;
            return false;
        }
        m_output = QString::fromUtf8(copy.readAllStandardOutput()).split(QLatin1Char('\n'));
        if (notes)
            *notes = printed(QStringLiteral("note: "));
        return true;
    }

    // What the last run printed on the lines that start with `prefix`, without it.
    [[nodiscard]] QStringList printed(const QString &prefix) const
    {
        QStringList values;
        for (const QString &line : m_output) {
            if (line.startsWith(prefix))
                values.append(line.mid(prefix.size()));
        }
        return values;
    }

    // A file in the copy's home.
    [[nodiscard]] QString file(const QString &name) const { return m_root.filePath(name); }

private:
    QTemporaryDir m_root;
    QString m_tag;
    QProcessEnvironment m_environment;
    QStringList m_output;
};

// The items the account's personal group holds on the server: each item once, however often it changed.
int itemsOnServer(StandinServer &server, const QString &email)
{
    const QString account = server.accounts().userIdByAddress(email);
    const ProgramStore::Group *group = server.program().group(server.program().personalGroupId(account));
    if (!group)
        return 0;
    QSet<QString> items;
    for (const ProgramStore::Change &change : group->changes)
        items.insert(change.record);
    return int(items.size());
}

} // namespace

// Two copies of the program, each in its own process with its own home, database, settings, credentials and
// device id, keep one account's notes in step through the stand-in.
class SyncTwoCopiesTest final : public QObject
{
    Q_OBJECT

private slots:
    void notesTravelBothWays();
    void signingInAgainMakesNoDuplicates();
    void anotherAccountReceivesNothingOfTheFirst();
    void clockFarAheadEndsOnOneText();
    void replacingTheDataSignedOutKeepsTheAccount_data();
    void replacingTheDataSignedOutKeepsTheAccount();
    void memberRemovedWhileClosedIsReleasedAtStart();
};

void SyncTwoCopiesTest::notesTravelBothWays()
{
    StandinServer server;
    QVERIFY(server.listen(0));
    Copy a(server.baseUrl());
    Copy b(server.baseUrl());
    QStringList notes;

    QVERIFY(a.run({"signup", Email, Password, "add", "Packing list", "sync"}));
    // The second copy signs in to the same account; until the first hands it the key it sees nothing, and says so.
    QVERIFY(b.run({"signin", Email, Password, "keyless", "list"}, &notes));
    QCOMPARE(notes, QStringList());
    const QString account = server.accounts().userIdByAddress(Email);
    QCOMPARE(server.program().devicesOf(account).size(), 2);

    // From here a new note crosses within one run of each copy, and so does a change.
    QVERIFY(a.run({"add", "Tickets", "sync"}));
    QVERIFY(b.run({"sync", "list"}, &notes));
    QCOMPARE(notes, QStringList({"Packing list", "Tickets"}));
    QVERIFY(b.run({"rename", "Packing list", "Packing list for two", "sync"}));
    QVERIFY(a.run({"sync", "list"}, &notes));
    QCOMPARE(notes, QStringList({"Packing list for two", "Tickets"}));

    // Each copy kept its device across its restarts.
    QCOMPARE(server.program().devicesOf(account).size(), 2);
}

void SyncTwoCopiesTest::signingInAgainMakesNoDuplicates()
{
    StandinServer server;
    QVERIFY(server.listen(0));
    Copy a(server.baseUrl());
    Copy b(server.baseUrl());
    QStringList notes;

    QVERIFY(a.run({"signup", Email, Password, "add", "One", "add", "Two", "add", "Three", "sync"}));
    QVERIFY(b.run({"signin", Email, Password, "keyless"}));
    QVERIFY(a.run({"sync"}));
    QVERIFY(b.run({"sync", "list"}, &notes));
    QCOMPARE(notes, QStringList({"One", "Three", "Two"}));

    // What is made while signed out waits, and goes out with the next sign-in; nothing is sent twice.
    QVERIFY(a.run({"signout", "add", "While away", "signin", Email, Password, "sync", "list"}, &notes));
    QCOMPARE(notes, QStringList({"One", "Three", "Two", "While away"}));
    QVERIFY(b.run({"sync", "list"}, &notes));
    QCOMPARE(notes, QStringList({"One", "Three", "Two", "While away"}));
    QVERIFY(b.run({"signout", "signin", Email, Password, "sync", "list"}, &notes));
    QCOMPARE(notes, QStringList({"One", "Three", "Two", "While away"}));
    QVERIFY(a.run({"sync", "list"}, &notes));
    QCOMPARE(notes, QStringList({"One", "Three", "Two", "While away"}));
    QCOMPARE(itemsOnServer(server, Email), 4);
}

void SyncTwoCopiesTest::anotherAccountReceivesNothingOfTheFirst()
{
    StandinServer server;
    QVERIFY(server.listen(0));
    const QString other = QStringLiteral("kim@example.com");
    Copy a(server.baseUrl());
    Copy b(server.baseUrl());
    Copy c(server.baseUrl());
    QStringList notes;

    QVERIFY(a.run({"signup", Email, Password, "add", "Private", "sync"}));
    QVERIFY(b.run({"signin", Email, Password, "keyless"}));
    QVERIFY(a.run({"sync"}));
    QVERIFY(b.run({"sync", "list"}, &notes));
    QCOMPARE(notes, QStringList({"Private"}));

    // The same device, another account: it keeps the first account's note, and sends none of it.
    QVERIFY(a.run({"signout", "signup", other, Password, "add", "Second", "sync", "list"}, &notes));
    QCOMPARE(notes, QStringList({"Private", "Second"}));
    QCOMPARE(itemsOnServer(server, other), 1);
    QVERIFY(c.run({"signin", other, Password, "keyless"}));
    QVERIFY(a.run({"sync"}));
    QVERIFY(c.run({"sync", "list"}, &notes));
    QCOMPARE(notes, QStringList({"Second"}));

    // Back on the first account, its note syncs again; the second account's note stays out of it.
    QVERIFY(a.run({"signout", "signin", Email, Password, "rename", "Private", "Private, edited", "sync"}));
    QVERIFY(b.run({"sync", "list"}, &notes));
    QCOMPARE(notes, QStringList({"Private, edited"}));
    QCOMPARE(itemsOnServer(server, Email), 1);
    QCOMPARE(itemsOnServer(server, other), 1);
}

void SyncTwoCopiesTest::clockFarAheadEndsOnOneText()
{
    StandinServer server;
    QVERIFY(server.listen(0));
    Copy a(server.baseUrl());
    Copy b(server.baseUrl());
    Copy c(server.baseUrl());
    QStringList notes;

    QVERIFY(a.run({"signup", Email, Password, "add", "Note", "sync"}));
    QVERIFY(b.run({"signin", Email, Password, "keyless"}));
    QVERIFY(c.run({"signin", Email, Password, "keyless"}));
    QVERIFY(a.run({"sync"}));
    QVERIFY(b.run({"sync"}) && c.run({"sync"}));

    // B's clock runs a month ahead, C's two days; each changes the note before it hears of the other's change.
    QVERIFY(b.run({"clock", "30", "rename", "Note", "FUTURE", "sync"}));
    QVERIFY(c.run({"clock", "2", "rename", "Note", "LATER", "sync"}));
    QVERIFY(a.run({"sync"}));
    QVERIFY(b.run({"clock", "30", "sync"}));
    QVERIFY(c.run({"clock", "2", "sync"}));

    QStringList seen;
    for (Copy *copy : {&a, &b, &c}) {
        QVERIFY(copy->run({"sync", "list"}, &notes));
        QCOMPARE(notes.size(), 1);
        seen.append(notes.constFirst());
    }
    QCOMPARE(seen, QStringList(3, seen.constFirst()));
    // The later edit wins: the month-ahead clock gains at most a day over the server's time.
    QCOMPARE(seen.constFirst(), QStringLiteral("LATER"));
}

void SyncTwoCopiesTest::replacingTheDataSignedOutKeepsTheAccount_data()
{
    QTest::addColumn<QString>("action");
    // The notes of the backup that the action restores; none for the other actions.
    QTest::addColumn<QStringList>("restored");
    QTest::addRow("reset") << "reset" << QStringList();
    QTest::addRow("restore of a backup made earlier") << "restore" << QStringList({"Old 1", "Old 2", "Old 3"});
    QTest::addRow("forgotten-PIN erase") << "erase" << QStringList();
}

void SyncTwoCopiesTest::replacingTheDataSignedOutKeepsTheAccount()
{
    QFETCH(QString, action);
    QFETCH(QStringList, restored);
    StandinServer server;
    QVERIFY(server.listen(0));
    Copy a(server.baseUrl());
    Copy b(server.baseUrl());
    QStringList notes;

    QStringList steps{"signup", Email, Password};
    QStringList items;
    for (int i = 1; i <= 10; ++i) {
        items.append(QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')));
        steps << "add" << items.constLast();
    }
    QVERIFY(a.run(steps << "sync"));
    QVERIFY(b.run({"signin", Email, Password, "keyless"}));
    QVERIFY(a.run({"sync"}));
    QVERIFY(b.run({"sync", "list"}, &notes));
    QCOMPARE(notes, items);

    // The restored notes share their ids with notes of the account on B, and are none of them.
    QStringList replace{action};
    if (!restored.isEmpty()) {
        Copy old(server.baseUrl());
        const QString file = b.file(QStringLiteral("earlier.json"));
        QVERIFY(old.run({"add", restored.at(0), "add", restored.at(1), "add", restored.at(2), "backup", file}));
        replace << file;
    }
    QVERIFY(b.run(QStringList{"signout", "guest"} + replace));

    // B's copy was replaced, the account's was not: B gets the items back and adds the restored ones as new items.
    QStringList expected = items + restored;
    expected.sort();
    QVERIFY(b.run({"signin", Email, Password, "sync", "list"}, &notes));
    QCOMPARE(notes, expected);
    QVERIFY(a.run({"sync", "list"}, &notes));
    QCOMPARE(notes, expected);
    QCOMPARE(itemsOnServer(server, Email), int(expected.size()));
}

void SyncTwoCopiesTest::memberRemovedWhileClosedIsReleasedAtStart()
{
    StandinServer server;
    QVERIFY(server.listen(0));
    const QString kim = QStringLiteral("kim@example.com");
    Copy owner(server.baseUrl());
    Copy k1(server.baseUrl());
    Copy k2(server.baseUrl());
    QStringList notes;

    // Kim's two devices share her personal group.
    QVERIFY(k1.run({"signup", kim, Password, "sync"}));
    QVERIFY(k2.run({"signin", kim, Password, "keyless"}));
    QVERIFY(k1.run({"sync"}));
    QVERIFY(k2.run({"sync"}));

    QVERIFY(owner.run({"signup", Email, Password, "add", "Trip plan", "sync", "share", "Trip plan", kim, "sync"}));
    QString shared;
    for (const ProgramStore::Group *group : server.program().groupsOf(server.accounts().userIdByAddress(Email))) {
        if (group->kind == QLatin1String("note"))
            shared = group->id;
    }
    QVERIFY(!shared.isEmpty());
    // Accepted, the group is Kim's before its key reaches her devices.
    QVERIFY(k1.run({"sync", "accept", "keyless"}));
    QVERIFY(k2.run({"keyless"}));
    QVERIFY(owner.run({"sync"}));
    // A start with the group alive keeps the note in it.
    for (Copy *device : {&k1, &k2}) {
        QVERIFY(device->run({"sync", "list", "where", "Trip plan"}, &notes));
        QCOMPARE(notes, QStringList({"Trip plan"}));
        QCOMPARE(device->printed("group: "), QStringList({shared}));
        QVERIFY(device->run({"sync", "where", "Trip plan", "key", shared}));
        QCOMPARE(device->printed("group: "), QStringList({shared}));
        QCOMPARE(device->printed("key: "), QStringList({"held"}));
    }

    // Removed while both of Kim's devices are closed: each releases the note at its next start.
    QVERIFY(owner.run({"sync", "unshare", "Trip plan", kim, "sync"}));
    for (Copy *device : {&k1, &k2}) {
        QVERIFY(device->run({"sync", "where", "Trip plan", "key", shared}));
        QCOMPARE(device->printed("group: "), QStringList({"personal"}));
        QCOMPARE(device->printed("key: "), QStringList({"none"}));
    }
    // Both devices pushed the note into the personal group; one more run of each and they agree on one version.
    QVERIFY(k2.run({"sync"}));
    QVERIFY(k1.run({"sync"}));
    // Kim's edits now travel between her own devices, and reach the owner no more.
    QVERIFY(k1.run({"rename", "Trip plan", "Our trip", "sync"}));
    QVERIFY(k2.run({"sync", "list"}, &notes));
    QCOMPARE(notes, QStringList({"Our trip"}));
    QVERIFY(owner.run({"sync", "list", "where", "Trip plan"}, &notes));
    QCOMPARE(notes, QStringList({"Trip plan"}));
    QCOMPARE(owner.printed("group: "), QStringList({shared}));
}

QUILLHAVEN_TEST_GUILESS_MAIN(SyncTwoCopiesTest)
#include "TestMain.h"
#include "tst_synctwocopies.moc"
