// The tasks of a to-do list or a space: the task JSON of a `tasks` column read by TodoTaskModel, written back and
// read again, and the list's counters and edits on what was read.
//
// Input: the column's text.

#include <QJsonObject>

#include "FuzzSupport.h"
#include "foundation/DatabaseManager.h"
#include "lists/TodoTaskModel.h"

namespace {

constexpr const char *Name = "tasks";

// Elements the reader must keep: objects with a non-empty string title.
int keptElements(const QJsonArray &array)
{
    int kept = 0;
    for (const QJsonValue &value : array)
        kept += value.isObject() && !value.toObject().value(QLatin1String("title")).toString().isEmpty();
    return kept;
}

std::unique_ptr<TodoTaskModel> loaded(const QString &text)
{
    auto model = std::make_unique<TodoTaskModel>(nullptr);
    model->loadJson(DatabaseManager::parseJsonArray(text));
    return model;
}

void checkTasks(const TodoTaskModel &model)
{
    for (int row = 0; row < model.count(); ++row) {
        const int id = model.data(model.index(row), TodoTaskModel::TaskIdRole).toInt();
        FUZZ_CHECK(Name, id >= 1, QStringLiteral("task %1 has id %2").arg(row).arg(id));
    }
    FUZZ_CHECK(Name, model.openCount() + model.doneCount() == model.count() && model.openCount() >= 0,
               QStringLiteral("%1 open and %2 done of %3").arg(model.openCount()).arg(model.doneCount()).arg(model.count()));
    FUZZ_CHECK(Name, model.overdueCount() <= model.dueSoonCount() && model.dueSoonCount() <= model.openCount(),
               QStringLiteral("%1 overdue, %2 due soon, %3 open")
                   .arg(model.overdueCount()).arg(model.dueSoonCount()).arg(model.openCount()));
}

void checkStable(const TodoTaskModel &model, const char *after)
{
    const QString written = model.toJsonText();
    const std::unique_ptr<TodoTaskModel> reread = loaded(written);
    FUZZ_CHECK(Name, reread->toJsonText() == written,
               QStringLiteral("%1: written %2, read back as %3").arg(QLatin1String(after), written, reread->toJsonText()));
}

} // namespace

QUILLHAVEN_FUZZ_JSON_INPUT()

QUILLHAVEN_FUZZ_TARGET(tasks)
{
    Fuzz::start();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::unique_ptr<TodoTaskModel> model = loaded(text);
    FUZZ_CHECK(Name, model->count() == keptElements(DatabaseManager::parseJsonArray(text)),
               QStringLiteral("a task was lost at load"));
    checkTasks(*model);
    checkStable(*model, "load");
    Fuzz::readEveryRole(*model);
    (void)model->openTasks();
    (void)model->firstTitle();

    // Edits on what was read: a new task takes an id no other task has.
    model->addTask(QStringLiteral("fuzz"), 1, QStringLiteral("2026-11-21"));
    const int added = model->count() - 1;
    if (added >= 0 && model->titleAt(added) == QLatin1String("fuzz")) {
        const int id = model->data(model->index(added), TodoTaskModel::TaskIdRole).toInt();
        for (int row = 0; row < added; ++row)
            FUZZ_CHECK(Name, model->data(model->index(row), TodoTaskModel::TaskIdRole).toInt() != id,
                       QStringLiteral("the new task took the id %1 of another").arg(id));
    }
    if (model->count() > 0) {
        model->toggle(0);
        model->cycleAssignee(0, 4);
        model->setDue(0, QStringLiteral("2026-12-01"));
    }
    const QVariantList cleared = model->clearCompleted();
    model->restoreTasks(cleared);
    checkTasks(*model);
    checkStable(*model, "edits");
    return 0;
}
