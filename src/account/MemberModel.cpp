/*
 * Keeps the list of people in memory, offers the visible ones as rows of a Qt list model and
 * writes the list out through a ListStore. Two numberings run side by side: a position in
 * m_members counts hidden members, a row does not, and visibleRowOf and indexOfRow translate
 * between them. Lookups by id go through indexOf and still find hidden members. An edit changes
 * m_members, tells the views which rows are affected and ends in announceChange, which raises the
 * revision, emits and saves; load replaces the list once the store has been read.
 */
#include "account/MemberModel.h"

#include <QSqlQuery>
#include <QTextBoundaryFinder>

#include <algorithm>

#include "foundation/DatabaseManager.h"
#include "foundation/SampleData.h"

namespace {

// The order matters: a member without a usable tint of its own gets the entry that its id points
// to.
const QStringList Palette{QStringLiteral("#4F46E5"), QStringLiteral("#F59E0B"), QStringLiteral("#EC4899"),
                          QStringLiteral("#06B6D4"), QStringLiteral("#10B981"), QStringLiteral("#8B5CF6"),
                          QStringLiteral("#EF4444"), QStringLiteral("#64748B")};

const QColor UnknownColor(QStringLiteral("#9CA3AF"));

// The name the user's own row is made with; it is stored as is, and shown in the language of the interface.
const QString DefaultOwnName = QStringLiteral("You");

// Takes the name as given, so callers pass it already simplified.
Member makeMember(int id, const QString &name, const QColor &tint)
{
    return Member{id, name, MemberModel::initialsFromName(name), tint, false};
}

} // namespace

// save hands over its values without a position, so hidden follows tint directly there, and load
// reads it as value 4.
MemberModel::MemberModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_store(QStringLiteral("members"),
              {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("initials"), QStringLiteral("tint"),
               QStringLiteral("position"), QStringLiteral("hidden")})
{
    // Member 0 has to exist from the start: currentUserId names it, and a fresh store is filled
    // from this list.
    m_members.append(makeMember(0, DefaultOwnName, QColor(Palette.at(0))));
    if (sampleDataEnabled()) {
        const QString names[] = {QStringLiteral("Maya"), QStringLiteral("Leo"), QStringLiteral("Sofia")};
        // Id 2, for example, becomes Leo, names[1], with palette entry 2, #EC4899.
        for (int id = 1; id <= 3; ++id)
            m_members.append(makeMember(id, names[id - 1], QColor(Palette.at(id))));
    }
}

int MemberModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list, and a row has no children.
    return parent.isValid() ? 0 : count();
}

QVariant MemberModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() != 0)
        return {};
    const int at = indexOfRow(index.row());
    if (at < 0)
        return {};
    const Member &member = m_members.at(at);
    switch (role) {
    case MemberIdRole:
        return member.id;
    case NameRole:
        return shownName(member);
    case InitialsRole:
        return shownInitials(member);
    case TintRole:
        return member.tint;
    default:
        return {};
    }
}

QHash<int, QByteArray> MemberModel::roleNames() const
{
    return {{MemberIdRole, "memberId"}, {NameRole, "name"}, {InitialsRole, "initials"}, {TintRole, "tint"}};
}

int MemberModel::count() const
{
    return int(std::count_if(m_members.cbegin(), m_members.cend(), [](const Member &m) { return !m.hidden; }));
}

// One past the highest id, hidden members included, so a new member cannot take over the id of a
// removed one. Ids 0, 1 and 4 give 5; an empty list gives 0.
int MemberModel::idLimit() const
{
    int limit = 0;
    for (const Member &member : m_members)
        limit = qMax(limit, member.id + 1);
    return limit;
}

QList<int> MemberModel::ids() const
{
    QList<int> ids;
    ids.reserve(m_members.size());
    for (const Member &member : m_members)
        ids.append(member.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

QString MemberModel::nameOf(int id) const
{
    const Member *member = find(id);
    return member ? shownName(*member) : QString();
}

QString MemberModel::initialsOf(int id) const
{
    const Member *member = find(id);
    return member ? shownInitials(*member) : QString();
}

// Compares with the stored text, not its translation, so the row is still recognised after the
// interface language changes.
bool MemberModel::hasDefaultOwnName(const Member &member)
{
    return member.id == 0 && member.name == DefaultOwnName;
}

QString MemberModel::shownName(const Member &member)
{
    return hasDefaultOwnName(member) ? tr("You") : member.name;
}

// The stored initials come from the untranslated word, so they are worked out again from the
// translated one.
QString MemberModel::shownInitials(const Member &member)
{
    return hasDefaultOwnName(member) ? initialsFromName(tr("You")) : member.initials;
}

QColor MemberModel::colorOf(int id) const
{
    const Member *member = find(id);
    return member ? member->tint : UnknownColor;
}

int MemberModel::idAt(int row) const
{
    const int at = indexOfRow(row);
    return at < 0 ? -1 : m_members.at(at).id;
}

int MemberModel::addMember(const QString &name, const QString &tint)
{
    const QString simplified = name.simplified();
    if (simplified.isEmpty())
        return -1;
    const int id = idLimit();
    const QColor given(tint);
    // The new member goes to the end of the list, so its row is the number of members visible
    // before it.
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    // A tint that QColor cannot parse falls back to the palette, wrapping around: id 9 with 8
    // colours takes entry 1, #F59E0B.
    m_members.append(makeMember(id, simplified, given.isValid() ? given : QColor(Palette.at(id % Palette.size()))));
    endInsertRows();
    announceChange(true);
    return id;
}

// An unknown id or a blank name rejects the edit before anything changes, while an unreadable tint
// just leaves the old one in place.
bool MemberModel::updateMember(int id, const QString &name, const QString &tint)
{
    const int at = indexOf(id);
    const QString simplified = name.simplified();
    if (at < 0 || simplified.isEmpty())
        return false;
    Member &member = m_members[at];
    member.name = simplified;
    member.initials = initialsFromName(simplified);
    const QColor given(tint);
    if (given.isValid())
        member.tint = given;
    // A hidden member has no row; its visible row number would name the next visible member.
    if (!member.hidden) {
        const QModelIndex changed = index(visibleRowOf(at));
        emit dataChanged(changed, changed);
    }
    announceChange(false);
    return true;
}

// Hides the member and keeps its entry. Returns false for the user, for an unknown id and for a
// member already hidden.
bool MemberModel::removeMember(int id)
{
    const int at = indexOf(id);
    if (id == 0 || at < 0 || m_members.at(at).hidden)
        return false;
    const int row = visibleRowOf(at);
    // The flag changes between begin and end because rowCount is computed from it: the views must
    // see the old count until the removal starts.
    beginRemoveRows(QModelIndex(), row, row);
    m_members[at].hidden = true;
    endRemoveRows();
    announceChange(true);
    return true;
}

QStringList MemberModel::palette() const
{
    return Palette;
}

void MemberModel::load()
{
    QList<Member> rows;
    const ListStore::ReadResult read = m_store.install(m_store.fetch(), [&rows](const ListStore::Record &record) {
        Member member{record.value(0).toInt(), record.value(1).toString(), record.value(2).toString(),
                      QColor(record.value(3).toString()), record.value(4).toInt() != 0};
        if (!member.name.isEmpty())
            rows.append(member);
    });
    // Leaves m_loaded alone too, so the next load that can read still counts as the first.
    if (read == ListStore::ReadResult::Unread)
        return;
    const bool loadedBefore = m_loaded;
    m_loaded = true;
    if (rows.isEmpty() && !loadedBefore) {
        // A fresh store keeps the members the constructor made and writes them.
        save();
        return;
    }
    beginResetModel();
    m_members = rows;
    endResetModel();
    // Announced by hand, since announceChange would write back the list that was just read.
    ++m_revision;
    emit countChanged();
    emit revisionChanged();
}

void MemberModel::save()
{
    // Without a database the people list lives in memory only, as in tests and before the hub opens one.
    if (!m_store.database() || !m_store.database()->ready())
        return;
    m_store.save(m_members, QList<Member>(), [](const Member &member) {
        // The order must match value(0) to value(4) in load. name() gives the tint as #RRGGBB, so
        // transparency is not kept.
        return QVariantList{member.id, member.name, member.initials, member.tint.name(), member.hidden ? 1 : 0};
    });
}

QString MemberModel::initialsFromName(const QString &name)
{
    QString initials;
    const QStringList words = name.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // first() must not be asked for more words than there are, hence the minimum: three words give
    // two initials, one word gives one.
    for (const QString &word : words.first(std::min<qsizetype>(words.size(), 2))) {
        // A word's first character as the reader sees it: an emoji or a letter outside the Basic Multilingual
        // Plane is two UTF-16 units, a letter may carry combining marks.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
        initials += word.left(graphemes.toNextBoundary()).toUpper();
    }
    return initials.isEmpty() ? QStringLiteral("?") : initials;
}

// The pointer leads into m_members, so it must not be kept across a change to the list.
const Member *MemberModel::find(int id) const
{
    const int at = indexOf(id);
    return at < 0 ? nullptr : &m_members.at(at);
}

int MemberModel::indexOf(int id) const
{
    for (int i = 0; i < m_members.size(); ++i) {
        if (m_members.at(i).id == id)
            return i;
    }
    return -1;
}

// Counts the visible members before the position: with the middle one of three hidden, position 2
// is row 1.
int MemberModel::visibleRowOf(int index) const
{
    int row = 0;
    for (int i = 0; i < index; ++i) {
        if (!m_members.at(i).hidden)
            ++row;
    }
    return row;
}

int MemberModel::indexOfRow(int row) const
{
    if (row < 0)
        return -1;
    for (int i = 0; i < m_members.size(); ++i) {
        if (m_members.at(i).hidden)
            continue;
        // Counts down over visible members. Row 1 with the middle one of three hidden: the first
        // lowers it to 0, the second is skipped, the third matches at position 2.
        if (row-- == 0)
            return i;
    }
    return -1;
}

void MemberModel::announceChange(bool countChanged)
{
    ++m_revision;
    // The parameter hides the signal of the same name, hence the explicit this.
    if (countChanged)
        emit this->countChanged();
    emit revisionChanged();
    save();
}
