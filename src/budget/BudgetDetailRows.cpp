/*
 * Flattens a list of budget entries into sectioned rows and keeps them in step with the entry
 * model through its signals. The rows stay sorted by section and then by entry row, which lets
 * positionOf find a place by binary search; whatever alters the rows has to keep that order.
 * Inserts, removals and changes are turned into single-row announcements, a reorder goes through
 * RowUpdate, and a new or destroyed source rebuilds everything. Display texts are built when a
 * view first asks for them and are dropped by entry id once they may be out of date.
 */
#include "budget/BudgetDetailRows.h"

#include "foundation/RowUpdate.h"

#include <algorithm>

BudgetDetailRows::BudgetDetailRows(QObject *parent)
    : QAbstractListModel(parent)
{
}

// The old source is disconnected first, or its signals would go on changing rows that now belong
// to another model. The reset comes before sourceChanged, so a listener already finds the new
// rows.
void BudgetDetailRows::setSource(BudgetEntryModel *source)
{
    if (m_source == source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        connect(source, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { entriesInserted(first, last); });
        connect(source, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { entriesRemoved(first, last); });
        connect(source, &QAbstractItemModel::dataChanged, this, &BudgetDetailRows::entriesChanged);
        connect(source, &QAbstractItemModel::rowsMoved, this, &BudgetDetailRows::entriesMoved);
        connect(source, &QAbstractItemModel::layoutChanged, this, &BudgetDetailRows::entriesMoved);
        connect(source, &QAbstractItemModel::modelReset, this, &BudgetDetailRows::reset);
        // QPointers are cleared before destroyed is emitted, so reset finds m_source null and
        // leaves the list empty.
        connect(source, &QObject::destroyed, this, &BudgetDetailRows::reset);
    }
    reset();
    emit sourceChanged();
}

// Opening or closing touches only the settlement rows, so the other rows keep their delegates.
// Without a source just the flag changes, and the next reset takes it into account.
void BudgetDetailRows::setSettledOpen(bool open)
{
    if (m_settledOpen == open)
        return;
    m_settledOpen = open;
    if (m_source) {
        if (open) {
            // Collected before anything is announced, because beginInsertRows needs the exact
            // range and must not be called for an empty one.
            QList<int> settlementRows;
            for (int row = 0; row < m_source->rowCount(); ++row) {
                if (sectionsOf(row).contains(Settlement))
                    settlementRows.append(row);
            }
            if (!settlementRows.isEmpty()) {
                // Settlement is the last section, so its rows can go at the end without breaking
                // the sort order. With 7 rows shown and 3 settlements, rows 7 to 9 are announced.
                const int first = int(m_rows.size());
                beginInsertRows(QModelIndex(), first, first + int(settlementRows.size()) - 1);
                for (int row : settlementRows)
                    m_rows.append({Settlement, row, m_source->data(m_source->index(row), BudgetEntryModel::IdRole).toInt()});
                endInsertRows();
            }
        } else {
            // No entry row is below 0, so this is the first settlement row, or the end of the list
            // when there is none. All rows from there on are settlements and go in one removal.
            const qsizetype first = positionOf(Settlement, 0);
            if (first < m_rows.size()) {
                beginRemoveRows(QModelIndex(), int(first), int(m_rows.size()) - 1);
                m_rows.resize(first);
                endRemoveRows();
            }
        }
    }
    emit settledOpenChanged();
}

void BudgetDetailRows::setMembers(MemberModel *members)
{
    if (m_members == members)
        return;
    if (m_members)
        disconnect(m_members, nullptr, this, nullptr);
    m_members = members;
    // A new revision of the members may bring other names, which are baked into the cached texts.
    if (members)
        connect(members, &MemberModel::revisionChanged, this, &BudgetDetailRows::forgetDetailTexts);
    forgetDetailTexts();
    emit membersChanged();
}

void BudgetDetailRows::setNegativeColor(const QColor &color)
{
    if (m_negativeColor == color)
        return;
    m_negativeColor = color;
    forgetDetailTexts();
    emit negativeColorChanged();
}

void BudgetDetailRows::forgetDetailTexts()
{
    m_texts.clear();
    // The empty list is left out because index(0) would be invalid there.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {DetailTextRole});
}

// Needs a source and a row that matches it. Both rows of a recurring entry find the same cached
// texts through the entry id. The reference points into the hash, which a later insert may
// rearrange, so callers copy the piece they want at once.
const BudgetRowTexts &BudgetDetailRows::textsOf(const Row &row) const
{
    auto found = m_texts.find(row.entryId);
    if (found == m_texts.end()) {
        const int payerId = m_source->data(m_source->index(row.entryRow), BudgetEntryModel::PayerIdRole).toInt();
        // A negative payer id, or no member model, leaves the name empty.
        const QString payer = m_members && payerId >= 0 ? m_members->nameOf(payerId) : QString();
        const bool payerIsUser = m_members && payerId == m_members->currentUserId();
        found = m_texts.insert(row.entryId,
                               BudgetRowTexts::of(*m_source, row.entryRow, payer, payerIsUser, m_negativeColor));
    }
    return *found;
}

int BudgetDetailRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BudgetDetailRows::data(const QModelIndex &index, int role) const
{
    // Rows can briefly outlast their source, until its destruction triggers the reset, so the
    // roles below that read the entry check m_source and return an empty value instead.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case SectionRole:
        switch (row.section) {
        case Upcoming:
            return QStringLiteral("upcoming");
        case Expense:
            return QStringLiteral("expense");
        case Settlement:
            return QStringLiteral("settlement");
        }
        return {};
    case SectionStartRole:
        return startsSection(index.row());
    case EntryRowRole:
        return row.entryRow;
    case DetailTextRole:
        return m_source ? textsOf(row).detail : QString();
    case AmountTextRole:
        return m_source ? textsOf(row).amount : QString();
    case EachTextRole:
        return m_source ? textsOf(row).each : QString();
    case RepeatTextRole:
        return m_source ? textsOf(row).repeat : QString();
    case ScheduleTextRole:
        return m_source ? textsOf(row).schedule : QString();
    default:
        // Roles not handled above go to the entry model under the same number, which is why this
        // model's own roles start far above Qt::UserRole.
        return m_source ? m_source->data(m_source->index(row.entryRow), role) : QVariant();
    }
}

QHash<int, QByteArray> BudgetDetailRows::roleNames() const
{
    // The entry roles are the same for every list, so a view made before its list has them already.
    static const QHash<int, QByteArray> names = [] {
        // A temporary model lends its names; the map is built on the first call and then shared by
        // all instances.
        QHash<int, QByteArray> all = BudgetEntryModel().roleNames();
        all.insert(SectionRole, "section");
        all.insert(SectionStartRole, "sectionStart");
        all.insert(EntryRowRole, "entryRow");
        all.insert(DetailTextRole, "detailText");
        all.insert(AmountTextRole, "amountText");
        all.insert(EachTextRole, "eachText");
        all.insert(RepeatTextRole, "repeatText");
        all.insert(ScheduleTextRole, "scheduleText");
        return all;
    }();
    return names;
}

// Needs a source. A recurring expense gives Upcoming and Expense, a plain settlement gives
// Settlement alone; the second section is appended in either case, so the result is never empty.
QList<BudgetDetailRows::Section> BudgetDetailRows::sectionsOf(int entryRow) const
{
    const QModelIndex index = m_source->index(entryRow);
    QList<Section> sections;
    if (m_source->data(index, BudgetEntryModel::IsRecurringRole).toBool())
        sections.append(Upcoming);
    sections.append(m_source->data(index, BudgetEntryModel::SettlementRole).toBool() ? Settlement : Expense);
    return sections;
}

QList<BudgetDetailRows::Row> BudgetDetailRows::allRows() const
{
    QList<Row> rows;
    if (!m_source)
        return rows;
    // One bucket for each Section value, indexed by it. Entries are walked in order and the
    // buckets joined in enum order, which gives the sorting that positionOf relies on. A further
    // section needs a larger array here.
    QList<Row> sections[3];
    for (int row = 0; row < m_source->rowCount(); ++row) {
        const int id = m_source->data(m_source->index(row), BudgetEntryModel::IdRole).toInt();
        for (Section section : sectionsOf(row)) {
            if (shows(section))
                sections[section].append({section, row, id});
        }
    }
    for (const QList<Row> &part : sections)
        rows.append(part);
    return rows;
}

// Compares section first and entry row second. With rows (Upcoming, 2), (Expense, 0), (Expense,
// 2), the key (Expense, 1) gives 2. The result can equal the size of the list, so check it before
// reading a row there.
qsizetype BudgetDetailRows::positionOf(Section section, int entryRow) const
{
    const auto at = std::lower_bound(m_rows.cbegin(), m_rows.cend(), std::pair(section, entryRow),
                                     [](const Row &row, const std::pair<Section, int> &key) {
                                         return std::pair(row.section, row.entryRow) < key;
                                     });
    return at - m_rows.cbegin();
}

bool BudgetDetailRows::startsSection(qsizetype at) const
{
    return at == 0 || m_rows.at(at - 1).section != m_rows.at(at).section;
}

void BudgetDetailRows::addRow(Section section, int entryRow)
{
    // The entries' numbers must already be shifted, otherwise the new row would be placed among
    // old numbers.
    const qsizetype at = positionOf(section, entryRow);
    beginInsertRows(QModelIndex(), int(at), int(at));
    m_rows.insert(at, {section, entryRow, m_source->data(m_source->index(entryRow), BudgetEntryModel::IdRole).toInt()});
    endInsertRows();
    // The row that opened the section no longer does.
    if (startsSection(at) && at + 1 < m_rows.size() && m_rows.at(at + 1).section == section)
        emit dataChanged(index(int(at) + 1), index(int(at) + 1), {SectionStartRole});
}

void BudgetDetailRows::removeRowAt(qsizetype at)
{
    // Both values are read before the removal, as the row and its neighbour above decide whether
    // the next row must be told.
    const bool opened = startsSection(at);
    const Section section = m_rows.at(at).section;
    beginRemoveRows(QModelIndex(), int(at), int(at));
    m_rows.remove(at);
    endRemoveRows();
    // The next row of the section opens it now.
    if (opened && at < m_rows.size() && m_rows.at(at).section == section)
        emit dataChanged(index(int(at)), index(int(at)), {SectionStartRole});
}

// All rows from first on move by the same amount, so the order within a section holds. After
// entries 1 and 2 are removed, first is 3 and by is -2: entry rows 0, 3, 4 become 0, 1, 2.
void BudgetDetailRows::shiftFrom(int first, int by)
{
    // Each section is in entry order, so the moved rows end each section: one announcement a section.
    for (qsizetype begin = 0; begin < m_rows.size();) {
        const Section section = m_rows.at(begin).section;
        qsizetype end = begin;
        while (end < m_rows.size() && m_rows.at(end).section == section)
            ++end;
        const qsizetype from = positionOf(section, first);
        for (qsizetype i = from; i < end; ++i)
            m_rows[i].entryRow += by;
        if (from < end)
            emit dataChanged(index(int(from)), index(int(end) - 1), {EntryRowRole});
        begin = end;
    }
}

void BudgetDetailRows::entriesInserted(int first, int last)
{
    // The source has already numbered its entries anew. Existing rows make room first, since an
    // old row would otherwise hold the number of an inserted entry and sectionsOf would be asked
    // about a different one.
    shiftFrom(first, last - first + 1);
    for (int row = first; row <= last; ++row) {
        for (Section section : sectionsOf(row)) {
            if (shows(section))
                addRow(section, row);
        }
    }
}

void BudgetDetailRows::entriesRemoved(int first, int last)
{
    // Walks backwards so that a removal does not move the rows still to be visited. The cached
    // texts go first, while the row can still give its entry id.
    for (qsizetype at = m_rows.size() - 1; at >= 0; --at) {
        const int entryRow = m_rows.at(at).entryRow;
        if (entryRow >= first && entryRow <= last) {
            m_texts.remove(m_rows.at(at).entryId);
            removeRowAt(at);
        }
    }
    // Done after the removals, because the numbers shifted down would otherwise fall into the
    // range being removed.
    shiftFrom(last + 1, -(last - first + 1));
}

void BudgetDetailRows::entriesChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                      const QList<int> &roles)
{
    const bool sectionsMayChange = roles.isEmpty() || roles.contains(BudgetEntryModel::IsRecurringRole)
                                   || roles.contains(BudgetEntryModel::SettlementRole);
    // Any role of the entry may be in its texts.
    QList<int> changed = roles;
    // An empty role list means that everything changed. Adding the text roles to it would narrow
    // the announcement to those alone, so it stays empty.
    if (!roles.isEmpty())
        changed << DetailTextRole << AmountTextRole << EachTextRole << RepeatTextRole << ScheduleTextRole;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        // Dropped before any signal goes out, so that a view reading the row again gets freshly
        // built texts.
        m_texts.remove(m_source->data(m_source->index(row), BudgetEntryModel::IdRole).toInt());
        const QList<Section> wanted = sectionsOf(row);
        for (Section section : {Upcoming, Expense, Settlement}) {
            if (!shows(section))
                continue;
            // A closed settlement section was skipped above, so a row absent here is absent
            // because the entry did not belong to the section before. A row that is added or
            // removed needs no dataChanged for its contents.
            const qsizetype at = positionOf(section, row);
            const bool present = at < m_rows.size() && m_rows.at(at).section == section
                                 && m_rows.at(at).entryRow == row;
            const bool belongs = wanted.contains(section);
            if (sectionsMayChange && present && !belongs)
                removeRowAt(at);
            else if (sectionsMayChange && !present && belongs)
                addRow(section, row);
            else if (present)
                emit dataChanged(index(int(at)), index(int(at)), changed);
        }
    }
}

void BudgetDetailRows::entriesMoved()
{
    // A reload that reorders the entries: rows keyed by entry and section keep their delegates.
    m_texts.clear();
    // The key must differ between the rows of one entry: entry 5 gives 20 as Upcoming, 21 as
    // Expense and 22 as Settlement. The factor 4 leaves room for the three section values, and
    // qint64 keeps large ids from overflowing.
    RowUpdate::apply(
        *this, m_rows, allRows(), [](const Row &row) { return qint64(row.entryId) * 4 + row.section; },
        [](const Row &a, const Row &b) { return a == b; });
    // A moved row keeps its delegate, which does not read its roles again.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {SectionStartRole});
}

void BudgetDetailRows::reset()
{
    beginResetModel();
    m_texts.clear();
    m_rows = allRows();
    endResetModel();
}
