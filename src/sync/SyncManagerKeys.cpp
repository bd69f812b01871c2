// Devices, the account status and group keys: the first three steps of a run.
#include "sync/SyncManager.h"

#include <QSysInfo>

#include "GroupCrypto.h"
#include "account/SettingsManager.h"
#include "sync/SyncStore.h"

namespace {

// storeGroupKey, groupKey and releaseGroupLocally all build the credential's name from this prefix
// and the group id. Changing it would leave keys already saved out of reach.
const QString GroupKeyPrefix = QStringLiteral("quillhaven/group-key/");
const QString Personal = QStringLiteral("personal");
// Store meta key naming a group this device made; it alone may give such a group its first key later.
const QString MadeHereMeta = QStringLiteral("madeHere:");

QString jsonText(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString();
}

// A missing key or a value of another type gives an empty array, so loops over the result simply
// do nothing.
QJsonArray array(const QJsonObject &object, const QString &key)
{
    return object.value(key).toArray();
}

} // namespace

// The key enters the memory cache before it is saved. A false result thus means that this process
// can use the key but the credential store doesn't hold it; callers report that as an error.
bool SyncManager::storeGroupKey(const QString &groupId, const QByteArray &key)
{
    m_groupKeys.insert(groupId, key);
    if (writeCredential(GroupKeyPrefix + groupId, GroupCrypto::encodeKey(key)))
        return true;
    qWarning().noquote() << "SyncManager: the key of group" << groupId << "could not be saved in the credential store";
    return false;
}

// Looks in memory first, then in the credential store, and caches what it finds there. An empty
// result means this device has no key for the group.
QByteArray SyncManager::groupKey(const QString &groupId)
{
    const auto cached = m_groupKeys.constFind(groupId);
    if (cached != m_groupKeys.cend())
        return *cached;
    const QByteArray key = GroupCrypto::decodeKey(readCredential(GroupKeyPrefix + groupId));
    // A key must be exactly 32 bytes. Anything else counts as no key and isn't cached, so
    // ensureKeys goes on to look for a key box.
    if (key.size() != 32)
        return {};
    m_groupKeys.insert(groupId, key);
    return key;
}

void SyncManager::registerDevice(Next next)
{
    // The secret has to be saved before the public key is announced. Otherwise other devices could
    // seal group keys for a secret that is lost when the program closes.
    if (m_deviceSecretUnsaved) {
        if (!saveDeviceSecret()) {
            finishSync(tr("Couldn't save this device's sync key. Check the system's credential store."));
            return;
        }
        m_deviceSecretUnsaved = false;
    }
    if (m_deviceRegistered) {
        next();
        return;
    }
    const QJsonObject body{
        {QStringLiteral("deviceId"), m_deviceId},
        {QStringLiteral("name"), QSysInfo::machineHostName() + QStringLiteral(" · ") + QSysInfo::prettyProductName()},
        {QStringLiteral("publicKey"), GroupCrypto::encodeKey(m_devicePublicKey)}};
    runCall("POST", QStringLiteral("/devices"), body,
            [this, next = std::move(next)](const QJsonObject &, int, const QString &error) {
                if (!error.isEmpty()) {
                    finishSync(error);
                    return;
                }
                // Set only on success, so a failed registration is tried again by the next run.
                m_deviceRegistered = true;
                next();
            });
}

// Serves both a run and a single refresh such as the one after cancelInvite, which is why `next`
// may be empty and why errors are handled in two ways.
void SyncManager::fetchStatus(Next next)
{
    const quint64 generation = m_generation;
    // The groups held when the question goes out: one made or joined while it travels is not yet in the answer.
    QSet<QString> held = m_store ? m_store->heldGroups() : QSet<QString>();
    // The store and m_groups can each know a group the other lacks, so the two are joined.
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it)
        held.insert(it.key());
    call("GET", QStringLiteral("/status"), {},
         [this, generation, held, next = std::move(next)](const QJsonObject &answer, int, const QString &error) {
             // The answer belongs to the account that asked. After a sign-out or switch it would
             // write one account's groups into another's state.
             if (generation != m_generation)
                 return;
             if (!error.isEmpty()) {
                 // Within a run the error must end the run; outside one there is nothing to
                 // finish, so it is only shown.
                 if (m_stateCode == Syncing)
                     finishSync(error);
                 else
                     setLastError(error);
                 return;
             }
             applyStatus(answer, held);
             if (!m_personalGroupId.isEmpty()) {
                 if (next)
                     next();
                 return;
             }
             // An account without a personal group gets one now, and the status is asked for
             // again, so that `next` runs with the group as the server reports it.
             createGroup(Personal, [this, generation, next](const QString &groupId, const QString &createError) {
                 if (generation != m_generation)
                     return;
                 if (!createError.isEmpty()) {
                     finishSync(createError);
                     return;
                 }
                 m_personalGroupId = groupId;
                 fetchStatus(next);
             });
         });
}

// Replaces the account's state with the server's answer. The order matters: the personal group id
// comes first because releasing a group needs it, releases come before the new groups are
// announced, and automatic acceptance comes last because it sends requests of its own.
void SyncManager::applyStatus(const QJsonObject &answer, const QSet<QString> &held)
{
    m_myUserId = jsonText(answer.value(QStringLiteral("me")).toObject(), QStringLiteral("id"));
    if (!m_myUserId.isEmpty() && m_store)
        m_store->setAccount(m_myUserId);
    m_personalGroupId = usableGroupId(jsonText(answer, QStringLiteral("personalGroup")));
    m_incoming = array(answer, QStringLiteral("incoming"));

    QHash<QString, Group> groups;
    for (const QJsonValue &value : array(answer, QStringLiteral("groups"))) {
        const QJsonObject object = value.toObject();
        // Group ids name credentials and go into request paths: one that is unfit for either is not taken.
        const QString id = usableGroupId(jsonText(object, QStringLiteral("id")));
        if (id.isEmpty())
            continue;
        Group group{id,
                    jsonText(object, QStringLiteral("kind")),
                    jsonText(object, QStringLiteral("role")),
                    jsonText(object, QStringLiteral("created")),
                    array(object, QStringLiteral("members")),
                    array(object, QStringLiteral("devices")),
                    array(object, QStringLiteral("keyBoxes")),
                    array(object, QStringLiteral("missingKeys")),
                    {}};
        // Should an id appear twice in the answer, the later entry replaces the earlier one.
        groups.insert(group.id, group);
    }
    // The answer lists outgoing invites for the whole account in one array. They are sorted to
    // their groups here, after the loop above has filled the map; an invite naming an unknown
    // group is dropped.
    for (const QJsonValue &value : array(answer, QStringLiteral("outgoing"))) {
        const auto group = groups.find(jsonText(value.toObject(), QStringLiteral("groupId")));
        if (group != groups.end())
            group->outgoing.append(value);
    }

    // A group the account no longer belongs to goes, however long ago it left the answers: the program may have
    // been closed when it did.
    if (!m_personalGroupId.isEmpty()) {
        // With P as the personal group, A and B also held and only P and A in the answer, B is
        // released. An answer that names no personal group releases nothing, since there would be
        // no group to hand to the store.
        for (const QString &groupId : held) {
            if (groupId != m_personalGroupId && !groups.contains(groupId))
                releaseGroupLocally(groupId);
        }
    }
    // Must precede the device lookup below, which reads the personal group from the new map.
    m_groups = groups;
    // Only this account's own devices may move an item from one group into another.
    if (m_store) {
        QSet<QString> own;
        for (const QJsonValue &device : m_groups.value(m_personalGroupId).devices)
            own.insert(jsonText(device.toObject(), QStringLiteral("deviceId")));
        m_store->setOwnDevices(own);
    }
    // Raised at each applied answer, whether or not a group changed, so bindings that depend on
    // the revision are evaluated again.
    ++m_revision;
    emit groupsChanged();
    if (m_settings && m_settings->joinPolicy() == QLatin1String("auto"))
        acceptPendingInvites();
}

// An empty id is returned without a log line, as an answer may simply have no personal group; only
// an id that is present but unfit is logged. Callers see an empty string in both cases.
QString SyncManager::usableGroupId(const QString &id)
{
    if (id.isEmpty() || !pathSegment(id).isEmpty())
        return id;
    qWarning().noquote() << "SyncManager: refused the group" << id << "whose id is unfit for a request path";
    return {};
}

// The key has to leave both the cache and the credential store: with the credential left behind,
// the next groupKey call would load it again.
void SyncManager::releaseGroupLocally(const QString &groupId)
{
    if (m_store)
        m_store->releaseGroup(groupId, m_personalGroupId);
    m_groupKeys.remove(groupId);
    removeCredential(GroupKeyPrefix + groupId);
}

// Creates the group, then makes its first key if it has none. `done` gets an error text on failure
// and may then still get the id, when only the upload of the key failed, so callers must look at
// the error first.
void SyncManager::createGroup(const QString &kind, GroupCallback done)
{
    // No boxes can be sent yet: sealing takes the group id, and that is known only from the
    // answer.
    const QJsonObject body{{QStringLiteral("kind"), kind}, {QStringLiteral("keyBoxes"), QJsonArray()}};
    call("POST", QStringLiteral("/groups"), body,
         [this, kind, done = std::move(done)](const QJsonObject &answer, int, const QString &error) {
             if (!error.isEmpty()) {
                 done(QString(), error);
                 return;
             }
             const QJsonObject group = answer.value(QStringLiteral("group")).toObject();
             const QString id = jsonText(group, QStringLiteral("id"));
             const QString segment = pathSegment(id);
             if (segment.isEmpty()) {
                 done(QString(), tr("The server didn't create the group"));
                 return;
             }
             // Noted before the key is made and uploaded. If either step fails, ensureKeys finds
             // this mark in a later run and may still give the group its first key.
             if (m_store)
                 m_store->setMeta(MadeHereMeta + id, QStringLiteral("1"));
             // A new key is made only when this device has none, no box exists and at most one
             // device is listed. In other cases a key may already be in use, and a second one
             // would split the group between two keys.
             const bool fresh = groupKey(id).isEmpty() && array(group, QStringLiteral("keyBoxes")).isEmpty()
                                && array(group, QStringLiteral("devices")).size() <= 1;
             if (!fresh) {
                 done(id, QString());
                 return;
             }
             const QByteArray key = GroupCrypto::randomKey();
             // Saved before it is sealed and sent, so the server doesn't receive boxes for a key
             // this device failed to keep.
             if (!storeGroupKey(id, key)) {
                 done(QString(), tr("Couldn't save the group's key on this device. Check the system's credential store."));
                 return;
             }
             // sealKeyBoxes looks up public keys in m_groups, where the new group is still absent.
             // This entry holds just this device and stands until the next status replaces the
             // map.
             Group entry;
             entry.id = id;
             entry.kind = kind;
             entry.devices = QJsonArray{QJsonObject{{QStringLiteral("deviceId"), m_deviceId},
                                                    {QStringLiteral("publicKey"), GroupCrypto::encodeKey(m_devicePublicKey)}}};
             m_groups.insert(id, entry);
             const QJsonArray boxes = sealKeyBoxes(id, QJsonArray{m_deviceId}, key);
             call("POST", QStringLiteral("/groups/%1/keys").arg(segment), {{QStringLiteral("keyBoxes"), boxes}},
                  [id, done](const QJsonObject &, int, const QString &keysError) { done(id, keysError); });
         });
}

// Derived from the personal group's device list. Before a status has brought that list the set is
// empty, so no sender or recipient passes the checks built on it.
QSet<QString> SyncManager::ownDevicePublicKeys() const
{
    QSet<QString> keys;
    for (const QJsonValue &device : m_groups.value(m_personalGroupId).devices)
        keys.insert(jsonText(device.toObject(), QStringLiteral("publicKey")));
    return keys;
}

QString SyncManager::missingKeyText()
{
    return tr("This device is still waiting for a key from another device.");
}

// The first group without a key decides; an empty result means that each group has one. Looking up
// a key may fill the cache, hence the method isn't const.
QString SyncManager::missingKeyError()
{
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it) {
        if (groupKey(it.key()).isEmpty())
            return missingKeyText();
    }
    return {};
}

// Returns the key from the first box that is addressed to this device, comes from an accepted
// sender and opens. A box that fails one of these is skipped, so a later one can still succeed; an
// empty result means none did.
QByteArray SyncManager::openOwnKeyBox(const Group &group) const
{
    // A box counts only when a device of the group sealed it (of the own account, for the personal group): the
    // server alone must not be able to slip in a key of its choosing.
    QSet<QString> senders;
    if (group.id == m_personalGroupId) {
        senders = ownDevicePublicKeys();
    } else {
        for (const QJsonValue &device : group.devices)
            senders.insert(jsonText(device.toObject(), QStringLiteral("publicKey")));
    }
    const GroupCrypto::KeyPair mine{m_deviceSecret, m_devicePublicKey};
    for (const QJsonValue &value : group.keyBoxes) {
        const QJsonObject box = value.toObject();
        if (jsonText(box, QStringLiteral("deviceId")) != m_deviceId)
            continue;
        const QString from = jsonText(box, QStringLiteral("fromPublicKey"));
        if (!senders.contains(from)) {
            qWarning().noquote() << "SyncManager: refused a key box of group" << group.id
                                 << "sealed by a device outside the group";
            continue;
        }
        QByteArray key;
        // Opening takes the same group id that sealKeyBoxes passes when sealing, and the sender's
        // public key as it stands in the box, already checked above.
        if (GroupCrypto::openGroupKey(jsonText(box, QStringLiteral("box")), mine, GroupCrypto::decodeKey(from), group.id, &key))
            return key;
    }
    return {};
}

// Gets each group's key from this device, from a key box or, for a group made here, by creating
// it, then seals it for the devices that lack it. `next` is called once, after the last upload has
// been answered.
void SyncManager::ensureKeys(Next next)
{
    QList<std::pair<QString, QJsonArray>> uploads;
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it) {
        const Group &group = it.value();
        QByteArray key = groupKey(group.id);
        QJsonArray missing = group.missingKeys;
        if (key.isEmpty()) {
            key = openOwnKeyBox(group);
            // A single existing box, even one this device can't open, shows that a key was already
            // handed out, so no new one is made.
            if (key.isEmpty() && group.keyBoxes.isEmpty() && m_store
                && !m_store->meta(MadeHereMeta + group.id).isEmpty()) {
                // Made here, yet its first key never reached the server: make it now, or the group stays keyless.
                key = GroupCrypto::randomKey();
                // This device needs a box of its own as well, or the server would hold none for
                // the key just made.
                missing.append(m_deviceId);
            }
            // Uploads are only gathered in this loop, so stopping here leaves none of them half
            // done.
            if (!key.isEmpty() && !storeGroupKey(group.id, key)) {
                finishSync(tr("Couldn't save the group's key on this device. Check the system's credential store."));
                return;
            }
        }
        // A group still without a key is passed over rather than ending the run; missingKeyError
        // supplies the text that reports it.
        if (key.isEmpty() || missing.isEmpty())
            continue;
        const QJsonArray boxes = sealKeyBoxes(group.id, missing, key);
        if (!boxes.isEmpty())
            uploads.append({group.id, boxes});
    }
    if (uploads.isEmpty()) {
        next();
        return;
    }
    // The answers arrive in any order and share this counter. With three uploads it goes 3, 2, 1,
    // 0, and only the answer that brings it to 0 calls `next`.
    auto remaining = std::make_shared<int>(int(uploads.size()));
    auto done = std::make_shared<Next>(std::move(next));
    for (const auto &[groupId, boxes] : std::as_const(uploads)) {
        runCall("POST", QStringLiteral("/groups/%1/keys").arg(pathSegment(groupId)), {{QStringLiteral("keyBoxes"), boxes}},
                [remaining, done](const QJsonObject &, int, const QString &error) {
                    // A failed upload is logged and still counted, or the run would wait forever.
                    // Devices that the next status again lists as missing are sealed for again.
                    if (!error.isEmpty())
                        qWarning() << "SyncManager: key boxes not sent:" << error;
                    if (--*remaining == 0)
                        (*done)();
                });
    }
}

// Finds each device id in the group's device list to learn its public key. An id that isn't listed
// yields no box, so the result can be shorter than the request, or empty.
QJsonArray SyncManager::sealKeyBoxes(const QString &groupId, const QJsonArray &deviceIds, const QByteArray &groupKey)
{
    const Group group = m_groups.value(groupId);
    // Only the account's own devices may read its personal group.
    const QSet<QString> allowedKeys = groupId == m_personalGroupId ? ownDevicePublicKeys() : QSet<QString>();
    const GroupCrypto::KeyPair mine{m_deviceSecret, m_devicePublicKey};
    QJsonArray boxes;
    for (const QJsonValue &idValue : deviceIds) {
        const QString id = idValue.toString();
        for (const QJsonValue &value : group.devices) {
            const QJsonObject device = value.toObject();
            if (jsonText(device, QStringLiteral("deviceId")) != id)
                continue;
            const QString publicText = jsonText(device, QStringLiteral("publicKey"));
            const QByteArray publicKey = GroupCrypto::decodeKey(publicText);
            // A public key that doesn't decode to 32 bytes can't be sealed for, so that device
            // gets no box and the others still do.
            if (publicKey.size() != 32)
                continue;
            if (groupId == m_personalGroupId && !allowedKeys.contains(publicText))
                continue;
            // The public key is part of the entry, so a device that turns up with a different key
            // is logged again.
            const QString sealedFor = groupId + QLatin1Char('/') + publicText;
            if (!m_sealedFor.contains(sealedFor)) {
                m_sealedFor.insert(sealedFor);
                qInfo().noquote() << "SyncManager: sealing the key of group" << groupId << "for device" << id
                                  << "with public key" << publicText;
            }
            // The sender's public key travels with the box because openOwnKeyBox on the receiving
            // device checks it against the group's devices and needs it to open the box.
            boxes.append(QJsonObject{{QStringLiteral("deviceId"), id},
                                     {QStringLiteral("fromPublicKey"), GroupCrypto::encodeKey(m_devicePublicKey)},
                                     {QStringLiteral("box"), GroupCrypto::sealGroupKey(groupKey, mine, publicKey, groupId)}});
        }
    }
    return boxes;
}
