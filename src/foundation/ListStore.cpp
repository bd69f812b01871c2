/*
 * Loads a table of positioned rows, remembers what it read, and later writes back only the
 * differences; it also words ages and dates for the interface. A load goes from fetch to install,
 * which fills the remembered rows, sets the next id and hands each row to the manager. A save goes
 * from planWrites, which compares the manager's rows with the remembered ones, to writeRows, which
 * carries the plan out in one transaction and updates the memory after the commit. The date
 * functions at the end share no state with the store.
 */
#include "foundation/ListStore.h"

#include <QCoreApplication>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QSqlError>
#include <QSet>
#include <QSqlQuery>

#include <limits>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"

namespace {

constexpr qint64 DayMs = 86'400'000;
constexpr int ArchiveKeepDays = 30;

const QString PositionColumn = QStringLiteral("position");

} // namespace

ListStore::ListStore(QString table, QStringList columns, const QStringList &itemColumns)
    : m_table(std::move(table))
    , m_columns(std::move(columns))
    , m_selected(m_columns)
{
    // From here on, column indexes count without the position column. With columns id, position,
    // title, the title has index 1 in m_selected but 2 in m_columns.
    m_selected.removeAll(PositionColumn);
    // A missing id column gives -1 from indexOf, which is raised to 0, so the first selected
    // column then serves as the id.
    m_idIndex = std::max<qsizetype>(0, m_selected.indexOf(QStringLiteral("id")));
    for (const QString &column : itemColumns)
        m_itemIndexes.append(int(m_selected.indexOf(column)));
}

std::optional<QJsonArray> ListStore::Record::items(int column) const
{
    // Translates a column index into an index among the parsed arrays. With item columns at 2 and
    // 4, column 4 is found at 1 and returns items.at(1); another column is parsed from its text on
    // each call.
    const qsizetype item = m_store.m_itemIndexes.indexOf(column);
    return item < 0 ? DatabaseManager::readJsonArray(value(column).toString()) : m_row.items.at(item);
}

ListStore::Fetched ListStore::fetch(const QSqlDatabase &db) const
{
    Fetched table;
    QSqlQuery query(db);
    // The rows are read once from first to last, so the query need not keep those already passed.
    query.setForwardOnly(true);
    // Position comes last, after the columns the manager reads by index.
    if (!query.exec(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY position, id")
                        .arg(m_selected.join(QStringLiteral(", ")), PositionColumn, m_table)))
        return table;

    const auto columnCount = int(m_selected.size());
    while (query.next()) {
        FetchedRow row;
        row.values.reserve(columnCount);
        for (int column = 0; column < columnCount; ++column)
            row.values.append(query.value(column));
        // Position was selected after the columnCount other columns, so its index is columnCount
        // itself.
        row.position = query.value(columnCount).toInt();
        row.items.reserve(m_itemIndexes.size());
        for (const int column : m_itemIndexes)
            row.items.append(DatabaseManager::readJsonArray(row.values.value(column).toString()));
        table.rows.append(std::move(row));
    }
    // next() returns false both at the end and on an error; only lastError tells them apart. A
    // partial result is dropped, so that install cannot take it for the whole table.
    table.read = !query.lastError().isValid();
    if (!table.read)
        table.rows.clear();
    return table;
}

ListStore::Fetched ListStore::fetch() const
{
    if (!m_database || !m_database->ready())
        return {};
    return fetch(m_database->database());
}

ListStore::ReadResult ListStore::install(const Fetched &table, const std::function<void(const Record &)> &readRow)
{
    // Leaves before any member changes: a failed read keeps the remembered rows, the next id and
    // the loaded-once flag.
    if (!table.read)
        return ReadResult::Unread;
    QHash<qint64, StoredRow> stored;
    stored.reserve(table.rows.size());
    int highestId = 0;
    for (const FetchedRow &row : table.rows) {
        const qint64 id = row.values.value(m_idIndex).toLongLong();
        // Ids out of range do not count towards the next id, and the check comes before the
        // narrowing to int.
        if (isItemId(id))
            highestId = std::max(highestId, int(id));
        // The row is remembered under its id as stored, even one out of range. If the manager
        // renumbers the row, the old id matches no row at the next save and is deleted there.
        stored.insert(id, StoredRow{row.position, row.values});
        readRow(Record(*this, row));
    }
    m_stored = std::move(stored);
    m_known = true;
    const bool loadedBefore = m_loadedOnce;
    m_loadedOnce = true;
    // The next id stays as it was, since the manager keeps the rows it already holds. The table is
    // known to be empty by now, so the following save inserts them without a DELETE first. A later
    // empty load goes on and sets the next id to 1.
    if (table.rows.isEmpty() && !loadedBefore)
        return ReadResult::FirstLoadEmpty;
    m_nextId = highestId + 1;
    return ReadResult::Loaded;
}

bool ListStore::sameValues(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QVariant &x = a.at(i);
        const QVariant &y = b.at(i);
        // A text never equals a value of another type, even when both would read as the same
        // number.
        const bool xText = x.typeId() == QMetaType::QString;
        if (xText != (y.typeId() == QMetaType::QString))
            return false;
        if (xText) {
            // A text kept since it was read or written is the same string: no need to compare its characters.
            const QString &s = *static_cast<const QString *>(x.constData());
            const QString &t = *static_cast<const QString *>(y.constData());
            if (s.size() != t.size() || (s.constData() != t.constData() && s != t))
                return false;
        } else if (x.toLongLong() != y.toLongLong()) {
            return false;
        }
    }
    return true;
}

// Works in two passes, because whether the stored positions can stay is known only after all rows
// are seen. With ids 7, 8, 9 stored at 0, 1, 2, removing 8 leaves 0 and 2 still rising, so the
// plan is one delete. Moving 9 to the front gives 2 and then 0, so all three are renumbered and
// get position updates.
ListStore::Plan ListStore::planWrites(qsizetype count, const ValuesAt &valuesAt) const
{
    Plan plan;
    // When nothing is known of the table, each row is written in full and no ids are listed as
    // gone, since the table is emptied first.
    plan.replaceAll = !m_known;
    QList<QVariantList> rows;
    rows.reserve(count);
    // The stored positions stay while every row is stored and they still run in the rows' order (a table from
    // elsewhere may number them with gaps); otherwise the rows are numbered from 0 again.
    bool keepPositions = m_known;
    int lastPosition = 0;
    for (qsizetype i = 0; i < count; ++i) {
        QVariantList values = valuesAt(i);
        for (QVariant &value : values) {
            // The text columns are NOT NULL: a null QString would bind as NULL.
            if (value.typeId() == QMetaType::QString && value.toString().isNull())
                value = QStringLiteral("");
        }
        if (keepPositions) {
            const auto stored = m_stored.constFind(values.at(m_idIndex).toLongLong());
            // Positions must rise strictly; an equal one would leave the order to the id. The
            // first row has no predecessor, so its position is taken whatever it is.
            keepPositions = stored != m_stored.cend() && (i == 0 || stored->position > lastPosition);
            if (keepPositions)
                lastPosition = stored->position;
        }
        rows.append(std::move(values));
    }

    QSet<qint64> kept;
    kept.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        QVariantList &values = rows[i];
        const qint64 id = values.at(m_idIndex).toLongLong();
        kept.insert(id);
        const auto stored = m_stored.constFind(id);
        if (!m_known || stored == m_stored.cend()) {
            // A row not yet stored has already turned keepPositions off, so its index fits the
            // numbering of the other rows. Appending a fourth row to positions 0, 1, 2 writes only
            // that row, at 3.
            plan.writes.append({id, int(i), std::move(values)});
            continue;
        }
        const int position = keepPositions ? stored->position : int(i);
        // Full values are moved into the plan only when they differ; a row that merely moved
        // carries an empty list, which writeRows takes as the sign for a position update.
        if (!sameValues(stored->values, values))
            plan.writes.append({id, position, std::move(values)});
        else if (stored->position != position)
            plan.writes.append({id, position, {}});
    }
    if (m_known) {
        for (auto it = m_stored.cbegin(); it != m_stored.cend(); ++it) {
            if (!kept.contains(it.key()))
                plan.gone.append(it.key());
        }
    }
    return plan;
}

// Each failure returns before the dirty flag and the remembered rows are touched, so the next save
// plans against the same state and tries again.
void ListStore::writeRows(const Plan &plan)
{
    if (!m_database || !m_database->ready()) {
        // The edits stay in memory and go out with the first heartbeat that has a database.
        if (!m_unavailableLogged)
            qWarning().noquote() << "save of" << m_table << "postponed: no database is open";
        m_unavailableLogged = true;
        return;
    }
    // Nothing to write counts as a successful save. A plan that replaces the table is not empty
    // even without rows, so it still reaches the DELETE.
    if (plan.empty()) {
        m_dirty = false;
        m_unavailableLogged = false;
        return;
    }
    const QList<Write> &writes = plan.writes;
    const QList<qint64> &gone = plan.gone;

    QSqlDatabase db = m_database->database();
    if (!db.transaction())
        return;
    // Logs before the rollback and only undoes the transaction; the caller must return right after
    // it.
    auto fail = [&db](const QSqlQuery &query) {
        qWarning().noquote() << "save failed:" << query.lastError().text();
        db.rollback();
    };

    QSqlQuery remove(db);
    if (plan.replaceAll && !remove.exec(QStringLiteral("DELETE FROM %1").arg(m_table))) {
        fail(remove);
        return;
    }
    if (!gone.isEmpty() && !remove.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(m_table))) {
        fail(remove);
        return;
    }
    for (const qint64 id : std::as_const(gone)) {
        remove.addBindValue(id);
        if (!remove.exec()) {
            fail(remove);
            return;
        }
    }

    // Builds the update half of the upsert: columns id, title, position give "title =
    // excluded.title, position = excluded.position". The id is left out because it is the key the
    // conflict is found by.
    QStringList assignments;
    for (const QString &column : std::as_const(m_columns)) {
        if (column != QLatin1String("id"))
            assignments.append(QStringLiteral("%1 = excluded.%1").arg(column));
    }
    const QString placeholders = QStringList(m_columns.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    QSqlQuery upsert(db);
    QSqlQuery move(db);
    // Each statement is prepared when the first row needs it and reused afterwards, so a save that
    // only moves rows never prepares the upsert.
    bool upsertReady = false;
    bool moveReady = false;
    const qsizetype positionIndex = m_columns.indexOf(PositionColumn);
    for (const Write &write : std::as_const(writes)) {
        QSqlQuery &query = write.values.isEmpty() ? move : upsert;
        bool &ready = write.values.isEmpty() ? moveReady : upsertReady;
        if (!ready) {
            ready = write.values.isEmpty()
                        ? query.prepare(QStringLiteral("UPDATE %1 SET position = ? WHERE id = ?").arg(m_table))
                        : query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(id) DO UPDATE SET %4")
                                            .arg(m_table, m_columns.join(QStringLiteral(", ")), placeholders,
                                                 assignments.join(QStringLiteral(", "))));
            if (!ready) {
                fail(query);
                return;
            }
        }
        if (write.values.isEmpty()) {
            query.addBindValue(write.position);
            query.addBindValue(write.id);
        } else {
            QVariantList bound = write.values;
            // Puts the position back where the INSERT's column list has it. With columns id,
            // position, title, the values {7, "Milk"} and position 2 become {7, 2, "Milk"}.
            bound.insert(positionIndex, write.position);
            for (const QVariant &value : std::as_const(bound))
                query.addBindValue(value);
        }
        if (!query.exec()) {
            fail(query);
            return;
        }
    }
    if (!db.commit()) {
        db.rollback();
        return;
    }
    // The transaction is committed, so the memory may now follow the table. A first save also
    // makes the table known, and later saves write only differences.
    m_dirty = false;
    m_unavailableLogged = false;
    m_known = true;
    for (const qint64 id : std::as_const(gone))
        m_stored.remove(id);
    // Must come before the loop below, which fills the map again from the plan's writes.
    if (plan.replaceAll)
        m_stored.clear();
    for (const Write &write : writes) {
        // Creates the entry for a new row. For a row that only moved, the remembered values stay
        // and just the position changes.
        StoredRow &stored = m_stored[write.id];
        stored.position = write.position;
        if (!write.values.isEmpty())
            stored.values = write.values;
    }
}

bool ListStore::archiveExpired(const QString &archivedAt, const QDateTime &now)
{
    const QDateTime archived = QDateTime::fromString(archivedAt, Qt::ISODate);
    // A row archived exactly 30 days ago is still kept, as the comparison is strict.
    return archived.isValid() && archived.addDays(ArchiveKeepDays) < now;
}

QDateTime ListStore::currentUtc()
{
    return Clock::nowUtc();
}

QString archiveTimestamp()
{
    return Clock::nowUtc().toString(Qt::ISODate);
}

void releaseLater(QObject *model, const QObject *manager)
{
    if (!model)
        return;
    // The deletion waits for the event loop, so without this a signal the model emits in the
    // meantime would still reach the manager.
    QObject::disconnect(model, nullptr, manager, nullptr);
    model->deleteLater();
}

namespace {

// What a locale writes between the fields of a short date, as pattern text taken from its long date format
// (German ", ", ". " and " "; Spanish " 'de' " between day and month), and whether its day comes first.
struct DateJoins
{
    bool dayFirst = false;
    QString weekdayDay = QStringLiteral(" ");
    QString dayMonth = QStringLiteral(" ");
    QString monthYear = QStringLiteral(" ");
};

DateJoins dateJoinsOf(const QLocale &locale)
{
    // Literal text of a pattern: any character that is no field letter, or a quoted run.
    static const QString Literal = QStringLiteral("((?:[^dMy']|'[^']*')*)");
    // The lookahead makes sure that the one or two letters are the whole day field. In "dddd, d.
    // MMMM yyyy" the captured text is ", ".
    static const QRegularExpression WeekdayDay(QStringLiteral("dddd") + Literal + QStringLiteral("d{1,2}(?!d)"));
    // The lookbehind keeps the end of a weekday from passing as the day: in "dddd, MMMM d" it
    // would otherwise capture ", " from between weekday and month.
    static const QRegularExpression DayMonth(QStringLiteral("(?<!d)d{1,2}") + Literal + QStringLiteral("MMMM?"));
    static const QRegularExpression MonthYear(QStringLiteral("MMMM?") + Literal + QStringLiteral("y"));

    DateJoins joins;
    // The C locale (no regional format set) has English names and so keeps the English order.
    if (locale.language() == QLocale::C)
        return joins;
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = shortFormat.indexOf(QLatin1Char('d'));
    const qsizetype month = shortFormat.indexOf(QLatin1Char('M'));
    // "dd.MM.yy" has the day at 0 and the month at 3, so the day comes first; "M/d/yy" and
    // "yyyy-MM-dd" keep the English order.
    joins.dayFirst = day >= 0 && month >= 0 && day < month;
    const QString longFormat = locale.dateFormat(QLocale::LongFormat);
    for (auto [join, expression] : {std::pair{&joins.weekdayDay, &WeekdayDay}, std::pair{&joins.dayMonth, &DayMonth},
                                    std::pair{&joins.monthYear, &MonthYear}}) {
        const QRegularExpressionMatch match = expression->match(longFormat);
        // Without a match, or with nothing between the fields, the default single space stays. The
        // captured text keeps its quotes, so it can go straight into a new pattern.
        if (match.hasMatch() && !match.captured(1).isEmpty())
            *join = match.captured(1);
    }
    return joins;
}

} // namespace

QString localeDatePattern(const QLocale &locale, const QString &pattern)
{
    // Worked out once per locale and thread: data() of long lists asks for every row.
    thread_local QHash<QString, DateJoins> known;
    auto found = known.find(locale.name());
    if (found == known.end())
        found = known.insert(locale.name(), dateJoinsOf(locale));
    const DateJoins &joins = *found;
    if (!joins.dayFirst)
        return pattern;
    // With the German joins this is "d. MMM"; the longer patterns below become "d. MMM yyyy" and
    // "ddd, d. MMM".
    const QString dayMonth = QStringLiteral("d") + joins.dayMonth + QStringLiteral("MMM");
    if (pattern == QLatin1String("MMM d"))
        return dayMonth;
    if (pattern == QLatin1String("MMM d, yyyy"))
        return dayMonth + joins.monthYear + QStringLiteral("yyyy");
    if (pattern == QLatin1String("ddd, MMM d"))
        return QStringLiteral("ddd") + joins.weekdayDay + dayMonth;
    return pattern;
}

QString localeDateText(const QDate &date, const QString &pattern)
{
    const QLocale locale;
    return locale.toString(date, localeDatePattern(locale, pattern));
}

// The first limit above the age decides, and amounts are rounded down: 200,000,000 ms lies between
// two and seven days and gives 2 days. A negative age, from a stored time ahead of the clock,
// counts as just now. Yesterday means an age of 24 to 48 hours, not the previous calendar day.
RelativeAge relativeAge(qint64 ageMs)
{
    if (ageMs < Clock::MinuteMs)
        return {RelativeAge::JustNow, 0};
    if (ageMs < Clock::HourMs)
        return {RelativeAge::Minutes, ageMs / Clock::MinuteMs};
    if (ageMs < DayMs)
        return {RelativeAge::Hours, ageMs / Clock::HourMs};
    if (ageMs < 2 * DayMs)
        return {RelativeAge::Yesterday, 1};
    if (ageMs < 7 * DayMs)
        return {RelativeAge::Days, ageMs / DayMs};
    return {RelativeAge::Date, 0};
}

QString relativeUpdatedText(qint64 updatedAtMs)
{
    // A stored time so far back that the age leaves 64 bits is simply old.
    qint64 ageMs = 0;
    if (qSubOverflow(Clock::currentMSecsSinceEpoch(), updatedAtMs, &ageMs))
        ageMs = std::numeric_limits<qint64>::max();
    const RelativeAge age = relativeAge(ageMs);
    switch (age.unit) {
    case RelativeAge::JustNow:
        return QCoreApplication::translate("QObject", "Just now");
    case RelativeAge::Minutes:
        return QCoreApplication::translate("QObject", "%1 min ago").arg(age.amount);
    case RelativeAge::Hours:
        return QCoreApplication::translate("QObject", "%1 h ago").arg(age.amount);
    case RelativeAge::Yesterday:
        return QCoreApplication::translate("QObject", "Yesterday");
    case RelativeAge::Days:
        // %n lets the translation choose the plural form by the count, which is 2 to 6 here and so
        // fits an int.
        return QCoreApplication::translate("QObject", "%n days ago", nullptr, int(age.amount));
    case RelativeAge::Date:
        break;
    }
    // fromMSecsSinceEpoch yields local time, so the date shown is the day of the edit in the
    // user's time zone.
    return localeDateText(QDateTime::fromMSecsSinceEpoch(updatedAtMs).date(), QStringLiteral("MMM d"));
}
