#pragma once

#include <QDateTime>

// The cloud library's source of "now". The library cannot see the application's clock, so tests pin this one.
namespace LibraryClock {

[[nodiscard]] QDateTime nowUtc();

// Tests only: a pinned time that stays until advanced or reset.
void setNowUtc(const QDateTime &now);
void advance(qint64 ms);
void reset();

} // namespace LibraryClock
