/*
 * Keeps devices, groups and invitations in memory and maintains the links between them when one
 * changes. Devices belong to accounts, not groups: a group's devices are worked out from its
 * members on each call, so a newly registered device shows up in all its owner's groups, without a
 * key until one is stored. Maps find groups and invitations by id, while a separate list keeps the
 * groups' creation order. Lookups hand out pointers and references into these containers, which
 * stay usable only until the entry is removed.
 */
#include "ProgramStore.h"

#include <QSet>

#include <algorithm>

#include "StandinHttp.h"

namespace {

const QString Personal = QStringLiteral("personal");
const QString Owner = QStringLiteral("owner");
const QString Pending = QStringLiteral("pending");

} // namespace

QDateTime ProgramStore::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

// Both ids are compared because two accounts may register the same device id.
bool ProgramStore::boxMatches(const KeyBox &box, const QString &userId, const QString &deviceId)
{
    return box.userId == userId && box.deviceId == deviceId;
}

// The returned reference points into the device list, so use it before the next registration,
// which may move the list's elements.
const ProgramStore::Device &ProgramStore::registerDevice(const QString &userId, const QString &deviceId,
                                                         const QString &name, const QString &publicKey)
{
    const auto known = std::find_if(m_devices.begin(), m_devices.end(), [&](const Device &device) {
        return device.userId == userId && device.deviceId == deviceId;
    });
    if (known == m_devices.end()) {
        m_devices.append({userId, deviceId, name, publicKey, now()});
        return m_devices.last();
    }
    // Must run before the new key is stored below, or the change would go unseen. Boxes this
    // device sealed for others stay, but their sender key is no longer a group device's, so
    // missingKeys() lists those recipients too unless another current device has that key.
    if (known->publicKey != publicKey) {
        // Boxes sealed for the old key cannot be opened any more: the device must show as missing its keys.
        for (Group &group : m_groups)
            group.keyBoxes.removeIf([&](const KeyBox &box) { return boxMatches(box, userId, deviceId); });
    }
    known->name = name;
    known->publicKey = publicKey;
    return *known;
}

QList<ProgramStore::Device> ProgramStore::devicesOf(const QString &userId) const
{
    QList<Device> devices;
    std::copy_if(m_devices.cbegin(), m_devices.cend(), std::back_inserter(devices),
                 [&](const Device &device) { return device.userId == userId; });
    return devices;
}

bool ProgramStore::hasDevice(const QString &userId, const QString &deviceId) const
{
    return std::any_of(m_devices.cbegin(), m_devices.cend(), [&](const Device &device) {
        return device.userId == userId && device.deviceId == deviceId;
    });
}

ProgramStore::Group &ProgramStore::personalGroup(const QString &userId, bool *created)
{
    // An unknown account yields an empty id, which is what marks the group as new. `created` is
    // written without a check, so it must not be null.
    const QString id = m_personalGroups.value(userId);
    *created = id.isEmpty();
    // The lookup by [] would add a blank group for an unknown id; removeMember() prevents that by
    // dropping this link together with the group.
    if (!*created)
        return m_groups[id];
    Group &group = createGroup(userId, Personal);
    m_personalGroups.insert(userId, group.id);
    return group;
}

QString ProgramStore::personalGroupId(const QString &userId) const
{
    return m_personalGroups.value(userId);
}

ProgramStore::Group &ProgramStore::createGroup(const QString &ownerId, const QString &kind)
{
    Group group;
    group.id = Standin::newId();
    group.kind = kind;
    group.created = now();
    group.members.append({ownerId, Owner, group.created});
    m_groupOrder.append(group.id);
    // The map stores a copy, so the reference returned is to the stored group, not to the local
    // one.
    return m_groups.insert(group.id, group).value();
}

ProgramStore::Group *ProgramStore::group(const QString &groupId)
{
    const auto found = m_groups.find(groupId);
    return found == m_groups.end() ? nullptr : &found.value();
}

const ProgramStore::Group *ProgramStore::group(const QString &groupId) const
{
    const auto found = m_groups.constFind(groupId);
    return found == m_groups.cend() ? nullptr : &found.value();
}

// Walks the order list because the map itself is sorted by id, which says nothing about age.
QList<const ProgramStore::Group *> ProgramStore::groupsOf(const QString &userId) const
{
    QList<const Group *> groups;
    for (const QString &id : m_groupOrder) {
        const Group *candidate = group(id);
        if (candidate && memberOf(*candidate, userId))
            groups.append(candidate);
    }
    return groups;
}

// The pointer leads into the member list, so adding or removing members may invalidate it.
const ProgramStore::Member *ProgramStore::memberOf(const Group &group, const QString &userId)
{
    const auto found = std::find_if(group.members.cbegin(), group.members.cend(),
                                    [&](const Member &member) { return member.userId == userId; });
    return found == group.members.cend() ? nullptr : &*found;
}

QList<ProgramStore::Device> ProgramStore::devicesOf(const Group &group) const
{
    QList<Device> devices;
    for (const Member &member : group.members)
        devices.append(devicesOf(member.userId));
    return devices;
}

// A device passes only if it has a box and the box's sender key is the current key of some group
// device. The result holds bare device ids, so an id shared by two members without keys appears
// twice.
QStringList ProgramStore::missingKeys(const Group &group) const
{
    const QList<Device> devices = devicesOf(group);
    // The program opens only a box sealed by a device of the group; any other leaves its device without a key.
    QSet<QString> sealers;
    for (const Device &device : devices)
        sealers.insert(device.publicKey);
    QStringList missing;
    for (const Device &device : devices) {
        const bool boxed = std::any_of(group.keyBoxes.cbegin(), group.keyBoxes.cend(), [&](const KeyBox &box) {
            return boxMatches(box, device.userId, device.deviceId) && sealers.contains(box.fromPublicKey);
        });
        if (!boxed)
            missing.append(device.deviceId);
    }
    return missing;
}

// The user id in an incoming box is ignored and filled in from the matching device. The count is
// of boxes stored, not received: one box for an id shared by two members counts 2, and one for an
// unknown device counts 0.
int ProgramStore::storeKeyBoxes(Group &group, const QList<KeyBox> &boxes)
{
    int kept = 0;
    const QList<Device> devices = devicesOf(group);
    for (const KeyBox &incoming : boxes) {
        // The sender names only the device: every member device with that id gets the box.
        for (const Device &device : devices) {
            if (device.deviceId != incoming.deviceId)
                continue;
            // Removing first keeps one box per account and device; with duplicates in the same
            // call the last one stays, though each is counted.
            group.keyBoxes.removeIf([&](const KeyBox &box) { return boxMatches(box, device.userId, device.deviceId); });
            group.keyBoxes.append({device.userId, device.deviceId, incoming.fromPublicKey, incoming.box});
            ++kept;
        }
    }
    return kept;
}

qint64 ProgramStore::appendChanges(Group &group, const QString &deviceId, const QList<IncomingChange> &changes)
{
    // Continues from the last number: after 7, three changes become 8, 9 and 10 and 10 is
    // returned. With no changes the current last number comes back, or 0 for a group without any.
    qint64 seq = group.changes.isEmpty() ? 0 : group.changes.last().seq;
    const QDateTime created = now();
    for (const IncomingChange &change : changes)
        group.changes.append({++seq, change.record, deviceId, change.payload, created});
    return seq;
}

QList<ProgramStore::Change> ProgramStore::changesAfter(const Group &group, qint64 after, int limit, bool *more)
{
    // The binary search relies on the changes being in rising seq. With changes 1 to 10, `after` 3
    // and `limit` 4, it starts at 4, finds 7 available, returns 4 to 7 and sets `more`. `limit`
    // must not be negative.
    const auto first = std::upper_bound(group.changes.cbegin(), group.changes.cend(), after,
                                        [](qint64 seq, const Change &change) { return seq < change.seq; });
    const qsizetype available = std::distance(first, group.changes.cend());
    const qsizetype taken = std::min<qsizetype>(available, limit);
    *more = available > taken;
    return QList<Change>(first, first + taken);
}

void ProgramStore::addMember(Group &group, const QString &userId, const QString &role)
{
    // An existing member keeps the old role and joining time. Appending keeps the list in joining
    // order, which removeMember() uses to choose a new owner.
    if (!memberOf(group, userId))
        group.members.append({userId, role, now()});
}

void ProgramStore::removeMember(const QString &groupId, const QString &userId)
{
    Group *found = group(groupId);
    if (!found)
        return;
    const Member *leaving = memberOf(*found, userId);
    if (!leaving)
        return;
    // Read before the removal below, because `leaving` points into the list being changed.
    const bool wasOwner = leaving->role == Owner;
    found->members.removeIf([&](const Member &member) { return member.userId == userId; });
    found->keyBoxes.removeIf([&](const KeyBox &box) { return box.userId == userId; });
    // Invitations and the personal link go with the group, so neither refers to a deleted id. The
    // early return also keeps first() from being called on an empty list.
    if (found->members.isEmpty()) {
        m_invites.removeIf([&](const auto &invite) { return invite.value().groupId == groupId; });
        m_personalGroups.removeIf([&](const auto &personal) { return personal.value() == groupId; });
        m_groupOrder.removeAll(groupId);
        m_groups.remove(groupId);
        return;
    }
    if (wasOwner)
        found->members.first().role = Owner;
}

ProgramStore::Invite &ProgramStore::invite(const QString &groupId, const QString &fromUserId, const QString &toUserId)
{
    // The inviter is not compared: if a second member invites the same account, the first
    // invitation comes back with its original sender. Once answered or cancelled it no longer
    // matches, and a new one is made.
    for (Invite &open : m_invites) {
        if (open.groupId == groupId && open.toUserId == toUserId && open.status == Pending)
            return open;
    }
    Invite invite{Standin::newId(), groupId, fromUserId, toUserId, Pending, now()};
    return m_invites.insert(invite.id, invite).value();
}

// Finds an invitation whatever its status, so the caller has to check whether it is still open.
ProgramStore::Invite *ProgramStore::findInvite(const QString &inviteId)
{
    const auto found = m_invites.find(inviteId);
    return found == m_invites.end() ? nullptr : &found.value();
}

QList<ProgramStore::Invite> ProgramStore::invitesTo(const QString &userId) const
{
    QList<Invite> invites;
    for (const Invite &invite : m_invites) {
        if (invite.toUserId == userId && invite.status == Pending)
            invites.append(invite);
    }
    // The map runs by id, so sorting by creation time is what puts the oldest first.
    std::sort(invites.begin(), invites.end(), [](const Invite &a, const Invite &b) { return a.created < b.created; });
    return invites;
}

QList<ProgramStore::Invite> ProgramStore::invitesFrom(const QString &userId) const
{
    QList<Invite> invites;
    for (const Invite &invite : m_invites) {
        // Declined invitations stay listed so the sender can see the refusal; accepted and
        // cancelled ones drop out.
        if (invite.fromUserId == userId && (invite.status == Pending || invite.status == QLatin1String("declined")))
            invites.append(invite);
    }
    std::sort(invites.begin(), invites.end(), [](const Invite &a, const Invite &b) { return a.created < b.created; });
    return invites;
}

void ProgramStore::forgetAccount(const QString &userId)
{
    // The ids are copied first because removing the last member deletes the group, which would
    // leave the pointers from groupsOf() dangling.
    QStringList joined;
    for (const Group *member : groupsOf(userId))
        joined.append(member->id);
    for (const QString &groupId : std::as_const(joined))
        removeMember(groupId, userId);
    m_devices.removeIf([&](const Device &device) { return device.userId == userId; });
    // Needed beside removeMember(), which drops invitations only when a whole group goes; those
    // for surviving groups are still there.
    m_invites.removeIf([&](const auto &invite) {
        return invite.value().fromUserId == userId || invite.value().toUserId == userId;
    });
    // Clears the link when the personal group lives on with other members, since removeMember()
    // drops it only with the group.
    m_personalGroups.remove(userId);
}
