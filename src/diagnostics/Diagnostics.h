#pragma once

#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <utility>

class DatabaseManager;
class ProfileManager;
class QNetworkAccessManager;
class QNetworkReply;
class SettingsManager;

// The redacted, rotating log of every Qt message, crash capture with the crash notice, support bundles and the
// opt-in usage counts. The first installed instance sets up the process-wide log handler and crash handlers;
// later ones share them.
class Diagnostics final : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool crashedLastRun READ crashedLastRun NOTIFY crashedLastRunChanged)
    Q_PROPERTY(QString crashInfo READ crashInfo NOTIFY crashedLastRunChanged)
    Q_PROPERTY(QString logDirectory READ logDirectory CONSTANT)

public:
    // A log file larger than this starts a new one at the next line.
    static constexpr qint64 MaxLogBytes = 1024 * 1024;

    explicit Diagnostics(QObject *parent);
    ~Diagnostics() override;

    // Installs this instance; an empty base folder means the application data folder. A second call does nothing.
    void install(const QString &baseFolder);
    void setDatabase(DatabaseManager *database) { m_database = database; }
    void setProfile(ProfileManager *profile) { m_profile = profile; }
    void setSettings(SettingsManager *settings);

    [[nodiscard]] bool crashedLastRun() const { return m_crashedLastRun; }
    [[nodiscard]] QString crashInfo() const { return m_crashInfo; }
    [[nodiscard]] QString logDirectory() const { return m_logDirectory; }

    // Hides tokens, credentials, PIN hashes, e-mail addresses and long key-like runs.
    Q_INVOKABLE [[nodiscard]] static QString redact(const QString &text);
    [[nodiscard]] static const QList<std::pair<QRegularExpression, QString>> &redactionRules();
    // The application version, "1.0" when none is set.
    [[nodiscard]] static QString appVersion();
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Files the crash marker away as a dated crash note and clears the notice.
    Q_INVOKABLE void acknowledgeCrash();
    // Gathers information, settings, logs and crash files into a new folder; its path, or "" on failure.
    Q_INVOKABLE QString createSupportBundle();
    // Handing a file to another application is not offered on this platform.
    Q_INVOKABLE bool shareFile(const QString &) { return false; }

    Q_INVOKABLE void recordEvent(const QString &name, const QString &page = QString());
    Q_INVOKABLE [[nodiscard]] QVariantMap pendingEvents() const;
    Q_INVOKABLE void sendEventsNow();
    // The heartbeat hook: saves and sends the usage counts 30 s after start and every ten minutes.
    void cycle();
    void loadEvents();
    void saveEvents() const;
    [[nodiscard]] QString pendingEventsPath() const;

signals:
    void crashedLastRunChanged();

private:
    static void rotateLog();
    // Copies the log files, redacted line by line, while no line can be written or rotated.
    void copyLogs(const QString &targetFolder) const;
    void readCrashMarker(const QString &markerPath);
    [[nodiscard]] bool statsOn() const;
    void discardEvents();
    void takeTelemetryReply(QNetworkReply *reply, const QHash<QString, int> &sent);

    DatabaseManager *m_database = nullptr;
    SettingsManager *m_settings = nullptr;
    ProfileManager *m_profile = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    QString m_logDirectory;
    bool m_installed = false;
    bool m_crashedLastRun = false;
    QString m_crashInfo;
    QHash<QString, int> m_eventCounts;
    bool m_sending = false;
    int m_cycleCount = 0;
};
