/*
 * Checks two process-wide settings: a display name that is looked up in the order chosen name,
 * application display name, application name, and an app id that is empty until set.
 */
#include "Orvelkit.h"

#include <QGuiApplication>
#include <QTest>

class OrvelkitConfigTest final : public QObject
{
    Q_OBJECT

private slots:
    void displayNameFallsBack();
    void appIdIsKept();
};

void OrvelkitConfigTest::displayNameFallsBack()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillhaven"));
    QCOMPARE(Orvelkit::appDisplayName(), QStringLiteral("Quillhaven"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillhaven Organiser"));
    QCOMPARE(Orvelkit::appDisplayName(), QStringLiteral("Quillhaven Organiser"));

    Orvelkit::setAppDisplayName(QStringLiteral("Chosen"));
    QCOMPARE(Orvelkit::appDisplayName(), QStringLiteral("Chosen"));
    // An empty name withdraws the choice, so the lookup falls back again.
    Orvelkit::setAppDisplayName(QString());
    QCOMPARE(Orvelkit::appDisplayName(), QStringLiteral("Quillhaven Organiser"));
}

void OrvelkitConfigTest::appIdIsKept()
{
    // Holds only while nothing in this process has set an id.
    QCOMPARE(Orvelkit::appId(), QString());
    Orvelkit::setAppId(QStringLiteral("com.quillhaven.app"));
    QCOMPARE(Orvelkit::appId(), QStringLiteral("com.quillhaven.app"));
}

QUILLHAVEN_TEST_MAIN(OrvelkitConfigTest)
#include "TestMain.h"
#include "tst_orvelkitconfig.moc"
