/*
 * Joins an array's JSON text from one cached text per row. Model signals keep the row texts lined
 * up with the rows and blank the changed ones; text() then fills the blanks through the item
 * callback and joins them. The validity flag covers the joined text alone, so a signal can clear
 * it while the row texts stay usable. Where a signal names rows the cache does not hold,
 * everything is dropped and built again at the next text().
 */
#include "foundation/JsonTextCache.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The compact text of one array item, as the whole array's compact text holds it.
QByteArray itemText(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // QJsonDocument takes only an object or an array at the top, so a scalar is wrapped and the
    // brackets are cut off: 5 becomes [5], then 5.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace

JsonTextCache::JsonTextCache(QAbstractItemModel *model, std::function<QJsonValue(int row)> itemAt,
                             const QList<int> &unstoredRoles)
    : m_model(model)
    , m_itemAt(std::move(itemAt))
    , m_unstoredRoles(unstoredRoles.cbegin(), unstoredRoles.cend())
{
    // Connected while the model is being built, so these run before any slot a manager adds later.
    QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                     [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                         rowsChanged(topLeft.row(), bottomRight.row(), roles);
                     });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model, [this](const QModelIndex &, int first, int last) {
        m_valid = false;
        // After keep() the list may be empty while the model has rows; an insert at 0 still passes
        // here, and the size check in text() then starts the list anew.
        if (first > m_items.size())
            return dropAll();
        m_items.insert(first, last - first + 1, QByteArray());
    });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, [this](const QModelIndex &, int first, int last) {
        m_valid = false;
        if (last >= m_items.size())
            return dropAll();
        m_items.remove(first, last - first + 1);
    });
    QObject::connect(model, &QAbstractItemModel::rowsMoved, model,
                     [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                         m_valid = false;
                         if (last >= m_items.size() || destination > m_items.size())
                             return dropAll();
                         const QList<QByteArray> moved = m_items.mid(first, last - first + 1);
                         m_items.remove(first, moved.size());
                         // The destination counts rows as before the move: moving rows 1 to 2 to 5
                         // inserts at 3, as two entries ahead of it have gone.
                         const qsizetype to = destination > last ? destination - moved.size() : destination;
                         for (qsizetype i = 0; i < moved.size(); ++i)
                             m_items.insert(to + i, moved.at(i));
                     });
    QObject::connect(model, &QAbstractItemModel::modelReset, model, [this] { dropAll(); });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, model, [this] { dropAll(); });
}

QString JsonTextCache::text() const
{
    if (m_valid)
        return m_text;
    const int count = m_model->rowCount();
    if (m_items.size() != count)
        m_items = QList<QByteArray>(count);
    qsizetype size = 2;
    for (int row = 0; row < count; ++row) {
        // An item's text is never empty (even an empty string has its quotes), so empty marks a
        // row to build.
        if (m_items.at(row).isEmpty())
            m_items[row] = itemText(m_itemAt(row));
        size += m_items.at(row).size() + 1;
    }
    QByteArray joined;
    joined.reserve(size);
    joined.append('[');
    for (int row = 0; row < count; ++row) {
        if (row > 0)
            joined.append(',');
        joined.append(m_items.at(row));
    }
    joined.append(']');
    m_text = QString::fromUtf8(joined);
    m_valid = true;
    return m_text;
}

void JsonTextCache::keep(const QString &storedText)
{
    // The row texts are not filled here, so the first edit after a load may serialise every row.
    m_text = storedText;
    m_valid = true;
}

void JsonTextCache::rowsChanged(int first, int last, const QList<int> &roles)
{
    // An empty role list means that any role may have changed, and all_of would hold for it, hence
    // the separate test.
    if (!roles.isEmpty()
        && std::all_of(roles.cbegin(), roles.cend(), [this](int role) { return m_unstoredRoles.contains(role); }))
        return;
    m_valid = false;
    if (last >= m_items.size())
        return dropAll();
    for (int row = std::max(first, 0); row <= last; ++row)
        m_items[row].clear();
}

void JsonTextCache::dropAll()
{
    m_valid = false;
    m_text.clear();
    m_items.clear();
}
