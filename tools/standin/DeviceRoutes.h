#pragma once

#include "ProgramRouteGroup.h"

// POST "/devices" {"deviceId", "name", "publicKey"} registers or updates one device of the caller (the public
// key: base64url of 32 bytes); GET "/status" answers {"me", "personalGroup", "groups", "incoming", "outgoing"}.
class DeviceRoutes final : public ProgramRouteGroup
{
public:
    using ProgramRouteGroup::ProgramRouteGroup;

    void registerRoutes(QHttpServer &server) override;

private:
    void registerDevice(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void status(const QHttpServerRequest &request, QHttpServerResponder &&responder);
};
