// Backup validation and restore: AppManager::previewImport and AppManager::importData of any file, on a hub
// whose database (a scratch one in the run's private home) starts from the sample data before every input.
// A refused file changes nothing; a restored one is a backup that the program then exports, restores again and
// exports the same; every id stays in its range.
//
// Input: the backup file.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

#include "FuzzSupport.h"
#include "app/AppManager.h"

namespace {

constexpr const char *Name = "backup";
constexpr qint64 LargestRowId = 2147483646;

using Tables = QMap<QString, QList<QVariantMap>>;

QStringList allTables()
{
    return dataTables() + QStringList{QStringLiteral("settings")};
}

Tables snapshot(AppManager &hub)
{
    Tables tables;
    for (const QString &table : allTables()) {
        QSqlQuery query(hub.database()->database());
        query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                       .arg(table, table == QLatin1String("settings") ? QStringLiteral("key") : QStringLiteral("id")));
        while (query.next()) {
            const QSqlRecord record = query.record();
            QVariantMap row;
            for (int i = 0; i < record.count(); ++i)
                row.insert(record.fieldName(i), record.value(i));
            tables[table].append(row);
        }
    }
    return tables;
}

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QUrl write(const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(folder());
    QFile file(folder() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fuzz::fail(Name, QStringLiteral("cannot write %1").arg(file.fileName()));
    return QUrl::fromLocalFile(file.fileName());
}

// The copies every restore leaves and the exports of this run: removed, so that they do not pile up.
void removeExports()
{
    QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    for (const QString &name : documents.entryList({QStringLiteral("Quillhaven-*.json")}, QDir::Files))
        documents.remove(name);
}

QJsonObject tablesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("tables")).toObject();
}

void checkIds(const Tables &tables)
{
    for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
        if (table.key() == QLatin1String("settings"))
            continue;
        const qint64 lowest = table.key() == QLatin1String("members") ? 0 : 1;
        for (const QVariantMap &row : table.value()) {
            const qint64 id = row.value(QStringLiteral("id")).toLongLong();
            FUZZ_CHECK(Name, id >= lowest && id <= LargestRowId, QStringLiteral("%1 holds the id %2").arg(table.key()).arg(id));
        }
    }
}

// A restore and what the program's event loop does right after it: the models that the reload replaced are deleted.
// No event loop runs here, so without this every model ever loaded stayed alive, and connected: each restore
// recomputed the balances of every space restored before it, and each input cost more than the last.
QVariantMap restore(AppManager &hub, const QUrl &url)
{
    const QVariantMap result = hub.importData(url);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

// The objects the list managers hold: a model for each item, and a few of their own.
qsizetype managedModels(const AppManager &hub)
{
    const QList<const QObject *> managers{hub.spaces(), hub.trips(), hub.budget(), hub.todos(), hub.notes()};
    qsizetype count = 0;
    for (const QObject *manager : managers)
        count += manager->children().size();
    return count;
}

// The hub, made once with the sample data, and a backup of that data to start every input from.
AppManager &hub(QUrl *baseline)
{
    static AppManager *made = nullptr;
    static QUrl sample;
    if (!made) {
        AppManager::setRestartFunction([] { return true; });
        AppManager::setQuitFunction([] {});
        qputenv("QUILLHAVEN_SAMPLE_DATA", "1");
        made = new AppManager;
        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
        made->stopLoop();
        Fuzz::skipDurability(made->database()->database());
        QFile exported(QDir::fromNativeSeparators(made->exportBackup()));
        if (!exported.open(QIODevice::ReadOnly))
            Fuzz::fail(Name, QStringLiteral("the sample data cannot be exported"));
        // One row of each table is enough to see a refused restore change something, and restores quickly.
        QJsonObject document = QJsonDocument::fromJson(exported.readAll()).object();
        QJsonObject tables = document.value(QLatin1String("tables")).toObject();
        for (auto table = tables.begin(); table != tables.end(); ++table) {
            const QJsonArray rows = table.value().toArray();
            if (table.key() != QLatin1String("settings") && !rows.isEmpty())
                table.value() = QJsonArray{rows.first()};
        }
        document.insert(QStringLiteral("tables"), tables);
        sample = write(QStringLiteral("sample.json"), QJsonDocument(document).toJson());
        removeExports();
    }
    *baseline = sample;
    return *made;
}

} // namespace

QUILLHAVEN_FUZZ_JSON_INPUT()

QUILLHAVEN_FUZZ_TARGET(backup)
{
    Fuzz::start();
    QUrl baseline;
    AppManager &app = hub(&baseline);
    // Only a restore changes the data; after a refused file the baseline is still in place.
    static bool changed = true;
    if (changed) {
        const QVariantMap reset = restore(app, baseline);
        FUZZ_CHECK(Name, reset.value(QStringLiteral("ok")).toBool(),
                   QStringLiteral("the sample data does not restore: %1").arg(reset.value(QStringLiteral("error")).toString()));
        changed = false;
        // The models of the data a restore replaced are gone once the event loop has run: every reset to the
        // sample data leaves the list managers with as many models as the first.
        static const qsizetype models = managedModels(app);
        FUZZ_CHECK(Name, managedModels(app) == models,
                   QStringLiteral("the sample data restored again holds %1 models, not %2").arg(managedModels(app)).arg(models));
    }

    const QUrl url = write(QStringLiteral("chosen.json"), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QVariantMap preview = app.previewImport(url);
    if (preview.value(QStringLiteral("ok")).toBool()) {
        int total = 0;
        const QVariantMap counts = preview.value(QStringLiteral("counts")).toMap();
        for (const QString &table : dataTables())
            total += counts.value(table).toInt();
        FUZZ_CHECK(Name, preview.value(QStringLiteral("total")).toInt() == total, QStringLiteral("the preview's total is off"));
    }

    app.flushAll();
    const Tables before = snapshot(app);
    const QVariantMap result = restore(app, url);
    const bool restored = result.value(QStringLiteral("ok")).toBool();
    const QString error = result.value(QStringLiteral("error")).toString();
    // Validation is the same for the preview and the restore; only the writing itself can fail after it.
    FUZZ_CHECK(Name, restored == preview.value(QStringLiteral("ok")).toBool() || (!restored && error.startsWith(QLatin1String("Restoring failed"))),
               QStringLiteral("preview says %1, restore says %2").arg(preview.value(QStringLiteral("error")).toString(), error));
    if (!restored) {
        FUZZ_CHECK(Name, snapshot(app) == before, QStringLiteral("a refused restore (%1) changed the data").arg(error));
        removeExports();
        return 0;
    }
    changed = true;
    const Tables first = snapshot(app);
    checkIds(first);

    // Every backup the program writes is one it restores, and to the same data.
    // (The clock stands still, so the second export takes the first one's name: its tables are read first.)
    const QString exported = QDir::fromNativeSeparators(app.exportBackup());
    FUZZ_CHECK(Name, !exported.isEmpty(), QStringLiteral("the restored data cannot be exported"));
    const QJsonObject exportedTables = tablesOf(exported);
    const QVariantMap again = restore(app, QUrl::fromLocalFile(exported));
    FUZZ_CHECK(Name, again.value(QStringLiteral("ok")).toBool(),
               QStringLiteral("the export of a restored backup does not restore: %1").arg(again.value(QStringLiteral("error")).toString()));
    const QJsonObject reexportedTables = tablesOf(QDir::fromNativeSeparators(app.exportBackup()));
    FUZZ_CHECK(Name, reexportedTables == exportedTables,
               QStringLiteral("exported, restored and exported again, the data differs:\n%1\n%2")
                   .arg(Fuzz::jsonText(exportedTables), Fuzz::jsonText(reexportedTables)));
    checkIds(snapshot(app));
    removeExports();
    return 0;
}
