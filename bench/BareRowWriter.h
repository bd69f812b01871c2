#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;
struct sqlite3;
struct sqlite3_stmt;

// The floor under a save: bare SQLite writing one changed row, exactly as the program stored it, with one
// prepared UPDATE in one transaction. It works on a copy of the table (schema, indexes and rows) in a file
// beside the program's database, opened with the program's journal mode and sync setting.
class BareRowWriter final
{
public:
    BareRowWriter(const QSqlDatabase &program, const QString &table);
    ~BareRowWriter();
    BareRowWriter(const BareRowWriter &) = delete;
    BareRowWriter &operator=(const BareRowWriter &) = delete;

    [[nodiscard]] bool ok() const { return m_update != nullptr; }
    [[nodiscard]] qsizetype tableBytes() const { return m_tableBytes; }
    [[nodiscard]] qsizetype rowBytes() const { return m_rowBytes; }
    [[nodiscard]] QString journalMode() const { return m_journalMode; }
    [[nodiscard]] int synchronous() const { return m_synchronous; }

    // Rows of the program's table that differ from the copy (changed, added or removed): what a save that
    // writes only changed rows would have to touch.
    [[nodiscard]] int rowsDifferingFromCopy() const;
    // Reads the row with this primary key as the program stored it; false when there is none.
    bool capture(const QVariant &key);
    // UPDATE of the captured row in one transaction; false when any step failed.
    bool write();

private:
    using Row = QList<QVariant>; // texts as UTF-8 QByteArray, integers as qlonglong, NULL as an invalid value

    [[nodiscard]] Row readRow(const QSqlQuery &query) const;
    [[nodiscard]] static QByteArray fingerprint(const Row &row);
    bool openCopy(const QString &file, const QList<QByteArray> &schema);
    bool fillCopy(const QList<Row> &rows);
    void bind(sqlite3_stmt *statement, int index, const QVariant &value) const;

    QSqlDatabase m_program;
    QString m_table;
    QStringList m_columns;
    int m_keyColumn = -1;
    QString m_journalMode;
    int m_synchronous = -1;
    QHash<QByteArray, QByteArray> m_copiedRows; // fingerprint of the key -> fingerprint of the row
    Row m_captured;
    qsizetype m_tableBytes = 0;
    qsizetype m_rowBytes = 0;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_update = nullptr;
};
