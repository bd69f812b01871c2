// Member ids: the `member_ids` columns read by DatabaseManager::parseIdList and written by idListToJson, and the
// member-id normaliser every list manager applies to them.
//
// Input: the column's text.

#include <QSet>

#include "FuzzSupport.h"
#include "foundation/DatabaseManager.h"
#include "foundation/MemberIds.h"

namespace {

constexpr const char *Name = "member_ids";

} // namespace

QUILLHAVEN_FUZZ_JSON_INPUT()

QUILLHAVEN_FUZZ_TARGET(member_ids)
{
    Fuzz::start();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QVariantList ids = DatabaseManager::parseIdList(text);
    FUZZ_CHECK(Name, ids.size() == DatabaseManager::parseJsonArray(text).size(),
               QStringLiteral("%1 elements read as %2 ids").arg(DatabaseManager::parseJsonArray(text).size()).arg(ids.size()));

    // What was read, written and read again is the same.
    const QString written = DatabaseManager::idListToJson(ids);
    FUZZ_CHECK(Name, DatabaseManager::parseIdList(written) == ids,
               QStringLiteral("%1 written as %2 reads differently").arg(text, written));

    const QVariantList normalized = normalizedMemberIds(ids);
    QSet<int> seen;
    qsizetype from = 0;
    for (const QVariant &id : normalized) {
        FUZZ_CHECK(Name, id.typeId() == QMetaType::Int, QStringLiteral("a normalised id is no int"));
        FUZZ_CHECK(Name, !seen.contains(id.toInt()), QStringLiteral("id %1 repeats after normalising").arg(id.toInt()));
        seen.insert(id.toInt());
        // First occurrences keep their order.
        from = ids.indexOf(id, from);
        FUZZ_CHECK(Name, from >= 0, QStringLiteral("id %1 out of order after normalising").arg(id.toInt()));
    }
    QSet<int> distinct;
    for (const QVariant &id : ids)
        distinct.insert(id.toInt());
    FUZZ_CHECK(Name, seen == distinct, QStringLiteral("normalising lost an id"));
    FUZZ_CHECK(Name, normalizedMemberIds(normalized) == normalized, QStringLiteral("normalising twice differs"));
    return 0;
}
