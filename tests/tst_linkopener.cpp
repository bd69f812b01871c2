/*
 * Checks which links the opener passes on and in what form, using a table of links and the URL
 * expected to arrive. Handlers are put in place before each table row and taken away after it, and
 * the URLs they receive are collected in a list. A row then compares three things that must agree:
 * the return value, the collected URLs and the number of refusals logged.
 */
#include "TestMain.h"
#include "foundation/LinkOpener.h"

#include <QDesktopServices>
#include <QTest>

#include "TestSupport.h"

// The link opener hands links to the desktop; here the desktop is a URL handler per scheme that records what
// reached it, so a refused link shows as one that never arrived.
class LinkOpenerTest final : public QObject
{
    Q_OBJECT

public slots:
    // Qt calls this slot by its name, given as a string in init(), so renaming it breaks the link
    // without a compile error.
    void openInBrowser(const QUrl &url) { m_opened.append(url); }

private slots:
    void init();
    void cleanup();

    void opensOnlyWebAndMailLinks_data();
    void opensOnlyWebAndMailLinks();

private:
    QList<QUrl> m_opened;
};

// Every scheme the table uses gets the recorder, so nothing reaches a real program.
static const QStringList recordedSchemes{QStringLiteral("http"),       QStringLiteral("https"),
                                         QStringLiteral("mailto"),     QStringLiteral("file"),
                                         QStringLiteral("quillhaven"), QStringLiteral("javascript"),
                                         QStringLiteral("ftp"),        QStringLiteral("data")};

void LinkOpenerTest::init()
{
    m_opened.clear();
    for (const QString &scheme : recordedSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "openInBrowser");
}

void LinkOpenerTest::cleanup()
{
    // The handlers are registered for the whole process and point to this object, so they must not
    // outlive it.
    for (const QString &scheme : recordedSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void LinkOpenerTest::opensOnlyWebAndMailLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("arrives"); // "" when the link must never reach the desktop

    QTest::addRow("https") << "https://example.org/a?b=c" << "https://example.org/a?b=c";
    QTest::addRow("http") << "http://example.org" << "http://example.org";
    // QUrl puts the scheme in lower case, so that is the form expected to arrive.
    QTest::addRow("upper-case scheme") << "HTTPS://example.org/x" << "https://example.org/x";
    QTest::addRow("surrounding spaces") << "  https://example.org  " << "https://example.org";
    QTest::addRow("mailto") << "mailto:sam@example.org" << "mailto:sam@example.org";
    QTest::addRow("file") << "file:///etc/passwd" << "";
    QTest::addRow("file, host form") << "file://server/share/x" << "";
    QTest::addRow("custom scheme") << "quillhaven://open/notes/1" << "";
    QTest::addRow("javascript") << "javascript:alert(1)" << "";
    QTest::addRow("ftp") << "ftp://example.org/x" << "";
    QTest::addRow("data") << "data:text/html,<b>x</b>" << "";
    // An accepted scheme is not enough: a web link also needs a host, and a mail link, in the next
    // row, an address.
    QTest::addRow("https without host") << "https:///path" << "";
    QTest::addRow("mailto without address") << "mailto:" << "";
    // With no scheme there is no handler to record it, so the return value and the log are what
    // show the refusal.
    QTest::addRow("relative") << "notes/1" << "";
    QTest::addRow("empty") << "" << "";
}

void LinkOpenerTest::opensOnlyWebAndMailLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, arrives);

    // Created before the call so that it catches the message a refusal logs.
    TestSupport::Catch log;
    QCOMPARE(LinkOpener::open(link), !arrives.isEmpty());
    if (arrives.isEmpty()) {
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(log.count(QStringLiteral("LinkOpener: refused")), 1);
    } else {
        // Comparing the whole list also fails when a link is handed over twice.
        QCOMPARE(m_opened, QList<QUrl>{QUrl(arrives)});
        QCOMPARE(log.count(QStringLiteral("LinkOpener: refused")), 0);
    }
}

QUILLHAVEN_TEST_MAIN(LinkOpenerTest)
#include "tst_linkopener.moc"
