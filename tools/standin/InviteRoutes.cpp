/*
 * Handles an invitation from its creation to its end. An invitation is pending until it is
 * accepted, declined or cancelled, and the handlers here move it on only from pending. Inviting
 * can skip the wait when the invitee's account joins automatically. Cancelling and responding both
 * load the invitation through openInvite(), then check that the caller may act on it, and finally
 * compare its status with the one asked for, so that repeating a request succeeds and
 * contradicting an earlier outcome gives a conflict.
 */
#include "InviteRoutes.h"

#include "AccountRoutes.h"
#include "StandinHttp.h"

namespace {

using Standin::Status;

// These texts are what the stored status holds and is compared with, so a changed spelling would
// no longer match invitations already in the store.
const QString Pending = QStringLiteral("pending");
const QString Accepted = QStringLiteral("accepted");
const QString Declined = QStringLiteral("declined");
const QString Cancelled = QStringLiteral("cancelled");

} // namespace

void InviteRoutes::registerRoutes(QHttpServer &server)
{
    add(server, QStringLiteral("/groups/<arg>/invite"), Method::Post, &InviteRoutes::invite);
    add(server, QStringLiteral("/invites/<arg>/cancel"), Method::Post, &InviteRoutes::cancel);
    add(server, QStringLiteral("/invites/<arg>/respond"), Method::Post, &InviteRoutes::respond);
}

void InviteRoutes::invite(const QString &groupId, const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QString userId = caller(request, responder);
    if (userId.isEmpty())
        return;
    ProgramStore::Group *group = memberGroup(groupId, userId, responder);
    if (!group)
        return;
    Standin::RequestBody body(request);
    const QString email = body.text(QStringLiteral("email")).trimmed();
    if (body.has(QStringLiteral("email")) && !Standin::looksLikeEmail(email))
        body.refuse(QStringLiteral("email"), QStringLiteral("validation_is_email"),
                    QStringLiteral("Must be a valid email address."));
    // An unknown address gives an empty id. That is answered with 404 further down, after the body
    // and the kind of group have been checked.
    const QString invitee = m_accounts.userIdByAddress(email);
    if (!invitee.isEmpty() && invitee == userId)
        body.refuse(QStringLiteral("email"), QStringLiteral("validation_self"), QStringLiteral("You can't invite yourself."));
    if (!body.accept(responder))
        return;
    if (group->kind == QLatin1String("personal")) {
        Standin::writeError(responder, Status::Forbidden, QStringLiteral("Your personal group can't be shared."));
        return;
    }
    if (invitee.isEmpty()) {
        Standin::writeError(responder, Status::NotFound, QStringLiteral("No account uses this address."));
        return;
    }
    // Someone who is already a member needs no invitation, so the answer has "joined" but no
    // "invite".
    if (ProgramStore::memberOf(*group, invitee)) {
        Standin::writeJson(responder, {{QStringLiteral("joined"), true}});
        return;
    }
    // Held by reference, so that setting the status below changes the store's own entry and not a
    // copy.
    ProgramStore::Invite &invite = m_store.invite(groupId, userId, invitee);
    // The invitee's policy decides, not the inviter's. An account without "join_policy" gives an
    // empty text and has to respond itself.
    const bool joinsAtOnce =
        m_accounts.recordFor(invitee).value(QStringLiteral("join_policy")).toString() == QLatin1String("auto");
    if (joinsAtOnce) {
        m_store.addMember(*group, invitee, QStringLiteral("member"));
        invite.status = Accepted;
    }
    Standin::writeJson(responder, {{QStringLiteral("joined"), joinsAtOnce}, {QStringLiteral("invite"), outgoingView(invite)}});
}

// Finds an invitation whose group still exists, or writes a 404 and returns null. Callers rely on
// this when they dereference m_store.group() without a check. The status isn't looked at, so
// answered and cancelled invitations are returned too.
ProgramStore::Invite *InviteRoutes::openInvite(const QString &inviteId, QHttpServerResponder &responder)
{
    ProgramStore::Invite *invite = m_store.findInvite(inviteId);
    if (!invite || !m_store.group(invite->groupId)) {
        Standin::writeError(responder, Status::NotFound, QStringLiteral("The invitation doesn't exist."));
        return nullptr;
    }
    return invite;
}

void InviteRoutes::cancel(const QString &inviteId, const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QString userId = caller(request, responder);
    if (userId.isEmpty())
        return;
    Standin::RequestBody body(request);
    if (!body.accept(responder))
        return;
    ProgramStore::Invite *invite = openInvite(inviteId, responder);
    if (!invite)
        return;
    // This is null when the caller isn't in the group. The inviter may still cancel then, while
    // anyone else must be a member with the owner role.
    const ProgramStore::Member *member = ProgramStore::memberOf(*m_store.group(invite->groupId), userId);
    const bool mayCancel = invite->fromUserId == userId || (member && member->role == QLatin1String("owner"));
    if (!mayCancel) {
        Standin::writeError(responder, Status::Forbidden, QStringLiteral("Only the inviter or the owner can withdraw this."));
        return;
    }
    // Cancelling twice succeeds both times: the first call changes the status and the second finds
    // it already cancelled. An accepted or declined invitation stays as it is and gives the
    // conflict below.
    if (invite->status == Pending)
        invite->status = Cancelled;
    if (invite->status != Cancelled) {
        Standin::writeError(responder, Status::Conflict, QStringLiteral("The invitation was already answered."));
        return;
    }
    Standin::writeJson(responder, {{QStringLiteral("invite"), outgoingView(*invite)}});
}

void InviteRoutes::respond(const QString &inviteId, const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QString userId = caller(request, responder);
    if (userId.isEmpty())
        return;
    Standin::RequestBody body(request);
    const bool accept = body.flag(QStringLiteral("accept"));
    if (!body.accept(responder))
        return;
    ProgramStore::Invite *invite = openInvite(inviteId, responder);
    if (!invite)
        return;
    if (invite->toUserId != userId) {
        Standin::writeError(responder, Status::Forbidden, QStringLiteral("This invitation is for another account."));
        return;
    }
    // A withdrawn invitation is reported as not found, whichever answer the invitee sends.
    if (invite->status == Cancelled) {
        Standin::writeError(responder, Status::NotFound, QStringLiteral("The invitation was withdrawn."));
        return;
    }
    const QString answer = accept ? Accepted : Declined;
    // Only a pending invitation takes the answer. Accepting again therefore succeeds without
    // another addMember(), so it can't bring back someone who has since left the group. Declining
    // after accepting leaves the status at accepted and ends in the conflict below.
    if (invite->status == Pending) {
        invite->status = answer;
        if (accept)
            m_store.addMember(*m_store.group(invite->groupId), userId, QStringLiteral("member"));
    }
    if (invite->status != answer) {
        Standin::writeError(responder, Status::Conflict, QStringLiteral("The invitation was already answered."));
        return;
    }
    Standin::writeJson(responder, {{QStringLiteral("invite"), incomingView(*invite)}});
}
