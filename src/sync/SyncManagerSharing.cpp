// Sharing an item with another account, the sharing state of an item, leaving and removing members, and the
// account lookup before an invite.
#include "sync/SyncManager.h"

#include <QUrl>

#include "GroupCrypto.h"
#include "account/ProfileManager.h"
#include "sync/SyncStore.h"

namespace {

// Shares an item by putting it into a group and inviting an account to that group. share invites
// at once if the item already sits in a known group that isn't personal; otherwise it creates a
// group, moves the item there and then invites. Results arrive later in reply handlers and go out
// as signals or as the last error. m_shareRequests counts the shares under way: share raises it,
// and either the failed group creation or the reply to the invite lowers it again. m_groups is
// what shareInfo and share read and what leaveGroup edits.
const QString PersonalGroupKind = QStringLiteral("personal");

// Read in both directions, so a table and a kind may each appear only once. The tables are the
// same five as in SyncStore::syncedTables().
const QList<std::pair<QString, QString>> &tableKinds()
{
    static const QList<std::pair<QString, QString>> kinds{{QStringLiteral("spaces"), QStringLiteral("space")},
                                                          {QStringLiteral("trips"), QStringLiteral("trip")},
                                                          {QStringLiteral("todo_lists"), QStringLiteral("todo")},
                                                          {QStringLiteral("budget_lists"), QStringLiteral("budget")},
                                                          {QStringLiteral("notes"), QStringLiteral("note")}};
    return kinds;
}

} // namespace

// Empty for a table that can't be shared, which share takes as a refusal.
QString SyncManager::kindForTable(const QString &table)
{
    for (const auto &[name, kind] : tableKinds()) {
        if (name == table)
            return kind;
    }
    return {};
}

QString SyncManager::tableForKind(const QString &kind)
{
    for (const auto &[name, itemKind] : tableKinds()) {
        if (itemKind == kind)
            return name;
    }
    return {};
}

// An unknown kind still gets a usable word, the general "item".
QString SyncManager::kindLabel(const QString &kind)
{
    if (kind == QLatin1String("space"))
        return tr("space");
    if (kind == QLatin1String("trip"))
        return tr("trip");
    if (kind == QLatin1String("todo"))
        return tr("to do list");
    if (kind == QLatin1String("budget"))
        return tr("budget");
    if (kind == QLatin1String("note"))
        return tr("note");
    return tr("item");
}

// Each device listed in the group adds one key. With fewer than two there is nothing to compare,
// so the code stays empty.
QString SyncManager::safetyCode(const Group &group)
{
    QList<QByteArray> keys;
    for (const QJsonValue &device : group.devices)
        keys.append(GroupCrypto::decodeKey(device.toObject().value(QStringLiteral("publicKey")).toString()));
    return keys.size() < 2 ? QString() : GroupCrypto::safetyCode(keys);
}

QVariantMap SyncManager::shareInfo(const QString &table, int localId) const
{
    const QString groupId = m_store ? m_store->groupOf(table, localId) : QString();
    const auto group = m_groups.constFind(groupId);
    // A group id that m_groups doesn't hold counts as not shared, and so does the personal group.
    // The order of the tests matters: group is read only after it is known to be found.
    const bool shared = !groupId.isEmpty() && group != m_groups.cend() && group->kind != PersonalGroupKind;
    // For an item that isn't shared these two entries are the whole answer, and groupId is empty
    // even if the item sits in the personal group.
    QVariantMap info{{QStringLiteral("shared"), shared}, {QStringLiteral("groupId"), shared ? groupId : QString()}};
    if (!shared)
        return info;
    QVariantList members;
    for (const QJsonValue &value : group->members) {
        QVariantMap member = value.toObject().toVariantMap();
        // Added here by comparing ids; it is stored in the copy, not in the group.
        member.insert(QStringLiteral("isMe"), member.value(QStringLiteral("userId")).toString() == m_myUserId);
        members.append(member);
    }
    QVariantList invites;
    for (const QJsonValue &value : group->outgoing) {
        const QJsonObject invite = value.toObject();
        invites.append(QVariantMap{{QStringLiteral("id"), invite.value(QStringLiteral("id")).toString()},
                                   {QStringLiteral("email"), invite.value(QStringLiteral("to")).toObject().value(QStringLiteral("email")).toString()},
                                   {QStringLiteral("status"), invite.value(QStringLiteral("status")).toString()}});
    }
    info.insert(QStringLiteral("role"), group->role);
    info.insert(QStringLiteral("members"), members);
    info.insert(QStringLiteral("invites"), invites);
    info.insert(QStringLiteral("safetyCode"), safetyCode(*group));
    return info;
}

void SyncManager::share(const QString &table, int localId, const QString &email)
{
    const QString kind = kindForTable(table);
    if (kind.isEmpty() || localId < 0 || !m_profile || !m_profile->signedIn() || !m_store) {
        emit shareFinished(false, tr("Sign in to share."));
        return;
    }
    // An item synced under another account is that account's to share.
    if (m_store->ofOtherAccount(table, localId)) {
        emit shareFinished(false, tr("This item can't be changed from here."));
        return;
    }
    // Raised before the first request; from here on each path must lower it exactly once.
    ++m_shareRequests;
    emit stateChanged();
    if (m_beforeSync)
        m_beforeSync();
    const QString groupId = m_store->groupOf(table, localId);
    const auto group = m_groups.constFind(groupId);
    if (!groupId.isEmpty() && group != m_groups.cend() && group->kind != PersonalGroupKind) {
        // The item is in its group already, so only the invite is left to do.
        sendInvite(groupId, email);
        return;
    }
    // Reached for an item without a group, in the personal group or in a group that m_groups
    // doesn't hold.
    createGroup(kind, [this, table, localId, email](const QString &newGroup, const QString &error) {
        if (!error.isEmpty()) {
            --m_shareRequests;
            emit stateChanged();
            emit shareFinished(false, error);
            return;
        }
        // Has to come before the invite, whose reply starts a sync: by then the item must already
        // belong to the new group.
        m_store->moveToGroup(table, localId, newGroup);
        ++m_revision;
        emit groupsChanged();
        sendInvite(newGroup, email);
    });
}

// Expects that share has raised m_shareRequests, since the reply lowers it.
void SyncManager::sendInvite(const QString &groupId, const QString &email)
{
    // The server gets the trimmed address in lower case, while the messages repeat it as it was
    // typed.
    const QString address = email.trimmed().toLower();
    call("POST", QStringLiteral("/groups/%1/invite").arg(pathSegment(groupId)), {{QStringLiteral("email"), address}},
         [this, email](const QJsonObject &answer, int status, const QString &error) {
             --m_shareRequests;
             emit stateChanged();
             if (error.isEmpty()) {
                 if (answer.value(QStringLiteral("joined")).toBool())
                     emit shareFinished(true, tr("%1 joined right away — their account accepts invitations automatically.").arg(email));
                 else
                     emit shareFinished(true, tr("Invited %1. They'll see it once they accept.").arg(email));
             } else if (status == 404) {
                 emit shareFinished(false, tr("No Quillhaven account uses %1.").arg(email));
             } else {
                 emit shareFinished(false, error);
             }
             // Runs after a failed invite as well, because the item may already have moved to a
             // new group.
             startSync();
         });
}

// Wraps pathSegment for requests that report through the last error: an empty result means that
// the error is set and the caller only has to return.
QString SyncManager::requestSegment(const QString &id)
{
    const QString segment = pathSegment(id);
    if (segment.isEmpty())
        setLastError(tr("This item can't be changed from here."));
    return segment;
}

void SyncManager::leaveGroup(const QString &groupId)
{
    const QString segment = requestSegment(groupId);
    if (segment.isEmpty())
        return;
    call("POST", QStringLiteral("/groups/%1/leave").arg(segment), {},
         [this, groupId](const QJsonObject &, int, const QString &error) {
             if (!error.isEmpty()) {
                 setLastError(error);
                 return;
             }
             // Local state changes only once the server has agreed; after an error the group and
             // its items stay as they are.
             releaseGroupLocally(groupId);
             m_groups.remove(groupId);
             ++m_revision;
             emit groupsChanged();
             startSync();
         });
}

void SyncManager::removeMember(const QString &groupId, const QString &userId)
{
    const QString segment = requestSegment(groupId);
    if (segment.isEmpty())
        return;
    call("POST", QStringLiteral("/groups/%1/remove").arg(segment), {{QStringLiteral("userId"), userId}},
         [this](const QJsonObject &, int, const QString &error) {
             if (!error.isEmpty())
                 setLastError(error);
             // m_groups isn't edited here; the status is fetched after success and failure alike.
             fetchStatus({});
         });
}

void SyncManager::lookupAccount(const QString &email)
{
    const QString address = email.trimmed().toLower();
    // indexOf gives -1 without an "@" and 0 if nothing stands before it; both are answered as not
    // found, with no request and no error text.
    if (address.indexOf(QLatin1Char('@')) < 1) {
        emit accountLookupFinished(address, false, QString(), QString(), QString());
        return;
    }
    if (!m_profile || !m_profile->signedIn()) {
        emit accountLookupFinished(address, false, QString(), QString(), tr("Sign in to look up accounts."));
        return;
    }
    // Encoding matters for a "+" in the address, which a query string may otherwise turn into a
    // space.
    const QString path = QStringLiteral("/accounts/lookup?email=") + QString::fromLatin1(QUrl::toPercentEncoding(address));
    call("GET", path, {}, [this, address](const QJsonObject &answer, int, const QString &error) {
        if (!error.isEmpty()) {
            emit accountLookupFinished(address, false, QString(), QString(), error);
            return;
        }
        emit accountLookupFinished(address, answer.value(QStringLiteral("found")).toBool(),
                                   answer.value(QStringLiteral("name")).toString(),
                                   answer.value(QStringLiteral("color")).toString(), QString());
    });
}
