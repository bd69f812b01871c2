#pragma once

#include <QDate>
#include <QString>

// The date of a "yyyy-MM-dd" text: exactly four, two and two ASCII digits joined by "-", naming a real day.
// Anything else (other lengths, a time after the date, a day the month does not have) is an invalid date.
[[nodiscard]] QDate parseIsoDate(const QString &text);
// The "yyyy-MM-dd" text of a date; empty for an invalid one.
[[nodiscard]] QString isoDateText(const QDate &date);
