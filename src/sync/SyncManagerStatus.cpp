// The sync texts and views of the interface: state names, the status line, pending items and the conflict log.
#include "sync/SyncManager.h"

#include <QLocale>

#include "account/ProfileManager.h"
#include "foundation/Clock.h"
#include "sync/SyncStore.h"

// Puts the sync state into words and lists for the interface. statusText tests its cases in order
// and the first match wins, so a missing login hides a running sync, and pending changes hide the
// time of the last one. The pending views read m_pendingSet, which refreshPending fills, while the
// conflict log comes straight from the store.
QString SyncManager::stateName() const
{
    switch (m_stateCode) {
    case Offline:
        return QStringLiteral("offline");
    case Syncing:
        return QStringLiteral("syncing");
    case Error:
        return QStringLiteral("error");
    case SignedOut:
        return QStringLiteral("signedOut");
    case Idle:
        break;
    }
    return QStringLiteral("idle");
}

QString SyncManager::statusText() const
{
    if (!m_profile || !m_profile->signedIn())
        return tr("Not signed in");
    if (m_stateCode == Syncing)
        return tr("Syncing…");
    // Changes of a group without its key wait for the key, not for the network.
    if (m_stateCode == Error && m_lastError == missingKeyText())
        return m_lastError;
    // With nothing pending, these two states fall through to the time of the last sync.
    if ((m_stateCode == Offline || m_stateCode == Error) && m_pendingChanges > 0) {
        if (m_pendingChanges == 1)
            return tr("Offline · 1 change pending");
        return tr("Offline · %n changes pending", nullptr, m_pendingChanges);
    }
    if (!m_lastSyncedAt.isValid())
        return tr("Not synced yet");
    const qint64 seconds = m_lastSyncedAt.secsTo(Clock::now());
    // Also covers a negative difference after the clock was set back. Further on, 125 seconds give
    // "2 min", as the division drops the rest.
    if (seconds < 60)
        return tr("Synced just now");
    if (seconds < 3600)
        return tr("Synced %1 min ago").arg(seconds / 60);
    return tr("Synced %1").arg(QLocale().toString(m_lastSyncedAt, QLocale::ShortFormat));
}

QVariantMap SyncManager::pendingItems() const
{
    QVariantMap items;
    for (const QString &key : m_pendingSet)
        items.insert(key, true);
    return items;
}

bool SyncManager::isPending(const QString &table, int localId) const
{
    return m_pendingSet.contains(table + QLatin1Char(':') + QString::number(localId));
}

QVariantList SyncManager::conflictLog() const
{
    return m_store ? m_store->conflictLog(100) : QVariantList();
}

void SyncManager::clearConflictLog()
{
    if (!m_store)
        return;
    m_store->clearConflicts();
    // Read after the clearing, so it takes in whatever that did to the revision.
    m_conflictRevisionSeen = m_store->conflictRevision();
    emit conflictLogChanged();
}
