// Opt-in usage counts: app starts and page openings, kept in memory and in "pending-events.json", and sent now
// and then to the sync server's telemetry route without any user content or account information.
#include "diagnostics/Diagnostics.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>

#include "account/ProfileManager.h"
#include "account/SettingsManager.h"

namespace {

// Limits the number of different keys, not how high a count may go.
constexpr int MaxEventKeys = 200;
constexpr int MaxPageLength = 32;
constexpr int TelemetryTimeoutMs = 15000;

// The list of what may be counted at all; recordEvent() drops every other name.
bool isCountedEvent(const QString &name)
{
    return name == QLatin1String("app_start") || name == QLatin1String("page_open");
}

// Turns the stored keys back into fields: "page_open:home" with count 3 becomes name "page_open",
// count 3, page "home". A key without a colon gets no page field.
QJsonArray eventsArray(const QHash<QString, int> &counts)
{
    QJsonArray events;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QStringList pieces = it.key().split(QLatin1Char(':'));
        QJsonObject event{{QStringLiteral("name"), pieces.first()}, {QStringLiteral("count"), it.value()}};
        if (pieces.size() >= 2)
            event.insert(QStringLiteral("page"), pieces.at(1));
        events.append(event);
    }
    return events;
}

} // namespace

// Without a settings object the answer is no, so nothing is counted, loaded, saved or sent before
// setSettings().
bool Diagnostics::statsOn() const
{
    return m_settings && m_settings->shareUsageStats();
}

void Diagnostics::setSettings(SettingsManager *settings)
{
    // Otherwise the switch of the former settings object could still discard the counts.
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    if (!m_settings)
        return;
    // Must follow the assignment, as loadEvents() asks the new settings for consent. It also needs
    // the log directory and does nothing while that is empty.
    loadEvents();
    // Switching off erases at once what was gathered. Switching on needs no step here, since
    // recordEvent() checks the switch on each call.
    connect(m_settings, &SettingsManager::shareUsageStatsChanged, this, [this] {
        if (!m_settings->shareUsageStats())
            discardEvents();
    });
}

// Clears both copies, in memory and on disk. A request already in flight is not stopped; its reply
// then finds nothing left to subtract.
void Diagnostics::discardEvents()
{
    m_eventCounts.clear();
    if (!m_logDirectory.isEmpty())
        QFile::remove(pendingEventsPath());
}

QString Diagnostics::pendingEventsPath() const
{
    return m_logDirectory + QStringLiteral("/pending-events.json");
}

void Diagnostics::recordEvent(const QString &name, const QString &page)
{
    if (!statsOn() || !isCountedEvent(name))
        return;
    // The page is cut to 32 characters and joined with a colon, the separator eventsArray() splits
    // at.
    const QString key = page.isEmpty() ? name : name + QLatin1Char(':') + page.left(MaxPageLength);
    // At 200 keys the known ones go on counting, while new ones are dropped.
    if (m_eventCounts.size() < MaxEventKeys || m_eventCounts.contains(key))
        ++m_eventCounts[key];
}

QVariantMap Diagnostics::pendingEvents() const
{
    QVariantMap events;
    for (auto it = m_eventCounts.cbegin(); it != m_eventCounts.cend(); ++it)
        events.insert(it.key(), it.value());
    return events;
}

// A stored count replaces the one in memory under the same key; the two are not added.
void Diagnostics::loadEvents()
{
    if (!statsOn() || m_logDirectory.isEmpty())
        return;
    QFile file(pendingEventsPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Broken JSON gives an empty object, so a damaged file loads nothing.
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
        m_eventCounts.insert(it.key(), it.value().toInt());
}

// An empty set is written as well, so counts that were already sent do not come back from the file
// at the next start.
void Diagnostics::saveEvents() const
{
    if (!statsOn() || m_logDirectory.isEmpty())
        return;
    QJsonObject counts;
    for (auto it = m_eventCounts.cbegin(); it != m_eventCounts.cend(); ++it)
        counts.insert(it.key(), it.value());
    QFile file(pendingEventsPath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(counts).toJson(QJsonDocument::Compact));
}

void Diagnostics::cycle()
{
    ++m_cycleCount;
    // The numbers are calls, not seconds: at one call a second, saving and sending happen at calls
    // 30, 600, 1200 and so on.
    if (m_cycleCount == 30 || m_cycleCount % 600 == 0) {
        saveEvents();
        sendEventsNow();
    }
}

void Diagnostics::sendEventsNow()
{
    // One request at a time: a second one started before the reply would send the same counts
    // again.
    if (!statsOn() || m_eventCounts.isEmpty() || m_sending)
        return;
    const QString server = m_profile ? m_profile->serverUrl() : QString();
    if (server.isEmpty())
        return;
    if (!m_network)
        m_network = new QNetworkAccessManager(this);

    // This copy travels with the request, so the reply can subtract exactly what was sent.
    const QHash<QString, int> sent = m_eventCounts;
    const QJsonObject body{{QStringLiteral("version"), appVersion()},
                           {QStringLiteral("platform"), QSysInfo::productType()},
                           {QStringLiteral("events"), eventsArray(sent)}};
    QNetworkRequest request(QUrl(server + QStringLiteral("/api/quillhaven/v1/telemetry"), QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A stalled request ends with an error after 15 s. Its finished signal then clears m_sending,
    // which would otherwise block later sends.
    request.setTransferTimeout(TelemetryTimeoutMs);
    m_sending = true;
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    connect(reply, &QNetworkReply::finished, this, [this, reply, sent] { takeTelemetryReply(reply, sent); });
}

// Only what was sent is taken off: events recorded while the request was in flight stay for the next send.
void Diagnostics::takeTelemetryReply(QNetworkReply *reply, const QHash<QString, int> &sent)
{
    m_sending = false;
    // After an error the counts stay untouched and go out with a later send.
    if (reply->error() == QNetworkReply::NoError) {
        for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
            // With 3 sent and 5 counted by now, 2 stay. If the counts were discarded meanwhile,
            // the value is 0 - 3, and the key is removed harmlessly.
            const int left = m_eventCounts.value(it.key()) - it.value();
            if (left < 1)
                m_eventCounts.remove(it.key());
            else
                m_eventCounts.insert(it.key(), left);
        }
        // Brings the file in line, so a restart does not load the sent counts again.
        saveEvents();
    }
    // The reply is still emitting its signal here, so it must not be deleted directly.
    reply->deleteLater();
}
