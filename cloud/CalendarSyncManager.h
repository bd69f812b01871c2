#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

#include "CalendarEventSource.h"

class LoginManager;
class QNetworkAccessManager;
class QNetworkReply;

// One request of a sync run. A Delete carries only the event's id.
struct CalendarOperation
{
    enum Kind : qint32 { Create = 0, Update = 1, Delete = 2 };

    Kind kind = Create;
    CalendarEvent event;
    QString remoteId;
};

// Copies the events of a source, one way, into a calendar of its own in the signed-in Google or Microsoft
// account: all-day entries that do not block time. Only the differences since the last run are sent.
class CalendarSyncManager final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QDateTime lastSyncedAt READ lastSyncedAt NOTIFY lastSyncedAtChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(QString calendarLabel READ calendarLabel NOTIFY availableChanged)

public:
    explicit CalendarSyncManager(QObject *parent = nullptr);
    ~CalendarSyncManager() override;

    // The login manager must outlive this manager.
    void setLoginManager(LoginManager *loginManager);
    void setSource(CalendarEventSource *source);
    // The name of a calendar created from now on; empty means the library's display name.
    void setCalendarName(const QString &name) { m_calendarName = name; }

    [[nodiscard]] bool available() const;
    [[nodiscard]] bool enabled() const { return m_enabled; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QDateTime lastSyncedAt() const { return m_lastSyncedAt; }
    [[nodiscard]] QString lastError() const { return m_lastError; }
    [[nodiscard]] QString calendarLabel() const;

    Q_INVOKABLE void connectCalendar();
    Q_INVOKABLE void disconnectCalendar();
    Q_INVOKABLE void syncNow();

    // The settings key of an event id: every byte but letters, digits and "-._~" percent-encoded.
    [[nodiscard]] static QString eventKey(const QString &id);
    // First 16 hex digits of the SHA-1 of title, description and date; the id is not part of it.
    [[nodiscard]] static QString contentHash(const CalendarEvent &event);
    [[nodiscard]] static QJsonObject googleEventBody(const CalendarEvent &event);
    [[nodiscard]] static QJsonObject graphEventBody(const CalendarEvent &event);
    [[nodiscard]] static QJsonObject graphDateTime(const QDate &day);
    [[nodiscard]] static QString replyErrorText(QNetworkReply *reply, const QByteArray &body);

signals:
    void availableChanged();
    void enabledChanged();
    void busyChanged();
    void lastSyncedAtChanged();
    void lastErrorChanged();
    void syncCompleted();

private:
    void setEnabled(bool enabled);
    void setLastError(const QString &text);
    [[nodiscard]] QList<CalendarEvent> currentEvents() const;
    void ensureCalendar(std::function<void()> next);
    void queueChanges();
    void processNext();
    void handleOperationReply(QNetworkReply *reply, const CalendarOperation &operation);
    [[nodiscard]] QNetworkReply *sendRequest(const QByteArray &method, const QUrl &url, const QJsonObject &body);
    [[nodiscard]] QUrl apiUrl(const QString &route) const;
    [[nodiscard]] bool isGoogle() const;
    void finish(const QString &error);

    LoginManager *m_loginManager = nullptr;
    QPointer<CalendarEventSource> m_source;
    QNetworkAccessManager *m_network;
    QTimer m_debounceTimer;
    QString m_calendarName;
    const QString m_settingsGroup;
    bool m_enabled = false;
    bool m_busy = false;
    bool m_rerunRequested = false;
    QDateTime m_lastSyncedAt;
    QString m_lastError;
    QString m_accessToken;
    QString m_provider;
    QString m_calendarId;
    QList<CalendarOperation> m_queue;
    QString m_runError;
};
