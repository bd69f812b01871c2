#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "TestMain.h"
#include "foundation/Clock.h"
#include "money/CurrencyRates.h"
#include "ExchangeRateRoutes.h"
#include "StandinServer.h"
#include "TestSupport.h"

// Lets the enum travel through the test table as a column and come back out with QFETCH.
Q_DECLARE_METATYPE(ExchangeRateRoutes::Failure)

namespace {

// Given in UTC so that the date and the fetch time in milliseconds are the same on a machine in
// any zone.
const QDateTime FixedNow(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC);

QString cachePath()
{
    return QDir(TestSupport::appDataFolder()).filePath(QStringLiteral("currency-rates.json"));
}

void writeCache(const QByteArray &content)
{
    QDir().mkpath(TestSupport::appDataFolder());
    QFile file(cachePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is flushed and closed when it goes out of scope, so the cache is complete once this
    // function returns.
    file.write(content);
}

QJsonObject readCache()
{
    QFile file(cachePath());
    // A missing file gives an empty object, as does text that is not a JSON object, so the
    // caller's comparisons fail cleanly.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class TestCurrencyRates final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rateWithoutCache_data();
    void rateWithoutCache();
    void loadCache_data();
    void loadCache();
    void refresh_data();
    void refresh();
    void cacheRoundTrip();
    void oneRequestAtATime();
    void noServiceWithoutItsVariable();

private:
    // Runs a refresh and waits until its reply has been handled.
    static void refreshAndWait(CurrencyRates &rates);

    // Made anew by init() and released by cleanup(), so request counts start at zero in each test.
    std::unique_ptr<StandinServer> m_server;
};

void TestCurrencyRates::initTestCase()
{
    TestSupport::useTestFolders();
}

void TestCurrencyRates::init()
{
    // Must come before any CurrencyRates is built, or it would load the cache left by the test
    // before.
    TestSupport::clearAppData();
    Clock::setNow(FixedNow);
    m_server = std::make_unique<StandinServer>();
    // Port 0 lets the system pick a free port, so the address is known only after listening and
    // the variable is set last.
    QVERIFY(m_server->listen(0));
    qputenv("QUILLHAVEN_RATES_URL", m_server->baseUrl().toString().toUtf8());
}

void TestCurrencyRates::cleanup()
{
    m_server.reset();
    Clock::reset();
}

void TestCurrencyRates::refreshAndWait(CurrencyRates &rates)
{
    // The spy is in place before the refresh so that it sees both changes, to true at the start
    // and to false at the end. A count of exactly 2 rules out extra signals.
    QSignalSpy loading(&rates, &CurrencyRates::loadingChanged);
    rates.refresh();
    // The reply cannot be handled before the event loop runs in the wait below, so loading is
    // still true here.
    QVERIFY(rates.loading());
    QTRY_VERIFY_WITH_TIMEOUT(!rates.loading(), 5000);
    QCOMPARE(loading.count(), 2);
}

void TestCurrencyRates::rateWithoutCache_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("answer");

    QTest::addRow("euro to euro") << QStringLiteral("EUR") << QStringLiteral("EUR") << 1.0;
    // Codes are trimmed and compared without regard to case, so "usd " equals "USD" and the rate
    // is 1 even with no rates known.
    QTest::addRow("same unknown code") << QStringLiteral("USD") << QStringLiteral("usd ") << 1.0;
    QTest::addRow("unknown code") << QStringLiteral("USD") << QStringLiteral("EUR") << -1.0;
    QTest::addRow("empty code") << QString() << QStringLiteral("EUR") << -1.0;
    // Blank codes are refused before the comparison: although both sides are equal, the answer is
    // -1, the value for an unknown rate.
    QTest::addRow("blank code") << QStringLiteral(" ") << QStringLiteral(" ") << -1.0;
}

void TestCurrencyRates::rateWithoutCache()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, answer);

    const CurrencyRates rates;
    QCOMPARE(rates.rate(from, to), answer);
    QCOMPARE(rates.revision(), 0);
    QCOMPARE(rates.updatedText(), QString());
}

void TestCurrencyRates::loadCache_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("revision");
    QTest::addColumn<double>("usdToEur"); // -1: USD unknown
    QTest::addColumn<QString>("updatedText");

    // Rates are units per euro, so 1.25 dollars per euro make one dollar 1 / 1.25 = 0.8 euro. The
    // lower-case key has to be found as well.
    QTest::addRow("valid") << QByteArray(R"({"base":"EUR","date":"2026-03-13","fetchedAt":1,"rates":{"usd":1.25,"EUR":1}})")
                           << 1 << 0.8 << QStringLiteral("Rates from 2026-03-13");
    QTest::addRow("no date") << QByteArray(R"({"rates":{"USD":1.25}})") << 1 << 0.8 << QString();
    // A date that cannot be used costs only the text; the rates still count.
    QTest::addRow("malformed date") << QByteArray(R"({"date":"13.03.2026","rates":{"USD":1.25}})") << 1 << 0.8 << QString();
    // Zero, a negative number and a string are each refused. With no rate left the whole cache is
    // ignored, its date included, and the revision stays 0.
    QTest::addRow("only bad rates") << QByteArray(R"({"date":"2026-03-13","rates":{"USD":0,"GBP":-1,"CHF":"0.9"}})")
                                    << 0 << -1.0 << QString();
    QTest::addRow("empty rates") << QByteArray(R"({"date":"2026-03-13","rates":{}})") << 0 << -1.0 << QString();
    QTest::addRow("not an object") << QByteArray(R"([{"rates":{"USD":1.25}}])") << 0 << -1.0 << QString();
    QTest::addRow("not json") << QByteArray("rates") << 0 << -1.0 << QString();
    // This time does not fit a 64-bit count of milliseconds. It must neither spoil the rates nor
    // pass for a recent fetch, which the refresh in the test checks.
    QTest::addRow("huge fetch time") << QByteArray(R"({"fetchedAt":1e300,"rates":{"USD":1.25}})") << 1 << 0.8 << QString();
}

void TestCurrencyRates::loadCache()
{
    QFETCH(QByteArray, content);
    QFETCH(int, revision);
    QFETCH(double, usdToEur);
    QFETCH(QString, updatedText);

    writeCache(content);
    // The constructor reads the cache, so the file has to be written first.
    CurrencyRates rates;
    QCOMPARE(rates.revision(), revision);
    QCOMPARE(rates.rate(QStringLiteral("usd"), QStringLiteral("EUR")), usdToEur);
    QCOMPARE(rates.updatedText(), updatedText);

    // Every cache here is older than a day or has no fetch time, so the service is asked again.
    rates.refreshIfStale();
    QVERIFY(rates.loading());
    // Waiting for the reply makes sure the request has reached the server before it is counted.
    QTRY_VERIFY_WITH_TIMEOUT(!rates.loading(), 5000);
    QCOMPARE(m_server->exchangeRates().requestCount(), 1);
}

void TestCurrencyRates::refresh_data()
{
    QTest::addColumn<ExchangeRateRoutes::Failure>("failure");
    QTest::addColumn<QJsonObject>("served");
    QTest::addColumn<QDate>("servedDate");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QDate>("ratesDate");

    // The lower-case key checks that codes in an answer are folded just like those in the cache.
    const QJsonObject usual{{QStringLiteral("USD"), 1.08}, {QStringLiteral("gbp"), 0.86}};
    const QDate served(2026, 3, 13);
    using F = ExchangeRateRoutes::Failure;

    QTest::addRow("valid answer") << F::None << usual << served << true << served;
    // An answer without a date is dated by the Clock, here 2026-03-14.
    QTest::addRow("no date: today") << F::None << usual << QDate() << true << FixedNow.date();
    QTest::addRow("empty rates") << F::None << QJsonObject() << served << false << QDate();
    QTest::addRow("bad rates")
        << F::None
        << QJsonObject{{QStringLiteral("USD"), 0}, {QStringLiteral("GBP"), -0.86}, {QStringLiteral("CHF"), QStringLiteral("0.94")}}
        << served << false << QDate();
    // The euro is the base and always 1, so an answer holding nothing else counts as having no
    // rates.
    QTest::addRow("only the euro") << F::None << QJsonObject{{QStringLiteral("EUR"), 1.0}} << served << false << QDate();
    QTest::addRow("http error") << F::HttpError << usual << served << false << QDate();
    QTest::addRow("time-out") << F::NoAnswer << usual << served << false << QDate();
}

void TestCurrencyRates::refresh()
{
    QFETCH(ExchangeRateRoutes::Failure, failure);
    QFETCH(QJsonObject, served);
    QFETCH(QDate, servedDate);
    QFETCH(bool, replaced);
    QFETCH(QDate, ratesDate);

    ExchangeRateRoutes &service = m_server->exchangeRates();
    service.setFailure(failure);
    service.setRates(served);
    service.setDate(servedDate);

    CurrencyRates rates;
    // Keeps the row without an answer short: the request gives up after 200 ms, well inside the 5
    // seconds refreshAndWait() allows.
    rates.setTransferTimeout(200);
    QSignalSpy changed(&rates, &CurrencyRates::ratesChanged);
    refreshAndWait(rates);

    QCOMPARE(service.requestCount(), 1);
    QCOMPARE(service.lastUserAgent(), QByteArray("Quillhaven/1.0"));
    QCOMPARE(changed.count(), replaced ? 1 : 0);
    QCOMPARE(rates.revision(), replaced ? 1 : 0);
    // A refused answer must not write a cache file, or a later start would load it.
    QCOMPARE(QFile::exists(cachePath()), replaced);
    if (!replaced) {
        QCOMPARE(rates.rate(QStringLiteral("EUR"), QStringLiteral("USD")), -1.0);
        QCOMPARE(rates.updatedText(), QString());
        return;
    }
    QCOMPARE(rates.rate(QStringLiteral("EUR"), QStringLiteral(" USD")), 1.08);
    QCOMPARE(rates.rate(QStringLiteral("usd"), QStringLiteral("EUR")), 1 / 1.08);
    // Two foreign currencies are converted through the euro: 1.08 dollars over 0.86 pounds gives
    // about 1.256 dollars per pound.
    QCOMPARE(rates.rate(QStringLiteral("GBP"), QStringLiteral("USD")), 1.08 / 0.86);
    QCOMPARE(rates.updatedText(), QStringLiteral("Rates from %1").arg(ratesDate.toString(Qt::ISODate)));
}

// What a refresh writes, a later start reads back; the fetch time then governs refreshIfStale.
void TestCurrencyRates::cacheRoundTrip()
{
    {
        // The block destroys the first object, so the second can know the rates only from the
        // file.
        CurrencyRates first;
        refreshAndWait(first);
        QCOMPARE(first.revision(), 1);
    }
    const QJsonObject cache = readCache();
    // QJsonObject returns its keys sorted, so the list can be compared in a fixed order.
    QCOMPARE(cache.keys(), (QStringList{QStringLiteral("base"), QStringLiteral("date"), QStringLiteral("fetchedAt"),
                                        QStringLiteral("rates")}));
    QCOMPARE(cache.value(QStringLiteral("base")).toString(), QStringLiteral("EUR"));
    QCOMPARE(cache.value(QStringLiteral("date")).toString(), QStringLiteral("2026-01-02"));
    QCOMPARE(cache.value(QStringLiteral("fetchedAt")).toInteger(), FixedNow.toMSecsSinceEpoch());
    QCOMPARE(cache.value(QStringLiteral("rates")).toObject().value(QStringLiteral("EUR")).toDouble(), 1.0);

    QFile file(cachePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(!file.readAll().contains(' '), "the cache is compact JSON");

    CurrencyRates second;
    QCOMPARE(second.revision(), 1);
    QCOMPARE(second.updatedText(), QStringLiteral("Rates from 2026-01-02"));
    QCOMPARE(second.rate(QStringLiteral("EUR"), QStringLiteral("SEK")), 11.204);
    QCOMPARE(second.rate(QStringLiteral("chf"), QStringLiteral("chf")), 1.0);

    ExchangeRateRoutes &service = m_server->exchangeRates();
    // The Clock has not moved since the fetch, so the rates are fresh and nothing is requested.
    second.refreshIfStale();
    // One millisecond short of a day is still fresh; the count of 1 is the first object's request.
    Clock::advance(86'400'000 - 1);
    second.refreshIfStale();
    QVERIFY(!second.loading());
    QCOMPARE(service.requestCount(), 1);

    // Now the rates are exactly one day old, which already counts as stale.
    Clock::advance(1);
    second.refreshIfStale();
    QVERIFY(second.loading());
    QTRY_VERIFY_WITH_TIMEOUT(!second.loading(), 5000);
    QCOMPARE(service.requestCount(), 2);
    // The new fetch time is the old one plus the 86,400,000 ms the Clock moved.
    QCOMPARE(readCache().value(QStringLiteral("fetchedAt")).toInteger(), FixedNow.toMSecsSinceEpoch() + 86'400'000);
}

void TestCurrencyRates::oneRequestAtATime()
{
    // A silent server keeps the first request open, so the two calls after it find one already
    // running.
    m_server->exchangeRates().setFailure(ExchangeRateRoutes::Failure::NoAnswer);
    CurrencyRates rates;
    rates.setTransferTimeout(200);
    QSignalSpy loading(&rates, &CurrencyRates::loadingChanged);

    rates.refresh();
    rates.refresh();
    rates.refreshIfStale();
    // One signal so far: the calls that were turned away must not announce loading again.
    QCOMPARE(loading.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!rates.loading(), 5000);
    QCOMPARE(loading.count(), 2);
    QCOMPARE(m_server->exchangeRates().requestCount(), 1);
}

// A test run that names no rate stand-in asks no one, not even the built-in service.
void TestCurrencyRates::noServiceWithoutItsVariable()
{
    // init() sets the variable again for each test, so removing it affects this one alone.
    qunsetenv("QUILLHAVEN_RATES_URL");
    QVERIFY(CurrencyRates::latestRatesUrl().isEmpty());
    CurrencyRates rates;
    QSignalSpy loading(&rates, &CurrencyRates::loadingChanged);
    rates.refresh();
    rates.refreshIfStale();
    QVERIFY(!rates.loading());
    QCOMPARE(loading.count(), 0);
    // A code against itself needs no service and no cache.
    QCOMPARE(rates.rate(QStringLiteral("EUR"), QStringLiteral("EUR")), 1.0);
}

QUILLHAVEN_TEST_GUILESS_MAIN(TestCurrencyRates)
#include "tst_currencyrates.moc"
