// The page blocks of a space: the block JSON of the `blocks` column read by PageBlockModel, written back and read
// again, and the page operations on what was read.
//
// Input: the column's text.

#include <QJsonObject>

#include <climits>

#include "FuzzSupport.h"
#include "foundation/DatabaseManager.h"
#include "spaces/PageBlockModel.h"

namespace {

constexpr const char *Name = "blocks";

// Elements the reader must keep: objects with a non-empty string type.
int keptElements(const QJsonArray &array)
{
    int kept = 0;
    for (const QJsonValue &value : array)
        kept += value.isObject() && !value.toObject().value(QLatin1String("type")).toString().isEmpty();
    return kept;
}

void checkIds(const PageBlockModel &model)
{
    for (int row = 0; row < model.count(); ++row) {
        const int id = model.data(model.index(row), PageBlockModel::BlockIdRole).toInt();
        FUZZ_CHECK(Name, id >= 1, QStringLiteral("block %1 has id %2").arg(row).arg(id));
        FUZZ_CHECK(Name, model.nextId() > id, QStringLiteral("next id %1 not above id %2").arg(model.nextId()).arg(id));
    }
}

} // namespace

QUILLHAVEN_FUZZ_JSON_INPUT()

QUILLHAVEN_FUZZ_TARGET(blocks)
{
    Fuzz::start();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonArray stored = DatabaseManager::parseJsonArray(text);

    PageBlockModel model(nullptr);
    model.loadJson(stored);
    FUZZ_CHECK(Name, model.count() == keptElements(stored), QStringLiteral("a block was lost at load"));
    checkIds(model);
    Fuzz::readEveryRole(model);
    (void)model.summary();

    // What was read, written and read again is the same.
    const QString written = model.toJsonText();
    FUZZ_CHECK(Name, written == DatabaseManager::toJsonText(model.toJson()), QStringLiteral("cached text is stale"));
    PageBlockModel reread(nullptr);
    reread.loadJson(DatabaseManager::parseJsonArray(written));
    FUZZ_CHECK(Name, reread.toJsonText() == written,
               QStringLiteral("written %1, read back as %2").arg(written, reread.toJsonText()));

    // The page's own operations on what was read: new blocks get fresh ids, snapshots come back.
    const int added = model.addLinkedBlock(QStringLiteral("note"), QStringLiteral("t"), QStringLiteral("note:1"));
    if (added >= 0) {
        const int id = model.data(model.index(added), PageBlockModel::BlockIdRole).toInt();
        for (int row = 0; row < model.count(); ++row)
            FUZZ_CHECK(Name, row == added || model.data(model.index(row), PageBlockModel::BlockIdRole).toInt() != id,
                       QStringLiteral("new block took the id %1 of another").arg(id));
    }
    checkIds(model);
    if (model.count() > 0) {
        const QString before = model.toJsonText();
        model.moveBlock(0, model.count() - 1);
        model.moveBlock(model.count() - 1, 0);
        FUZZ_CHECK(Name, model.toJsonText() == before, QStringLiteral("moving a block there and back changed the page"));
        const QVariantMap snapshot = model.removeBlock(0);
        // A stored page may repeat an id; only a block whose id is still free comes back exactly.
        bool idFree = true;
        for (int row = 0; row < model.count(); ++row)
            idFree = idFree && model.data(model.index(row), PageBlockModel::BlockIdRole) != snapshot.value(QStringLiteral("id"));
        // The page's one ledger does not come back while a stored page's second ledger still shows.
        const QString removed = model.toJsonText();
        const bool ledgerShown = snapshot.value(QStringLiteral("type")).toString() == QLatin1String("expense")
                                 && model.indexOfType(QStringLiteral("expense")) >= 0;
        const bool restored = model.restoreBlock(snapshot);
        FUZZ_CHECK(Name, !(restored && ledgerShown), QStringLiteral("a second ledger came back"));
        FUZZ_CHECK(Name, restored ? (!idFree || model.toJsonText() == before)
                                  : (ledgerShown || !idFree) && model.toJsonText() == removed,
                   QStringLiteral("removing and restoring a block changed the page"));
        checkIds(model);
    }
    return 0;
}
