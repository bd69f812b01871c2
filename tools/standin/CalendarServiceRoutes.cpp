/*
 * Imitates the event-writing side of two calendar services, Google Calendar and Microsoft Graph,
 * in memory. Both path prefixes lead into answer(), which records the request, checks the token
 * and any planned failure, and then hands the decoded path segments to the matching service. The
 * two differ in paths, id forms and update method, but share the same calendars, events and id
 * counter. A calendar has to be created before events can go into it.
 */
#include "CalendarServiceRoutes.h"

#include <QHttpServer>
#include <QJsonDocument>
#include <QUrl>

namespace {

using Status = QHttpServerResponder::StatusCode;

void writeJson(QHttpServerResponder &responder, const QJsonObject &body, Status status)
{
    responder.write(QJsonDocument(body).toJson(QJsonDocument::Compact), QByteArrayLiteral("application/json"), status);
}

// The status appears both as the HTTP status and in the body, as in
// {"error":{"code":404,"message":"Not Found"}}.
void writeError(QHttpServerResponder &responder, int status, const QString &message)
{
    writeJson(responder,
              {{QStringLiteral("error"),
                QJsonObject{{QStringLiteral("code"), status}, {QStringLiteral("message"), message}}}},
              Status(status));
}

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    // Of the methods the routes accept, only GET is left here.
    default:
        return "GET";
    }
}

// The path's segments after the prefix, each decoded on its own, so an encoded "/" stays inside its segment.
QStringList segmentsAfter(const QString &encodedPath, const QString &prefix)
{
    // The split comes before the decoding: "calendars/cal%2F7/events" gives calendars, cal/7 and
    // events, where decoding first would give four segments.
    QStringList segments = encodedPath.mid(prefix.size()).split(QLatin1Char('/'));
    for (QString &segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toLatin1());
    return segments;
}

} // namespace

void CalendarServiceRoutes::registerRoutes(QHttpServer &server)
{
    const auto methods = QHttpServerRequest::Method::Post | QHttpServerRequest::Method::Put
                         | QHttpServerRequest::Method::Patch | QHttpServerRequest::Method::Delete
                         | QHttpServerRequest::Method::Get;
    // The router matches decoded paths; these catch-alls read the encoded path themselves.
    server.route(QStringLiteral("/calendar/v3/.*"), methods,
                 [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     answer(request, std::move(responder), true);
                 });
    server.route(QStringLiteral("/v1.0/me/.*"), methods,
                 [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     answer(request, std::move(responder), false);
                 });
}

// Counts from the requests seen so far: after three requests, failRequest(1, 503) stores 503 under
// 4, which is the number the next request gets.
void CalendarServiceRoutes::failRequest(int number, int status)
{
    m_failures.insert(m_requestNumber + number, status);
}

void CalendarServiceRoutes::answer(const QHttpServerRequest &request, QHttpServerResponder &&responder, bool google)
{
    const QString path = request.url().path(QUrl::FullyEncoded);
    const QJsonObject body = QJsonDocument::fromJson(request.body()).object();
    const QByteArray method = methodName(request.method());
    // Recorded before any check, so requests refused for their token or by a planned failure are
    // in the list and use up a number.
    m_requests.append({method, path, body, request.value("Content-Type"), !request.value("Accept").isEmpty()});
    ++m_requestNumber;

    // As long as no token is set, every request is refused.
    if (m_token.isEmpty() || request.value("Authorization") != "Bearer " + m_token.toUtf8()) {
        writeError(responder, 401, QStringLiteral("Invalid Credentials"));
        return;
    }
    // take() removes the entry, so each planned failure happens once; it gives 0, meaning no
    // failure, when nothing is planned for this number.
    if (const int status = m_failures.take(m_requestNumber)) {
        writeError(responder, status, QStringLiteral("Refused by the stand-in (%1).").arg(status));
        return;
    }
    if (google)
        answerGoogle(method, segmentsAfter(path, QStringLiteral("/calendar/v3/")), body, responder);
    else
        answerGraph(method, segmentsAfter(path, QStringLiteral("/v1.0/me/")), body, responder);
}

// The ids contain "/" and the calendar's also "@", so a client must percent-encode them in a path
// to reach the right segment. The counter rises with every request that gets here, so ids are
// unique but may have gaps.
void CalendarServiceRoutes::answerGoogle(const QByteArray &method, const QStringList &segments,
                                         const QJsonObject &body, QHttpServerResponder &responder)
{
    const int id = ++m_nextId;
    if (segments.size() == 1 && segments.at(0) == QLatin1String("calendars") && method == "POST") {
        createCalendar(QStringLiteral("cal/%1@group.calendar.google.com").arg(id), body, responder);
    } else if (segments.size() == 3 && segments.at(0) == QLatin1String("calendars")
               && segments.at(2) == QLatin1String("events") && method == "POST") {
        createEvent(segments.at(1), QStringLiteral("ev/%1").arg(id), body, responder);
    } else if (segments.size() == 4 && segments.at(0) == QLatin1String("calendars")
               && segments.at(2) == QLatin1String("events") && (method == "PUT" || method == "DELETE")
               && m_events.value(segments.at(3)).calendarId == segments.at(1)) {
        changeEvent(method, segments.at(3), body, responder);
    } else {
        writeError(responder, 404, QStringLiteral("Not Found"));
    }
}

// Events are changed by their id alone, without the calendar in the path, and updated with PATCH
// where the Google side takes PUT.
void CalendarServiceRoutes::answerGraph(const QByteArray &method, const QStringList &segments,
                                        const QJsonObject &body, QHttpServerResponder &responder)
{
    const int id = ++m_nextId;
    if (segments.size() == 1 && segments.at(0) == QLatin1String("calendars") && method == "POST") {
        createCalendar(QStringLiteral("AAMk/cal%1=").arg(id), body, responder);
    } else if (segments.size() == 3 && segments.at(0) == QLatin1String("calendars")
               && segments.at(2) == QLatin1String("events") && method == "POST") {
        createEvent(segments.at(1), QStringLiteral("AAMk/ev%1=").arg(id), body, responder);
    } else if (segments.size() == 2 && segments.at(0) == QLatin1String("events")
               && (method == "PATCH" || method == "DELETE")) {
        changeEvent(method, segments.at(1), body, responder);
    } else {
        writeError(responder, 404, QStringLiteral("Not Found"));
    }
}

void CalendarServiceRoutes::createCalendar(const QString &id, const QJsonObject &body, QHttpServerResponder &responder)
{
    m_calendars.append(id);
    QJsonObject answer = body;
    // The calendar is stored either way; the switch only leaves the id out of the answer.
    if (!m_omitCalendarId)
        answer.insert(QStringLiteral("id"), id);
    writeJson(responder, answer, Status::Ok);
}

void CalendarServiceRoutes::createEvent(const QString &calendarId, const QString &eventId, const QJsonObject &body,
                                        QHttpServerResponder &responder)
{
    if (!m_calendars.contains(calendarId)) {
        writeError(responder, 404, QStringLiteral("Calendar not found"));
        return;
    }
    // Stored as the client sent it, without the id, which is added to each answer instead.
    m_events.insert(eventId, {calendarId, body});
    QJsonObject answer = body;
    answer.insert(QStringLiteral("id"), eventId);
    writeJson(responder, answer, Status::Ok);
}

void CalendarServiceRoutes::changeEvent(const QByteArray &method, const QString &eventId, const QJsonObject &body,
                                        QHttpServerResponder &responder)
{
    if (!m_events.contains(eventId)) {
        writeError(responder, 404, QStringLiteral("Not Found"));
        return;
    }
    if (method == "DELETE") {
        m_events.remove(eventId);
        responder.write(Status::NoContent);
        return;
    }
    // The check above guarantees the entry exists, so the [] operator doesn't create one.
    StoredEvent &stored = m_events[eventId];
    // PATCH replaces only the top-level keys it names: {"subject":"B"} over
    // {"subject":"A","start":{}} keeps start. A nested object is replaced whole, not merged. PUT
    // drops every key that it doesn't repeat.
    if (method == "PATCH") {
        for (auto it = body.begin(); it != body.end(); ++it)
            stored.body.insert(it.key(), it.value());
    } else {
        stored.body = body;
    }
    QJsonObject answer = stored.body;
    answer.insert(QStringLiteral("id"), eventId);
    writeJson(responder, answer, Status::Ok);
}
