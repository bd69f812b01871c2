/*
 * Lets accounts create groups, share key boxes, exchange changes and end memberships. Each handler
 * resolves the caller first, and those with a group id then fetch the group through memberGroup(),
 * which writes the refusal when it returns null. Bodies are read and checked field by field, with
 * problems collected in the RequestBody, and accept() decides whether the handler goes on. Only
 * after that is m_store changed. Pulling changes has no body and collects its query errors in a
 * JSON object instead.
 */
#include "GroupRoutes.h"

#include <QJsonArray>
#include <QUrlQuery>

#include <algorithm>

#include "StandinHttp.h"

namespace {

using Standin::Status;

const QString Personal = QStringLiteral("personal");

// The comparison is case-sensitive. A kind added here also belongs in the refusal text of
// createGroup(), which spells out the same list.
bool isGroupKind(const QString &kind)
{
    static const QStringList Kinds{Personal,
                                   QStringLiteral("space"),
                                   QStringLiteral("trip"),
                                   QStringLiteral("todo"),
                                   QStringLiteral("budget"),
                                   QStringLiteral("note")};
    return Kinds.contains(kind);
}

// A non-negative whole number from the query; `fallback` when absent, -1 when malformed.
qint64 queryNumber(const QUrlQuery &query, const QString &key, qint64 fallback)
{
    // Only a missing key gives the fallback. A key that is present but unusable, such as "after=",
    // "after=abc" or "after=-5", gives -1, so callers can tell it from a valid 0.
    if (!query.hasQueryItem(key))
        return fallback;
    bool ok = false;
    const qint64 value = query.queryItemValue(key).toLongLong(&ok);
    return ok && value >= 0 ? value : -1;
}

// A missing value, one that isn't text and an empty text all come back as an empty string, so one
// isEmpty() test covers the three cases.
QString nonEmptyText(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

} // namespace

void GroupRoutes::registerRoutes(QHttpServer &server)
{
    add(server, QStringLiteral("/groups"), Method::Post, &GroupRoutes::createGroup);
    add(server, QStringLiteral("/groups/<arg>/keys"), Method::Post, &GroupRoutes::storeKeys);
    // Pushing and pulling share this path and are told apart by the HTTP method alone.
    add(server, QStringLiteral("/groups/<arg>/changes"), Method::Post, &GroupRoutes::pushChanges);
    add(server, QStringLiteral("/groups/<arg>/changes"), Method::Get, &GroupRoutes::pullChanges);
    add(server, QStringLiteral("/groups/<arg>/leave"), Method::Post, &GroupRoutes::leave);
    add(server, QStringLiteral("/groups/<arg>/remove"), Method::Post, &GroupRoutes::removeMember);
}

// An empty result can mean an absent optional field, an empty array or a refusal. Callers must
// therefore ask body.accept() before they use the boxes. One bad box drops the whole list, so a
// request is never stored in part because of a malformed entry.
QList<ProgramStore::KeyBox> GroupRoutes::readKeyBoxes(const QString &userId, Standin::RequestBody &body,
                                                      bool required) const
{
    const QString field = QStringLiteral("keyBoxes");
    if (!required && !body.has(field))
        return {};
    const QJsonArray array = body.array(field);
    QStringList ownKeys;
    // Collected once before the loop, since the sender of each box is checked against all of the
    // caller's devices.
    for (const ProgramStore::Device &device : m_store.devicesOf(userId))
        ownKeys.append(device.publicKey);

    QList<ProgramStore::KeyBox> boxes;
    for (const QJsonValue &value : array) {
        // An entry that isn't an object turns into an empty one here and is then caught by the
        // check for missing texts.
        const QJsonObject object = value.toObject();
        const ProgramStore::KeyBox box{{},
                                       nonEmptyText(object, QStringLiteral("deviceId")),
                                       nonEmptyText(object, QStringLiteral("fromPublicKey")),
                                       nonEmptyText(object, QStringLiteral("box"))};
        if (box.deviceId.isEmpty() || box.fromPublicKey.isEmpty() || box.box.isEmpty()) {
            body.refuse(field, QStringLiteral("validation_invalid_type"),
                        QStringLiteral("Every key box needs the texts deviceId, fromPublicKey and box."));
            return {};
        }
        // Keys are compared as text, not as decoded bytes, so the sender must repeat the spelling
        // it registered. The same key with a trailing "=" added would not match.
        if (!ownKeys.contains(box.fromPublicKey)) {
            body.refuse(field, QStringLiteral("validation_invalid_sender"),
                        QStringLiteral("Key boxes must be sealed by one of your registered devices."));
            return {};
        }
        boxes.append(box);
    }
    return boxes;
}

void GroupRoutes::createGroup(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QString userId = caller(request, responder);
    if (userId.isEmpty())
        return;
    Standin::RequestBody body(request);
    const QString kind = body.text(QStringLiteral("kind"));
    if (body.has(QStringLiteral("kind")) && !isGroupKind(kind))
        body.refuse(QStringLiteral("kind"), QStringLiteral("validation_invalid_value"),
                    QStringLiteral("Must be personal, space, trip, todo, budget or note."));
    const QList<ProgramStore::KeyBox> boxes = readKeyBoxes(userId, body, false);
    if (!body.accept(responder))
        return;

    // Starts as true because createGroup() has no such output and makes a new group. For a
    // personal group the store gets the pointer and can report that the group already existed,
    // which groupView() needs to know.
    bool made = true;
    ProgramStore::Group &group = kind == Personal ? m_store.personalGroup(userId, &made)
                                                  : m_store.createGroup(userId, kind);
    // Runs for an existing personal group too, so asking for it again can still deliver key boxes.
    m_store.storeKeyBoxes(group, boxes);
    Standin::writeJson(responder, {{QStringLiteral("group"), groupView(group, userId, made)}});
}

void GroupRoutes::storeKeys(const QString &groupId, const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QString userId = caller(request, responder);
    if (userId.isEmpty())
        return;
    ProgramStore::Group *group = memberGroup(groupId, userId, responder);
    if (!group)
        return;
    Standin::RequestBody body(request);
    // Here the boxes are required, unlike in createGroup(), where a group may start without them.
    const QList<ProgramStore::KeyBox> boxes = readKeyBoxes(userId, body, true);
    if (!body.accept(responder))
        return;
    Standin::writeJson(responder, {{QStringLiteral("stored"), m_store.storeKeyBoxes(*group, boxes)}});
}

void GroupRoutes::pushChanges(const QString &groupId, const QHttpServerRequest &request,
                              QHttpServerResponder &&responder)
{
    const QString userId = caller(request, responder);
    if (userId.isEmpty())
        return;
    ProgramStore::Group *group = memberGroup(groupId, userId, responder);
    if (!group)
        return;
    Standin::RequestBody body(request);
    const QString deviceId = body.text(QStringLiteral("deviceId"));
    const QJsonArray array = body.array(QStringLiteral("changes"));
    // Looked up among the caller's own devices, so a member can't push under the device id of
    // another account.
    if (body.has(QStringLiteral("deviceId")) && !m_store.hasDevice(userId, deviceId))
        body.refuse(QStringLiteral("deviceId"), QStringLiteral("validation_unknown_device"),
                    QStringLiteral("Register the device first."));
    // Refusing an empty list also protects the answer below, where constLast() needs at least one
    // stored change.
    if (body.has(QStringLiteral("changes")) && (array.isEmpty() || array.size() > MaxPushChanges))
        body.refuse(QStringLiteral("changes"), QStringLiteral("validation_length_out_of_range"),
                    QStringLiteral("Must hold 1 to %1 changes.").arg(MaxPushChanges));
    QList<ProgramStore::IncomingChange> changes;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        const ProgramStore::IncomingChange change{nonEmptyText(object, QStringLiteral("r")),
                                                  nonEmptyText(object, QStringLiteral("p"))};
        // The first malformed change ends the loop, and as the refusal makes accept() fail, the
        // valid ones before it aren't stored either.
        if (change.record.isEmpty() || change.payload.isEmpty()) {
            body.refuse(QStringLiteral("changes"), QStringLiteral("validation_invalid_type"),
                        QStringLiteral("Every change needs the texts r and p."));
            break;
        }
        changes.append(change);
    }
    if (!body.accept(responder))
        return;
    // Sequence numbers rise by one per change, so the client can work out its own from the answer:
    // 3 changes pushed to a group that stood at 7 give "accepted" 3 and "lastSeq" 10, which means
    // 8, 9 and 10.
    const qint64 last = m_store.appendChanges(*group, deviceId, changes);
    // The record time that pulls show for these changes: the pushing device bounds its stamps by it as the others do.
    Standin::writeJson(responder, {{QStringLiteral("accepted"), int(changes.size())},
                                   {QStringLiteral("lastSeq"), last},
                                   {QStringLiteral("created"), Standin::serverTime(group->changes.constLast().created)}});
}

void GroupRoutes::pullChanges(const QString &groupId, const QHttpServerRequest &request,
                              QHttpServerResponder &&responder)
{
    const QString userId = caller(request, responder);
    if (userId.isEmpty())
        return;
    const ProgramStore::Group *group = memberGroup(groupId, userId, responder);
    if (!group)
        return;
    const QUrlQuery query = request.query();
    // Sequence numbers start at 1, so the fallback 0 asks for the history from its beginning.
    const qint64 after = queryNumber(query, QStringLiteral("after"), 0);
    const qint64 limit = queryNumber(query, QStringLiteral("limit"), DefaultPageSize);
    // Both parameters are checked before answering, so one response can name both.
    QJsonObject refused;
    if (after < 0)
        refused.insert(QStringLiteral("after"), Standin::fieldError(QStringLiteral("validation_invalid_number"),
                                                                    QStringLiteral("Must be a whole number from 0.")));
    // Catches the -1 of a malformed number as well as an explicit 0.
    if (limit < 1)
        refused.insert(QStringLiteral("limit"), Standin::fieldError(QStringLiteral("validation_invalid_number"),
                                                                    QStringLiteral("Must be a whole number from 1.")));
    if (!refused.isEmpty()) {
        Standin::writeError(responder, Status::BadRequest, QStringLiteral("Invalid query parameters."), refused);
        return;
    }

    bool more = false;
    QJsonArray page;
    // The limit is capped as a 64-bit number before the cast to int, because a value such as
    // 4294967296 would not fit and could end up as 0. When pagesRestart() is set, "after" is
    // ignored and each pull begins at the first change.
    for (const ProgramStore::Change &change :
         ProgramStore::changesAfter(*group, m_store.pagesRestart() ? 0 : after, int(std::min<qint64>(limit, MaxPageSize)),
                                    &more)) {
        page.append(QJsonObject{{QStringLiteral("seq"), change.seq},
                                {QStringLiteral("r"), change.record},
                                {QStringLiteral("device"), change.device},
                                {QStringLiteral("p"), change.payload},
                                {QStringLiteral("created"), Standin::serverTime(change.created)}});
    }
    Standin::writeJson(responder, {{QStringLiteral("changes"), page}, {QStringLiteral("more"), more}});
}

void GroupRoutes::leave(const QString &groupId, const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QString userId = caller(request, responder);
    if (userId.isEmpty())
        return;
    const ProgramStore::Group *group = memberGroup(groupId, userId, responder);
    if (!group)
        return;
    Standin::RequestBody body(request);
    if (!body.accept(responder))
        return;
    // Tested after the body, so a malformed request gets the body's error even for a personal
    // group.
    if (group->kind == Personal) {
        Standin::writeError(responder, Status::Forbidden, QStringLiteral("You can't leave your personal group."));
        return;
    }
    m_store.removeMember(groupId, userId);
    Standin::writeJson(responder, {{QStringLiteral("left"), true}});
}

void GroupRoutes::removeMember(const QString &groupId, const QHttpServerRequest &request,
                               QHttpServerResponder &&responder)
{
    const QString userId = caller(request, responder);
    if (userId.isEmpty())
        return;
    const ProgramStore::Group *group = memberGroup(groupId, userId, responder);
    if (!group)
        return;
    Standin::RequestBody body(request);
    const QString target = body.text(QStringLiteral("userId"));
    // The caller's id isn't empty at this point, so a missing "userId" doesn't count as the
    // caller's own.
    if (target == userId)
        body.refuse(QStringLiteral("userId"), QStringLiteral("validation_self"), QStringLiteral("Leave the group instead."));
    if (!body.accept(responder))
        return;
    // The result of memberOf() is used without a null check, which relies on memberGroup() having
    // let only members through.
    if (ProgramStore::memberOf(*group, userId)->role != QLatin1String("owner")) {
        Standin::writeError(responder, Status::Forbidden, QStringLiteral("Only the group's owner can remove members."));
        return;
    }
    // Comes after the role check, so a member who isn't the owner gets 403 whether or not the
    // target belongs to the group.
    if (!ProgramStore::memberOf(*group, target)) {
        Standin::writeError(responder, Status::NotFound, QStringLiteral("That account is not in this group."));
        return;
    }
    m_store.removeMember(groupId, target);
    Standin::writeJson(responder, {{QStringLiteral("removed"), true}});
}
