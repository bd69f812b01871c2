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
    emit serverUrlChanged();
}
