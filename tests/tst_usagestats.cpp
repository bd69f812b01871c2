/*
 * Drives Diagnostics through recording, saving and sending usage counts, and checks both its
 * pending counts and what a local StandinServer received. Recorded events add to counts per key,
 * which go to a file and out in a request, and are taken off once that request succeeds. Each test
 * gets its own server, folder and managers from init(), and starts with sharing off, so tests that
 * need counts switch it on first. Requests finish in the event loop, so their results are awaited
 * with the QTRY macros.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "StandinServer.h"
#include "TelemetryRoutes.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "account/ProfileManager.h"
#include "account/SettingsManager.h"
#include "diagnostics/Diagnostics.h"

#include <algorithm>
#include <memory>

// Opt-in usage counts against the stand-in's telemetry route.
class UsageStatsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), so it takes effect before a profile or settings
    // manager is created.
    void initTestCase() { TestSupport::useTestFolders(); }

    void init()
    {
        m_server = std::make_unique<StandinServer>();
        // On failure QVERIFY leaves init() and Qt Test skips the test. The pointers not yet set
        // are null then, which cleanup() can reset without harm.
        QVERIFY(m_server->listen());
        // Set before the objects below are created, so they find this test's server whenever they
        // read the variable. The address has to be written anew because each test starts another
        // server.
        qputenv("QUILLHAVEN_SERVER_URL", m_server->baseUrl().toString().toUtf8());
        // Kept by cleanup() and replaced by the next init(), so the pending file outlives a
        // Diagnostics destroyed within a test.
        m_base = std::make_unique<QTemporaryDir>();
        m_profile = std::make_unique<ProfileManager>(nullptr);
        m_profile->load();
        m_settings = std::make_unique<SettingsManager>(nullptr);
        m_diagnostics = std::make_unique<Diagnostics>(nullptr);
        m_diagnostics->install(m_base->path());
        // Diagnostics gets plain pointers here; the fixture keeps ownership of the profile and the
        // settings.
        m_diagnostics->setProfile(m_profile.get());
        m_diagnostics->setSettings(m_settings.get());
    }

    void cleanup()
    {
        // Diagnostics goes first because it was given pointers to the settings and the profile;
        // the server goes last, after its client.
        m_diagnostics.reset();
        m_settings.reset();
        m_profile.reset();
        m_server.reset();
    }

    void offCountsStoresAndSendsNothing()
    {
        m_diagnostics->recordEvent(QStringLiteral("app_start"));
        m_diagnostics->recordEvent(QStringLiteral("page_open"), QStringLiteral("Budget"));
        // Thirty beats are what makes the heartbeat save and send when sharing is on. Together
        // with the direct send below, both ways out are tried.
        for (int beat = 0; beat < 30; ++beat)
            m_diagnostics->cycle();
        m_diagnostics->sendEventsNow();

        QVERIFY(m_diagnostics->pendingEvents().isEmpty());
        QVERIFY(!QFile::exists(m_diagnostics->pendingEventsPath()));
        QCOMPARE(m_server->telemetry().requestCount(), 0);
    }

    void countsByKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page");
        // The keys are the event name alone, or name and page joined by a colon when there is a
        // page.
        QTest::addColumn<QVariantMap>("expected");

        QTest::addRow("app start") << "app_start" << "" << QVariantMap{{"app_start", 1}};
        QTest::addRow("page") << "page_open" << "Budget" << QVariantMap{{"page_open:Budget", 1}};
        // The limit applies to the page alone: 40 letters are cut to 32, and the "page_open:"
        // prefix comes on top.
        QTest::addRow("long page keeps 32 characters")
            << "page_open" << QString(40, QLatin1Char('p')) << QVariantMap{{"page_open:" + QString(32, QLatin1Char('p')), 1}};
        QTest::addRow("other names are ignored") << "button_tap" << "Budget" << QVariantMap{};
        QTest::addRow("names are case-sensitive") << "App_Start" << "" << QVariantMap{};
    }

    void countsByKey()
    {
        QFETCH(QString, name);
        QFETCH(QString, page);
        QFETCH(QVariantMap, expected);
        m_settings->setShareUsageStats(true);
        m_diagnostics->recordEvent(name, page);
        QCOMPARE(m_diagnostics->pendingEvents(), expected);
    }

    void keyLimitKeepsCountingKnownKeys()
    {
        m_settings->setShareUsageStats(true);
        // Pages 0 to 199 make 200 different keys, which fills the table exactly.
        for (int page = 0; page < 200; ++page)
            m_diagnostics->recordEvent(QStringLiteral("page_open"), QString::number(page));
        // A key beyond the limit is dropped, while page 7 is already known and goes from 1 to 2.
        // The size therefore stays at 200.
        m_diagnostics->recordEvent(QStringLiteral("page_open"), QStringLiteral("new"));
        m_diagnostics->recordEvent(QStringLiteral("page_open"), QStringLiteral("7"));

        const QVariantMap events = m_diagnostics->pendingEvents();
        QCOMPARE(events.size(), 200);
        QVERIFY(!events.contains(QStringLiteral("page_open:new")));
        QCOMPARE(events.value(QStringLiteral("page_open:7")).toInt(), 2);
    }

    // What was recorded while the answer was held stays; only what was sent is taken off.
    void eventsDuringASendAreKept()
    {
        m_settings->setShareUsageStats(true);
        for (int i = 0; i < 3; ++i)
            m_diagnostics->recordEvent(QStringLiteral("page_open"), QStringLiteral("Budget"));
        m_diagnostics->recordEvent(QStringLiteral("app_start"));
        m_server->telemetry().setFailure(TelemetryRoutes::Failure::Hold);

        m_diagnostics->sendEventsNow();
        // Waiting for the request to arrive makes sure it was built with three Budget visits and
        // one app_start, before the next two are recorded.
        QTRY_COMPARE(m_server->telemetry().heldCount(), 1);
        m_diagnostics->recordEvent(QStringLiteral("page_open"), QStringLiteral("Budget"));
        m_diagnostics->recordEvent(QStringLiteral("page_open"), QStringLiteral("Budget"));
        m_server->telemetry().setFailure(TelemetryRoutes::Failure::None);
        m_server->telemetry().releaseHeld();

        // Budget stood at 5 and 3 were sent, so 2 remain. For app_start 1 - 1 leaves nothing, and
        // its key disappears rather than staying with a count of 0.
        const QVariantMap left{{QStringLiteral("page_open:Budget"), 2}};
        QTRY_COMPARE(m_diagnostics->pendingEvents(), left);
        // The test never saves by itself, so finding the remainder here shows that the file is
        // rewritten after a successful send. Otherwise a restart could load counts that were
        // already sent.
        QFile pending(m_diagnostics->pendingEventsPath());
        QVERIFY(pending.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(pending.readAll()).object(), QJsonObject::fromVariantMap(left));
    }

    void oneRequestAtATimeWithoutAccountDetails()
    {
        m_settings->setShareUsageStats(true);
        m_diagnostics->recordEvent(QStringLiteral("page_open"), QStringLiteral("Budget"));
        m_diagnostics->recordEvent(QStringLiteral("page_open"), QStringLiteral("Budget"));
        m_diagnostics->recordEvent(QStringLiteral("page_open"), QStringLiteral("Trips:detail"));

        m_diagnostics->sendEventsNow();
        // Called while the first request is still under way, so it must do nothing; a second
        // request would report the same counts twice.
        m_diagnostics->sendEventsNow();

        QTRY_VERIFY(m_diagnostics->pendingEvents().isEmpty());
        QCOMPARE(m_server->telemetry().requestCount(), 1);
        // One entry for the one request, and it is empty: no authorization goes along although
        // Diagnostics has been given a profile.
        QCOMPARE(m_server->telemetry().authorizations(), QList<QByteArray>{QByteArray()});
        const QJsonObject body = m_server->telemetry().bodies().constFirst();
        QCOMPARE(body.value(QStringLiteral("version")).toString(), QStringLiteral("1.0"));
        QCOMPARE(body.value(QStringLiteral("platform")).toString(), QSysInfo::productType());
        QList<QVariant> events = body.value(QStringLiteral("events")).toArray().toVariantList();
        // The order of the events in the request isn't part of the check, so they are sorted by
        // page before comparing.
        std::sort(events.begin(), events.end(), [](const QVariant &a, const QVariant &b) {
            return a.toMap().value(QStringLiteral("page")).toString() < b.toMap().value(QStringLiteral("page")).toString();
        });
        // "Trips:detail" goes out as "Trips": the part from the colon on is not sent. The extra
        // parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(events, (QVariantList{QVariantMap{{"name", "page_open"}, {"page", "Budget"}, {"count", 2}},
                                       QVariantMap{{"name", "page_open"}, {"page", "Trips"}, {"count", 1}}}));
    }

    void failedSendKeepsTheCounts()
    {
        m_settings->setShareUsageStats(true);
        m_diagnostics->recordEvent(QStringLiteral("app_start"));
        m_server->telemetry().setFailure(TelemetryRoutes::Failure::HttpError);
        m_diagnostics->sendEventsNow();
        // This shows only that the request has arrived; Diagnostics may still be waiting for the
        // answer and would ignore a new send. The next check therefore calls sendEventsNow() again
        // on each poll until a second request comes through.
        QTRY_COMPARE(m_server->telemetry().requestCount(), 1);
        // The next send goes out only once the failed one has finished.
        QTRY_COMPARE((m_diagnostics->sendEventsNow(), m_server->telemetry().requestCount()), 2);
        // After two failed tries the count is still 1, neither lost nor added up.
        QCOMPARE(m_diagnostics->pendingEvents(), (QVariantMap{{"app_start", 1}}));
    }

    void heartbeatSavesAndSendsAfterThirtyBeats()
    {
        m_settings->setShareUsageStats(true);
        m_diagnostics->recordEvent(QStringLiteral("app_start"));
        // Starts at 1 to make 29 beats, one short of the save, so the file must not exist yet. The
        // thirtieth follows separately.
        for (int beat = 1; beat < 30; ++beat)
            m_diagnostics->cycle();
        QVERIFY(!QFile::exists(m_diagnostics->pendingEventsPath()));
        m_diagnostics->cycle();
        QVERIFY(QFile::exists(m_diagnostics->pendingEventsPath()));
        // The file is there as soon as cycle() returns, but the request needs the event loop to
        // reach the server, so only this check waits.
        QTRY_COMPARE(m_server->telemetry().requestCount(), 1);
    }

    void switchingOffDeletesThePendingFile()
    {
        m_settings->setShareUsageStats(true);
        m_diagnostics->recordEvent(QStringLiteral("app_start"));
        // Writes the file at once, without thirty beats, so that there is something to delete.
        m_diagnostics->saveEvents();
        QVERIFY(QFile::exists(m_diagnostics->pendingEventsPath()));

        // Diagnostics reacts within the setter call: the file and the counts in memory are checked
        // right after it, with no event loop in between.
        m_settings->setShareUsageStats(false);
        QVERIFY(!QFile::exists(m_diagnostics->pendingEventsPath()));
        QVERIFY(m_diagnostics->pendingEvents().isEmpty());

        m_settings->setShareUsageStats(true);
        m_diagnostics->recordEvent(QStringLiteral("app_start"));
        // A count of 1, not 2, shows that the event from before the switch doesn't come back when
        // sharing is turned on again.
        QCOMPARE(m_diagnostics->pendingEvents(), (QVariantMap{{"app_start", 1}}));
    }

    void pendingCountsSurviveARestart()
    {
        m_settings->setShareUsageStats(true);
        m_diagnostics->recordEvent(QStringLiteral("page_open"), QStringLiteral("Notes"));
        // Nothing has been saved or cycled so far, so the counts can reach the file only as
        // Diagnostics is destroyed.
        m_diagnostics.reset();

        Diagnostics next(nullptr);
        // The same folder leads the second instance to the first one's file. It shares the
        // settings, where usage sharing is still on, and as a local it is gone before cleanup()
        // destroys them.
        next.install(m_base->path());
        next.setSettings(m_settings.get());
        QCOMPARE(next.pendingEvents(), (QVariantMap{{"page_open:Notes", 1}}));
    }

private:
    // Members are destroyed in reverse order of declaration, so Diagnostics would go before the
    // objects it points to even without cleanup().
    std::unique_ptr<StandinServer> m_server;
    std::unique_ptr<QTemporaryDir> m_base;
    std::unique_ptr<ProfileManager> m_profile;
    std::unique_ptr<SettingsManager> m_settings;
    std::unique_ptr<Diagnostics> m_diagnostics;
};

QUILLHAVEN_TEST_GUILESS_MAIN(UsageStatsTest)
#include "tst_usagestats.moc"
