/*
 * Serves one route with a fixed set of euro rates that callers can replace, along with the date
 * and the way of failing. A request is first recorded, then the chosen failure is applied, and
 * only then is the query checked and the answer built.
 */
#include "ExchangeRateRoutes.h"

#include <QHttpServer>
#include <QJsonDocument>

namespace {

void writeJson(QHttpServerResponder &responder, const QJsonObject &body, QHttpServerResponder::StatusCode status)
{
    responder.write(QJsonDocument(body).toJson(QJsonDocument::Compact), QByteArrayLiteral("application/json"), status);
}

} // namespace

ExchangeRateRoutes::ExchangeRateRoutes()
    : m_rates{{QStringLiteral("USD"), 1.0815}, {QStringLiteral("GBP"), 0.8573}, {QStringLiteral("CHF"), 0.9412},
              {QStringLiteral("JPY"), 162.35},  {QStringLiteral("SEK"), 11.204}, {QStringLiteral("PLN"), 4.3127}}
    , m_date(2026, 1, 2)
{
}

void ExchangeRateRoutes::registerRoutes(QHttpServer &server)
{
    // The handler captures this object, so it must live as long as the server can still call the
    // route.
    server.route(QStringLiteral("/latest"), QHttpServerRequest::Method::Get,
                 [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     answerLatest(request, std::move(responder));
                 });
}

void ExchangeRateRoutes::answerLatest(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    // Counted before any failure is applied, so held and refused requests show up in
    // requestCount() too.
    ++m_requestCount;
    m_lastUserAgent = request.value("User-Agent");

    if (m_failure == Failure::NoAnswer) {
        // Moving the responder into a member keeps it alive after the handler returns. It stays
        // there until this object is destroyed, as nothing here takes it out again.
        m_heldResponders.push_back(std::move(responder));
        return;
    }
    if (m_failure == Failure::HttpError) {
        writeJson(responder, {{QStringLiteral("message"), QStringLiteral("service unavailable")}},
                  QHttpServerResponder::StatusCode::ServiceUnavailable);
        return;
    }
    // Only rates against the euro are kept here.
    const QString from = request.query().queryItemValue(QStringLiteral("from"));
    // A request without "from" gives an empty string and is refused with 422 as well.
    if (from != QLatin1String("EUR")) {
        writeJson(responder, {{QStringLiteral("message"), QStringLiteral("only from=EUR is served")}},
                  QHttpServerResponder::StatusCode::UnprocessableEntity);
        return;
    }

    // The rates go out unchecked and count per euro, so with the initial set 1 EUR is 1.0815 USD.
    QJsonObject answer{{QStringLiteral("amount"), 1.0},
                       {QStringLiteral("base"), QStringLiteral("EUR")},
                       {QStringLiteral("rates"), m_rates}};
    if (m_date.isValid())
        answer.insert(QStringLiteral("date"), m_date.toString(Qt::ISODate));
    writeJson(responder, answer, QHttpServerResponder::StatusCode::Ok);
}
