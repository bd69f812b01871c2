/*
 * Holds the active notes as rows and gives the page a second model over them, a proxy that
 * searches and sorts without touching their order here. Changes go through m_core, and the methods
 * here add the signals for the count and the archive. Each note carries the wording of its age as
 * a cached text, made on adding, editing and loading, and made again by cycle() and on a language
 * change. The proxy is created at the end of the constructor, and searching and sorting need it.
 */
#include "lists/NotesManager.h"

#include <QSqlQuery>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/LanguageChange.h"
#include "foundation/SampleData.h"

namespace {

// The longest preview in characters, the closing ellipsis included.
constexpr qsizetype PreviewLength = 220;
// Three lines of a card 2,600 pixels wide in the narrowest letters of the body's default size.
constexpr qsizetype BodyHeadLength = 2000;

} // namespace

NotesFilterModel::NotesFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // An edited note moves, appears or drops out of the view by itself, without another call of
    // sort().
    setDynamicSortFilter(true);
}

void NotesFilterModel::setSearchText(const QString &text)
{
    // Only the ends are trimmed; case is left as typed, since the comparison in filterAcceptsRow()
    // ignores it.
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
    // Titles compare as text without regard to case; the other sort role, UpdatedRole, is a time
    // in milliseconds and compares as a number.
    if (sortRole() == NotesManager::TitleRole) {
        order = left.data(sortRole()).toString().compare(right.data(sortRole()).toString(), Qt::CaseInsensitive);
    } else {
        const qint64 a = left.data(sortRole()).toLongLong();
        const qint64 b = right.data(sortRole()).toLongLong();
        order = a < b ? -1 : (b < a ? 1 : 0);
    }
    // Equal notes go on to the row comparison. In descending order the proxy puts the greater one
    // first, so of equal rows 2 and 5, row 5 has to count as less for row 2 to stay ahead.
    if (order != 0)
        return order < 0;
    // Ties keep the notes' own order in both directions; the proxy would otherwise keep its previous order.
    return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
}

NotesManager::NotesManager(QObject *parent)
    : QAbstractListModel(parent)
    , m_core(*this, QStringLiteral("notes"),
             {QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("body"), QStringLiteral("updated_at"),
              QStringLiteral("position"), QStringLiteral("archived_at")},
             {[](const Note &note) {
                  // Five values for the six columns above: "position" has none here, and the
                  // others keep the order of the columns.
                  return QVariantList{note.id, note.title, note.body, note.updatedAt, note.archivedAt};
              },
              {},
              {}})
{
    // The cached "updated" texts, worded again all at once: nearly every one changes with the language.
    LanguageChange::followRoles(this, {UpdatedTextRole}, [this] {
        for (Note &note : m_core.rows())
            note.updatedText = updatedTextFor(note.updatedAt);
    });
    // Done before the proxy gets its source, because the samples are appended straight to the row
    // list, with no insert signals that a proxy could follow.
    if (sampleDataEnabled())
        seedSampleNotes();

    m_filter = new NotesFilterModel(this);
    m_filter->setSourceModel(this);
    applySort();
    // The visible count is the proxy's row count, so it can change through a search as well as
    // through the notes themselves; the proxy's own signals cover both.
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
    if (!index.isValid() || !m_core.validRow(index.row()))
        return {};
    const Note &note = m_core.rows().at(index.row());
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
    case BodyHeadRole:
        return note.body.left(BodyHeadLength);
    case BodyLengthRole:
        return note.body.size();
    default:
        return {};
    }
}

QHash<int, QByteArray> NotesManager::roleNames() const
{
    return {
        {IdRole, "noteId"},       {TitleRole, "title"},       {BodyRole, "body"},
        {PreviewRole, "preview"}, {UpdatedRole, "updatedAt"}, {UpdatedTextRole, "updatedText"},
        {BodyHeadRole, "bodyHead"}, {BodyLengthRole, "bodyLength"},
    };
}

int NotesManager::visibleCount() const
{
    // There is no proxy until the constructor has made it; the count is 0 up to then.
    return m_filter ? m_filter->rowCount() : 0;
}

void NotesManager::setSearchQuery(const QString &query)
{
    if (query == m_searchQuery)
        return;
    m_searchQuery = query;
    // Filters at once, so the count is already the new one when the signals below go out.
    // visibleCountChanged may be sent more than once for a query, as rows that come or go send it
    // too.
    m_filter->setSearchText(query);
    emit searchQueryChanged();
    emit visibleCountChanged();
}

void NotesManager::setSortMode(int mode)
{
    // Modes out of range are pulled to the nearest end: 7 becomes OldestSort and -1 becomes
    // RecentSort.
    if (!m_core.setSortMode(std::clamp(mode, int(RecentSort), int(OldestSort)), OldestSort))
        return;
    applySort();
    emit sortModeChanged();
    emit visibleCountChanged();
}

void NotesManager::applySort()
{
    // RecentSort and OldestSort use the same role and differ only in direction; titles run
    // ascending.
    m_filter->setSortRole(sortMode() == TitleSort ? TitleRole : UpdatedRole);
    m_filter->sort(0, sortMode() == RecentSort ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QVariantList NotesManager::archivedItems() const
{
    return m_core.archivedItems([](const Note &note) {
        const QString title = note.title.trimmed();
        return QVariantMap{{QStringLiteral("title"), title.isEmpty() ? tr("Untitled note") : title}};
    });
}

int NotesManager::addNote(const QString &title, const QString &body)
{
    // Checked before takeId() is called; the caller gets -1 when no id is left, and no note is
    // added.
    if (!m_core.hasFreeId())
        return -1;
    // Read once, so that the stored time and its wording describe the same moment.
    const qint64 now = Clock::currentMSecsSinceEpoch();
    const Note note{m_core.takeId(), title.trimmed(), body, now, updatedTextFor(now), QString()};
    m_core.append(note);
    emit countChanged();
    return note.id;
}

bool NotesManager::updateNote(int id, const QString &title, const QString &body)
{
    const int row = m_core.rowOf(id);
    if (row < 0)
        return false;
    Note &note = m_core.rows()[row];
    note.title = title.trimmed();
    note.body = body;
    note.updatedText = updatedTextFor(Clock::currentMSecsSinceEpoch());
    // Called after the fields are set; it is told the row but not what changed in it. The number
    // of notes stays the same, so countChanged is not sent.
    m_core.touch(row);
    return true;
}

bool NotesManager::archiveNote(int id)
{
    const int row = m_core.rowOf(id);
    if (row < 0)
        return false;
    // The note leaves the active rows for the archive, so both the count and the archive are
    // announced.
    m_core.archive(row);
    emit countChanged();
    emit archiveChanged();
    return true;
}

bool NotesManager::restoreNote(int id)
{
    if (!m_core.restore(id))
        return false;
    emit countChanged();
    emit archiveChanged();
    return true;
}

bool NotesManager::deleteNoteForever(int id)
{
    if (!m_core.deleteForever(id))
        return false;
    emit archiveChanged();
    return true;
}

bool NotesManager::hasNote(int id) const
{
    return m_core.rowOf(id) >= 0;
}

// An unknown id gives an empty string, just as an untitled note does, so an empty result does not
// prove that the note is gone.
QString NotesManager::titleOf(int id) const
{
    const Note *note = m_core.find(id);
    return note ? note->title : QString();
}

QString NotesManager::bodyOf(int id) const
{
    const Note *note = m_core.find(id);
    return note ? note->body : QString();
}

QString NotesManager::previewOf(const QString &body)
{
    const QString line = body.simplified();
    // After simplified() has turned line breaks and runs of spaces into single spaces, 220
    // characters stay whole. A line of 221 is cut to 219 plus the ellipsis, 220 again, or to 219
    // in all if the cut ended on a space.
    if (line.size() <= PreviewLength)
        return line;
    QString cut = line.left(PreviewLength - 1);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return cut + QChar(0x2026);
}

QString NotesManager::updatedTextFor(qint64 updatedAtMs)
{
    return relativeUpdatedText(updatedAtMs);
}

void NotesManager::load()
{
    load(m_core.fetch());
}

void NotesManager::load(const ListStore::Fetched &table)
{
    // Reads the columns by number, in the order of the value list given to m_core in the
    // constructor, so the two must change together. The age's wording is not in the table and is
    // made here.
    const auto readNote = [](const ListStore::Record &row, const Note *, bool &) {
        const qint64 updatedAt = row.value(3).toLongLong();
        return Note{row.value(0).toInt(), row.value(1).toString(), row.value(2).toString(),
                    updatedAt,            updatedTextFor(updatedAt), row.value(4).toString()};
    };
    const auto announce = [this] {
        emit countChanged();
        emit archiveChanged();
    };
    // Any other result ends here, so the archive is purged only after a load that reports Loaded.
    if (m_core.load(table, readNote, announce) != ListCore<NotesManager, Note>::LoadResult::Loaded)
        return;
    if (m_core.purgeArchived() > 0)
        emit archiveChanged();
}

void NotesManager::flush()
{
    m_core.flush();
}

void NotesManager::cycle()
{
    for (int row = 0; row < count(); ++row) {
        Note &note = m_core.rows()[row];
        const QString text = updatedTextFor(note.updatedAt);
        // Rows whose wording still holds send nothing, so views refresh only the notes whose text
        // has moved on.
        if (text == note.updatedText)
            continue;
        note.updatedText = text;
        emit dataChanged(index(row), index(row), {UpdatedTextRole});
    }
    // Runs on every cycle, whether or not a text changed.
    flush();
}

void NotesManager::seedSampleNotes()
{
    struct SampleNote
    {
        QString title;
        QString body;
        // How long before now the sample was last edited, in milliseconds: 1'500'000 is 25
        // minutes, 18'000'000 is 5 hours and 93'600'000 is 26 hours.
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
        m_core.rows().append(Note{m_core.takeId(), sample.title, sample.body, updatedAt, updatedTextFor(updatedAt), QString()});
    }
}
