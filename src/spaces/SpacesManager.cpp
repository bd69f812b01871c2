/*
 * Keeps the spaces as a list model and hands storage, sorting and the archive to m_core. Each
 * space has its own models for blocks, tasks, expenses, balances and shown tasks: createModels()
 * builds them, wireSpace() sends their edits to touch(), and releaseSpace() gives them up. Adding,
 * archiving and restoring change the rows first, then settle the primary space, then announce the
 * counts. A load reuses the models of spaces it already knows, and touch() ignores the signals
 * that this causes.
 */
#include "spaces/SpacesManager.h"

#include <QSqlQuery>

#include <algorithm>
#include <compare>
#include <optional>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/LanguageChange.h"
#include "foundation/MemberIds.h"
#include "foundation/SampleData.h"

namespace {


// These texts are compared with the stored block types and passed to addBlock(), so they must
// equal the type texts in PageBlockModel's table.
const QString NoteType = QStringLiteral("note");
const QString ChecklistType = QStringLiteral("checklist");
const QString TripType = QStringLiteral("trip");
const QString ExpenseType = QStringLiteral("expense");

} // namespace

SpacesManager::SpacesManager(QObject *parent)
    : QAbstractListModel(parent)
    , m_core(*this, QStringLiteral("spaces"),
             {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("icon"), QStringLiteral("accent"),
              QStringLiteral("description"), QStringLiteral("member_ids"), QStringLiteral("updated_at"),
              QStringLiteral("position"), QStringLiteral("blocks"), QStringLiteral("tasks"),
              QStringLiteral("expenses"), QStringLiteral("currency"), QStringLiteral("archived_at")},
             {[](const Space &space) {
                  // The values follow the column names above with "position" left out. load()
                  // reads the same order by number, for example blocks at 7 and currency at 10, so
                  // a new column means changing all three places.
                  return QVariantList{space.id,
                                      space.name,
                                      space.icon,
                                      space.accent.name(QColor::HexRgb),
                                      space.description,
                                      DatabaseManager::idListToJson(space.memberIds),
                                      space.updatedAt,
                                      space.blocks->toJsonText(),
                                      space.tasks->toJsonText(),
                                      space.expenses->toJsonText(),
                                      space.currency,
                                      space.archivedAt};
              },
              [this](const Space &a, const Space &b) { return sortsBefore(a, b); },
              [this](const Space &space) { releaseSpace(space); },
              {QStringLiteral("blocks"), QStringLiteral("tasks"), QStringLiteral("expenses")},
              {NameRole, UpdatedLabelRole}})
{
    // A space without a name shows a translated placeholder, so the primary name and the search
    // results can change with the language although no space did.
    LanguageChange::follow(this, [this] {
        emit primaryNameChanged();
        emit searchResultsChanged();
    });
    m_visible = new TextFilterModel(this);
    m_visible->setSourceModel(this);
    // These are names from roleNames(); the name role yields displayName(), placeholder included.
    m_visible->setSearchRoles({QStringLiteral("name"), QStringLiteral("description")});
    if (sampleDataEnabled())
        seedSampleSpaces();
    if (!m_core.rows().isEmpty())
        m_primaryId = m_core.rows().first().id;
    // Each seed edit stamped its space; the samples read as edited now, an hour ago and two hours ago.
    const qint64 now = Clock::currentMSecsSinceEpoch();
    for (int row = 0; row < m_core.rows().size(); ++row)
        m_core.rows()[row].updatedAt = now - row * Clock::HourMs;

    // Both signals get both handlers: search results are built from the rows, and a changed row
    // has to be saved. They are connected after the seeding, so signals sent while the samples are
    // built do not reach them.
    for (auto signal : {&SpacesManager::countChanged, &SpacesManager::countsChanged}) {
        connect(this, signal, this, &SpacesManager::searchResultsChanged);
        connect(this, signal, this, [this] { m_core.markDirty(); });
    }
}

SpacesManager::~SpacesManager() = default;

int SpacesManager::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant SpacesManager::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_core.rows().size())
        return {};
    const Space &space = m_core.rows().at(index.row());
    switch (role) {
    case SpaceIdRole:
        return space.id;
    case NameRole:
        // The stored name may be empty; views get the placeholder instead.
        return displayName(space);
    case IconRole:
        return space.icon;
    case AccentRole:
        return space.accent;
    case DescriptionRole:
        return space.description;
    case MemberIdsRole:
        return space.memberIds;
    case BlockCountRole:
        return space.blocks->count();
    case NoteCountRole:
        return blockCountOfType(space.blocks, NoteType);
    case ChecklistCountRole:
        return blockCountOfType(space.blocks, ChecklistType);
    case TripCountRole:
        return blockCountOfType(space.blocks, TripType);
    case ExpenseCountRole:
        return blockCountOfType(space.blocks, ExpenseType);
    case OpenTaskCountRole:
        // Counts what the page shows, including linked to-do lists. openTaskCount() below adds up
        // the spaces' own tasks instead, so a list linked from two spaces adds nothing to that
        // total.
        return space.shownTasks->openCount();
    case SpendRole:
        return space.expenses->totalSpend();
    case UpdatedLabelRole:
        // Worked out afresh at each read. The updatedLabel kept in the space is the text last
        // noted by refreshLabels(), which uses it to tell whether views need to read again.
        return updatedLabelFor(space.updatedAt);
    case BlocksRole:
        return QVariant::fromValue(space.blocks);
    case TasksRole:
        return QVariant::fromValue(space.tasks);
    case ExpensesRole:
        return QVariant::fromValue(space.expenses);
    case CalcRole:
        return QVariant::fromValue(space.calc);
    case CurrencyRole:
        return space.currency;
    default:
        return {};
    }
}

QHash<int, QByteArray> SpacesManager::roleNames() const
{
    return {
        {SpaceIdRole, "spaceId"},
        {NameRole, "name"},
        {IconRole, "icon"},
        {AccentRole, "accent"},
        {DescriptionRole, "description"},
        {MemberIdsRole, "memberIds"},
        {BlockCountRole, "blockCount"},
        {NoteCountRole, "noteCount"},
        {ChecklistCountRole, "checklistCount"},
        {TripCountRole, "tripCount"},
        {ExpenseCountRole, "expenseCount"},
        {OpenTaskCountRole, "openTaskCount"},
        {SpendRole, "spend"},
        {UpdatedLabelRole, "updatedLabel"},
        {BlocksRole, "blocks"},
        {TasksRole, "tasks"},
        {ExpensesRole, "expenses"},
        {CalcRole, "calc"},
        {CurrencyRole, "currency"},
    };
}

int SpacesManager::totalBlocks() const
{
    int sum = 0;
    for (const Space &space : m_core.rows())
        sum += space.blocks->count();
    return sum;
}

void SpacesManager::setSortMode(int mode)
{
    // When the core returns false, nothing is announced and the rows keep their order.
    if (!m_core.setSortMode(mode, MembersSort))
        return;
    emit sortModeChanged();
    resort();
}

QVariantList SpacesManager::archivedItems() const
{
    return m_core.archivedItems([](const Space &space) {
        return QVariantMap{{QStringLiteral("title"), displayName(space)}, {QStringLiteral("icon"), space.icon}};
    });
}

void SpacesManager::setMembers(MemberModel *members)
{
    if (members == m_members)
        return;
    m_members = members;
    // Reaches the spaces that exist now; later ones get the members from m_members in
    // createModels(). Both places are needed, since the members may be set before or after the
    // spaces are loaded.
    for (const Space &space : std::as_const(m_core.rows()))
        space.calc->setMembers(members);
    emit membersChanged();
    emit primaryChanged();
}

void SpacesManager::setTodos(TodoManager *todos)
{
    // Kept for spaces made later, which receive it in createModels(); the loop covers those
    // already here. Setting the same manager again has no effect, as setLists() returns early.
    m_todos = todos;
    for (const Space &space : std::as_const(m_core.rows()))
        space.shownTasks->setLists(todos);
}

void SpacesManager::setSearchQuery(const QString &query)
{
    if (query == m_searchQuery)
        return;
    // Stored as typed, spaces included, so that a text field bound to it is not changed while the
    // user types. The trimming happens in searchResults().
    m_searchQuery = query;
    emit searchQueryChanged();
    emit searchResultsChanged();
}

QVariantList SpacesManager::searchResults() const
{
    // An empty or blank query lists all spaces in their current order. The search looks at the
    // displayed name, so in English "untitled" finds a space without a name; the description is
    // searched as stored.
    const QString query = m_searchQuery.trimmed();
    QVariantList results;
    for (const Space &space : m_core.rows()) {
        const QString name = displayName(space);
        if (!query.isEmpty() && !name.contains(query, Qt::CaseInsensitive)
            && !space.description.contains(query, Qt::CaseInsensitive))
            continue;
        results.append(QVariantMap{{QStringLiteral("spaceId"), space.id},
                                   {QStringLiteral("name"), name},
                                   {QStringLiteral("icon"), space.icon},
                                   {QStringLiteral("memberIds"), space.memberIds}});
    }
    return results;
}

int SpacesManager::openTaskCount() const
{
    int sum = 0;
    // Own tasks only, whether or not a checklist block shows them.
    for (const Space &space : m_core.rows())
        sum += space.tasks ? space.tasks->openCount() : 0;
    return sum;
}

int SpacesManager::doneTaskCount() const
{
    int sum = 0;
    // Done is what is not open: six tasks with four open count as two done.
    for (const Space &space : m_core.rows())
        sum += space.tasks ? space.tasks->count() - space.tasks->openCount() : 0;
    return sum;
}

int SpacesManager::overdueTaskCount() const
{
    int sum = 0;
    for (const Space &space : m_core.rows())
        sum += space.tasks ? space.tasks->overdueCount() : 0;
    return sum;
}

int SpacesManager::idAt(int row) const
{
    return row >= 0 && row < m_core.rows().size() ? m_core.rows().at(row).id : -1;
}

int SpacesManager::rowOfId(int id) const
{
    return m_core.rowOf(id);
}

// The pointer leads into the core's rows and is good only until rows are added, removed or sorted.
// Use it at once and keep the id, not the pointer. Archived spaces are not found when they are no
// longer among the rows.
const Space *SpacesManager::findSpace(int id) const
{
    const int row = rowOfId(id);
    return row < 0 ? nullptr : &m_core.rows().at(row);
}

QString SpacesManager::nameOfId(int id) const
{
    const Space *space = findSpace(id);
    return space ? displayName(*space) : QString();
}

QString SpacesManager::iconOfId(int id) const
{
    const Space *space = findSpace(id);
    return space ? space->icon : QString();
}

QString SpacesManager::descriptionOfId(int id) const
{
    const Space *space = findSpace(id);
    return space ? space->description : QString();
}

QString SpacesManager::currencyOfId(int id) const
{
    const Space *space = findSpace(id);
    return space ? space->currency : QString();
}

QColor SpacesManager::accentOfId(int id) const
{
    const Space *space = findSpace(id);
    // An unknown id still gets a colour, the one a new space with that id would receive, so
    // callers need no test for an invalid colour.
    return space ? space->accent : paletteAccent(id);
}

QVariantList SpacesManager::memberIdsOf(int id) const
{
    const Space *space = findSpace(id);
    return space ? space->memberIds : QVariantList();
}

PageBlockModel *SpacesManager::blocksOf(int id) const
{
    const Space *space = findSpace(id);
    return space ? space->blocks : nullptr;
}

TodoTaskModel *SpacesManager::tasksOf(int id) const
{
    const Space *space = findSpace(id);
    return space ? space->tasks : nullptr;
}

ExpenseModel *SpacesManager::expensesOf(int id) const
{
    const Space *space = findSpace(id);
    return space ? space->expenses : nullptr;
}

BalanceCalculator *SpacesManager::calcOf(int id) const
{
    const Space *space = findSpace(id);
    return space ? space->calc : nullptr;
}

int SpacesManager::addSpace(const QString &name, const QString &icon, const QString &description,
                            const QVariantList &memberIds, const QString &currency)
{
    // Checked first because makeSpace() takes an id without a way to report failure.
    if (!m_core.hasFreeId())
        return -1;
    const int id = makeSpace(name, icon, description, memberIds, Clock::currentMSecsSinceEpoch(), currency).id;
    // A negative primary id means that there is none, so the first space added takes the place.
    // This comes before countChanged(), so listeners to the count find the primary space set.
    if (m_primaryId < 0)
        setPrimaryId(id);
    emit countChanged();
    resort();
    // The id is returned, not the row, because the sort just before may have moved the space.
    return id;
}

bool SpacesManager::archiveSpace(int id)
{
    const int row = rowOfId(id);
    if (row < 0)
        return false;
    m_core.archive(row);
    // The archived space has left the rows by now, so idAt(0) is the first one remaining, or -1
    // when none is left. Calling this before archive() could pick the same space again.
    if (id == m_primaryId)
        setPrimaryId(idAt(0));
    emit countChanged();
    emit countsChanged();
    emit archiveChanged();
    return true;
}

bool SpacesManager::restoreSpace(int id)
{
    // False leaves everything as it was, without a signal.
    if (!m_core.restore(id))
        return false;
    // The primary id is negative here when no space was active; otherwise the present primary
    // space keeps its place.
    if (m_primaryId < 0)
        setPrimaryId(id);
    emit countChanged();
    emit countsChanged();
    emit archiveChanged();
    resort();
    return true;
}

bool SpacesManager::deleteSpaceForever(int id)
{
    // Works on the archive, so the active rows, their counts and the primary space need no
    // announcement.
    if (!m_core.deleteForever(id))
        return false;
    emit archiveChanged();
    return true;
}

void SpacesManager::updateSpace(int id, const QString &name, const QString &icon, const QString &description,
                                const QVariantList &memberIds)
{
    const int row = rowOfId(id);
    if (row < 0)
        return;
    Space &space = m_core.rows()[row];
    space.name = name.trimmed();
    space.icon = icon;
    space.description = description.trimmed();
    space.memberIds = normalizedMemberIds(memberIds);
    // The calculator holds its own list of people and has to be given the new one, or balances
    // would still be split among the former members.
    space.calc->setPeople(space.memberIds);
    // Comes after all fields are written, because it announces the space and readers must find the
    // new values. The accent and the currency are not touched by this method.
    touch(id);
    if (id == m_primaryId)
        emit primaryNameChanged();
}

void SpacesManager::setMembersOf(int id, const QVariantList &memberIds)
{
    const int row = rowOfId(id);
    if (row < 0)
        return;
    Space &space = m_core.rows()[row];
    // The same steps as in updateSpace() for the members alone; the name stays, so
    // primaryNameChanged() is not needed.
    space.memberIds = normalizedMemberIds(memberIds);
    space.calc->setPeople(space.memberIds);
    touch(id);
}

QVariantList SpacesManager::spacesLinking(const QString &type, const QString &content) const
{
    QVariantList ids;
    // A space is listed once however many of its blocks hold the link, in the current order of the
    // rows. Empty content yields an empty list, since indexOfLink() never matches it.
    for (const Space &space : m_core.rows()) {
        if (space.blocks->indexOfLink(type, content) >= 0)
            ids.append(space.id);
    }
    return ids;
}

bool SpacesManager::linkToSpace(int spaceId, const QString &type, const QString &title, const QString &content)
{
    const Space *space = findSpace(spaceId);
    // Empty content has to be refused here: indexOfLink() answers -1 for it, which would otherwise
    // read as "not linked yet". A link already on the page is refused too, so linking twice adds
    // one block.
    if (!space || content.isEmpty() || space->blocks->indexOfLink(type, content) >= 0)
        return false;
    return space->blocks->addLinkedBlock(type, title, content) >= 0;
}

QVariantList SpacesManager::unlinkFromSpace(int spaceId, const QString &type, const QString &content)
{
    QVariantList removed;
    const Space *space = findSpace(spaceId);
    if (!space)
        return removed;
    PageBlockModel *blocks = space->blocks;
    // Searched anew after each removal because later rows move up. With blocks A, L, B, L, where L
    // is the link, the snapshots hold rows 1 and 2: the second L stood at row 3 before the first
    // went.
    for (int row = blocks->indexOfLink(type, content); row >= 0; row = blocks->indexOfLink(type, content))
        removed.append(blocks->removeBlock(row));
    return removed;
}

bool SpacesManager::restoreLinks(int spaceId, const QVariantList &snapshots)
{
    const Space *space = findSpace(spaceId);
    if (!space || snapshots.isEmpty())
        return false;
    PageBlockModel *blocks = space->blocks;
    const auto linkedAgain = [blocks](const QVariant &snapshot) {
        const QVariantMap block = snapshot.toMap();
        return blocks->indexOfLink(block.value(QStringLiteral("type")).toString(),
                                   block.value(QStringLiteral("content")).toString())
               >= 0;
    };
    // All or nothing: one link that is back on the page refuses the whole call before any block is
    // inserted, so no page ends up with some of them twice.
    if (std::any_of(snapshots.cbegin(), snapshots.cend(), linkedAgain))
        return false;
    // Each row was taken after the removals before it: the last removed goes back first.
    for (auto it = snapshots.crbegin(); it != snapshots.crend(); ++it)
        blocks->restoreBlock(it->toMap());
    return true;
}

// Edits announced their rows already (`touch`); only the "… ago" labels may have moved on since.
void SpacesManager::refreshSort()
{
    refreshLabels();
    resort();
}

void SpacesManager::load()
{
    load(m_core.fetch());
}

void SpacesManager::load(const ListStore::Fetched &table)
{
    // Turns one stored record into a space. `previous` is the space as it is held now, or null for
    // one not seen before; `itemsChanged` reports whether blocks, tasks or expenses differ from
    // what was held.
    const auto readSpace = [this](const ListStore::Record &row, const Space *previous, bool &itemsChanged) {
        Space space;
        space.id = row.value(0).toInt();
        space.name = row.value(1).toString();
        space.icon = row.value(2).toString();
        const QString accent = row.value(3).toString();
        // A missing or unreadable colour falls back to the palette colour of the id, as for a new
        // space.
        space.accent = QColor::isValidColorName(accent) ? QColor::fromString(accent) : paletteAccent(space.id);
        space.description = row.value(4).toString();
        space.memberIds = DatabaseManager::parseIdList(row.value(5).toString());
        space.updatedAt = row.value(6).toLongLong();
        // Keeps the label last noted, so refreshLabels() can see that the time has changed it. A
        // space new to the list starts empty and is announced at the first refresh.
        space.updatedLabel = previous ? previous->updatedLabel : QString();
        space.currency = row.value(10).toString().trimmed().toUpper();
        space.archivedAt = row.value(11).toString();
        if (previous) {
            // The same model objects go on, so pages and editors holding them keep working. They
            // are wired already; calling wireSpace() again would connect each signal twice.
            space.blocks = previous->blocks;
            space.tasks = previous->tasks;
            space.expenses = previous->expenses;
            space.calc = previous->calc;
            space.shownTasks = previous->shownTasks;
            space.expenses->setBaseCurrency(space.currency);
            space.calc->setPeople(space.memberIds);
        } else {
            // Currency and members are read above because createModels() passes them on. The
            // wiring may come before the items are read, since touch() ignores changes during a
            // load.
            createModels(space);
            wireSpace(space);
        }
        // Three separate calls on purpose: joined by || in one expression, the first change would
        // stop the evaluation and leave the other models unread.
        const bool blocks = m_core.readItems(*space.blocks, row, 7);
        const bool tasks = m_core.readItems(*space.tasks, row, 8);
        const bool expenses = m_core.readItems(*space.expenses, row, 9);
        itemsChanged = blocks || tasks || expenses;
        return space;
    };
    const auto announce = [this] {
        // The first row becomes the primary space after a load, or -1 with no rows. It is set
        // before the counts are announced, so their listeners see both.
        setPrimaryId(idAt(0));
        emit countChanged();
        emit countsChanged();
        emit archiveChanged();
    };
    if (m_core.load(table, readSpace, announce) != ListCore<SpacesManager, Space>::LoadResult::Loaded)
        return;

    // Reached only after a successful load, so old archive entries are not purged on the strength
    // of a table that was not read. The archive is announced a second time just when something was
    // removed.
    if (m_core.purgeArchived() > 0)
        emit archiveChanged();
}

void SpacesManager::flush()
{
    m_core.flush();
}

void SpacesManager::cycle()
{
    // Labels such as "… ago" age without any edit, so they are renewed here; flush() then writes
    // what is waiting to be saved.
    refreshLabels();
    flush();
}

void SpacesManager::refreshLabels()
{
    for (int row = 0; row < m_core.rows().size(); ++row) {
        Space &space = m_core.rows()[row];
        const QString label = updatedLabelFor(space.updatedAt);
        // Views are told just of rows whose text differs, which keeps a regular refresh from
        // repainting the whole list. The label is stored before the signal goes out.
        if (label == space.updatedLabel)
            continue;
        space.updatedLabel = label;
        emit dataChanged(index(row), index(row), {UpdatedLabelRole});
    }
}

QColor SpacesManager::paletteAccent(int id)
{
    static const QList<QColor> palette{QColor(0x4F, 0x46, 0xE5), QColor(0xF5, 0x9E, 0x0B), QColor(0xEC, 0x48, 0x99),
                                       QColor(0x06, 0xB6, 0xD4), QColor(0x10, 0xB9, 0x81), QColor(0x8B, 0x5C, 0xF6),
                                       QColor(0xEF, 0x44, 0x44)};
    // In 64 bits so that id INT_MIN cannot overflow.
    const qint64 n = palette.size();
    // Ids count from 1 and the seven colours repeat: id 1 gives index 0 and id 8 gives 0 again.
    // For id 0 the remainder is -1; adding 7 before the second remainder makes it 6, so the index
    // stays within the list for negative ids too.
    return palette.at(int(((qint64(id) - 1) % n + n) % n));
}

QString SpacesManager::displayName(const Space &space)
{
    const QString trimmed = space.name.trimmed();
    // A name of blanks counts as empty. The placeholder is never stored, so it follows the
    // language.
    return trimmed.isEmpty() ? tr("Untitled space") : trimmed;
}

QString SpacesManager::updatedLabelFor(qint64 updatedAtMs)
{
    return relativeUpdatedText(updatedAtMs);
}

int SpacesManager::blockCountOfType(const PageBlockModel *blocks, const QString &type)
{
    if (!blocks)
        return 0;
    int n = 0;
    for (int row = 0; row < blocks->count(); ++row) {
        // Read through the model's type role; a page without such a block gives 0, as does a null
        // model.
        if (blocks->data(blocks->index(row), PageBlockModel::BlockTypeRole).toString() == type)
            ++n;
    }
    return n;
}

bool SpacesManager::sortsBefore(const Space &a, const Space &b) const
{
    // Negative means that `a` comes first. Where the operands are swapped the larger value leads:
    // with 5 blocks in `a` and 3 in `b`, 3 <=> 5 is less, so `a` comes first.
    std::strong_ordering order = std::strong_ordering::equal;
    switch (sortMode()) {
    case NameSort:
        // Compares the displayed names, so a space without a name is placed by the translated
        // placeholder. compare() returns an int; <=> 0 turns its sign into an ordering.
        order = displayName(a).compare(displayName(b), Qt::CaseInsensitive) <=> 0;
        break;
    case BlocksSort:
        order = b.blocks->count() <=> a.blocks->count();
        break;
    case MembersSort:
        order = b.memberIds.size() <=> a.memberIds.size();
        break;
    default:
        // Any other mode puts the most recently updated space first.
        order = b.updatedAt <=> a.updatedAt;
        break;
    }
    // Ties go to the lower id. This gives one fixed order, so spaces with equal values do not swap
    // places from one sort to the next.
    return order != 0 ? order < 0 : a.id < b.id;
}

// Called before the count is announced, so that a reader told of either sees both. The models are announced
// even when the id stays: a load announces them whatever it read.
void SpacesManager::setPrimaryId(int id)
{
    const bool changed = id != m_primaryId;
    m_primaryId = id;
    if (changed)
        emit primaryIdChanged();
    emit primaryChanged();
    emit primaryNameChanged();
}

void SpacesManager::resort()
{
    m_core.resort();
}

Space &SpacesManager::makeSpace(const QString &name, const QString &icon, const QString &description,
                                const QVariantList &memberIds, qint64 updatedAt, const QString &currency)
{
    Space space;
    // The id comes first because the accent is derived from it and wireSpace() captures it.
    // Callers other than the seeding must check hasFreeId() beforehand, as addSpace() does.
    space.id = m_core.takeId();
    space.name = name.trimmed();
    space.icon = icon;
    space.accent = paletteAccent(space.id);
    space.description = description.trimmed();
    space.memberIds = normalizedMemberIds(memberIds);
    space.currency = currency.trimmed().toUpper();
    space.updatedAt = updatedAt;
    // Has to follow the currency and the members, which it hands to the expenses and the
    // calculator, and precede wireSpace(), which connects to the models it makes.
    createModels(space);
    wireSpace(space);
    // The result refers to the stored row, so it lasts only until the rows change again. Neither
    // the sort nor the signals are done here; that is left to the caller.
    return m_core.append(space);
}

void SpacesManager::createModels(Space &space)
{
    // The manager is the parent of each model, so they are deleted with it if releaseSpace() has
    // not given them up before.
    space.blocks = new PageBlockModel(this);
    space.tasks = new TodoTaskModel(this);
    space.expenses = new ExpenseModel(this, false);
    space.expenses->setBaseCurrency(space.currency);
    space.calc = new BalanceCalculator(this);
    space.calc->setPeople(space.memberIds);
    space.calc->setExpenses(space.expenses);
    if (m_members)
        space.calc->setMembers(m_members);
    space.shownTasks = new SpaceTaskCounts(this);
    // Each of these setters recounts. Setting the blocks last means that the lists they link can
    // be found at once, if m_todos is set; otherwise setTodos() supplies them later.
    space.shownTasks->setTasks(space.tasks);
    space.shownTasks->setLists(m_todos);
    space.shownTasks->setBlocks(space.blocks);
}

void SpacesManager::wireSpace(const Space &space)
{
    // The handlers keep the id and look up the row when they run: sorting, adding and archiving
    // move rows, so a captured row or reference would soon point at another space.
    const int id = space.id;
    auto touchSpace = [this, id] { touch(id); };
    connect(space.blocks, &PageBlockModel::changed, this, touchSpace);
    connect(space.tasks, &TodoTaskModel::countsChanged, this, touchSpace);
    connect(space.expenses, &ExpenseModel::totalsChanged, this, touchSpace);
    connect(space.expenses, &ExpenseModel::countChanged, this, touchSpace);
    // A task ticked in a linked list is no edit of the space: only its count is announced.
    connect(space.shownTasks, &SpaceTaskCounts::countsChanged, this, [this, id] {
        // The space may have left the rows while its models still send signals; then there is no
        // row to announce.
        const int row = rowOfId(id);
        if (row >= 0 && row < count())
            emit dataChanged(index(row), index(row), {OpenTaskCountRole});
    });
}

void SpacesManager::releaseSpace(const Space &space)
{
    // All five models made in createModels() are listed here; a model added there needs its line
    // here as well.
    releaseLater(space.blocks, this);
    releaseLater(space.tasks, this);
    releaseLater(space.expenses, this);
    releaseLater(space.calc, this);
    releaseLater(space.shownTasks, this);
}

void SpacesManager::touch(int id)
{
    // A load updating a space's models is no edit of the space.
    if (m_core.loading())
        return;
    const int row = rowOfId(id);
    if (row < 0)
        return;
    // Works for an edit of the space itself or of one of its models. countsChanged() in turn marks
    // the data as needing a save and renews the search results, through the connections made in
    // the constructor.
    m_core.touch(row);
    emit countsChanged();
}

void SpacesManager::seedSampleSpaces()
{
    struct SampleTask
    {
        QString title;
        int assignee;
        // Days from today, negative for a date already past; without a value the task has no due
        // date.
        std::optional<int> dueInDays;
    };
    struct SampleExpense
    {
        QString title;
        QString category;
        qint64 amount;
        int payer;
        QString mode;
        // One entry per member id, counted from 0: the book club of members 0, 2 and 3 has {1, 0,
        // 1, 1}, with 0 in the place of member 1. In "exact" mode the entries are the shares
        // themselves, and 600 + 700 + 480 + 600 makes the 2380 of that expense.
        QList<qint64> weights;
        QDate date;
    };
    struct SampleBlock
    {
        QString type;
        QString title;
        QString html; // notes only
    };
    struct SampleSpace
    {
        QString name;
        QString icon;
        QString description;
        QVariantList memberIds;
        // In milliseconds, subtracted from the present time when the space is made.
        qint64 age;
        QList<SampleBlock> blocks;
        QList<SampleTask> tasks;
        QList<int> finishedRows;
        QList<SampleExpense> expenses;
    };

    const QString equal = QStringLiteral("equal");
    const QList<SampleSpace> samples{
        {tr("Japan Trip 2026"),
         QStringLiteral("\U0001F5FE"),
         tr("Tokyo, Kyoto & late-autumn leaves"),
         {0, 1, 2, 3},
         0,
         {{NoteType, tr("Trip overview"),
           tr("<p><b>Goals:</b> temples in Kyoto, a night in Shinjuku, one proper onsen and as much ramen as we "
              "can manage.</p><ul><li>Out on Nov 12, back on Nov 24</li><li>Budget: about €1,500 per person"
              "</li><li>Autumn leaves peak in Kyoto in the last week of November</li></ul><p>Keep receipts for "
              "anything shared. <i>Add it to the expenses the same day.</i></p>")},
          {ChecklistType, tr("Before we go"), {}},
          {TripType, tr("Itinerary"), {}},
          {ExpenseType, tr("Expenses"), {}},
          {NoteType, tr("Ideas to squeeze in"),
           tr("<ul><li>Day trip to Nara for the deer park</li><li>Dinner at an izakaya in Golden Gai</li>"
              "<li>Shopping for ceramics in Kappabashi</li></ul>")}},
         {{tr("Book JR pass"), 1, 3},
          {tr("Pack layered clothing"), 0, 2},
          {tr("Reserve teamLab slot"), 2, 1},
          {tr("Confirm hotel check-in time"), 0, 6},
          {tr("Download Suica to phone"), 3, 4},
          {tr("Print travel insurance"), 1, std::nullopt}},
         {2, 5},
         {{tr("Flights Milan → Tokyo"), QStringLiteral("flight"), 248000, 1, equal, {1, 1, 1, 1}, QDate(2026, 8, 2)},
          {tr("Hotel Gracery Shinjuku"), QStringLiteral("hotel"), 96000, 0, equal, {1, 1, 1, 1}, QDate(2026, 9, 9)},
          {tr("teamLab Planets tickets"), QStringLiteral("activity"), 9600, 0, equal, {1, 1, 1, 1},
           QDate(2026, 10, 20)},
          {tr("Shinkansen Tokyo → Kyoto"), QStringLiteral("transport"), 31200, 0, equal, {1, 1, 1, 1},
           QDate(2026, 10, 28)},
          {tr("Suica cards"), QStringLiteral("transport"), 6000, 3, equal, {1, 1, 1, 1}, QDate(2026, 11, 14)},
          {tr("Ichiran Ramen"), QStringLiteral("food"), 5440, 2, equal, {1, 1, 1, 1}, QDate(2026, 11, 14)},
          {tr("Sushi Zanmai dinner"), QStringLiteral("food"), 12750, 2, equal, {1, 1, 1, 0}, QDate(2026, 11, 14)},
          {tr("Konbini snacks"), QStringLiteral("food"), 2380, 3, QStringLiteral("exact"), {600, 700, 480, 600},
           QDate(2026, 11, 15)}}},
        {tr("Apartment 4B"),
         QStringLiteral("\U0001F3E0"),
         tr("Rent, bills and the fridge that never stays full"),
         {0, 1},
         Clock::HourMs,
         {{ChecklistType, tr("House to-dos"), {}},
          {ExpenseType, tr("Shared bills"), {}},
          {NoteType, tr("House rules"),
           tr("<p><b>Bins</b> go out on Tuesday night; quiet hours after 22:00.</p><ul><li>Landlord: Marta, "
              "+39 02 5550 1234</li><li>Spare key: with Luca next door</li></ul>")}},
         {{tr("Pay November rent"), 0, -5},
          {tr("Call plumber about kitchen sink"), 1, 1},
          {tr("Restock cleaning supplies"), 0, std::nullopt},
          {tr("Take out recycling"), 1, -2},
          {tr("Renew internet contract"), 1, 9}},
         {0},
         {{tr("November rent"), QStringLiteral("hotel"), 85000, 0, equal, {1, 1}, QDate(2026, 11, 1)},
          {tr("Internet"), QStringLiteral("activity"), 3999, 0, equal, {1, 1}, QDate(2026, 11, 2)},
          {tr("Electricity bill"), QStringLiteral("activity"), 6420, 1, equal, {1, 1}, QDate(2026, 11, 5)},
          {tr("Groceries run"), QStringLiteral("food"), 7840, 1, equal, {1, 1}, QDate(2026, 11, 10)}}},
        {tr("Book Club"),
         QStringLiteral("\U0001F4DA"),
         tr("Monthly reads, snacks and a room with decent light"),
         {0, 2, 3},
         2 * Clock::HourMs,
         {{NoteType, tr("Reading list"),
           tr("<p>This month: <b>The Remains of the Day</b></p><ul><li><i>Piranesi</i></li><li><i>Klara and "
              "the Sun</i></li></ul><p>Next meetup on Thursday at 19:30; bring a question for the group.</p>")},
          {ChecklistType, tr("Meetup prep"), {}},
          {ExpenseType, tr("Book fund"), {}}},
         {{tr("Pick December book"), 2, 2},
          {tr("Book the room for Thursday"), 0, 1},
          {tr("Send invites"), 3, std::nullopt},
          {tr("Order snacks"), 2, 3}},
         {3},
         {{tr("Room hire"), QStringLiteral("activity"), 4500, 2, equal, {1, 0, 1, 1}, QDate(2026, 10, 15)},
          {tr("Book club snacks"), QStringLiteral("food"), 1860, 3, equal, {1, 0, 1, 1}, QDate(2026, 11, 6)},
          {tr("New kettle"), QStringLiteral("food"), 3200, 3, equal, {1, 0, 1, 1}, QDate(2026, 9, 28)}}},
    };

    const qint64 now = Clock::currentMSecsSinceEpoch();
    const QDate today = Clock::today();
    for (const SampleSpace &sample : samples) {
        // A copy, but its model pointers are those of the stored row, so filling them below fills
        // the space in the list. It also stays usable when the rows move.
        const Space space = makeSpace(sample.name, sample.icon, sample.description, sample.memberIds,
                                       now - sample.age, QStringLiteral("EUR"));
        for (const SampleBlock &block : sample.blocks) {
            space.blocks->addBlock(block.type);
            // addBlock() appends, so the new block is the last one. Its default title is then
            // replaced by the sample's.
            const int row = space.blocks->count() - 1;
            space.blocks->setTitle(row, block.title);
            if (block.type == NoteType)
                space.blocks->setContent(row, block.html);
        }
        for (const SampleTask &task : sample.tasks) {
            // Counted from today so that the samples always hold overdue and coming tasks, whereas
            // the expense dates are fixed. A task without a due date passes an empty text.
            const QString due = task.dueInDays ? today.addDays(*task.dueInDays).toString(Qt::ISODate) : QString();
            space.tasks->addTask(task.title, task.assignee, due);
        }
        for (const int row : sample.finishedRows)
            space.tasks->toggle(row);
        for (const SampleExpense &expense : sample.expenses) {
            space.expenses->insertExpense(expense.title, expense.category, expense.amount, expense.payer,
                                          expense.mode, ExpenseModel::splitAmount(expense.amount, expense.mode,
                                                                                  expense.weights),
                                          expense.date);
        }
    }
}
