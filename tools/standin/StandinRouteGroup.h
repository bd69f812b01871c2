#pragma once

class QHttpServer;

// One group of the stand-in server's routes (exchange rates, accounts, sync, ...): it registers its own routes
// and keeps whatever state they serve.
class StandinRouteGroup
{
public:
    virtual ~StandinRouteGroup() = default;
    virtual void registerRoutes(QHttpServer &server) = 0;
};
