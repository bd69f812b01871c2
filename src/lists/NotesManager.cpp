#include "lists/NotesManager.h"

#include <QSqlQuery>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/SampleData.h"

namespace {

constexpr qsizetype PreviewLength = 220;

} // namespace

NotesFilterModel::NotesFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void NotesFilterModel::setSearchText(const QString &text)
{
    m_searchText = text.trimmed();
    invalidateFilter();
}

bool NotesFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_searchText.isEmpty())
        return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return row.data(NotesManager::TitleRole).toString().contains(m_searchText, Qt::CaseInsensitive)
        || row.data(NotesManager::BodyRole).toString().contains(m_searchText, Qt::CaseInsensitive);
}

bool NotesFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    int order = 0;
    if (sortRole() == NotesManager::TitleRole) {
        order = left.data(sortRole()).toString().compare(right.data(sortRole()).toString(), Qt::CaseInsensitive);
    } else {
        const qint64 a = left.data(sortRole()).toLongLong();
        const qint64 b = right.data(sortRole()).toLongLong();
        order = a < b ? -1 : (b < a ? 1 : 0);
    }
    if (order != 0)
        return order < 0;
    // Ties keep the notes' own order in both directions; the proxy would otherwise keep its previous order.
    return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
}

NotesManager::NotesManager(QObject *parent)
    : QAbstractListModel(parent)
    , m_store(QStringLiteral("notes"),
              {QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("body"), QStringLiteral("updated_at"),
               QStringLiteral("position"), QStringLiteral("archived_at")})
{
    if (sampleDataEnabled())
        seedSampleNotes();

    m_filter = new NotesFilterModel(this);
    m_filter->setSourceModel(this);
    applySort();
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, &NotesManager::visibleCountChanged);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, &NotesManager::visibleCountChanged);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &NotesManager::visibleCountChanged);
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, &NotesManager::visibleCountChanged);
}

NotesManager::~NotesManager() = default;

int NotesManager::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant NotesManager::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_notes.size())
        return {};
    const Note &note = m_notes.at(index.row());
    switch (role) {
    case IdRole:
        return note.id;
    case TitleRole:
        return note.title;
    case BodyRole:
        return note.body;
    case PreviewRole:
        return previewOf(note.body);
    case UpdatedRole:
        return note.updatedAt;
    case UpdatedTextRole:
        return note.updatedText;
    default:
        return {};
    }
}

QHash<int, QByteArray> NotesManager::roleNames() const
{
    return {
        {IdRole, "noteId"},       {TitleRole, "title"},       {BodyRole, "body"},
        {PreviewRole, "preview"}, {UpdatedRole, "updatedAt"}, {UpdatedTextRole, "updatedText"},
    };
}

int NotesManager::visibleCount() const
{
    return m_filter ? m_filter->rowCount() : 0;
}

void NotesManager::setSearchQuery(const QString &query)
{
    if (query == m_searchQuery)
        return;
    m_searchQuery = query;
    m_filter->setSearchText(query);
    emit searchQueryChanged();
    emit visibleCountChanged();
}

void NotesManager::setSortMode(int mode)
{
    mode = std::clamp(mode, int(RecentSort), int(OldestSort));
    if (mode == m_sortMode)
        return;
    m_sortMode = mode;
    applySort();
    emit sortModeChanged();
    emit visibleCountChanged();
}

void NotesManager::applySort()
{
    m_filter->setSortRole(m_sortMode == TitleSort ? TitleRole : UpdatedRole);
    m_filter->sort(0, m_sortMode == RecentSort ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QVariantList NotesManager::archivedItems() const
{
    return archivedItemsOf(m_archived, [](const Note &note) {
        const QString title = note.title.trimmed();
        return QVariantMap{{QStringLiteral("title"), title.isEmpty() ? tr("Untitled note") : title}};
    });
}

int NotesManager::addNote(const QString &title, const QString &body)
{
    const qint64 now = Clock::currentMSecsSinceEpoch();
    const Note note{m_store.takeId(), title.trimmed(), body, now, updatedTextFor(now), QString()};
    beginInsertRows(QModelIndex(), count(), count());
    m_notes.append(note);
    endInsertRows();
    m_store.markDirty();
    emit countChanged();
    return note.id;
}

void NotesManager::updateNote(int id, const QString &title, const QString &body)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    Note &note = m_notes[row];
    note.title = title.trimmed();
    note.body = body;
    note.updatedAt = Clock::currentMSecsSinceEpoch();
    note.updatedText = updatedTextFor(note.updatedAt);
    m_store.markDirty();
    emit dataChanged(index(row), index(row));
}

bool NotesManager::archiveNote(int id)
{
    const int row = rowOf(id);
    if (row < 0)
        return false;
    ListRows::archive(*this, m_store, m_notes, m_archived, row);
    emit countChanged();
    emit archiveChanged();
    return true;
}

bool NotesManager::restoreNote(int id)
{
    std::optional<Note> taken = takeById(m_archived, id);
    if (!taken)
        return false;
    ListRows::restore(*this, m_store, m_notes, std::move(*taken));
    emit countChanged();
    emit archiveChanged();
    return true;
}

bool NotesManager::deleteNoteForever(int id)
{
    if (!takeById(m_archived, id))
        return false;
    m_store.markDirty();
    emit archiveChanged();
    return true;
}

bool NotesManager::hasNote(int id) const
{
    return rowOf(id) >= 0;
}

QString NotesManager::titleOf(int id) const
{
    const int row = rowOf(id);
    return row < 0 ? QString() : m_notes.at(row).title;
}

QString NotesManager::bodyOf(int id) const
{
    const int row = rowOf(id);
    return row < 0 ? QString() : m_notes.at(row).body;
}

QString NotesManager::previewOf(const QString &body)
{
    const QString line = body.simplified();
    if (line.size() <= PreviewLength)
        return line;
    QString cut = line.left(PreviewLength - 1);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return cut + QChar(0x2026);
}

QString NotesManager::updatedTextFor(qint64 updatedAtMs)
{
    const RelativeAge age = relativeAgeSince(updatedAtMs);
    switch (age.unit) {
    case RelativeAge::JustNow:
        return tr("Just now");
    case RelativeAge::Minutes:
        return tr("%1 min ago").arg(age.amount);
    case RelativeAge::Hours:
        return tr("%1 h ago").arg(age.amount);
    case RelativeAge::Yesterday:
        return tr("Yesterday");
    case RelativeAge::Days:
        return tr("%1 days ago").arg(age.amount);
    case RelativeAge::Date:
        break;
    }
    return localeDateText(QDateTime::fromMSecsSinceEpoch(updatedAtMs).date(), QStringLiteral("MMM d"));
}

void NotesManager::load()
{
    QList<Note> active;
    QList<Note> archived;
    const ListStore::ReadResult result = m_store.read([&](const QSqlQuery &row) {
        const qint64 updatedAt = row.value(3).toLongLong();
        const Note note{row.value(0).toInt(),     row.value(1).toString(),  row.value(2).toString(),
                        updatedAt, updatedTextFor(updatedAt), row.value(4).toString()};
        (note.archivedAt.isEmpty() ? active : archived).append(note);
    });
    if (result == ListStore::ReadResult::Unread)
        return;
    if (result == ListStore::ReadResult::FirstLoadEmpty) {
        save();
        return;
    }

    beginResetModel();
    m_notes = active;
    m_archived = archived;
    endResetModel();
    emit countChanged();
    emit archiveChanged();

    if (m_store.purgeArchived(m_archived, [](const Note &) {}) > 0)
        emit archiveChanged();
}

void NotesManager::flush()
{
    if (m_store.isDirty())
        save();
}

void NotesManager::save()
{
    m_store.save(m_notes, m_archived, [](const Note &note) {
        return QVariantList{note.id, note.title, note.body, note.updatedAt, note.archivedAt};
    });
}

void NotesManager::cycle()
{
    for (int row = 0; row < m_notes.size(); ++row) {
        Note &note = m_notes[row];
        const QString text = updatedTextFor(note.updatedAt);
        if (text == note.updatedText)
            continue;
        note.updatedText = text;
        emit dataChanged(index(row), index(row), {UpdatedTextRole});
    }
    flush();
}

int NotesManager::rowOf(int id) const
{
    for (int row = 0; row < m_notes.size(); ++row) {
        if (m_notes.at(row).id == id)
            return row;
    }
    return -1;
}

void NotesManager::seedSampleNotes()
{
    struct SampleNote
    {
        QString title;
        QString body;
        qint64 ageMs;
    };
    const QList<SampleNote> samples{
        {tr("Packing list for Lisbon"),
         tr("Passport and ID cards\nTravel adapters (type F)\nSunscreen and hats\nComfortable walking shoes\n"
            "Copies of the booking confirmations"),
         1'500'000},
        {tr("Flat house rules"),
         tr("Quiet hours from 22:00 to 7:00.\nWhoever cooks does not wash up.\nRecycling goes out on Tuesday "
            "and Friday.\nLet the others know before inviting guests over for the night."),
         18'000'000},
        {tr("Long weekend ideas"),
         tr("A cabin by the lake with a sauna, a food tour in Porto, or a cycling trip along the coast. "
            "Check the train prices before booking anything."),
         93'600'000},
    };
    const qint64 now = Clock::currentMSecsSinceEpoch();
    for (const SampleNote &sample : samples) {
        const qint64 updatedAt = now - sample.ageMs;
        m_notes.append(Note{m_store.takeId(), sample.title, sample.body, updatedAt, updatedTextFor(updatedAt), QString()});
    }
}
