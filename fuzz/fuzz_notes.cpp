// The notes table: rows as a restore or a sync writes them (any texts, any 64-bit times), read by NotesManager,
// written back by its next save and read again. What was read and written back reads the same.
//
// Input: a JSON array of rows {"id", "title", "body", "updated_at", "archived_at"}; numbers go to the integer
// columns as 64-bit integers, anything else to the text columns as text.

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

#include "FuzzSupport.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "foundation/ItemIds.h"
#include "foundation/ListStore.h"
#include "lists/NotesManager.h"

namespace {

constexpr const char *Name = "notes";
constexpr int MaxRows = 64;
// A note archived long ago: the load purges it, which makes the manager save everything it read.
const QString LongAgo = QStringLiteral("2000-01-01T00:00:00Z");

struct StoredNote
{
    qint64 id = 0;
    QString title;
    QString body;
    qint64 updatedAt = 0;
    QString archivedAt;

    friend bool operator==(const StoredNote &, const StoredNote &) = default;
};

// As restore binds an integer column: the exact integer when the JSON holds one, a double cut to 64 bits
// when it fits, 0 otherwise.
qint64 integerOf(const QJsonValue &value)
{
    const double number = value.toDouble();
    return value.toInteger(std::isfinite(number) && std::fabs(number) < 9.2e18 ? qint64(number) : 0);
}

QString textOf(const QJsonValue &value)
{
    return value.isString() ? value.toString() : value.toVariant().toString();
}

DatabaseManager &database()
{
    static DatabaseManager *db = nullptr;
    if (!db) {
        db = new DatabaseManager(nullptr);
        Fuzz::skipDurability(db->database());
    }
    return *db;
}

bool insert(DatabaseManager &db, const StoredNote &note)
{
    QSqlQuery query(db.database());
    query.prepare(QStringLiteral("INSERT INTO notes (id, title, body, updated_at, archived_at) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(note.id);
    query.addBindValue(nonNullText(note.title));
    query.addBindValue(nonNullText(note.body));
    query.addBindValue(note.updatedAt);
    query.addBindValue(nonNullText(note.archivedAt));
    return query.exec();
}

QMap<qint64, StoredNote> stored(DatabaseManager &db)
{
    QMap<qint64, StoredNote> notes;
    QSqlQuery query(db.database());
    query.exec(QStringLiteral("SELECT id, title, body, updated_at, archived_at FROM notes"));
    while (query.next())
        notes.insert(query.value(0).toLongLong(), StoredNote{query.value(0).toLongLong(), query.value(1).toString(),
                                                       query.value(2).toString(), query.value(3).toLongLong(),
                                                       query.value(4).toString()});
    return notes;
}

// A note without its id, for rows that get new ids.
QString contentOf(const StoredNote &note)
{
    return QStringLiteral("\"%1\" \"%2\" %3 \"%4\"").arg(note.title, note.body).arg(note.updatedAt).arg(note.archivedAt);
}

QString describe(const QMap<qint64, StoredNote> &notes)
{
    QStringList lines;
    for (const StoredNote &note : notes)
        lines << QStringLiteral("%1 \"%2\" \"%3\" %4 \"%5\"").arg(note.id).arg(note.title, note.body).arg(note.updatedAt).arg(note.archivedAt);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QUILLHAVEN_FUZZ_JSON_INPUT()

QUILLHAVEN_FUZZ_TARGET(notes)
{
    Fuzz::start();
    DatabaseManager &db = database();
    // The rows are written in one transaction, as a restore writes them.
    QSqlDatabase connection = db.database();
    connection.transaction();
    QSqlQuery(connection).exec(QStringLiteral("DELETE FROM notes"));

    const QJsonArray rows = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))).array();
    QMap<qint64, StoredNote> expected;
    // Rows whose ids are outside the range (a restore refuses them, an older peer may have written them) are read
    // with new ids that no other row holds; their contents stay.
    QStringList renumbered;
    for (const QJsonValue &value : rows) {
        if (expected.size() + renumbered.size() == MaxRows)
            break;
        const QJsonObject row = value.toObject();
        const StoredNote note{integerOf(row.value(QLatin1String("id"))), textOf(row.value(QLatin1String("title"))),
                        textOf(row.value(QLatin1String("body"))), integerOf(row.value(QLatin1String("updated_at"))),
                        textOf(row.value(QLatin1String("archived_at")))};
        if (!insert(db, note) || ListStore::archiveExpired(note.archivedAt, Clock::nowUtc()))
            continue;
        if (isItemId(note.id))
            expected.insert(note.id, note);
        else
            renumbered.append(contentOf(note));
    }
    renumbered.sort();
    const QMap<qint64, StoredNote> inserted = stored(db);
    qint64 purged = 1;
    while (inserted.contains(purged))
        ++purged;
    insert(db, StoredNote{purged, QStringLiteral("old"), QString(), 0, LongAgo});
    if (!connection.commit())
        Fuzz::fail(Name, QStringLiteral("the rows cannot be written: %1").arg(connection.lastError().text()));

    {
        NotesManager notes(nullptr);
        notes.setDatabase(&db);
        notes.load();
        Fuzz::readEveryRole(notes);
        Fuzz::readEveryRole(*notes.visible());
        (void)notes.archivedItems();
        for (int mode = 0; mode < 4; ++mode)
            notes.setSortMode(mode);
        notes.setSearchQuery(QStringLiteral("a"));
        Fuzz::readEveryRole(*notes.visible());
        notes.cycle();
        const qsizetype kept = expected.size() + renumbered.size();
        FUZZ_CHECK(Name, notes.count() + notes.archivedItems().size() == kept,
                   QStringLiteral("%1 notes read of %2").arg(notes.count() + notes.archivedItems().size()).arg(kept));
        notes.flush();
    }
    QMap<qint64, StoredNote> written = stored(db);
    QStringList renumberedWritten;
    for (auto it = written.begin(); it != written.end();) {
        if (expected.contains(it.key())) {
            ++it;
            continue;
        }
        FUZZ_CHECK(Name, isItemId(it.key()),
                   QStringLiteral("a renumbered note took the id %1").arg(it.key()));
        renumberedWritten.append(contentOf(*it));
        it = written.erase(it);
    }
    renumberedWritten.sort();
    FUZZ_CHECK(Name, written == expected && renumberedWritten == renumbered,
               QStringLiteral("stored\n%1\n%2\nwritten back as\n%3\n%4")
                   .arg(describe(expected), renumbered.join(QLatin1Char('\n')), describe(written),
                        renumberedWritten.join(QLatin1Char('\n'))));
    return 0;
}
