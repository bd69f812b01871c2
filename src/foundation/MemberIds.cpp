#include "foundation/MemberIds.h"

QVariantList normalizedMemberIds(const QVariantList &memberIds)
{
    QVariantList result;
    for (const QVariant &element : memberIds) {
        bool ok = false;
        const int id = element.toInt(&ok);
        if (ok && !result.contains(QVariant(id)))
            result.append(id);
    }
    return result;
}
