#pragma once

#include <QByteArray>
#include <QDate>
#include <QHttpServerResponder>
#include <QJsonObject>

#include <vector>

#include "StandinRouteGroup.h"

// The exchange-rate service: GET "/latest?from=EUR" answers {"amount", "base", "date", "rates"} with the rates
// a test has set, or fails in the way it asks for.
class ExchangeRateRoutes final : public StandinRouteGroup
{
public:
    enum class Failure {
        None,
        HttpError, // 503 with a JSON message
        NoAnswer,  // the request is held unanswered, so the client's time-out fires
    };

    ExchangeRateRoutes();

    void registerRoutes(QHttpServer &server) override;

    // The "rates" member as sent; any JSON values, so tests can send zeros, negatives or strings.
    void setRates(const QJsonObject &rates) { m_rates = rates; }
    // An invalid date leaves "date" out of the answer.
    void setDate(const QDate &date) { m_date = date; }
    void setFailure(Failure failure) { m_failure = failure; }

    [[nodiscard]] int requestCount() const { return m_requestCount; }
    [[nodiscard]] QByteArray lastUserAgent() const { return m_lastUserAgent; }

private:
    void answerLatest(const QHttpServerRequest &request, QHttpServerResponder &&responder);

    QJsonObject m_rates;
    QDate m_date;
    Failure m_failure = Failure::None;
    int m_requestCount = 0;
    QByteArray m_lastUserAgent;
    std::vector<QHttpServerResponder> m_heldResponders;
};
