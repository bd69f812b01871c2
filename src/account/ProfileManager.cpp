#include "account/ProfileManager.h"

ProfileManager::ProfileManager(QObject *parent)
    : QObject(parent)
{
}

void ProfileManager::attach(SettingsManager *settings, MemberModel *members)
{
    m_settings = settings;
    m_members = members;
}

void ProfileManager::load()
{
    // Test runs reach only the local stand-in; other runs have no built-in server yet.
    if (qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE"))
        m_serverUrl = qEnvironmentVariable("QUILLHAVEN_SERVER_URL");
    emit serverUrlChanged();
}
