#pragma once

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QString>

#include "ProgramStore.h"
#include "StandinRouteGroup.h"

class AccountRoutes;

// Shared ground of the routes under "/api/quillhaven/v1": the signed-in caller (401 only for a missing, unknown
// or expired token), the group checks (404 for an unknown group, 403 for a non-member) and the JSON shapes of
// groups, members and invitations that several routes answer with.
class ProgramRouteGroup : public StandinRouteGroup
{
public:
    ProgramRouteGroup(AccountRoutes &accounts, ProgramStore &store);

    [[nodiscard]] static QString route(const QString &path);

protected:
    using Method = QHttpServerRequest::Method;

    // Registers a route without a path argument that notes each request before handling it.
    template<typename Group>
    void add(QHttpServer &server, const QString &path, Method method,
             void (Group::*handler)(const QHttpServerRequest &, QHttpServerResponder &&))
    {
        server.route(route(path), method,
                     [this, handler](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                         note(request);
                         (static_cast<Group *>(this)->*handler)(request, std::move(responder));
                     });
    }
    // The same for a route whose path holds one "<arg>".
    template<typename Group>
    void add(QHttpServer &server, const QString &path, Method method,
             void (Group::*handler)(const QString &, const QHttpServerRequest &, QHttpServerResponder &&))
    {
        server.route(route(path), method,
                     [this, handler](const QString &id, const QHttpServerRequest &request,
                                     QHttpServerResponder &&responder) {
                         note(request);
                         (static_cast<Group *>(this)->*handler)(id, request, std::move(responder));
                     });
    }

    // The caller's account id; empty after answering 401.
    [[nodiscard]] QString caller(const QHttpServerRequest &request, QHttpServerResponder &responder) const;
    // The group when the caller belongs to it; null after answering 404 or 403.
    [[nodiscard]] ProgramStore::Group *memberGroup(const QString &groupId, const QString &callerId,
                                                   QHttpServerResponder &responder);

    // A group as its member `viewer` sees it: only the key boxes sealed for the viewer's own devices. A group
    // just made is answered without devices, so the creating device makes the first key.
    [[nodiscard]] QJsonObject groupView(const ProgramStore::Group &group, const QString &viewer,
                                        bool justMade = false) const;
    [[nodiscard]] QJsonObject personView(const QString &userId) const;
    [[nodiscard]] QJsonObject incomingView(const ProgramStore::Invite &invite) const;
    [[nodiscard]] QJsonObject outgoingView(const ProgramStore::Invite &invite) const;

    AccountRoutes &m_accounts;
    ProgramStore &m_store;

private:
    void note(const QHttpServerRequest &request);
};
