/*
 * Writes, reads and removes secrets through SecureStore's static functions and checks that the
 * service name forms the front of the target name, so one key can hold a separate secret per
 * service. The service name is process-wide state: setting it to a null string falls back to the
 * application name, which is set once before the tests run. The secrets go to a real store that
 * outlives the process, so the tests that write remove their keys at the end.
 */
#include "SecureStore.h"

#include <QCoreApplication>
#include <QTest>

// Runs against the real secret service of the test session (scripts/with-test-keyring).
class SecureStoreTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void targetFollowsServiceName();
    void roundTripKeepsTheLastValue_data();
    void roundTripKeepsTheLastValue();
    void absentKeyReadsEmpty();
    void serviceNameSeparatesSecrets();
};

void SecureStoreTest::initTestCase()
{
    // QSKIP inside initTestCase skips every test of the class, so a machine without a session bus
    // reports a skip, not failures.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs a D-Bus session with a secret service (run through scripts/with-test-keyring)");
    QCoreApplication::setApplicationName(QStringLiteral("QuillhavenStoreTest"));
}

void SecureStoreTest::cleanup()
{
    // Runs after each test and each data row, also when a failed check returned early, so an
    // override can't leak into the next one.
    SecureStore::setServiceName(QString());
}

void SecureStoreTest::targetFollowsServiceName()
{
    QCOMPARE(SecureStore::targetName(QStringLiteral("a/b")), QStringLiteral("QuillhavenStoreTest/a/b"));
    SecureStore::setServiceName(QStringLiteral("Other"));
    QCOMPARE(SecureStore::serviceName(), QStringLiteral("Other"));
    QCOMPARE(SecureStore::targetName(QStringLiteral("a/b")), QStringLiteral("Other/a/b"));
    SecureStore::setServiceName(QString());
    QCOMPARE(SecureStore::targetName(QStringLiteral("a/b")), QStringLiteral("QuillhavenStoreTest/a/b"));
}

void SecureStoreTest::roundTripKeepsTheLastValue_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::addRow("ascii") << "token-1" << "token-2";
    QTest::addRow("non-ascii") << QStringLiteral("clé ü 🔑") << QStringLiteral("ключ 鍵");
    QTest::addRow("to empty") << "something" << "";
}

void SecureStoreTest::roundTripKeepsTheLastValue()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    const QString key = QStringLiteral("PocketBase/token");
    QVERIFY(SecureStore::writeSecret(key, first));
    QCOMPARE(SecureStore::readSecret(key), first);
    QVERIFY(SecureStore::writeSecret(key, second));
    QCOMPARE(SecureStore::readSecret(key), second);
    SecureStore::removeSecret(key);
    // QString compares null and empty as equal, so this check can't tell a removed secret from one
    // stored empty.
    QCOMPARE(SecureStore::readSecret(key), QString());
}

void SecureStoreTest::absentKeyReadsEmpty()
{
    QCOMPARE(SecureStore::readSecret(QStringLiteral("never/written")), QString());
    SecureStore::removeSecret(QStringLiteral("never/written"));
    QCOMPARE(SecureStore::readSecret(QStringLiteral("never/written")), QString());
}

void SecureStoreTest::serviceNameSeparatesSecrets()
{
    const QString key = QStringLiteral("device/secret");
    QVERIFY(SecureStore::writeSecret(key, QStringLiteral("app secret")));
    SecureStore::setServiceName(QStringLiteral("QuillhavenStoreTestOther"));
    // The second service name begins with the first, so a lookup that matched only the start of
    // the name would show up here.
    QCOMPARE(SecureStore::readSecret(key), QString());
    QVERIFY(SecureStore::writeSecret(key, QStringLiteral("other secret")));
    SecureStore::setServiceName(QString());
    QCOMPARE(SecureStore::readSecret(key), QStringLiteral("app secret"));

    // Removal follows the service name too: the key is removed once under each name, and the read
    // in between shows the first removal left the other secret alone.
    SecureStore::removeSecret(key);
    SecureStore::setServiceName(QStringLiteral("QuillhavenStoreTestOther"));
    QCOMPARE(SecureStore::readSecret(key), QStringLiteral("other secret"));
    SecureStore::removeSecret(key);
}

QUILLHAVEN_TEST_GUILESS_MAIN(SecureStoreTest)
#include "TestMain.h"
#include "tst_securestore.moc"
