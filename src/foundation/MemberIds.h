#pragma once

#include <QVariantList>

// Member ids as the interface sends them, made integers: elements that do not convert and repeats are dropped,
// first occurrences keep their order. Every manager that takes member ids from the interface calls it.
[[nodiscard]] QVariantList normalizedMemberIds(const QVariantList &memberIds);

// The ids with `memberId` added at the end, unless it is there already.
[[nodiscard]] QVariantList withMember(QVariantList memberIds, int memberId);
// The ids without `memberId`.
[[nodiscard]] QVariantList withoutMember(QVariantList memberIds, int memberId);
