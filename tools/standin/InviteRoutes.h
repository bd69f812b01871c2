#pragma once

#include "ProgramRouteGroup.h"

// Invitations into shared groups, each answer the same when a request is repeated:
// - POST "/groups/<id>/invite" {"email"}: {"joined", "invite"}; any member may invite into a shared group, an
//   address without an account is 404, an account whose "join_policy" is "auto" joins at once, and inviting
//   the same account again answers the invitation already open.
// - POST "/invites/<id>/cancel" {}: {"invite"}; the inviter or the group's owner withdraws an open invitation.
// - POST "/invites/<id>/respond" {"accept"}: {"invite"}; the invited account accepts or declines; answering
//   differently once answered is 409.
class InviteRoutes final : public ProgramRouteGroup
{
public:
    using ProgramRouteGroup::ProgramRouteGroup;

    void registerRoutes(QHttpServer &server) override;

private:
    void invite(const QString &groupId, const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void cancel(const QString &inviteId, const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void respond(const QString &inviteId, const QHttpServerRequest &request, QHttpServerResponder &&responder);

    // The invitation when it is still known and not withdrawn; null after answering 404.
    [[nodiscard]] ProgramStore::Invite *openInvite(const QString &inviteId, QHttpServerResponder &responder);
};
