#include "foundation/JsonTextCache.h"

#include <QAbstractItemModel>

#include "foundation/DatabaseManager.h"

JsonTextCache::JsonTextCache(QAbstractItemModel *model)
{
    // Connected while the model is being built, so these run before any slot a manager adds later.
    const auto drop = [this] { this->drop(); };
    QObject::connect(model, &QAbstractItemModel::dataChanged, model, drop);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model, drop);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, drop);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, model, drop);
    QObject::connect(model, &QAbstractItemModel::modelReset, model, drop);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, model, drop);
}

QString JsonTextCache::text(const std::function<QJsonArray()> &build) const
{
    if (!m_valid) {
        m_text = DatabaseManager::toJsonText(build());
        m_valid = true;
    }
    return m_text;
}

void JsonTextCache::drop()
{
    m_valid = false;
    m_text.clear();
}

void JsonTextCache::keep(const QString &storedText)
{
    m_text = storedText;
    m_valid = true;
}
