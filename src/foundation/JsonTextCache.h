#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class QAbstractItemModel;

// The stored JSON array text of a list model whose rows are the array's items, in order. Each item's compact
// text is kept until the model announces a change to that row (changed, inserted, moved; a reset or re-layout
// drops them all), so after one edit the array text is joined from the kept texts and only the changed item is
// serialised again. A change that names only roles computed at display time (date texts, flags from today)
// keeps everything. The text is byte for byte the one DatabaseManager::toJsonText gives for the whole array.
class JsonTextCache final
{
public:
    // `itemAt(row)` gives the stored JSON of the row's item; `unstoredRoles` are the model's roles that no
    // stored field backs.
    JsonTextCache(QAbstractItemModel *model, std::function<QJsonValue(int row)> itemAt,
                  const QList<int> &unstoredRoles = {});
    JsonTextCache(const JsonTextCache &) = delete;
    JsonTextCache &operator=(const JsonTextCache &) = delete;

    [[nodiscard]] QString text() const;
    // The stored text the rows were just read from: kept as the array text until a row changes. For text that
    // could not be read too, which is then written back as it was until the model changes.
    void keep(const QString &storedText);

private:
    void rowsChanged(int first, int last, const QList<int> &roles);
    void dropAll();

    QAbstractItemModel *m_model;
    std::function<QJsonValue(int)> m_itemAt;
    QSet<int> m_unstoredRoles;
    // One compact text per row; an empty one is built at the next text().
    mutable QList<QByteArray> m_items;
    mutable QString m_text;
    mutable bool m_valid = false;
};
