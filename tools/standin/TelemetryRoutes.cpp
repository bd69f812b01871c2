/*
 * Takes usage reports over HTTP, checks them and adds their counts to running totals. A request is
 * recorded first, then its fields are checked and its events summed into a report of its own,
 * which is either answered at once or parked with its responder. Both paths end in the same
 * answering step, which reads the failure mode at that moment and is the one place where totals
 * change.
 */
#include "TelemetryRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <utility>

namespace {

constexpr qsizetype MaxTextLength = 64;
constexpr int MaxCount = 1'000'000;

bool isShortText(const QJsonValue &value, bool allowEmpty)
{
    return value.isString() && value.toString().size() <= MaxTextLength && (allowEmpty || !value.toString().isEmpty());
}

} // namespace

void TelemetryRoutes::registerRoutes(QHttpServer &server)
{
    add(server, QStringLiteral("/telemetry"), Method::Post, &TelemetryRoutes::receive);
}

void TelemetryRoutes::receive(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    // Recorded before any check, so refused and held requests show up too. A body that isn't a
    // JSON object is stored as an empty object, which keeps this list in step with the
    // authorizations.
    m_bodies.append(QJsonDocument::fromJson(request.body()).object());
    m_authorizations.append(request.value("Authorization"));

    Report report{Standin::RequestBody(request), {}};
    Standin::RequestBody &body = report.body;
    for (const QString &key : {QStringLiteral("version"), QStringLiteral("platform")}) {
        if (body.text(key).size() > MaxTextLength)
            body.refuse(key, QStringLiteral("validation_length_out_of_range"), QStringLiteral("Must be at most 64 characters."));
    }
    const QJsonArray events = body.array(QStringLiteral("events"));
    if (events.size() > MaxEvents)
        body.refuse(QStringLiteral("events"), QStringLiteral("validation_length_out_of_range"),
                    QStringLiteral("Must hold at most %1 events.").arg(MaxEvents));
    for (const QJsonValue &value : events) {
        const QJsonObject event = value.toObject();
        const QJsonValue page = event.value(QStringLiteral("page"));
        const QJsonValue count = event.value(QStringLiteral("count"));
        // toInt() gives 0 for a fraction or a number outside int range, so comparing it with the
        // double rejects both: 2.5 becomes 0 and fails, while 3.0 passes as 3.
        const bool valid = isShortText(event.value(QStringLiteral("name")), false)
                           && (page.isUndefined() || isShortText(page, true)) && count.isDouble()
                           && count.toDouble() == double(count.toInt()) && count.toInt() >= 1
                           && count.toInt() <= MaxCount;
        if (!valid) {
            body.refuse(QStringLiteral("events"), QStringLiteral("validation_invalid_event"),
                        QStringLiteral("Every event needs a name, an optional page and a count from 1."));
            // One bad event ends the loop, leaving the report's counts partial.
            break;
        }
        // An absent page and an empty one give different keys: "open" against "open:".
        QString key = event.value(QStringLiteral("name")).toString();
        if (!page.isUndefined())
            key += QLatin1Char(':') + page.toString();
        report.counts[key] += count.toInt();
    }

    if (m_failure == Failure::Hold) {
        // Report and responder are moved away here, so neither may be used afterwards.
        m_held.push_back({std::move(report), std::move(responder)});
        return;
    }
    answer(responder, report);
}

void TelemetryRoutes::releaseHeld()
{
    // The list is emptied before answering. If the mode is still Hold, the requests are answered
    // normally, since answer() singles out only HttpError.
    for (Held &held : std::exchange(m_held, {}))
        answer(held.responder, held.report);
}

void TelemetryRoutes::answer(QHttpServerResponder &responder, const Report &report)
{
    if (m_failure == Failure::HttpError) {
        Standin::writeError(responder, Standin::Status::ServiceUnavailable, QStringLiteral("service unavailable"));
        return;
    }
    // Totals stay untouched unless the body is accepted.
    if (!report.body.accept(responder))
        return;
    for (auto it = report.counts.cbegin(); it != report.counts.cend(); ++it) {
        // At the limit, known keys keep growing and new ones are skipped, yet the reply is still
        // 204. With 9,999 keys stored, a report bringing two new ones gets just one in, whichever
        // the hash yields first.
        if (m_counts.contains(it.key()) || m_counts.size() < MaxKeys)
            m_counts[it.key()] += it.value();
    }
    responder.write(Standin::Status::NoContent);
}
