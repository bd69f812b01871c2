#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the program's own routes keep, in memory: each account's devices, the groups with their members, key
// boxes and numbered changes, and the invitations between accounts. It knows accounts only by their ids; the
// routes check who may do what before they call it.
class ProgramStore
{
public:
    struct Device
    {
        QString userId;
        QString deviceId;
        QString name;
        QString publicKey;
        QDateTime registered;
    };
    // A group key sealed for one device of one account.
    struct KeyBox
    {
        QString userId;
        QString deviceId;
        QString fromPublicKey;
        QString box;
    };
    struct Member
    {
        QString userId;
        QString role; // "owner" or "member"
        QDateTime joinedAt;
    };
    struct Change
    {
        qint64 seq = 0;
        QString record;
        QString device;
        QString payload;
        QDateTime created;
    };
    struct Group
    {
        QString id;
        QString kind;
        QDateTime created;
        QList<Member> members;
        QList<KeyBox> keyBoxes;
        QList<Change> changes; // in rising seq, the first numbered 1
    };
    struct Invite
    {
        QString id;
        QString groupId;
        QString fromUserId;
        QString toUserId;
        QString status; // "pending", "accepted", "declined" or "cancelled"
        QDateTime created;
    };
    struct IncomingChange
    {
        QString record;
        QString payload;
    };

    using Clock = std::function<QDateTime()>;
    // The source of "now" for every stored time; the system clock unless a test sets another.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    [[nodiscard]] QDateTime now() const;

    // A faulty server for tests: every page of changes starts again at the first change, "more" as it would be.
    void setPagesRestart(bool restart) { m_pagesRestart = restart; }
    [[nodiscard]] bool pagesRestart() const { return m_pagesRestart; }

    // Adds or updates the device; a changed public key drops every key box sealed for the old one.
    const Device &registerDevice(const QString &userId, const QString &deviceId, const QString &name,
                                 const QString &publicKey);
    [[nodiscard]] QList<Device> devicesOf(const QString &userId) const;
    [[nodiscard]] bool hasDevice(const QString &userId, const QString &deviceId) const;

    // The account's personal group, made on first request; `created` says whether this call made it.
    Group &personalGroup(const QString &userId, bool *created);
    [[nodiscard]] QString personalGroupId(const QString &userId) const;
    Group &createGroup(const QString &ownerId, const QString &kind);
    [[nodiscard]] Group *group(const QString &groupId);
    [[nodiscard]] const Group *group(const QString &groupId) const;
    // Groups of the account, oldest first.
    [[nodiscard]] QList<const Group *> groupsOf(const QString &userId) const;
    [[nodiscard]] static const Member *memberOf(const Group &group, const QString &userId);
    // Every device of every member, in member order.
    [[nodiscard]] QList<Device> devicesOf(const Group &group) const;
    // Ids of the group's devices that hold no key box sealed by a device of the group.
    [[nodiscard]] QStringList missingKeys(const Group &group) const;
    // Keeps each box whose device belongs to a member (replacing an earlier box for it); the number kept.
    int storeKeyBoxes(Group &group, const QList<KeyBox> &boxes);
    // Numbers the changes on from the group's last one; the last number given.
    qint64 appendChanges(Group &group, const QString &deviceId, const QList<IncomingChange> &changes);
    // Up to `limit` changes numbered above `after`; `more` tells whether later ones exist.
    [[nodiscard]] static QList<Change> changesAfter(const Group &group, qint64 after, int limit, bool *more);

    void addMember(Group &group, const QString &userId, const QString &role);
    // Takes the account out of the group with its key boxes; the longest-standing member inherits an owner's
    // role, and a group left without members is deleted with its invitations.
    void removeMember(const QString &groupId, const QString &userId);

    // The open invitation to the account into the group, or a new one.
    Invite &invite(const QString &groupId, const QString &fromUserId, const QString &toUserId);
    [[nodiscard]] Invite *findInvite(const QString &inviteId);
    [[nodiscard]] QList<Invite> invitesTo(const QString &userId) const;
    [[nodiscard]] QList<Invite> invitesFrom(const QString &userId) const;

    // Forgets an account: its devices, its invitations, its place in every group.
    void forgetAccount(const QString &userId);

    // "METHOD /path" of every request the program's routes answered, in order.
    void noteRequest(const QString &entry) { m_log.append(entry); }
    [[nodiscard]] QStringList requestLog() const { return m_log; }
    [[nodiscard]] int count(const QString &entry) const { return int(m_log.count(entry)); }

private:
    [[nodiscard]] static bool boxMatches(const KeyBox &box, const QString &userId, const QString &deviceId);

    Clock m_clock;
    bool m_pagesRestart = false;
    QList<Device> m_devices;
    QMap<QString, Group> m_groups;
    QList<QString> m_groupOrder;
    QHash<QString, QString> m_personalGroups; // user id -> group id
    QMap<QString, Invite> m_invites;
    QStringList m_log;
};
