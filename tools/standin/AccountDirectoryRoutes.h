#pragma once

#include "ProgramRouteGroup.h"

// GET "/accounts/lookup?email=" answers {"found", "name", "color"} for an address, compared without letter case;
// POST "/account/delete" {} deletes the caller's account with its sessions, devices, invitations and memberships
// (204).
class AccountDirectoryRoutes final : public ProgramRouteGroup
{
public:
    using ProgramRouteGroup::ProgramRouteGroup;

    void registerRoutes(QHttpServer &server) override;

private:
    void lookup(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void deleteAccount(const QHttpServerRequest &request, QHttpServerResponder &&responder);
};
