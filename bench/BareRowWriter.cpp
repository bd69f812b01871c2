/*
 * Copies one table of the program's database into a SQLite file of its own and rewrites single
 * rows there through the C API. The constructor does the whole setup: it reads columns, schema,
 * settings and rows over the program's Qt connection, builds the copy, and prepares the UPDATE
 * last, so an early return leaves m_update null and ok() false. After that, capture() must fetch a
 * row before write() can store it in the copy. The fingerprints date from construction, so later
 * writes to the copy do not change what rowsDifferingFromCopy() compares with.
 */
#include "BareRowWriter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

namespace {

// Table names come from the benchmarks themselves; anything else is refused rather than put into SQL.
bool plainIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

bool exec(sqlite3 *db, const QByteArray &sql)
{
    return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

BareRowWriter::BareRowWriter(const QSqlDatabase &program, const QString &table)
    : m_program(program)
    , m_table(table)
{
    if (!plainIdentifier(table) || !m_program.isOpen())
        return;

    QSqlQuery query(m_program);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return;
    while (query.next()) {
        // Column 5 of table_info is the 1-based position within the primary key, 0 for other
        // columns. The name is appended only afterwards, so the current size is this column's
        // index.
        if (query.value(5).toInt() == 1)
            m_keyColumn = int(m_columns.size());
        m_columns.append(query.value(1).toString());
    }
    if (m_keyColumn < 0)
        return;

    // The table's own statement first, then its indexes.
    QList<QByteArray> schema;
    // type = 'index' yields 0 for the table and 1 for its indexes, which sorts the table first.
    // Indexes that SQLite makes itself for a constraint have a NULL sql and come back with CREATE
    // TABLE.
    query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL "
                                 "ORDER BY type = 'index'"));
    query.addBindValue(table);
    if (!query.exec())
        return;
    while (query.next())
        schema.append(query.value(0).toString().toUtf8());

    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next())
        return;
    m_journalMode = query.value(0).toString().toLower();
    if (!query.exec(QStringLiteral("PRAGMA synchronous")) || !query.next())
        return;
    m_synchronous = query.value(0).toInt();

    QList<Row> rows;
    QSqlQuery all(m_program);
    all.setForwardOnly(true);
    if (!all.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(m_columns.join(QStringLiteral(", ")), table)))
        return;
    while (all.next()) {
        Row row = readRow(all);
        // Texts count with their UTF-8 length and other fields, NULL included, as 8 bytes: an
        // integer, a 5-byte text and a NULL make 21.
        for (const QVariant &field : std::as_const(row))
            m_tableBytes += field.typeId() == QMetaType::QByteArray ? field.toByteArray().size() : 8;
        // Both fingerprints must be taken before the row is moved into the list.
        m_copiedRows.insert(fingerprint({row.at(m_keyColumn)}), fingerprint(row));
        rows.append(std::move(row));
    }

    const QString file = QFileInfo(m_program.databaseName()).absolutePath() + QStringLiteral("/bare-") + table + QStringLiteral(".db");
    if (!openCopy(file, schema) || !fillCopy(rows))
        return;

    // The key is left out here and bound last. With columns id, name, done and key id this gives
    // "SET name = ?, done = ? WHERE id = ?", the order in which write() binds.
    QStringList assignments;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (c != m_keyColumn)
            assignments.append(m_columns.at(c) + QStringLiteral(" = ?"));
    }
    const QByteArray updateSql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                     .arg(table, assignments.join(QStringLiteral(", ")), m_columns.at(m_keyColumn))
                                     .toUtf8();
    if (sqlite3_prepare_v2(m_db, updateSql.constData(), -1, &m_update, nullptr) != SQLITE_OK)
        m_update = nullptr;
}

BareRowWriter::~BareRowWriter()
{
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // unfinalized statements. Both calls accept the null pointers of a setup that stopped early.
    sqlite3_finalize(m_update);
    sqlite3_close(m_db);
}

// Expects a query that selects exactly m_columns in their order, since fields are read by
// position.
BareRowWriter::Row BareRowWriter::readRow(const QSqlQuery &query) const
{
    Row row;
    row.reserve(m_columns.size());
    for (int c = 0; c < m_columns.size(); ++c) {
        const QVariant value = query.value(c);
        // A null value can still carry its column's type, so this test comes before the type
        // checks. The invalid QVariant later takes the default branch of bind().
        if (value.isNull())
            row.append(QVariant());
        else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
            row.append(value.toLongLong());
        else if (value.typeId() == QMetaType::Double)
            row.append(value.toDouble());
        else
            row.append(value.toString().toUtf8());
    }
    return row;
}

// Hashes type and length ahead of each field's bytes. Without the length, the rows ("ab", "c") and
// ("a", "bc") would hash alike; without the type, the integer 1 and the text "1" would.
QByteArray BareRowWriter::fingerprint(const Row &row)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QVariant &field : row) {
        const QByteArray bytes = field.toByteArray();
        const qint64 size = bytes.size();
        const char type = char(field.typeId());
        hash.addData(QByteArrayView(&type, 1));
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
        hash.addData(bytes);
    }
    return hash.result();
}

bool BareRowWriter::openCopy(const QString &file, const QList<QByteArray> &schema)
{
    static const QStringList journalModes{QStringLiteral("delete"), QStringLiteral("truncate"),
                                          QStringLiteral("persist"), QStringLiteral("memory"),
                                          QStringLiteral("wal"), QStringLiteral("off")};
    if (!journalModes.contains(m_journalMode) || m_synchronous < 0 || m_synchronous > 3)
        return false;
    // A copy left by an earlier run would make CREATE TABLE fail, and its journal files must not
    // be paired with the new database.
    for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(file + suffix);
    if (sqlite3_open(file.toUtf8().constData(), &m_db) != SQLITE_OK)
        return false;
    if (!exec(m_db, "PRAGMA journal_mode = " + m_journalMode.toUtf8())
        || !exec(m_db, "PRAGMA synchronous = " + QByteArray::number(m_synchronous)))
        return false;
    for (const QByteArray &statement : schema) {
        if (!exec(m_db, statement))
            return false;
    }
    return true;
}

// Inserts all rows in one transaction, which spares a commit for each row. An empty list commits
// an empty transaction and succeeds.
bool BareRowWriter::fillCopy(const QList<Row> &rows)
{
    QStringList placeholders(m_columns.size(), QStringLiteral("?"));
    const QByteArray insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(m_table, m_columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")))
                                     .toUtf8();
    sqlite3_stmt *insert = nullptr;
    if (sqlite3_prepare_v2(m_db, insertSql.constData(), -1, &insert, nullptr) != SQLITE_OK || !exec(m_db, "BEGIN")) {
        sqlite3_finalize(insert);
        return false;
    }
    bool good = true;
    for (const Row &row : rows) {
        // Every parameter is bound again for each row, so no value of the previous row can remain.
        for (int c = 0; c < row.size(); ++c)
            bind(insert, c + 1, row.at(c));
        good = sqlite3_step(insert) == SQLITE_DONE;
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(insert);
        if (!good)
            break;
    }
    sqlite3_finalize(insert);
    // After a failed insert the result is false even when the ROLLBACK itself succeeds.
    return exec(m_db, good ? "COMMIT" : "ROLLBACK") && good;
}

void BareRowWriter::bind(sqlite3_stmt *statement, int index, const QVariant &value) const
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so this refers to the
        // bytes inside the variant; a temporary from toByteArray() would be the wrong owner. The
        // caller's row must stay alive and unchanged until the statement has been stepped.
        const QByteArray &text = *static_cast<const QByteArray *>(value.constData());
        sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_STATIC);
        break;
    }
    default:
        sqlite3_bind_null(statement, index);
    }
}

// Looks up each current row by the fingerprint of its key; copied keys that never turn up count as
// removed. With 100 copied rows, one changed, one added and one removed since, differing reaches 2
// and seen 99, so the result is 2 + (100 - 99) = 3. A failed query gives -1.
int BareRowWriter::rowsDifferingFromCopy() const
{
    QSqlQuery all(m_program);
    all.setForwardOnly(true);
    if (!all.exec(QStringLiteral("SELECT %1 FROM %2").arg(m_columns.join(QStringLiteral(", ")), m_table)))
        return -1;
    int differing = 0;
    qsizetype seen = 0;
    while (all.next()) {
        const Row row = readRow(all);
        const auto copied = m_copiedRows.constFind(fingerprint({row.at(m_keyColumn)}));
        if (copied == m_copiedRows.cend()) {
            ++differing;
            continue;
        }
        ++seen;
        if (*copied != fingerprint(row))
            ++differing;
    }
    return differing + int(m_copiedRows.size() - seen);
}

// On false, m_captured and m_rowBytes keep the values of the last successful call.
bool BareRowWriter::capture(const QVariant &key)
{
    QSqlQuery query(m_program);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(m_columns.join(QStringLiteral(", ")), m_table, m_columns.value(m_keyColumn)));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return false;
    m_captured = readRow(query);
    m_rowBytes = 0;
    for (const QVariant &field : std::as_const(m_captured))
        m_rowBytes += field.typeId() == QMetaType::QByteArray ? field.toByteArray().size() : 8;
    return true;
}

bool BareRowWriter::write()
{
    if (!ok() || m_captured.isEmpty() || !exec(m_db, "BEGIN"))
        return false;
    int index = 1;
    for (int c = 0; c < m_captured.size(); ++c) {
        if (c != m_keyColumn)
            bind(m_update, index++, m_captured.at(c));
    }
    bind(m_update, index, m_captured.at(m_keyColumn));
    // An UPDATE that matches no row also ends with SQLITE_DONE, so the change count is what
    // reveals a captured key that the copy lacks.
    const bool good = sqlite3_step(m_update) == SQLITE_DONE && sqlite3_changes(m_db) == 1;
    sqlite3_reset(m_update);
    return exec(m_db, good ? "COMMIT" : "ROLLBACK") && good;
}
