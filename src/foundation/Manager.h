#pragma once

// What the hub asks of every manager it ticks: a periodic turn on each heartbeat and a fixed key naming it.
class Manager
{
public:
    virtual ~Manager();
    virtual void cycle() = 0;
    [[nodiscard]] virtual const char *name() const = 0;
};
