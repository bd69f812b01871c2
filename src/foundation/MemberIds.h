#pragma once

#include <QVariantList>

// Member ids as the interface sends them, made integers: elements that do not convert and repeats are dropped,
// first occurrences keep their order. Every manager that takes member ids from the interface calls it.
[[nodiscard]] QVariantList normalizedMemberIds(const QVariantList &memberIds);
