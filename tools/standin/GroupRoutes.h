#pragma once

#include "ProgramRouteGroup.h"

namespace Standin {
class RequestBody;
}

// The caller's groups and what travels in them:
// - POST "/groups" {"kind", "keyBoxes"}: {"group"}; a new group comes without devices or key boxes, and asking
//   for the personal group again answers the existing one as the status shows it.
// - POST "/groups/<id>/keys" {"keyBoxes": [{"deviceId", "fromPublicKey", "box"}]}: {"stored"}; the sender's
//   key must be one of its own devices, boxes for devices outside the group are dropped.
// - POST "/groups/<id>/changes" {"deviceId", "changes": [{"r", "p"}]}: {"accepted", "lastSeq"}; the group's
//   "seq" rises by one per change, from 1.
// - GET "/groups/<id>/changes?after=N&limit=M": {"changes": [{"seq", "r", "device", "p", "created"}], "more"};
//   "more" is never true on an empty page.
// - POST "/groups/<id>/leave" {}: the caller leaves (not the personal group).
// - POST "/groups/<id>/remove" {"userId"}: the owner removes another member.
class GroupRoutes final : public ProgramRouteGroup
{
public:
    // Pages are at most this long, whatever "limit" asks for; a push holds at most MaxPushChanges.
    static constexpr int MaxPageSize = 500;
    static constexpr int DefaultPageSize = 200;
    static constexpr int MaxPushChanges = 500;

    using ProgramRouteGroup::ProgramRouteGroup;

    void registerRoutes(QHttpServer &server) override;

private:
    void createGroup(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void storeKeys(const QString &groupId, const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void pushChanges(const QString &groupId, const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void pullChanges(const QString &groupId, const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void leave(const QString &groupId, const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void removeMember(const QString &groupId, const QHttpServerRequest &request, QHttpServerResponder &&responder);

    // The key boxes of a request body, refusing the field when one is malformed or not sealed by the caller.
    [[nodiscard]] QList<ProgramStore::KeyBox> readKeyBoxes(const QString &userId, Standin::RequestBody &body,
                                                           bool required) const;
};
