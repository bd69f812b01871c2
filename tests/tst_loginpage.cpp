/*
 * Loads LoginPage into a real window and drives it from outside, setting the text of its fields
 * and invoking its functions by name. Every test gets its own StandinServer with two known
 * accounts; init() puts the server's address into the environment before openPage() builds the
 * page. Results are read from both ends: the message and profile on the page, and the identities
 * or reset mails the server recorded.
 */
#include "AccountRoutes.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QColor>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

// The sign-in page against the stand-in server: what it sends for what was typed, what it shows for each
// answer, and the card's width on narrow windows.
class LoginPageTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void submitSendsWhatWasTyped_data();
    void submitSendsWhatWasTyped();
    void resetNeverTellsWhetherTheAccountExists_data();
    void resetNeverTellsWhetherTheAccountExists();
    void cardWidthFollowsTheWindow_data();
    void cardWidthFollowsTheWindow();

private:
    // Returns null if the QML doesn't load, so callers wrap it in QVERIFY. item() and profile()
    // give null as long as no page is open.
    QQuickItem *openPage(int width = 400);
    [[nodiscard]] QQuickItem *item(const char *name) const;
    [[nodiscard]] QObject *profile() const;
    void type(const char *field, const QString &text) const;

    std::unique_ptr<StandinServer> m_server;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Belongs to the window that m_engine owns and is dangling once the engine is gone, so the two
    // are reset together.
    QQuickItem *m_page = nullptr;
};

void LoginPageTest::initTestCase()
{
    TestSupport::useTestFolders();
    // A default QSettings goes by this name, so it has to be set before the page or cleanup() uses
    // one.
    QCoreApplication::setOrganizationName(QStringLiteral("QuillhavenLoginPageTest"));
    // Qt Quick Controls takes its style when it is first loaded, so this can't wait until a page
    // is open.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

void LoginPageTest::init()
{
    TestSupport::clearAppData();
    m_server = std::make_unique<StandinServer>();
    QVERIFY(m_server->listen());
    // Made before addresses were lower-cased: only the address as typed finds it.
    m_server->accounts().addUser(QStringLiteral("Old@Example.COM"), QStringLiteral("old-secret"), QStringLiteral("Old"));
    // The spaces belong to the password. They show that it is sent exactly as typed, while the
    // address is trimmed.
    m_server->accounts().addUser(QStringLiteral("alice@example.com"), QStringLiteral(" pw "), QStringLiteral("Alice"));
    // Read once listen() has succeeded and set before the engine exists.
    qputenv("QUILLHAVEN_SERVER_URL", m_server->baseUrl().toString().toUtf8());
}

void LoginPageTest::cleanup()
{
    // The profile is reached through the page, so signing out comes first, while page and server
    // still exist. The engine is missing if the test failed before openPage().
    if (QObject *account = m_engine ? profile() : nullptr)
        QMetaObject::invokeMethod(account, "signOut");
    m_page = nullptr;
    m_engine.reset();
    m_server.reset();
    SecureStore::removeSecret(QStringLiteral("QuillhavenTest/PocketBase/token"));
    QSettings().remove(QStringLiteral("QuillhavenTest"));
    qunsetenv("QUILLHAVEN_SERVER_URL");
}

QQuickItem *LoginPageTest::openPage(int width)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine->loadData(QByteArrayLiteral("import QtQuick\nimport Quillhaven\n"
                                         "Window { width: 400; height: 760; visible: true\n"
                                         "  LoginPage { objectName: \"page\"; anchors.fill: parent } }"));
    // With a QML error there is no root object, and constFirst() on the empty list would be
    // invalid.
    if (m_engine->rootObjects().isEmpty())
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    // The window always loads at 400 wide and is resized afterwards; the page follows through its
    // anchors.
    window->setWidth(width);
    m_page = window->findChild<QQuickItem *>(QStringLiteral("page"));
    return m_page;
}

QQuickItem *LoginPageTest::item(const char *name) const
{
    return m_page ? m_page->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

QObject *LoginPageTest::profile() const
{
    return m_page ? m_page->property("profile").value<QObject *>() : nullptr;
}

// Sets the property directly, without key events or focus.
void LoginPageTest::type(const char *field, const QString &text) const
{
    QQuickItem *input = item(field);
    // A failure here returns from this helper only. The calling test runs on but is marked as
    // failed.
    QVERIFY2(input, field);
    input->setProperty("text", text);
}

void LoginPageTest::submitSendsWhatWasTyped_data()
{
    QTest::addColumn<bool>("creating");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    // The addresses the server was asked to sign in, in order. This shows how many attempts were
    // made as well as how each was spelled.
    QTest::addColumn<QStringList>("identities");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("negative");

    const QString wrong = QStringLiteral("The email or password is wrong.");
    const QString tooShort = QStringLiteral("Use at least 8 characters for the password.");
    QTest::addRow("address trimmed and lower-cased, password as typed")
        << false << QStringLiteral("  Alice@Example.COM ") << QStringLiteral(" pw ")
        << QStringList{QStringLiteral("alice@example.com")} << true << QString() << false;
    // The password lacks its spaces, so both attempts fail. The second one keeps the typed
    // capitals but is still trimmed.
    QTest::addRow("a refusal retries once with the typed case")
        << false << QStringLiteral(" Alice@Example.COM") << QStringLiteral("pw")
        << QStringList{QStringLiteral("alice@example.com"), QStringLiteral("Alice@Example.COM")} << false << wrong
        << true;
    // Here the second attempt is the one that succeeds, and the refusal of the first must leave no
    // message behind.
    QTest::addRow("an account made before lower-casing")
        << false << QStringLiteral("Old@Example.COM") << QStringLiteral("old-secret")
        << QStringList{QStringLiteral("old@example.com"), QStringLiteral("Old@Example.COM")} << true << QString()
        << false;
    // The typed address is already in lower case. A second attempt would repeat the first, so only
    // one is made.
    QTest::addRow("no length rule when signing in")
        << false << QStringLiteral("alice@example.com") << QStringLiteral("x")
        << QStringList{QStringLiteral("alice@example.com")} << false << wrong << true;
    // The empty list shows that the server wasn't asked at all: 7 characters are one short of the
    // limit.
    QTest::addRow("create: 7 characters are refused here")
        << true << QStringLiteral("new@example.com") << QStringLiteral("1234567") << QStringList{} << false
        << tooShort << true;
    // Creating the account is followed by a sign-in with the same lower-cased address, which is
    // the one identity listed.
    QTest::addRow("create: 8 characters make the account")
        << true << QStringLiteral(" New@Example.com ") << QStringLiteral("12345678")
        << QStringList{QStringLiteral("new@example.com")} << true << QString() << false;
}

void LoginPageTest::submitSendsWhatWasTyped()
{
    QFETCH(bool, creating);
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QStringList, identities);
    QFETCH(bool, signedIn);
    QFETCH(QString, message);
    QFETCH(bool, negative);

    QVERIFY(openPage());
    QMetaObject::invokeMethod(m_page, "chooseMode", Q_ARG(bool, creating));
    type("nameField", QStringLiteral("  New Person "));
    type("emailField", email);
    type("passwordField", password);
    QMetaObject::invokeMethod(m_page, "submit");
    // Covers attempts with a retry too. A refusal made by the page itself passes at once.
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->property("busy").toBool(), 10000);

    QCOMPARE(m_server->accounts().signInIdentities(), identities);
    QCOMPARE(profile()->property("signedIn").toBool(), signedIn);
    QQuickItem *line = item("messageLine");
    QCOMPARE(line->property("text").toString(), message);
    if (negative)
        QCOMPARE(line->property("color").value<QColor>(), QColor("#DC2626"));
    // The other accounts have names of their own, so the trimmed name is checked only for one
    // created here.
    if (creating && signedIn)
        QCOMPARE(profile()->property("name").toString(), QStringLiteral("New Person"));
}

void LoginPageTest::resetNeverTellsWhetherTheAccountExists_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("positive");
    QTest::addColumn<QStringList>("mails");

    const QString sent = QStringLiteral("If that account exists, a reset link is on its way.");
    QTest::addRow("an account") << QStringLiteral(" Alice@Example.com ") << sent << true
                                << QStringList{QStringLiteral("alice@example.com")};
    QTest::addRow("no account") << QStringLiteral("nobody@example.com") << sent << true << QStringList{};
    QTest::addRow("only spaces") << QStringLiteral("   ") << QStringLiteral("Type your email first.") << false
                                 << QStringList{};
}

// The wording is the same with and without an account; only the server's list of mails tells the
// two apart.
void LoginPageTest::resetNeverTellsWhetherTheAccountExists()
{
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(bool, positive);
    QFETCH(QStringList, mails);

    QVERIFY(openPage());
    type("emailField", email);
    QMetaObject::invokeMethod(m_page, "requestReset");
    QQuickItem *line = item("messageLine");
    // Checked before any waiting: the text is already there when requestReset() returns, so it
    // can't depend on the server's answer.
    QCOMPARE(line->property("text").toString(), message);
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->property("busy").toBool(), 10000);
    // The answer changes nothing on the page.
    QCOMPARE(line->property("text").toString(), message);
    QCOMPARE(line->property("color").value<QColor>(), QColor(positive ? "#047857" : "#DC2626"));
    QCOMPARE(m_server->accounts().resetMails(), mails);
}

// The card takes the window's width less 48, up to 400: 360 gives 312, 447 gives 399, and from 448
// on it stays at 400.
void LoginPageTest::cardWidthFollowsTheWindow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("cardWidth");

    QTest::addRow("the minimum window") << 360 << 312;
    QTest::addRow("just below the full card") << 447 << 399;
    QTest::addRow("the full card") << 448 << 400;
    QTest::addRow("desktop") << 1280 << 400;
}

void LoginPageTest::cardWidthFollowsTheWindow()
{
    QFETCH(int, width);
    QFETCH(int, cardWidth);

    QVERIFY(openPage(width));
    // The column lays its children out before the next frame.
    QTRY_COMPARE(item("loginCard")->width(), qreal(cardWidth));
    // The column is centred: 24 on each side up to 448 wide, and 440 at 1280. QCOMPARE needs both
    // sides to be of one type, and dividing by 2.0 makes this one a double.
    QCOMPARE(item("loginColumn")->x(), (width - cardWidth) / 2.0);
}

QUILLHAVEN_TEST_MAIN(LoginPageTest)
#include "tst_loginpage.moc"
