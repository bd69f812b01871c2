#include "BenchSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <sqlite3.h>

#include "app/AppManager.h"
#include "HeavyDataSet.h"

namespace HeavyHub {
namespace {

std::unique_ptr<AppManager> &hub()
{
    static std::unique_ptr<AppManager> instance;
    return instance;
}

std::unique_ptr<AppManager> startHub()
{
    auto started = std::make_unique<AppManager>();
    // Benchmarks drive the heartbeat's work themselves.
    started->stopLoop();
    return started;
}

} // namespace

AppManager &acquire()
{
    static bool written = false;
    if (!written) {
        release();
        std::unique_ptr<AppManager> writer = startHub();
        // A kept data folder may hold the set already.
        if (writer->spaces()->count() < HeavyDataSet::Spaces)
            HeavyDataSet::populate(*writer);
        writer.reset();
        drainDeletes();
        written = true;
    }
    if (!hub())
        hub() = startHub();
    return *hub();
}

void release()
{
    hub().reset();
    drainDeletes();
}

void drainDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace HeavyHub

BareTableWriter::BareTableWriter(const QString &table)
{
    AppManager &app = HeavyHub::acquire();
    QSqlDatabase db = app.database()->database();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(table);
    if (!query.exec() || !query.next())
        return;
    const QByteArray createSql = query.value(0).toString().toUtf8();

    QStringList columns;
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    const bool hasPosition = db.record(table).contains(QStringLiteral("position"));
    if (!rows.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, hasPosition ? QStringLiteral("position") : QStringLiteral("rowid"))))
        return;
    const QSqlRecord record = rows.record();
    for (int c = 0; c < record.count(); ++c)
        columns.append(record.fieldName(c));
    while (rows.next()) {
        QList<QVariant> row;
        for (int c = 0; c < record.count(); ++c) {
            const QVariant value = rows.value(c);
            if (value.typeId() == QMetaType::QString) {
                const QByteArray utf8 = value.toString().toUtf8();
                m_bytes += utf8.size();
                row.append(utf8);
            } else {
                m_bytes += 8;
                row.append(value.toLongLong());
            }
        }
        m_rows.append(row);
    }

    const QString path = QFileInfo(app.database()->path()).absolutePath() + QStringLiteral("/bare-") + table + QStringLiteral(".db");
    QFile::remove(path);
    if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK)
        return;
    if (sqlite3_exec(m_db, createSql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return;
    QStringList placeholders(columns.size(), QStringLiteral("?"));
    const QByteArray insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")))
                                     .toUtf8();
    m_deleteSql = QStringLiteral("DELETE FROM %1").arg(table).toUtf8();
    if (sqlite3_prepare_v2(m_db, insertSql.constData(), -1, &m_insert, nullptr) != SQLITE_OK)
        m_insert = nullptr;
}

BareTableWriter::~BareTableWriter()
{
    sqlite3_finalize(m_insert);
    sqlite3_close(m_db);
}

bool BareTableWriter::write()
{
    if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    bool good = sqlite3_exec(m_db, m_deleteSql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const QList<QVariant> &row : std::as_const(m_rows)) {
        if (!good)
            break;
        for (int c = 0; c < row.size(); ++c) {
            const QVariant &value = row.at(c);
            if (value.typeId() == QMetaType::QByteArray) {
                const QByteArray &text = *static_cast<const QByteArray *>(value.constData());
                sqlite3_bind_text(m_insert, c + 1, text.constData(), int(text.size()), SQLITE_STATIC);
            } else {
                sqlite3_bind_int64(m_insert, c + 1, value.toLongLong());
            }
        }
        good = sqlite3_step(m_insert) == SQLITE_DONE;
        sqlite3_reset(m_insert);
    }
    return sqlite3_exec(m_db, good ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && good;
}
