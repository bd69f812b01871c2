#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class MemberModel;
class SettingsManager;

// The account facade for the interface: sign-in state and the account's profile.
class ProfileManager final : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(QString profileJson READ profileJson NOTIFY signedInChanged)
    Q_PROPERTY(QString serverUrl READ serverUrl NOTIFY serverUrlChanged)

public:
    explicit ProfileManager(QObject *parent);

    void attach(SettingsManager *settings, MemberModel *members);
    void load();

    [[nodiscard]] bool signedIn() const { return false; }
    [[nodiscard]] QString profileJson() const { return {}; }
    [[nodiscard]] QString serverUrl() const { return m_serverUrl; }

signals:
    void signedInChanged();
    void serverUrlChanged();

private:
    SettingsManager *m_settings = nullptr;
    MemberModel *m_members = nullptr;
    QString m_serverUrl;
};
