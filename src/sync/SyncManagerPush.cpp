// Push and pull of sealed changes, the apply step and the pending recount.
#include "sync/SyncManager.h"

#include <QJsonDocument>

#include "GroupCrypto.h"
#include "account/ProfileManager.h"
#include "foundation/ServiceAddress.h"
#include "sync/SyncStore.h"

namespace {

// Sends local changes to the server and fetches those of other devices, one request after the
// other. push seals what the store collects, and sendBatches marks a batch as pushed once the
// server has answered it. pull gathers pages group by group in a shared PullRun, and applyPulled
// then writes them to the store and moves the cursors. Each reply handler starts the next step and
// keeps the batches or the run alive through a shared pointer; an error ends the chain in
// finishSync instead of the Next callback.
constexpr int BatchSize = 50;
constexpr int PageSize = 200;

// push seals and pullPage opens with this text, so both need the same form: group "g1" and uid
// "u7" give "g1/u7".
QByteArray associatedData(const QString &groupId, const QString &uid)
{
    return (groupId + QLatin1Char('/') + uid).toUtf8();
}

} // namespace

// entries is what the request carries and changes is what gets marked afterwards; both are filled
// in step. A batch holds one group, because the request path names the group.
struct SyncManager::PushBatch
{
    QString group;
    QJsonArray entries;
    QList<SyncChange> changes;
};

struct SyncManager::PullRun
{
    QStringList groups;
    Next next;
    QList<Incoming> incoming;
    QHash<QString, qint64> cursors;
    QString error;
};

void SyncManager::push(Next next)
{
    auto batches = std::make_shared<QList<PushBatch>>();
    QHash<QString, int> openBatch;
    for (const SyncChange &change : m_store->collectForPush(m_personalGroupId)) {
        const QByteArray key = groupKey(change.group);
        // A change without a key or a usable path segment is left out and not marked as pushed.
        if (key.isEmpty() || pathSegment(change.group).isEmpty())
            continue;
        int index = openBatch.value(change.group, -1);
        // 120 changes of one group become batches of 50, 50 and 20, and openBatch points at the
        // last of them.
        if (index < 0 || (*batches)[index].entries.size() >= BatchSize) {
            batches->append(PushBatch{change.group, {}, {}});
            index = int(batches->size()) - 1;
            openBatch.insert(change.group, index);
        }
        // Taken after the append above, which may move the elements of the list.
        PushBatch &batch = (*batches)[index];
        const QByteArray plain = QJsonDocument(change.record).toJson(QJsonDocument::Compact);
        batch.entries.append(QJsonObject{{QStringLiteral("r"), change.uid},
                                         {QStringLiteral("p"), GroupCrypto::sealBox(key, plain, associatedData(change.group, change.uid))}});
        batch.changes.append(change);
    }
    sendBatches(batches, 0, std::move(next));
}

void SyncManager::sendBatches(std::shared_ptr<QList<PushBatch>> batches, int index, Next next)
{
    if (index >= batches->size()) {
        next();
        return;
    }
    const PushBatch &batch = batches->at(index);
    const QJsonObject body{{QStringLiteral("deviceId"), m_deviceId}, {QStringLiteral("changes"), batch.entries}};
    runCall("POST", QStringLiteral("/groups/%1/changes").arg(pathSegment(batch.group)), body,
            [this, batches, index, next = std::move(next)](const QJsonObject &answer, int, const QString &error) {
                if (!error.isEmpty()) {
                    // Batches already answered stay marked; this one and those after it stay
                    // unmarked.
                    finishSync(error);
                    return;
                }
                // Every device caps the stamps of these changes by the server's record time; so does this one.
                const QDateTime recordedAt = parseServerTime(answer.value(QStringLiteral("created")).toString());
                m_store->beginBatch();
                for (SyncChange change : batches->at(index).changes) {
                    if (recordedAt.isValid())
                        change.ts = SyncStore::boundedStamp(change.ts, recordedAt);
                    m_store->markPushed(change);
                }
                m_store->endBatch();
                sendBatches(batches, index + 1, next);
            });
}

void SyncManager::pull(const QStringList &groupIds, Next next)
{
    auto run = std::make_shared<PullRun>();
    run->groups = groupIds;
    run->next = std::move(next);
    pullPage(run, 0);
}

void SyncManager::pullPage(std::shared_ptr<PullRun> run, int index)
{
    if (index >= run->groups.size()) {
        applyPulled(run);
        return;
    }
    const QString group = run->groups.at(index);
    // Later pages go on from the position in the run, since the stored cursor doesn't move before
    // applyPulled.
    const qint64 after = run->cursors.contains(group) ? run->cursors.value(group) : m_store->cursor(group);
    const QString path = QStringLiteral("/groups/%1/changes?after=%2&limit=%3")
                             .arg(pathSegment(group), QString::number(after), QString::number(PageSize));
    runCall("GET", path, {}, [this, run, index, group, after](const QJsonObject &answer, int, const QString &error) {
        if (!error.isEmpty()) {
            run->error = error;
            // Jumps past the last group, so that the pages already gathered are still applied
            // before the error is reported.
            pullPage(run, int(run->groups.size()));
            return;
        }
        const QByteArray key = groupKey(group);
        qint64 cursor = after;
        bool failed = false;
        for (const QJsonValue &value : answer.value(QStringLiteral("changes")).toArray()) {
            const QJsonObject change = value.toObject();
            const std::optional<qint64> seq = SyncStore::wireInteger(change.value(QStringLiteral("seq")));
            const QString uid = change.value(QStringLiteral("r")).toString();
            const QString device = change.value(QStringLiteral("device")).toString();
            // Changes this device sent itself aren't applied again, but their seq still moves the
            // cursor.
            if (device != m_deviceId) {
                QByteArray plain;
                if (!GroupCrypto::openBox(key, change.value(QStringLiteral("p")).toString(), associatedData(group, uid),
                                          &plain)) {
                    run->error = tr("Some shared changes couldn't be decrypted.");
                    failed = true;
                    // Leaves before seq is counted, so the next pull asks for this change again:
                    // if 41 and 42 open and 43 doesn't, the cursor stays at 42.
                    break;
                }
                run->incoming.append(Incoming{group, uid, device, QJsonDocument::fromJson(plain).object(),
                                              parseServerTime(change.value(QStringLiteral("created")).toString())});
            }
            if (seq)
                cursor = std::max(cursor, *seq);
        }
        run->cursors.insert(group, cursor);
        // A page that does not move the cursor would be asked for again forever.
        const bool more = answer.value(QStringLiteral("more")).toBool() && !failed && cursor > after;
        pullPage(run, more ? index : index + 1);
    });
}

void SyncManager::applyPulled(std::shared_ptr<PullRun> run)
{
    if (!run->incoming.isEmpty()) {
        if (m_beforeSync)
            m_beforeSync();
        QSet<QString> touched;
        m_store->beginBatch();
        for (const Incoming &change : std::as_const(run->incoming)) {
            const QString table =
                m_store->applyRemote(change.group, change.uid, change.change, change.device, change.recordedAt);
            if (!table.isEmpty())
                touched.insert(table);
        }
        m_store->endBatch();
        touched.unite(m_store->resolveLinks());
        reloadAsRemote(touched);
    }
    // Stored only after the records are applied: a stop in between means that changes are fetched
    // twice, not skipped.
    for (auto it = run->cursors.cbegin(); it != run->cursors.cend(); ++it)
        m_store->setCursor(it.key(), it.value());
    if (!run->error.isEmpty()) {
        finishSync(run->error);
        return;
    }
    run->next();
}

void SyncManager::reloadAsRemote(const QSet<QString> &tables)
{
    if (tables.isEmpty() || !m_tablesChanged)
        return;
    // The flag holds just for the duration of the callback, so whoever reacts to the reload can
    // tell it from a local edit.
    m_applyingRemote = true;
    emit applyingRemoteChanged();
    m_tablesChanged(tables);
    m_applyingRemote = false;
    emit applyingRemoteChanged();
}

void SyncManager::testApplyRemote(const QStringList &tables)
{
    if (!isTestRun())
        return;
    reloadAsRemote(QSet<QString>(tables.cbegin(), tables.cend()));
}

void SyncManager::refreshPending()
{
    QSet<QString> pending;
    if (m_store && m_profile && m_profile->signedIn())
        pending = m_store->pendingKeys(m_personalGroupId.isEmpty() ? QStringLiteral("-") : m_personalGroupId);
    // Noted before the comparison, so a check that finds the same set counts as done too.
    m_pendingCheckedAt = totalChanges();
    if (pending == m_pendingSet)
        return;
    m_pendingSet = pending;
    m_pendingChanges = int(pending.size());
    ++m_pendingRevision;
    emit pendingChangesChanged();
    emit statusTextChanged();
}
