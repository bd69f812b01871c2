/*
 * Checks how SystemColorScheme settles its dark flag from a colour, the application palette and
 * the QUILLHAVEN_COLOR_SCHEME variable. The palette and the environment belong to the whole
 * process, so cleanup() takes both back after each test. The order inside a test matters: palette
 * and variables are set first, then the object is made, since its starting value comes from them.
 */
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include "TestMain.h"
#include "app/SystemColorScheme.h"

// The theme "system" follows the desktop: dark exactly when the palette's window colour is darker than middle
// grey, at once when the palette changes, and as forced in test mode.
class SystemColorSchemeTest final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // A default palette withdraws the one the test set, so no colour leaks into the next test.
        QGuiApplication::setPalette(QPalette());
        qunsetenv("QUILLHAVEN_COLOR_SCHEME");
    }

    void windowColorDecides_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<bool>("dark");

        QTest::addRow("Breeze light") << QColor("#EFF0F1") << false;
        QTest::addRow("Adwaita dark") << QColor("#353535") << true;
        QTest::addRow("black") << QColor(Qt::black) << true;
        // This row and the next pin the limit: 0.49 is dark, 0.5 is not, so the comparison is
        // strict.
        QTest::addRow("just below middle grey") << QColor::fromHslF(0, 0, 0.49) << true;
        QTest::addRow("middle grey") << QColor::fromHslF(0, 0, 0.5) << false;
        QTest::addRow("saturated dark blue") << QColor("#1E1B4B") << true;
        // An invalid QColor holds the RGB values of black, so without a check for validity it
        // would pass for dark.
        QTest::addRow("invalid") << QColor() << false;
    }

    void windowColorDecides()
    {
        QFETCH(QColor, window);
        QFETCH(bool, dark);
        QCOMPARE(SystemColorScheme::isDarkWindowColor(window), dark);
    }

    void followsPaletteChanges()
    {
        QGuiApplication::setPalette(QPalette(QColor("#EFF0F1")));
        SystemColorScheme scheme;
        QVERIFY(!scheme.dark());
        QSignalSpy changed(&scheme, &SystemColorScheme::darkChanged);

        QGuiApplication::setPalette(QPalette(QColor("#353535")));
        // Retried, as the palette change may arrive through the event loop.
        QTRY_VERIFY(scheme.dark());
        QCOMPARE(changed.count(), 1);

        QGuiApplication::setPalette(QPalette(QColor("#FAFAFA")));
        QTRY_VERIFY(!scheme.dark());
        QCOMPARE(changed.count(), 2);
    }

    void forcedSchemeWinsOverThePalette()
    {
        QGuiApplication::setPalette(QPalette(QColor("#FAFAFA")));
        qputenv("QUILLHAVEN_COLOR_SCHEME", " Dark ");
        SystemColorScheme scheme;
        QVERIFY(scheme.dark());

        // A palette change does not undo the forced scheme; clearing it hands the decision back.
        QGuiApplication::setPalette(QPalette(QColor("#F0F0F0")));
        // Delivers a pending palette change; without it the next check could pass before anything
        // had tried to undo the forced scheme.
        QCoreApplication::processEvents();
        QVERIFY(scheme.dark());
        scheme.setForcedScheme(QString());
        QVERIFY(!scheme.dark());
        scheme.setForcedScheme(QStringLiteral("light"));
        QVERIFY(!scheme.dark());
    }

    void forcingNeedsTestMode()
    {
        QGuiApplication::setPalette(QPalette(QColor("#FAFAFA")));
        qputenv("QUILLHAVEN_COLOR_SCHEME", "dark");
        const QByteArray testMode = qgetenv("QUILLHAVEN_TEST_MODE");
        // Unset only while the object is made, and put back before the check, because a failing
        // QVERIFY leaves the function at once.
        qunsetenv("QUILLHAVEN_TEST_MODE");
        SystemColorScheme scheme;
        qputenv("QUILLHAVEN_TEST_MODE", testMode.isEmpty() ? QByteArray("1") : testMode);
        QVERIFY(!scheme.dark());
    }
};

QUILLHAVEN_TEST_MAIN(SystemColorSchemeTest)
#include "tst_systemcolorscheme.moc"
