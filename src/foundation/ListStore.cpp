#include "foundation/ListStore.h"

#include <QCoreApplication>
#include <QLocale>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"

namespace {

constexpr qint64 MinuteMs = 60'000;
constexpr qint64 HourMs = 3'600'000;
constexpr qint64 DayMs = 86'400'000;
constexpr int ArchiveKeepDays = 30;

const QString PositionColumn = QStringLiteral("position");

} // namespace

ListStore::ListStore(QString table, QStringList columns)
    : m_table(std::move(table))
    , m_columns(std::move(columns))
{
}

ListStore::ReadResult ListStore::read(const std::function<void(const QSqlQuery &)> &readRow)
{
    if (!m_database || !m_database->ready())
        return ReadResult::Unread;
    QStringList selected = m_columns;
    selected.removeAll(PositionColumn);
    QSqlQuery query(m_database->database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY position, id").arg(selected.join(QStringLiteral(", ")), m_table)))
        return ReadResult::Unread;

    int highestId = 0;
    bool anyRow = false;
    while (query.next()) {
        anyRow = true;
        const qint64 id = query.value(QStringLiteral("id")).toLongLong();
        if (isItemId(id))
            highestId = std::max(highestId, int(id));
        readRow(query);
    }
    const bool loadedBefore = m_loadedOnce;
    m_loadedOnce = true;
    if (!anyRow && !loadedBefore)
        return ReadResult::FirstLoadEmpty;
    m_nextId = highestId + 1;
    return ReadResult::Loaded;
}

void ListStore::writeRows(qsizetype count, const std::function<QVariantList(qsizetype)> &valuesAt)
{
    if (!m_database || !m_database->ready()) {
        // The edits stay in memory and go out with the first heartbeat that has a database.
        if (!m_unavailableLogged)
            qWarning().noquote() << "save of" << m_table << "postponed: no database is open";
        m_unavailableLogged = true;
        return;
    }
    QSqlDatabase db = m_database->database();
    if (!db.transaction())
        return;

    auto fail = [&db](const QSqlQuery &query) {
        qWarning().noquote() << "save failed:" << query.lastError().text();
        db.rollback();
    };

    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DELETE FROM %1").arg(m_table))) {
        fail(query);
        return;
    }
    const qsizetype positionIndex = m_columns.indexOf(PositionColumn);
    const QString placeholders = QStringList(m_columns.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    if (!query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(m_table, m_columns.join(QStringLiteral(", ")), placeholders))) {
        fail(query);
        return;
    }
    for (qsizetype i = 0; i < count; ++i) {
        QVariantList values = valuesAt(i);
        values.insert(positionIndex, int(i));
        for (const QVariant &value : std::as_const(values)) {
            // The text columns are NOT NULL: a null QString would bind as NULL.
            if (value.typeId() == QMetaType::QString)
                query.addBindValue(nonNullText(value.toString()));
            else
                query.addBindValue(value);
        }
        if (!query.exec()) {
            fail(query);
            return;
        }
    }
    if (db.commit()) {
        m_dirty = false;
        m_unavailableLogged = false;
    } else {
        db.rollback();
    }
}

bool ListStore::archiveExpired(const QString &archivedAt, const QDateTime &now)
{
    const QDateTime archived = QDateTime::fromString(archivedAt, Qt::ISODate);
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
    QObject::disconnect(model, nullptr, manager, nullptr);
    model->deleteLater();
}

QString localeDateText(const QDate &date, const QString &pattern)
{
    return QLocale().toString(date, pattern);
}

RelativeAge relativeAge(qint64 ageMs)
{
    if (ageMs < MinuteMs)
        return {RelativeAge::JustNow, 0};
    if (ageMs < HourMs)
        return {RelativeAge::Minutes, ageMs / MinuteMs};
    if (ageMs < DayMs)
        return {RelativeAge::Hours, ageMs / HourMs};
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
        return QCoreApplication::translate("QObject", "%1 days ago").arg(age.amount);
    case RelativeAge::Date:
        break;
    }
    return localeDateText(QDateTime::fromMSecsSinceEpoch(updatedAtMs).date(), QStringLiteral("MMM d"));
}
