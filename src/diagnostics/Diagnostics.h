#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class DatabaseManager;
class ProfileManager;
class SettingsManager;

// Log file, crash capture, support bundles and the opt-in usage counts.
class Diagnostics final : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString logDirectory READ logDirectory CONSTANT)

public:
    explicit Diagnostics(QObject *parent);

    void install(const QString &baseFolder);
    void setDatabase(DatabaseManager *database) { m_database = database; }
    void setProfile(ProfileManager *profile) { m_profile = profile; }
    void setSettings(SettingsManager *settings) { m_settings = settings; }

    Q_INVOKABLE void recordEvent(const QString &name, const QString &page = QString());
    void cycle();

    [[nodiscard]] QString logDirectory() const { return m_logDirectory; }

private:
    DatabaseManager *m_database = nullptr;
    SettingsManager *m_settings = nullptr;
    ProfileManager *m_profile = nullptr;
    QString m_logDirectory;
};
