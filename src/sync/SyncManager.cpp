#include "sync/SyncManager.h"

SyncManager::SyncManager(QObject *parent)
    : QObject(parent)
{
}

void SyncManager::attach(DatabaseManager *database, ProfileManager *profile, SettingsManager *settings,
                         FlushFunction flush, ReloadFunction reload)
{
    m_database = database;
    m_profile = profile;
    m_settings = settings;
    m_flush = std::move(flush);
    m_reload = std::move(reload);
}

void SyncManager::start()
{
}

void SyncManager::acceptPendingInvites()
{
}

void SyncManager::cycle()
{
}
