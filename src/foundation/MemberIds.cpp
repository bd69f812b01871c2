/*
 * Cleans and edits lists of member ids; the two edits work on a copy, so the caller's list stays
 * unchanged.
 */
#include "foundation/MemberIds.h"

QVariantList normalizedMemberIds(const QVariantList &memberIds)
{
    QVariantList result;
    for (const QVariant &element : memberIds) {
        bool ok = false;
        const int id = element.toInt(&ok);
        // Compared after conversion, so "3" and 3 are one id: ["3", 3, "x"] gives [3].
        if (ok && !result.contains(QVariant(id)))
            result.append(id);
    }
    return result;
}

QVariantList withMember(QVariantList memberIds, int memberId)
{
    if (!memberIds.contains(QVariant(memberId)))
        memberIds.append(memberId);
    return memberIds;
}

QVariantList withoutMember(QVariantList memberIds, int memberId)
{
    memberIds.removeAll(QVariant(memberId));
    return memberIds;
}
