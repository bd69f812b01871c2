#pragma once

#include <QDate>
#include <QDateTime>

// The one source of "now" for every date and time rule, so tests can move the day, a lockout or a purge
// without sleeping. Without an override it reads the system clock.
namespace Clock {

inline constexpr qint64 MinuteMs = 60'000;
inline constexpr qint64 HourMs = 60 * MinuteMs;

[[nodiscard]] QDateTime now();
[[nodiscard]] QDateTime nowUtc();
[[nodiscard]] qint64 currentMSecsSinceEpoch();
[[nodiscard]] QDate today();

// Test controls: pin the clock to a moment, move a pinned clock forward, or return to the system clock.
void setNow(const QDateTime &moment);
void advance(qint64 milliseconds);
void reset();

} // namespace Clock
