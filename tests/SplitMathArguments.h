#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The split rules take members and typed values as QML passes them: a list of ids and a map keyed by id text.
namespace SplitMathArguments {

using Ids = QList<int>;
using Typed = QMap<int, qint64>;

inline QVariantList idList(const Ids &ids)
{
    QVariantList list;
    for (int id : ids)
        list.append(id);
    return list;
}

inline QVariantMap valueMap(const Typed &typed)
{
    QVariantMap map;
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        map.insert(QString::number(it.key()), qlonglong(it.value()));
    return map;
}

} // namespace SplitMathArguments
