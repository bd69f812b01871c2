// Incoming and outgoing invites, recent joins and the automatic acceptance of the join policy "auto".
#include "sync/SyncManager.h"

#include "account/SettingsManager.h"
#include "foundation/Clock.h"
#include "sync/SyncStore.h"

namespace {

// A missing key or a value that is no string comes back as an empty string, so callers test the
// result with isEmpty and need no separate check for absence.
QString text(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString();
}

} // namespace

// Puts a "T" between date and time, as the ISO parser expects: "2024-05-01 12:30:00.250Z" is read
// as "2024-05-01T12:30:00.250Z". Text that neither format accepts gives an invalid QDateTime, so
// callers must check isValid before comparing.
QDateTime SyncManager::parseServerTime(const QString &value)
{
    QString iso = value;
    iso.replace(QLatin1Char(' '), QLatin1Char('T'));
    QDateTime time = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(iso, Qt::ISODate);
    return time;
}

// Built anew at each read from the raw array applyStatus stored, so kindLabel gives its word at
// reading time rather than a saved one.
QVariantList SyncManager::incomingInvites() const
{
    QVariantList list;
    for (const QJsonValue &value : m_incoming) {
        const QJsonObject invite = value.toObject();
        const QJsonObject from = invite.value(QStringLiteral("from")).toObject();
        const QString kind = text(invite, QStringLiteral("kind"));
        list.append(QVariantMap{{QStringLiteral("id"), text(invite, QStringLiteral("id"))},
                                {QStringLiteral("groupId"), text(invite, QStringLiteral("groupId"))},
                                {QStringLiteral("kind"), kind},
                                {QStringLiteral("kindLabel"), kindLabel(kind)},
                                {QStringLiteral("fromName"), text(from, QStringLiteral("name"))},
                                {QStringLiteral("fromEmail"), text(from, QStringLiteral("email"))}});
    }
    return list;
}

// Reads the invites applyStatus attached to their groups; one whose group isn't in m_groups
// therefore doesn't show. The groups come out of a QHash, so their order is arbitrary and callers
// must not rely on it.
QVariantList SyncManager::outgoingInvites() const
{
    QVariantList list;
    for (const Group &group : m_groups) {
        if (group.kind == QLatin1String("personal"))
            continue;
        for (const QJsonValue &value : group.outgoing) {
            const QJsonObject invite = value.toObject();
            const QJsonObject to = invite.value(QStringLiteral("to")).toObject();
            list.append(QVariantMap{{QStringLiteral("id"), text(invite, QStringLiteral("id"))},
                                    {QStringLiteral("groupId"), group.id},
                                    {QStringLiteral("kind"), group.kind},
                                    {QStringLiteral("kindLabel"), kindLabel(group.kind)},
                                    {QStringLiteral("name"), text(to, QStringLiteral("name"))},
                                    {QStringLiteral("email"), text(to, QStringLiteral("email"))},
                                    {QStringLiteral("status"), text(invite, QStringLiteral("status"))},
                                    {QStringLiteral("created"), text(invite, QStringLiteral("created"))}});
        }
    }
    return list;
}

// Lists other people who joined a group within the last three days, judged by the server's join
// time against this device's clock. A join exactly at the cutoff still counts.
QVariantList SyncManager::recentJoins() const
{
    const QDateTime cutoff = Clock::nowUtc().addDays(-3);
    QVariantList list;
    for (const Group &group : m_groups) {
        const QString table = tableForKind(group.kind);
        // A kind without a table has no item the interface could point to, so its members are
        // passed over.
        if (table.isEmpty())
            continue;
        const QDateTime created = parseServerTime(group.created);
        for (const QJsonValue &value : group.members) {
            const QJsonObject member = value.toObject();
            const QString userId = text(member, QStringLiteral("userId"));
            if (userId.isEmpty() || userId == m_myUserId)
                continue;
            const QDateTime joined = parseServerTime(text(member, QStringLiteral("joinedAt")));
            // An unreadable join time can't be placed in the three days, so the member is left
            // out.
            if (!joined.isValid() || joined < cutoff)
                continue;
            // Members who joined with the group's creation are its founders, not news. For a group
            // created at 10:00:00, a join at 10:00:02 is skipped and one at 10:00:03 is listed.
            // Without a readable creation time this test is passed over.
            if (created.isValid() && joined <= created.addSecs(2))
                continue;
            // The table and localId let a reader find an item of the group on this device; localId
            // is -1 while there is no store.
            list.append(QVariantMap{{QStringLiteral("groupId"), group.id},
                                    {QStringLiteral("kind"), group.kind},
                                    {QStringLiteral("kindLabel"), kindLabel(group.kind)},
                                    {QStringLiteral("userId"), userId},
                                    {QStringLiteral("name"), text(member, QStringLiteral("name"))},
                                    {QStringLiteral("email"), text(member, QStringLiteral("email"))},
                                    {QStringLiteral("color"), text(member, QStringLiteral("color"))},
                                    {QStringLiteral("joinedAt"), text(member, QStringLiteral("joinedAt"))},
                                    {QStringLiteral("table"), table},
                                    {QStringLiteral("localId"), m_store ? m_store->firstLocalIdInGroup(group.id, table) : -1}});
        }
    }
    return list;
}

// Sent through call rather than runCall, because the answer belongs to a user's request and not to
// a run under way.
void SyncManager::respondInvite(const QString &inviteId, bool accept)
{
    const QString segment = requestSegment(inviteId);
    if (segment.isEmpty())
        return;
    call("POST", QStringLiteral("/invites/%1/respond").arg(segment), {{QStringLiteral("accept"), accept}},
         [this](const QJsonObject &, int, const QString &error) {
             if (!error.isEmpty())
                 setLastError(error);
             // A run starts after a failure too. After an acceptance it is the run that fetches
             // the new group with the status and then looks for its key.
             startSync();
         });
}

void SyncManager::cancelInvite(const QString &inviteId)
{
    const QString segment = requestSegment(inviteId);
    if (segment.isEmpty())
        return;
    call("POST", QStringLiteral("/invites/%1/cancel").arg(segment), {},
         [this](const QJsonObject &, int, const QString &error) {
             if (!error.isEmpty())
                 setLastError(error);
             // Cancelling changes no synced data, so a new status is enough to rebuild the
             // outgoing list. The empty continuation is allowed: fetchStatus checks it before
             // calling.
             fetchStatus({});
         });
}

// applyStatus calls this after each answer when the join policy is "auto"; the policy is tested
// here again because the interface can call it directly.
void SyncManager::acceptPendingInvites()
{
    if (!m_settings || m_settings->joinPolicy() != QLatin1String("auto"))
        return;
    for (const QJsonValue &value : std::as_const(m_incoming)) {
        const QString id = text(value.toObject(), QStringLiteral("id"));
        // Each response starts a run, whose status leads back here. Without the remembered ids, an
        // invite still listed after a failed acceptance would be sent again with each status,
        // round and round.
        if (id.isEmpty() || m_autoAccepted.contains(id))
            continue;
        // A refused id was never sent, so nobody accepted it: left out, it is reported again at the next status.
        if (!pathSegment(id).isEmpty())
            m_autoAccepted.insert(id);
        respondInvite(id, true);
    }
}
