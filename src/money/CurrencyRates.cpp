/*
 * Holds a table of exchange rates against the euro and derives the rate between two currencies
 * from it. The table is filled from the cache file in the constructor and from the reply to a web
 * request; both go through replaceTable, which keeps the old table when the JSON has no usable
 * rate. A refresh holds m_loading until applyReply, which stores the table, its date and the fetch
 * time, writes the cache and then signals the change. The fetch time is cached too, so
 * refreshIfStale can skip a request after a restart.
 */
#include "money/CurrencyRates.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

#include <cmath>
#include <limits>

#include "foundation/Clock.h"
#include "foundation/IsoDate.h"
#include "foundation/ServiceAddress.h"

namespace {

const QString Euro = QStringLiteral("EUR");
// One day: 24 * 60 * 60 * 1000 ms.
constexpr qint64 StaleAfterMs = 86'400'000;

// The public service that answers the latest rates against the euro.
const char *const BuiltInRatesUrl = "https://api.frankfurter.app";

// A JSON number as milliseconds; a value no 64-bit integer can hold reads as never fetched.
qint64 toMilliseconds(double value)
{
    // Just below 2^63 (about 9.22e18); casting a double outside the qint64 range is undefined.
    constexpr double Limit = 9.2e18;
    if (!std::isfinite(value) || value >= Limit || value <= -Limit)
        return 0;
    return static_cast<qint64>(value);
}

} // namespace

CurrencyRates::CurrencyRates(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_rates{{Euro, 1.0}}
{
    loadCache();
}

double CurrencyRates::rate(const QString &from, const QString &to) const
{
    const QString fromCode = from.trimmed().toUpper();
    const QString toCode = to.trimmed().toUpper();
    if (fromCode.isEmpty() || toCode.isEmpty())
        return -1.0;
    // Equal codes give 1 even when the table has no rate for them.
    if (fromCode == toCode)
        return 1.0;
    const double fromValue = m_rates.value(fromCode, 0.0);
    const double toValue = m_rates.value(toCode, 0.0);
    if (fromValue <= 0.0 || toValue <= 0.0)
        return -1.0;
    // Both values are units per euro, so the euro cancels out: with USD 1.10 and GBP 0.88, USD to
    // GBP is 0.88 / 1.10 = 0.8.
    return toValue / fromValue;
}

void CurrencyRates::refreshIfStale()
{
    if (m_loading)
        return;
    // A failed request leaves m_fetchedAt alone, so the next call asks again.
    if (m_fetchedAt < 1 || Clock::currentMSecsSinceEpoch() - m_fetchedAt >= StaleAfterMs)
        refresh();
}

void CurrencyRates::refresh()
{
    // A test run without a rate stand-in asks no one.
    const QUrl url = latestRatesUrl();
    if (m_loading || url.isEmpty())
        return;
    setLoading(true);

    QNetworkRequest request(url);
    // A timed-out reply still finishes, with an error, so applyReply runs and ends the loading
    // state.
    request.setTransferTimeout(m_transferTimeout);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quillhaven/1.0"));
    QNetworkReply *reply = m_network->get(request);
    // With `this` as context the connection ends with the object, so the lambda never runs on a
    // destroyed one.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { applyReply(reply); });
}

QString CurrencyRates::updatedText() const
{
    if (!m_ratesDate.isValid())
        return {};
    return tr("Rates from %1").arg(m_ratesDate.toString(Qt::ISODate));
}

QUrl CurrencyRates::latestRatesUrl()
{
    const QString address = serviceAddress("QUILLHAVEN_RATES_URL", QString::fromLatin1(BuiltInRatesUrl));
    if (address.isEmpty())
        return {};
    QUrl url(address);
    // Appended rather than set, so a path in the base address is kept: "/v1" becomes "/v1/latest".
    url.setPath(url.path() + QStringLiteral("/latest"));
    url.setQuery(QStringLiteral("from=EUR"));
    return url;
}

QString CurrencyRates::cacheFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return {};
    // Opening a file for writing does not create its folder.
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("currency-rates.json"));
}

void CurrencyRates::loadCache()
{
    const QString path = cacheFilePath();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return;
    const QJsonObject cache = document.object();
    if (!replaceTable(cache))
        return;
    m_ratesDate = parseIsoDate(cache.value(QStringLiteral("date")).toString());
    // A missing time reads as 0, which makes the next refreshIfStale fetch.
    m_fetchedAt = toMilliseconds(cache.value(QStringLiteral("fetchedAt")).toDouble());
    ++m_revision;
    emit ratesChanged();
}

void CurrencyRates::saveCache() const
{
    const QString path = cacheFilePath();
    if (path.isEmpty())
        return;
    QJsonObject rates;
    for (auto it = m_rates.cbegin(); it != m_rates.cend(); ++it)
        rates.insert(it.key(), it.value());
    const QJsonObject cache{{QStringLiteral("base"), Euro},
                            {QStringLiteral("date"), isoDateText(m_ratesDate)},
                            {QStringLiteral("fetchedAt"), m_fetchedAt},
                            {QStringLiteral("rates"), rates}};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(QJsonDocument(cache).toJson(QJsonDocument::Compact));
}

void CurrencyRates::applyReply(QNetworkReply *reply)
{
    // The reply is still emitting finished, so it must not be deleted directly; it stays readable
    // until control is back in the event loop.
    reply->deleteLater();
    // Cleared ahead of the early returns, as a flag left set would block later refreshes.
    setLoading(false);
    if (reply->error() != QNetworkReply::NoError)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    if (!document.isObject())
        return;
    const QJsonObject answer = document.object();
    if (!replaceTable(answer))
        return;
    m_ratesDate = parseIsoDate(answer.value(QStringLiteral("date")).toString());
    if (!m_ratesDate.isValid())
        m_ratesDate = Clock::today();
    // Set before saveCache, which writes the members as they stand.
    m_fetchedAt = Clock::currentMSecsSinceEpoch();
    saveCache();
    ++m_revision;
    emit ratesChanged();
}

bool CurrencyRates::replaceTable(const QJsonObject &source)
{
    const QJsonObject rates = source.value(QStringLiteral("rates")).toObject();
    if (rates.isEmpty())
        return false;
    QHash<QString, double> table{{Euro, 1.0}};
    for (auto it = rates.constBegin(); it != rates.constEnd(); ++it) {
        // A value that is not a number reads as 0 and is dropped below.
        const double value = it.value().toDouble();
        if (value > 0.0)
            table.insert(it.key().toUpper(), value);
    }
    // The euro is put in up front, so a size of 1 means no other currency had a positive rate.
    if (table.size() <= 1)
        return false;
    m_rates = table;
    return true;
}

void CurrencyRates::setLoading(bool loading)
{
    m_loading = loading;
    emit loadingChanged();
}
