#pragma once

#include <QByteArray>
#include <QHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "StandinRouteGroup.h"

// The calendar routes of Google Calendar ("/calendar/v3/...") and Microsoft Graph ("/v1.0/me/..."), enough for a
// one-way push: create a calendar, then create, replace or patch, and delete its events. Ids it hands out hold
// "/", "@" and "=", so a client must encode them as single path segments to be understood.
class CalendarServiceRoutes final : public StandinRouteGroup
{
public:
    struct Request
    {
        QByteArray method;
        QString path; // as sent, percent-encoded
        QJsonObject body;
        QByteArray contentType;
        bool hasAccept = false;
    };

    void registerRoutes(QHttpServer &server) override;

    // Requests without "Bearer <token>" are answered 401.
    void setAccessToken(const QString &token) { m_token = token; }
    // The n-th request from now (1 for the next one) is answered with this status and an error message.
    void failRequest(int number, int status);
    // As if the user deleted the entry in the calendar: later requests for it answer 404.
    void forgetEvent(const QString &remoteId) { m_events.remove(remoteId); }
    // Calendar creations succeed but leave out the "id".
    void setOmitCalendarId(bool omit) { m_omitCalendarId = omit; }

    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    [[nodiscard]] QStringList calendarIds() const { return m_calendars; }
    // The stored entry (the last body sent for it); empty when there is none.
    [[nodiscard]] QJsonObject event(const QString &remoteId) const { return m_events.value(remoteId).body; }

private:
    struct StoredEvent
    {
        QString calendarId;
        QJsonObject body;
    };

    void answer(const QHttpServerRequest &request, QHttpServerResponder &&responder, bool google);
    void answerGoogle(const QByteArray &method, const QStringList &segments, const QJsonObject &body,
                      QHttpServerResponder &responder);
    void answerGraph(const QByteArray &method, const QStringList &segments, const QJsonObject &body,
                     QHttpServerResponder &responder);
    void createCalendar(const QString &id, const QJsonObject &body, QHttpServerResponder &responder);
    void createEvent(const QString &calendarId, const QString &eventId, const QJsonObject &body,
                     QHttpServerResponder &responder);
    void changeEvent(const QByteArray &method, const QString &eventId, const QJsonObject &body,
                     QHttpServerResponder &responder);

    QString m_token;
    QHash<int, int> m_failures; // request number -> status
    int m_requestNumber = 0;
    bool m_omitCalendarId = false;
    int m_nextId = 0;
    QList<Request> m_requests;
    QStringList m_calendars;
    QHash<QString, StoredEvent> m_events;
};
