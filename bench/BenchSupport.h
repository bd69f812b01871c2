#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <chrono>
#include <memory>

class AppManager;
struct sqlite3;
struct sqlite3_stmt;

// The hub over the heavy data set, shared by the benchmarks that edit and save. The database has one
// connection name, so a benchmark that opens its own first releases the shared hub.
namespace HeavyHub {

// Writes the heavy data set once per run, then keeps a hub that loaded it from the database.
[[nodiscard]] AppManager &acquire();
void release();
// Deletes the per-item models that managers hand to deleteLater.
void drainDeletes();

} // namespace HeavyHub

// The same rows a manager's save writes, written by a bare SQLite transaction with one prepared statement,
// into a copy of the table in a database file beside the program's own.
class BareTableWriter final
{
public:
    // Reads the table's schema and current rows (in position order) from the program's database.
    explicit BareTableWriter(const QString &table);
    ~BareTableWriter();
    BareTableWriter(const BareTableWriter &) = delete;
    BareTableWriter &operator=(const BareTableWriter &) = delete;

    [[nodiscard]] bool ok() const { return m_insert != nullptr; }
    [[nodiscard]] qsizetype bytes() const { return m_bytes; }
    // DELETE then INSERT of every row in one transaction; false when any step failed.
    bool write();

private:
    QList<QList<QVariant>> m_rows; // texts as UTF-8 QByteArray, integers as qlonglong
    qsizetype m_bytes = 0;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    QByteArray m_deleteSql;
};

// Seconds of wall time a callable takes.
template <typename F>
double secondsOf(F &&f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
