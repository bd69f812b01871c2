#pragma once

#include <QJsonArray>
#include <QString>

#include <functional>

class QAbstractItemModel;

// The stored JSON text of a list model, kept until the model announces a change to its views (rows inserted,
// removed, moved, changed, reset or re-laid out); every change to a model's rows is announced, so a save that
// rewrites a whole table serialises again only the models that changed. The text is the one
// DatabaseManager::toJsonText gives.
class JsonTextCache final
{
public:
    explicit JsonTextCache(QAbstractItemModel *model);
    JsonTextCache(const JsonTextCache &) = delete;
    JsonTextCache &operator=(const JsonTextCache &) = delete;

    // The kept text, or the text of `build()` when a change dropped it.
    [[nodiscard]] QString text(const std::function<QJsonArray()> &build) const;
    // For a model that changes stored fields without telling its views.
    void drop();
    // Stored text that could not be read: written back as it was until the model changes.
    void keep(const QString &storedText);

private:
    mutable QString m_text;
    mutable bool m_valid = false;
};
