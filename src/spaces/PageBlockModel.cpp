/*
 * Keeps the blocks of one page as a flat list model and turns them to and from JSON. New blocks,
 * from addBlock(), addLinkedBlock() or restoreBlock(), go through insertBlock(), which tells views
 * and then sends countChanged() and changed(). changed() stands for an edit, so the two JSON
 * readers do not send it. Ids come from m_nextId, which each JSON read sets anew, and they stay
 * with a block while its row shifts.
 */
#include "spaces/PageBlockModel.h"

#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>

#include "foundation/ItemIds.h"
#include "foundation/LanguageChange.h"
#include "foundation/RowUpdate.h"

namespace {

// The five block types the page knows, in the order of the summary, with the texts that belong to each.
struct BlockKind
{
    const char *type;
    const char *defaultTitle;
    const char *one;
    const char *many;
};

// The macros only mark the texts for extraction; the lookup happens in tr() when a text is used,
// so a changed language takes effect. Their context must stay the name of this class, or tr()
// finds no translation.
constexpr BlockKind blockKinds[] = {
    {"note", QT_TRANSLATE_NOOP("PageBlockModel", "New note"), QT_TRANSLATE_NOOP("PageBlockModel", "1 note"),
     QT_TRANSLATE_N_NOOP("PageBlockModel", "%n notes")},
    {"checklist", QT_TRANSLATE_NOOP("PageBlockModel", "Checklist"), QT_TRANSLATE_NOOP("PageBlockModel", "1 checklist"),
     QT_TRANSLATE_N_NOOP("PageBlockModel", "%n checklists")},
    {"trip", QT_TRANSLATE_NOOP("PageBlockModel", "Itinerary"), QT_TRANSLATE_NOOP("PageBlockModel", "1 itinerary"),
     QT_TRANSLATE_N_NOOP("PageBlockModel", "%n itineraries")},
    {"expense", QT_TRANSLATE_NOOP("PageBlockModel", "Expenses"), QT_TRANSLATE_NOOP("PageBlockModel", "1 ledger"),
     QT_TRANSLATE_N_NOOP("PageBlockModel", "%n ledgers")},
    {"budget", QT_TRANSLATE_NOOP("PageBlockModel", "Budget"), QT_TRANSLATE_NOOP("PageBlockModel", "1 budget"),
     QT_TRANSLATE_N_NOOP("PageBlockModel", "%n budgets")},
};

// Returns a pointer into the static table, so it stays valid, or null for a type the table lacks.
// Callers must test for null before they read a title.
const BlockKind *kindOf(const QString &type)
{
    for (const BlockKind &kind : blockKinds) {
        if (type == QLatin1String(kind.type))
            return &kind;
    }
    return nullptr;
}

} // namespace

PageBlockModel::PageBlockModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The summary depends on the number of blocks of each type, and setData() cannot change a
    // type. Insertions, removals and loads all send countChanged(), so forwarding that one signal
    // is enough.
    connect(this, &PageBlockModel::countChanged, this, &PageBlockModel::summaryChanged);
    LanguageChange::follow(this, [this] { emit summaryChanged(); });
}

int PageBlockModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has children under the root only; a row used as parent must report none.
    return parent.isValid() ? 0 : count();
}

QVariant PageBlockModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes, rows out of range and indexes of another model, so at() below stays
    // within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PageBlock &block = m_blocks.at(index.row());
    switch (role) {
    case BlockIdRole:
        return block.id;
    case BlockTypeRole:
        return block.type;
    case TitleRole:
        return block.title;
    case ContentRole:
        return block.content;
    default:
        return {};
    }
}

bool PageBlockModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // Only title and content can be written. Id and type are fixed once a block exists, and their
    // roles return false below like any other role, without a signal.
    PageBlock &block = m_blocks[index.row()];
    if (role == TitleRole)
        block.title = value.toString();
    else if (role == ContentRole)
        block.content = value.toString();
    else
        return false;
    // Announced even when unchanged: every edit from the page counts as an edit of the space.
    emit dataChanged(index, index, {role});
    emit changed();
    return true;
}

QHash<int, QByteArray> PageBlockModel::roleNames() const
{
    return {{BlockIdRole, "blockId"}, {BlockTypeRole, "blockType"}, {TitleRole, "title"}, {ContentRole, "content"}};
}

QString PageBlockModel::summary() const
{
    // A type without blocks adds nothing, one block uses its own text and more use the plural. Two
    // notes and one trip give "2 notes · 1 itinerary" in English, whatever their order on the
    // page; an empty page gives an empty text.
    QStringList parts;
    for (const BlockKind &kind : blockKinds) {
        const QLatin1String type(kind.type);
        const auto n = std::count_if(m_blocks.cbegin(), m_blocks.cend(),
                                     [type](const PageBlock &block) { return block.type == type; });
        if (n == 1)
            parts << tr(kind.one);
        else if (n > 1)
            parts << tr(kind.many, nullptr, int(n));
    }
    return parts.join(QStringLiteral(" \u00B7 "));
}

// Returns the row of the new block, or -1 when the type is unknown, a second ledger is asked for
// or no id is left to give. The title is translated once here and then stored, so it does not
// follow a later change of language.
int PageBlockModel::addBlock(const QString &type)
{
    const BlockKind *kind = kindOf(type);
    if (!kind)
        return -1;
    // The expense block shows the space's one ledger, so a page has at most one.
    if (type == QLatin1String("expense") && indexOfType(type) >= 0)
        return -1;
    return appendBlock(type, tr(kind->defaultTitle), QString());
}

// The type need not be in blockKinds, just not empty, because blocksFromJson() drops a block
// without a type. A type outside the table is kept and saved but does not appear in summary().
int PageBlockModel::addLinkedBlock(const QString &type, const QString &title, const QString &content)
{
    if (type.isEmpty())
        return -1;
    return appendBlock(type, title, content);
}

int PageBlockModel::appendBlock(const QString &type, const QString &title, const QString &content)
{
    // The id is taken before anything is inserted, so a refusal (0) leaves the list and the views
    // untouched.
    const int id = takeItemId(m_nextId);
    if (id == 0)
        return -1;
    const int row = count();
    insertBlock(row, {id, type, title, content});
    return row;
}

QVariantMap PageBlockModel::removeBlock(int row)
{
    if (row < 0 || row >= count())
        return {};
    // This is a reference into the list, so the snapshot must be filled before removeAt() below.
    // Its keys are the ones restoreBlock() reads; the empty map returned for a bad row has no type
    // and is refused there.
    const PageBlock &block = m_blocks.at(row);
    QVariantMap snapshot{{QStringLiteral("row"), row},
                         {QStringLiteral("id"), block.id},
                         {QStringLiteral("type"), block.type},
                         {QStringLiteral("title"), block.title},
                         {QStringLiteral("content"), block.content}};
    beginRemoveRows({}, row, row);
    m_blocks.removeAt(row);
    endRemoveRows();
    emit countChanged();
    emit changed();
    return snapshot;
}

bool PageBlockModel::restoreBlock(const QVariantMap &snapshot)
{
    const QString type = snapshot.value(QStringLiteral("type")).toString();
    // The page's one ledger may have come back as a new block meanwhile.
    if (type.isEmpty() || (type == QLatin1String("expense") && indexOfType(type) >= 0))
        return false;
    // The saved id may have been given to another block since, hence the check against the ids in
    // use. A result of 0 means that no id could be given.
    const int id = restoredItemId(snapshot.value(QStringLiteral("id")), m_nextId,
                                  [this](int taken) { return hasId(taken); });
    if (id == 0)
        return false;
    // The page may have shrunk since the removal: a block taken from row 5 goes to row 3, the end,
    // when three blocks are left.
    const int row = qBound(0, snapshot.value(QStringLiteral("row")).toInt(), count());
    insertBlock(row,
                {id, type, snapshot.value(QStringLiteral("title")).toString(),
                 snapshot.value(QStringLiteral("content")).toString()});
    return true;
}

void PageBlockModel::setTitle(int row, const QString &title)
{
    // index() gives an invalid index for a row out of range, which setData() refuses, so a bad row
    // changes nothing.
    setData(index(row), title, TitleRole);
}

void PageBlockModel::setContent(int row, const QString &html)
{
    setData(index(row), html, ContentRole);
}

int PageBlockModel::indexOfType(const QString &type) const
{
    for (int row = 0; row < count(); ++row) {
        if (m_blocks.at(row).type == type)
            return row;
    }
    return -1;
}

int PageBlockModel::idAt(int row) const
{
    return row >= 0 && row < count() ? m_blocks.at(row).id : -1;
}

int PageBlockModel::rowOfId(int blockId) const
{
    const auto found = std::find_if(m_blocks.cbegin(), m_blocks.cend(),
                                    [blockId](const PageBlock &block) { return block.id == blockId; });
    return found == m_blocks.cend() ? -1 : int(found - m_blocks.cbegin());
}

int PageBlockModel::indexOfLink(const QString &type, const QString &content) const
{
    // Blocks made by addBlock() start with empty content; without this test an empty link would
    // match one of them.
    if (content.isEmpty())
        return -1;
    for (int row = 0; row < count(); ++row) {
        const PageBlock &block = m_blocks.at(row);
        if (block.type == type && block.content == content)
            return row;
    }
    return -1;
}

void PageBlockModel::moveBlock(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    // Views expect the destination as the row before which the block lands, counted before the move.
    if (!beginMoveRows({}, from, from, {}, from < to ? to + 1 : to))
        return;
    m_blocks.move(from, to);
    endMoveRows();
    emit changed();
}

void PageBlockModel::loadJson(const QJsonArray &blocks)
{
    // A reset makes views drop what they hold of the old rows. changed() is not sent, as loading
    // is no edit.
    beginResetModel();
    m_blocks = blocksFromJson(blocks, m_nextId);
    endResetModel();
    emit countChanged();
}

bool PageBlockModel::reloadJson(const QJsonArray &blocks)
{
    // Reading the new blocks also sets m_nextId, even when no block differs. countChanged()
    // follows any difference, also with an equal number of blocks, because a changed type alters
    // the summary.
    const bool changed = RowUpdate::applyById(*this, m_blocks, blocksFromJson(blocks, m_nextId));
    if (changed)
        emit countChanged();
    return changed;
}

QList<PageBlock> PageBlockModel::blocksFromJson(const QJsonArray &blocks, int &nextId)
{
    QList<PageBlock> read;
    // Runs parallel to `read`: entry i is the stored id of block i. Entries that are no object or
    // have no type are skipped before either list grows, which keeps the two aligned.
    QList<qint64> storedIds;
    for (const QJsonValue &value : blocks) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        PageBlock block{0, object.value(QLatin1String("type")).toString(),
                        object.value(QLatin1String("title")).toString(),
                        object.value(QLatin1String("content")).toString()};
        if (block.type.isEmpty())
            continue;
        read.append(block);
        storedIds.append(storedItemId(object.value(QLatin1String("id"))));
    }
    // Ids are settled after all entries are read, so that a block without a usable id can be given
    // one that no later entry holds.
    nextId = giveStoredIds(read, storedIds).nextId;
    return read;
}

QJsonArray PageBlockModel::toJson() const
{
    QJsonArray array;
    for (const PageBlock &block : m_blocks)
        array.append(blockToJson(block));
    return array;
}

QJsonObject PageBlockModel::blockToJson(const PageBlock &block)
{
    return QJsonObject{{QLatin1String("id"), block.id},
                       {QLatin1String("type"), block.type},
                       {QLatin1String("title"), block.title},
                       {QLatin1String("content"), block.content}};
}

QString PageBlockModel::toJsonText() const
{
    return m_jsonText.text();
}

bool PageBlockModel::hasId(int id) const
{
    return std::any_of(m_blocks.cbegin(), m_blocks.cend(), [id](const PageBlock &block) { return block.id == id; });
}

void PageBlockModel::insertBlock(int row, const PageBlock &block)
{
    // The row must lie from 0 to count(); appendBlock() passes count() and restoreBlock() clamps.
    // The list may change only between the begin and end calls, and the signals come last so that
    // listeners see the finished list.
    beginInsertRows({}, row, row);
    m_blocks.insert(row, block);
    endInsertRows();
    emit countChanged();
    emit changed();
}
