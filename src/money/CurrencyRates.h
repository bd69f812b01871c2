#pragma once

#include <QDate>
#include <QHash>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;

// Exchange rates against the euro: answers how many units of one currency a unit of another is worth, keeps
// the table in the cache file "currency-rates.json" and refreshes it from the rate service on request.
class CurrencyRates final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int revision READ revision NOTIFY ratesChanged)
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY ratesChanged)

public:
    explicit CurrencyRates(QObject *parent = nullptr);

    // Units of `to` per unit of `from`; -1 when either is empty or has no rate.
    Q_INVOKABLE [[nodiscard]] double rate(const QString &from, const QString &to) const;
    Q_INVOKABLE void refreshIfStale();
    Q_INVOKABLE void refresh();

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] QString updatedText() const;

    // The rate request's "/latest" address: the built-in service, or in test mode QUILLHAVEN_RATES_URL (empty
    // when that is unset: no request is made then).
    [[nodiscard]] static QUrl latestRatesUrl();
    // Tests shorten the transfer time-out of the rate request.
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }

signals:
    void loadingChanged();
    void ratesChanged();

private:
    [[nodiscard]] static QString cacheFilePath();
    void loadCache();
    void saveCache() const;
    void applyReply(QNetworkReply *reply);
    // Replaces the table from the "rates" of `source` when it holds at least one positive rate.
    bool replaceTable(const QJsonObject &source);
    void setLoading(bool loading);

    QNetworkAccessManager *m_network = nullptr;
    QHash<QString, double> m_rates;
    QDate m_ratesDate;
    qint64 m_fetchedAt = 0;
    bool m_loading = false;
    int m_revision = 0;
    int m_transferTimeout = 10000;
};
