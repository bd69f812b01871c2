/*
 * Opens the application's SQLite file, brings its tables up to date and gives out connections to
 * it. The constructor opens it at once, and m_ready turns true only when the tables are in place.
 * Old and new files take the same path: missing tables are created first, then missing columns are
 * added. Lists are stored as JSON text inside columns, and the helpers at the end convert between
 * that text and Qt lists.
 */
#include "foundation/DatabaseManager.h"

#include <atomic>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {

// IF NOT EXISTS leaves a table that is already there as it is. A column added to a statement here
// therefore reaches existing files only through a matching step in createSchema().
const char *const CreateStatements[] = {
    "CREATE TABLE IF NOT EXISTS members ("
    "id INTEGER PRIMARY KEY, "
    "name TEXT NOT NULL DEFAULT '', "
    "initials TEXT NOT NULL DEFAULT '', "
    "tint TEXT NOT NULL DEFAULT '', "
    "position INTEGER NOT NULL DEFAULT 0)",

    "CREATE TABLE IF NOT EXISTS spaces ("
    "id INTEGER PRIMARY KEY, "
    "name TEXT NOT NULL DEFAULT '', "
    "icon TEXT NOT NULL DEFAULT '', "
    "accent TEXT NOT NULL DEFAULT '', "
    "description TEXT NOT NULL DEFAULT '', "
    "member_ids TEXT NOT NULL DEFAULT '[]', "
    "updated_at INTEGER NOT NULL DEFAULT 0, "
    "position INTEGER NOT NULL DEFAULT 0, "
    "blocks TEXT NOT NULL DEFAULT '[]', "
    "tasks TEXT NOT NULL DEFAULT '[]', "
    "expenses TEXT NOT NULL DEFAULT '[]', "
    "currency TEXT NOT NULL DEFAULT '')",

    "CREATE TABLE IF NOT EXISTS trips ("
    "id INTEGER PRIMARY KEY, "
    "title TEXT NOT NULL DEFAULT '', "
    "destination TEXT NOT NULL DEFAULT '', "
    "start_date TEXT NOT NULL DEFAULT '', "
    "end_date TEXT NOT NULL DEFAULT '', "
    "member_ids TEXT NOT NULL DEFAULT '[]', "
    "updated_at INTEGER NOT NULL DEFAULT 0, "
    "position INTEGER NOT NULL DEFAULT 0, "
    "itinerary TEXT NOT NULL DEFAULT '[]')",

    "CREATE TABLE IF NOT EXISTS budget_lists ("
    "id INTEGER PRIMARY KEY, "
    "title TEXT NOT NULL DEFAULT '', "
    "member_ids TEXT NOT NULL DEFAULT '[]', "
    "updated_at INTEGER NOT NULL DEFAULT 0, "
    "position INTEGER NOT NULL DEFAULT 0, "
    "entries TEXT NOT NULL DEFAULT '[]', "
    "currency TEXT NOT NULL DEFAULT '')",

    "CREATE TABLE IF NOT EXISTS todo_lists ("
    "id INTEGER PRIMARY KEY, "
    "title TEXT NOT NULL DEFAULT '', "
    "member_ids TEXT NOT NULL DEFAULT '[]', "
    "updated_at INTEGER NOT NULL DEFAULT 0, "
    "position INTEGER NOT NULL DEFAULT 0, "
    "tasks TEXT NOT NULL DEFAULT '[]')",

    "CREATE TABLE IF NOT EXISTS notes ("
    "id INTEGER PRIMARY KEY, "
    "title TEXT NOT NULL DEFAULT '', "
    "body TEXT NOT NULL DEFAULT '', "
    "updated_at INTEGER NOT NULL DEFAULT 0, "
    "position INTEGER NOT NULL DEFAULT 0)",

    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY, "
    "value TEXT NOT NULL DEFAULT '')",
};

// These tables get their archived_at column from createSchema(), not from the statements above.
const char *const ArchivedTables[] = {"spaces", "trips", "budget_lists", "todo_lists", "notes"};
// SQLite accepts a new NOT NULL column only with a default that is not null; existing rows take
// that default.
const QString TextColumnDefinition = QStringLiteral("TEXT NOT NULL DEFAULT ''");

QStringList columnNames(QSqlDatabase &db, const QString &table)
{
    QStringList names;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        while (query.next())
            names.append(query.value(1).toString());
    }
    return names;
}

// Main and reader connections draw from the same counter, so no number is used twice in a run. It
// is atomic because connections may be made on several threads.
int nextConnectionNumber()
{
    static std::atomic<int> next{0};
    return next++;
}

} // namespace

DatabaseManager::DatabaseManager(QObject *parent)
    : QObject(parent)
    // A connection of its own per instance: two copies side by side (tests of sync) must not share one file handle.
    , m_connectionName(QStringLiteral("quillhaven-%1").arg(nextConnectionNumber()))
    , m_path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/quillhaven.db"))
{
    // A failure is only logged and leaves m_ready false; the constructor itself does not report
    // it.
    openDatabase();
}

DatabaseManager::~DatabaseManager()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        {
            // The inner block ends this handle before removeDatabase(), which warns that the
            // connection is still in use while a handle to it exists.
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    m_ready = false;
}

QSqlDatabase DatabaseManager::database() const
{
    // The false argument returns the connection as it stands, without trying to open a closed one.
    return QSqlDatabase::database(m_connectionName, false);
}

bool DatabaseManager::openDatabase()
{
    if (m_ready)
        return true;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        qWarning() << "DatabaseManager: the QSQLITE driver is not available";
        return false;
    }
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(m_path).absolutePath());

    // After a failed attempt the connection stays registered under its name, so another attempt
    // takes it up again instead of adding a second one.
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (!db.isValid()) {
        qWarning() << "DatabaseManager: could not create the SQLite connection";
        return false;
    }
    db.setDatabaseName(m_path);
    if (!db.open()) {
        qWarning() << "DatabaseManager: cannot open" << m_path << ":" << db.lastError().text();
        return false;
    }
    // Closing here keeps a file with incomplete tables from being used, and m_ready stays false.
    if (!createSchema(db)) {
        db.close();
        return false;
    }
    m_ready = true;
    return true;
}

// Lets a reader work on a thread other than the main connection's, as a Qt SQL connection belongs
// to the thread that made it. The connection lives only during the callback, which must keep no
// copy of it and no query on it. The result tells whether the connection opened, not whether the
// callback's queries succeeded.
bool DatabaseManager::readOnOwnConnection(const std::function<void(const QSqlDatabase &)> &read) const
{
    if (!m_ready)
        return false;
    // The first instance's first reader might be named "quillhaven-0-reader-1".
    const QString name = QStringLiteral("%1-reader-%2").arg(m_connectionName).arg(nextConnectionNumber());
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_path);
        // Options count only when set before open(). Read-only mode refuses writes and does not
        // create a missing file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        opened = db.open();
        if (opened) {
            read(db);
            db.close();
        }
    }
    // Must come after the block above, when the local handle is gone.
    QSqlDatabase::removeDatabase(name);
    return opened;
}

// Runs at every opening, so each step must be harmless when repeated. A table that cannot be
// created makes it fail, while a column that cannot be added is only logged.
bool DatabaseManager::createSchema(QSqlDatabase &db)
{
    for (const char *statement : CreateStatements) {
        QSqlQuery query(db);
        if (!query.exec(QString::fromLatin1(statement))) {
            qWarning() << "DatabaseManager: schema error:" << query.lastError().text();
            return false;
        }
    }

    // Existing members get 0, so none of them becomes hidden through the new column.
    if (!columnNames(db, QStringLiteral("members")).contains(QStringLiteral("hidden"))) {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("ALTER TABLE members ADD COLUMN hidden INTEGER NOT NULL DEFAULT 0")))
            qWarning() << "DatabaseManager: migration error:" << query.lastError().text();
    }
    // Tables created by the statements above have this column already; these calls serve files
    // whose tables were made without it.
    addColumnIfMissing(db, QStringLiteral("spaces"), QStringLiteral("currency"), TextColumnDefinition);
    addColumnIfMissing(db, QStringLiteral("budget_lists"), QStringLiteral("currency"), TextColumnDefinition);
    for (const char *table : ArchivedTables)
        addColumnIfMissing(db, QString::fromLatin1(table), QStringLiteral("archived_at"), TextColumnDefinition);

    // The steps above look at the columns themselves and do not depend on this number.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(1));
    return true;
}

// SQLite's ADD COLUMN has no IF NOT EXISTS and fails on a duplicate, hence the look at the present
// columns first. All three names go into the statement unescaped and must be fixed text from the
// code.
void DatabaseManager::addColumnIfMissing(QSqlDatabase &db, const QString &table, const QString &column,
                                         const QString &definition)
{
    if (columnNames(db, table).contains(column))
        return;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, definition)))
        qWarning() << "DatabaseManager: migration error:" << query.lastError().text();
}

// Keeps "empty" and "unreadable" apart: blank text gives an empty array, "[1,2]" gives its two
// values, and "{}" or a cut-off "[1," gives no value.
std::optional<QJsonArray> DatabaseManager::readJsonArray(const QString &text)
{
    const QByteArray utf8 = text.trimmed().toUtf8();
    if (utf8.isEmpty())
        return QJsonArray();
    const QJsonDocument document = QJsonDocument::fromJson(utf8);
    if (!document.isArray())
        return std::nullopt;
    return document.array();
}

// For callers that may treat unreadable text as an empty list; readJsonArray() tells the two
// apart.
QJsonArray DatabaseManager::parseJsonArray(const QString &text)
{
    return readJsonArray(text).value_or(QJsonArray());
}

// Keeps length and order: an entry that is not a whole number becomes 0, so [3,"x",7] gives 3, 0,
// 7.
QVariantList DatabaseManager::parseIdList(const QString &text)
{
    QVariantList ids;
    const QJsonArray array = parseJsonArray(text);
    ids.reserve(array.size());
    for (const QJsonValue &value : array)
        ids.append(value.toInt());
    return ids;
}

QString DatabaseManager::toJsonText(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The counterpart of parseIdList(). Each id is converted to a number first, so the text "3" is
// stored as 3.
QString DatabaseManager::idListToJson(const QVariantList &ids)
{
    QJsonArray array;
    for (const QVariant &id : ids)
        array.append(id.toInt());
    return toJsonText(array);
}

// Qt binds a null QString as SQL NULL, which a NOT NULL column rejects; the column's default helps
// only when the column is left out of the statement. An empty but non-null text passes.
QString nonNullText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}
