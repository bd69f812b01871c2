#pragma once

#include <QByteArray>

// The most recent log lines in fixed memory, so that a crash handler can write them out without allocating or
// locking. Writers hold the diagnostics log lock; the crash handler reads without any lock, so a line being
// written at the instant of a crash may come out partly.
namespace RecentLines {

constexpr int SlotCount = 40;
constexpr int SlotBytes = 240;

// Keeps the first SlotBytes - 1 bytes of the line in the next slot.
void store(const QByteArray &line);

// Async-signal-safe: writes the held lines to the file descriptor, oldest first, each followed by CR LF.
void writeTo(int fd);

} // namespace RecentLines
