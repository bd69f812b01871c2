/*
 * Gives route handlers their common steps: building the full path, logging the request, finding
 * the caller and the group, and turning store records into JSON. A check that fails writes the
 * error itself and returns an empty id or null, so the handler must stop there and not write to
 * the responder again. The store holds people only as account ids, so the views look up names and
 * emails through m_accounts on each call. The views check no permissions; that has to happen
 * before they are called.
 */
#include "ProgramRouteGroup.h"

#include <QJsonArray>
#include <QMetaEnum>

#include "AccountRoutes.h"
#include "StandinHttp.h"

// Both are kept by reference and must outlive this object, which in turn must outlive the server's
// use of the handlers that capture it.
ProgramRouteGroup::ProgramRouteGroup(AccountRoutes &accounts, ProgramStore &store)
    : m_accounts(accounts)
    , m_store(store)
{
}

QString ProgramRouteGroup::route(const QString &path)
{
    return QStringLiteral("/api/quillhaven/v1") + path;
}

void ProgramRouteGroup::note(const QHttpServerRequest &request)
{
    // The enum key is in mixed case, so "Post" becomes "POST" to give entries such as "POST
    // /api/quillhaven/v1/invites/7/cancel". The path leaves out any query string, so requests
    // differing only there count as the same entry.
    const QByteArray method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    m_store.noteRequest(QString::fromLatin1(method.toUpper()) + QLatin1Char(' ') + request.url().path());
}

QString ProgramRouteGroup::caller(const QHttpServerRequest &request, QHttpServerResponder &responder) const
{
    const QString userId = m_accounts.userForRequest(request);
    if (userId.isEmpty())
        Standin::writeUnauthorized(responder);
    return userId;
}

// The result points into the store, so changes made through it are kept. It must not be used after
// the group's last member is removed, since that deletes the group.
ProgramStore::Group *ProgramRouteGroup::memberGroup(const QString &groupId, const QString &callerId,
                                                    QHttpServerResponder &responder)
{
    ProgramStore::Group *group = m_store.group(groupId);
    if (!group) {
        Standin::writeError(responder, Standin::Status::NotFound, QStringLiteral("The group doesn't exist."));
        return nullptr;
    }
    if (!ProgramStore::memberOf(*group, callerId)) {
        Standin::writeError(responder, Standin::Status::Forbidden, QStringLiteral("You are not a member of this group."));
        return nullptr;
    }
    return group;
}

QJsonObject ProgramRouteGroup::personView(const QString &userId) const
{
    const QJsonObject record = m_accounts.recordFor(userId);
    // A field the record lacks comes out as an empty string, so both keys are present in the
    // answer.
    return {{QStringLiteral("name"), record.value(QStringLiteral("name")).toString()},
            {QStringLiteral("email"), record.value(QStringLiteral("email")).toString()}};
}

QJsonObject ProgramRouteGroup::groupView(const ProgramStore::Group &group, const QString &viewer, bool justMade) const
{
    QJsonArray members;
    for (const ProgramStore::Member &member : group.members) {
        const QJsonObject record = m_accounts.recordFor(member.userId);
        members.append(QJsonObject{{QStringLiteral("userId"), member.userId},
                                   {QStringLiteral("name"), record.value(QStringLiteral("name")).toString()},
                                   {QStringLiteral("email"), record.value(QStringLiteral("email")).toString()},
                                   {QStringLiteral("color"), record.value(QStringLiteral("color")).toString()},
                                   {QStringLiteral("role"), member.role},
                                   {QStringLiteral("joinedAt"), Standin::serverTime(member.joinedAt)}});
    }
    QJsonArray devices;
    QJsonArray keyBoxes;
    QJsonArray missing;
    // For a group just made, the three lists stay empty arrays even if the owner already has
    // devices registered; the members are still filled in.
    if (!justMade) {
        for (const ProgramStore::Device &device : m_store.devicesOf(group)) {
            devices.append(QJsonObject{{QStringLiteral("deviceId"), device.deviceId},
                                       {QStringLiteral("publicKey"), device.publicKey}});
        }
        // Filtered by account, not by device: a viewer with two devices gets the boxes of both and
        // picks by "deviceId".
        for (const ProgramStore::KeyBox &box : group.keyBoxes) {
            if (box.userId != viewer)
                continue;
            keyBoxes.append(QJsonObject{{QStringLiteral("deviceId"), box.deviceId},
                                        {QStringLiteral("fromPublicKey"), box.fromPublicKey},
                                        {QStringLiteral("box"), box.box}});
        }
        // Unlike the boxes, this covers the devices of all members, so a viewer also sees which
        // other devices lack a key.
        missing = QJsonArray::fromStringList(m_store.missingKeys(group));
    }
    // A viewer outside the group gets an empty role here rather than an error.
    const ProgramStore::Member *self = ProgramStore::memberOf(group, viewer);
    return {{QStringLiteral("id"), group.id},
            {QStringLiteral("kind"), group.kind},
            {QStringLiteral("role"), self ? self->role : QString()},
            {QStringLiteral("created"), Standin::serverTime(group.created)},
            {QStringLiteral("members"), members},
            {QStringLiteral("devices"), devices},
            {QStringLiteral("keyBoxes"), keyBoxes},
            {QStringLiteral("missingKeys"), missing}};
}

QJsonObject ProgramRouteGroup::incomingView(const ProgramStore::Invite &invite) const
{
    // Deleting a group through the store also deletes its invitations; the empty kind covers an id
    // the store does not find.
    const ProgramStore::Group *group = m_store.group(invite.groupId);
    return {{QStringLiteral("id"), invite.id},
            {QStringLiteral("groupId"), invite.groupId},
            {QStringLiteral("kind"), group ? group->kind : QString()},
            {QStringLiteral("from"), personView(invite.fromUserId)},
            {QStringLiteral("created"), Standin::serverTime(invite.created)}};
}

// Carries a status because ProgramStore::invitesFrom returns declined invitations beside pending
// ones, while invitesTo returns pending ones only.
QJsonObject ProgramRouteGroup::outgoingView(const ProgramStore::Invite &invite) const
{
    const ProgramStore::Group *group = m_store.group(invite.groupId);
    return {{QStringLiteral("id"), invite.id},
            {QStringLiteral("groupId"), invite.groupId},
            {QStringLiteral("kind"), group ? group->kind : QString()},
            {QStringLiteral("to"), personView(invite.toUserId)},
            {QStringLiteral("status"), invite.status},
            {QStringLiteral("created"), Standin::serverTime(invite.created)}};
}
