#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "foundation/JsonTextCache.h"

// One card of a space's page. `content` is either the block's own data or a link text ("todo:<id>",
// "budget:<id>", "note:<id>", a bare trip id, "simplify").
struct PageBlock
{
    int id = 0;
    QString type;
    QString title;
    QString content;

    friend bool operator==(const PageBlock &, const PageBlock &) = default;
};

// The ordered blocks of one space's page, stored as the block JSON of the space row.
class PageBlockModel final : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its space")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)

public:
    // The page reads the first roles by number: keep this order.
    enum Role { BlockIdRole = Qt::UserRole + 1, BlockTypeRole, TitleRole, ContentRole };

    explicit PageBlockModel(QObject *parent);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_blocks.size()); }
    [[nodiscard]] QString summary() const;
    [[nodiscard]] qint64 nextId() const { return m_nextId; }

    Q_INVOKABLE int addBlock(const QString &type);
    Q_INVOKABLE int addLinkedBlock(const QString &type, const QString &title, const QString &content);
    Q_INVOKABLE QVariantMap removeBlock(int row);
    // Puts a removed block back at its row; false when the snapshot holds no block or the page cannot take it.
    Q_INVOKABLE bool restoreBlock(const QVariantMap &snapshot);
    Q_INVOKABLE void setTitle(int row, const QString &title);
    Q_INVOKABLE void setContent(int row, const QString &html);
    [[nodiscard]] Q_INVOKABLE int indexOfType(const QString &type) const;
    [[nodiscard]] Q_INVOKABLE int indexOfLink(const QString &type, const QString &content) const;
    Q_INVOKABLE void moveBlock(int from, int to);
    // A block's id and back: a confirmation or an editor keeps the id, since rows shift while it is open.
    [[nodiscard]] Q_INVOKABLE int idAt(int row) const;
    [[nodiscard]] Q_INVOKABLE int rowOfId(int blockId) const;

    void loadJson(const QJsonArray &blocks);
    // The blocks of `blocks` in place of the current ones, row by row (no reset), as loadJson() reads them;
    // true when any block changed.
    bool reloadJson(const QJsonArray &blocks);
    [[nodiscard]] QJsonArray toJson() const;
    // The stored text of toJson(); only the items changed since the last call are serialised again.
    [[nodiscard]] QString toJsonText() const;
    // Stored text that could not be read, written back unchanged until the items change.
    void keepStoredText(const QString &text) { m_jsonText.keep(text); }

signals:
    void countChanged();
    void summaryChanged();
    void changed();

private:
    // The blocks stored in `blocks`, with ids given to those without; `nextId` becomes the next free id.
    [[nodiscard]] static QList<PageBlock> blocksFromJson(const QJsonArray &blocks, int &nextId);
    [[nodiscard]] bool hasId(int id) const;
    int appendBlock(const QString &type, const QString &title, const QString &content);
    void insertBlock(int row, const PageBlock &block);

    QList<PageBlock> m_blocks;
    int m_nextId = 1;
    [[nodiscard]] static QJsonObject blockToJson(const PageBlock &block);

    JsonTextCache m_jsonText{this, [this](int row) { return QJsonValue(blockToJson(m_blocks.at(row))); }};

    friend struct RowUpdate;
};
