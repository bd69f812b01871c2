#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include "TestMain.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "lists/TodoTaskModel.h"

namespace {

// Expected texts below are worked out from this date: 7 days on is "Mar 21" and 80 days back is
// "Dec 24, 2025". Changing it means changing them too.
const QDate TaskToday(2026, 3, 14);

// Text that is valid JSON but not an array comes back as an empty array, which the "not an array"
// case relies on.
QJsonArray parseStored(const char *json)
{
    return DatabaseManager::parseJsonArray(QString::fromUtf8(json));
}

// Goes through the item data rather than idAt, in row order, so one comparison covers ids, order
// and duplicates.
QList<int> idsOf(const TodoTaskModel &model)
{
    QList<int> ids;
    for (int row = 0; row < model.count(); ++row)
        ids.append(model.index(row).data(TodoTaskModel::TaskIdRole).toInt());
    return ids;
}

// Gives the stored form of a due date, so iso(1) is "2026-03-15".
QString iso(int daysFromToday)
{
    return TaskToday.addDays(daysFromToday).toString(Qt::ISODate);
}

} // namespace

class TestTodoTaskModel final : public QObject
{
    Q_OBJECT

private slots:
    // Half an hour before midnight, so that moving the clock on by one hour is enough to reach the
    // next day.
    void init() { Clock::setNow(QDateTime(TaskToday, QTime(23, 30))); }
    void cleanup()
    {
        // Qt Test runs this after each test and each table row, even a failed one. Clock and
        // default locale are shared by the whole process, so a German locale left set would change
        // the month names in later tests.
        Clock::reset();
        QLocale::setDefault(QLocale::c());
    }

    void loadsStoredJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("nextId");
        // An id of 0 counts as missing: a becomes 1, b keeps 5, c takes 5 + 1 = 6, and the next
        // task gets 7.
        QTest::addRow("missing ids numbered after the running maximum")
            << QByteArray(R"([{"id":0,"title":"a"},{"id":5,"title":"b"},{"title":"c"}])") << QList<int>{1, 5, 6} << 7;
        // The entry without a title is dropped before its id counts, so x still has 3, y gets 4
        // and the next is 5.
        QTest::addRow("untitled and non-object entries dropped")
            << QByteArray(R"([{"id":3},{"id":3,"title":"x"},7,{"title":"y"}])") << QList<int>{3, 4} << 5;
        // Only ids that can't be used are replaced: both 2s stay, while -4 becomes 3.
        QTest::addRow("duplicate stored ids kept")
            << QByteArray(R"([{"id":2,"title":"a"},{"id":2,"title":"b"},{"id":-4,"title":"c"}])")
            << QList<int>{2, 2, 3} << 4;
        // 2.5 is not cut down to 2; the task is numbered from 1 as if it had no id.
        QTest::addRow("fractional id counts as absent")
            << QByteArray(R"([{"id":2.5,"title":"a"}])") << QList<int>{1} << 2;
        // Loading keeps a title made of blanks, although addTask refuses one.
        QTest::addRow("blank title stays") << QByteArray(R"([{"id":9,"title":"  "}])") << QList<int>{9} << 10;
        QTest::addRow("empty array") << QByteArray("[]") << QList<int>{} << 1;
        QTest::addRow("not an array") << QByteArray(R"({"id":1,"title":"a"})") << QList<int>{} << 1;
    }

    void loadsStoredJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<int>, ids);
        QFETCH(int, nextId);
        TodoTaskModel model;
        // The spy has to exist before the load. One load gives one signal, however many entries it
        // holds, even none.
        QSignalSpy counts(&model, &TodoTaskModel::countsChanged);
        model.loadJson(parseStored(json.constData()));
        QCOMPARE(counts.count(), 1);
        QCOMPARE(idsOf(model), ids);
        // The next free id shows only in the task that takes it, so one is added and read back
        // from the last row.
        model.addTask(QStringLiteral("next"));
        QCOMPARE(model.index(model.count() - 1).data(TodoTaskModel::TaskIdRole).toInt(), nextId);
    }

    void readsFieldsLeniently()
    {
        TodoTaskModel model;
        // A value of the wrong type or format falls back to the field's default instead of
        // dropping the task: "yes" is not done, the string "2" is nobody (-1), and a date not in
        // ISO form is no date.
        model.loadJson(parseStored(R"([{"id":1,"title":"a","done":"yes","assignee":"2","due":"14/03/2026"},)"
                             R"({"id":2,"title":"b","done":true,"assignee":3,"due":"2026-03-20"}])"));
        QCOMPARE(model.index(0).data(TodoTaskModel::DoneRole).toBool(), false);
        QCOMPARE(model.assigneeAt(0), -1);
        QCOMPARE(model.dueIsoAt(0), QString());
        QCOMPARE(model.index(1).data(TodoTaskModel::DoneRole).toBool(), true);
        QCOMPARE(model.assigneeAt(1), 3);
        QCOMPARE(model.dueIsoAt(1), QStringLiteral("2026-03-20"));
        // The fallbacks are what gets written back. The keys come out in alphabetical order
        // because QJsonObject sorts them, so the text can be compared as a whole.
        QCOMPARE(DatabaseManager::toJsonText(model.toJson()),
                 QStringLiteral(R"([{"assignee":-1,"done":false,"due":"","id":1,"title":"a"},)"
                                R"({"assignee":3,"done":true,"due":"2026-03-20","id":2,"title":"b"}])"));
    }

    void dueBoundaries_data()
    {
        QTest::addColumn<int>("dueInDays");
        QTest::addColumn<bool>("done");
        QTest::addColumn<bool>("dueSoon");
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<QString>("dueText");
        // The due-soon window includes the seventh day; the eighth, in the next row, is outside
        // it.
        QTest::addRow("a week ahead") << 7 << false << true << false << QStringLiteral("Mar 21");
        QTest::addRow("eight days ahead") << 8 << false << false << false << QStringLiteral("Mar 22");
        QTest::addRow("tomorrow") << 1 << false << true << false << QStringLiteral("Tomorrow");
        QTest::addRow("today") << 0 << false << true << false << QStringLiteral("Today");
        // An overdue task counts as due soon as well, so the two counts overlap and can't be added
        // up.
        QTest::addRow("yesterday") << -1 << false << true << true << QStringLiteral("Yesterday");
        // The year is shown only when it differs from the current one.
        QTest::addRow("last year") << -80 << false << true << true << QStringLiteral("Dec 24, 2025");
        // Finishing a task clears both flags and the text, but the date itself stays, as the
        // HasDueRole and DueDateRole checks show.
        QTest::addRow("done yesterday") << -1 << true << false << false << QString();
        QTest::addRow("done next week") << 3 << true << false << false << QString();
    }

    void dueBoundaries()
    {
        QFETCH(int, dueInDays);
        QFETCH(bool, done);
        QFETCH(bool, dueSoon);
        QFETCH(bool, overdue);
        QFETCH(QString, dueText);
        TodoTaskModel model;
        model.addTask(QStringLiteral("task"), -1, iso(dueInDays));
        if (done)
            model.toggle(0);
        const QModelIndex row = model.index(0);
        QCOMPARE(row.data(TodoTaskModel::IsDueSoonRole).toBool(), dueSoon);
        QCOMPARE(row.data(TodoTaskModel::IsOverdueRole).toBool(), overdue);
        QCOMPARE(row.data(TodoTaskModel::DueTextRole).toString(), dueText);
        QCOMPARE(row.data(TodoTaskModel::HasDueRole).toBool(), true);
        QCOMPARE(row.data(TodoTaskModel::DueDateRole).toDate(), TaskToday.addDays(dueInDays));
        QCOMPARE(model.dueSoonCount(), dueSoon ? 1 : 0);
        QCOMPARE(model.overdueCount(), overdue ? 1 : 0);
        QCOMPARE(model.openTasks().size(), done ? 0 : 1);
        // A done task leaves openTasks empty, and constFirst must not be called on an empty list.
        if (!done) {
            const QVariantMap open = model.openTasks().constFirst().toMap();
            QCOMPARE(open.value(QStringLiteral("isDueSoon")).toBool(), dueSoon);
            QCOMPARE(open.value(QStringLiteral("isOverdue")).toBool(), overdue);
            QCOMPARE(open.value(QStringLiteral("dueText")).toString(), dueText);
        }
    }

    // The first few open tasks are the head of openTasks, done ones skipped; below 0 they are all of them.
    void firstOpenTasksAreTheHeadOfTheOpenOnes()
    {
        TodoTaskModel model;
        for (const char *title : {"A", "B", "C", "D", "E"})
            model.addTask(QString::fromLatin1(title), -1, iso(1));
        // Finishing B leaves A, C, D, E open. Done tasks are skipped before counting, so the first
        // two are A and C.
        model.toggle(1);
        const QVariantList open = model.openTasks();
        QCOMPARE(open.size(), 4);
        QCOMPARE(model.firstOpenTasks(2), open.mid(0, 2));
        QCOMPARE(model.firstOpenTasks(2).at(1).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("C"));
        // Asking for more than there are gives all four without padding.
        QCOMPARE(model.firstOpenTasks(9), open);
        QCOMPARE(model.firstOpenTasks(-1), open);
        QVERIFY(model.firstOpenTasks(0).isEmpty());
    }

    void dueTextFollowsTheSystemLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The March text is taken from Qt, since its abbreviation comes from Qt's locale data; the
        // May one is written out to pin the day-first order.
        QCOMPARE(TodoTaskModel::dueTextFor(TaskToday.addDays(-4)), QLocale().toString(TaskToday.addDays(-4), QStringLiteral("d. MMM")));
        QCOMPARE(TodoTaskModel::dueTextFor(QDate(2026, 5, 2)), QStringLiteral("2. Mai"));
    }

    void dayRefreshMovesTomorrowToToday()
    {
        TodoTaskModel model;
        // The tester follows the model's signals and turns a broken row or index rule into a test
        // failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addTask(QStringLiteral("task"), -1, iso(1));
        QCOMPARE(model.index(0).data(TodoTaskModel::DueTextRole).toString(), QStringLiteral("Tomorrow"));
        // From 23:30 to 00:30 on March 15, the day the task is due. Its stored date is unchanged;
        // only the text depends on the day.
        Clock::advance(60 * 60 * 1000);
        // Created after the task is added, so it counts only what refreshDay sends.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.refreshDay();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.index(0).data(TodoTaskModel::DueTextRole).toString(), QStringLiteral("Today"));

        // With no tasks there is nothing to refresh, and no count signal goes out.
        TodoTaskModel empty;
        QSignalSpy emptyCounts(&empty, &TodoTaskModel::countsChanged);
        empty.refreshDay();
        QCOMPARE(emptyCounts.count(), 0);
    }

    void editsRefuseBlankTitles()
    {
        TodoTaskModel model;
        QSignalSpy counts(&model, &TodoTaskModel::countsChanged);
        model.addTask(QStringLiteral("   "));
        QCOMPARE(model.count(), 0);
        model.addTask(QStringLiteral("  Buy milk "));
        QCOMPARE(model.titleAt(0), QStringLiteral("Buy milk"));
        model.setTitle(0, QStringLiteral(" "));
        model.setTitle(0, QStringLiteral("Buy milk"));
        model.setAssignee(0, -1);
        // Only adding "Buy milk" counts. The blank add, the blank title, the same title and the
        // same assignee each leave the task as it was and send nothing.
        QCOMPARE(counts.count(), 1);
        QCOMPARE(model.firstTitle(), QStringLiteral("Buy milk"));
        // Rows outside the model give an empty title, nobody or an empty snapshot.
        QCOMPARE(model.titleAt(5), QString());
        QCOMPARE(model.assigneeAt(-1), -1);
        QVERIFY(model.removeTask(3).isEmpty());
    }

    void cycleAssigneeWalksTheMembers()
    {
        TodoTaskModel model;
        model.addTask(QStringLiteral("a"));
        QList<int> seen;
        for (int i = 0; i < 4; ++i) {
            model.cycleAssignee(0, 3);
            seen.append(model.assigneeAt(0));
        }
        // A new task belongs to nobody (-1). With 3 members the steps are 0, 1, 2 and back to -1.
        QCOMPARE(seen, (QList<int>{0, 1, 2, -1}));
        // Member 5 does not exist among 3, so the next step goes to nobody rather than to 6.
        model.setAssignee(0, 5);
        model.cycleAssignee(0, 3);
        QCOMPARE(model.assigneeAt(0), -1);
        // With no members there is nobody to step to, so the task stays at -1.
        model.cycleAssignee(0, 0);
        QCOMPARE(model.assigneeAt(0), -1);
    }

    // A stored or synced assignee at the top of the int range steps to nobody, not past the range.
    void cycleAssigneeFromTheLargestId()
    {
        TodoTaskModel model;
        model.loadJson(QJsonDocument::fromJson(R"([{"title": "Reserve", "assignee": 2147483647}])").array());
        // Checked before the step, so that the -1 below can't come from a load that had already
        // dropped the value.
        QCOMPARE(model.assigneeAt(0), 2147483647);
        model.cycleAssignee(0, 4);
        QCOMPARE(model.assigneeAt(0), -1);
    }

    void clearCompletedAndRestore()
    {
        TodoTaskModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&model, &TodoTaskModel::countsChanged);
        QVERIFY(model.clearCompleted().isEmpty());
        QCOMPARE(counts.count(), 0);

        for (const char *title : {"A", "B", "C", "D"})
            model.addTask(QString::fromLatin1(title), 1, iso(2));
        // A and C are done, with an open task between them, so the removed rows are not adjacent.
        model.toggle(0);
        model.toggle(2);
        const QVariantList snapshots = model.clearCompleted();
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.titleAt(0), QStringLiteral("B"));
        QCOMPARE(snapshots.size(), 2);
        const QVariantMap first = snapshots.constFirst().toMap();
        QCOMPARE(first.value(QStringLiteral("row")).toInt(), 0);
        QCOMPARE(first.value(QStringLiteral("title")).toString(), QStringLiteral("A"));
        QCOMPARE(first.value(QStringLiteral("done")).toBool(), true);
        QCOMPARE(first.value(QStringLiteral("assignee")).toInt(), 1);
        QCOMPARE(first.value(QStringLiteral("due")).toString(), iso(2));
        // Rows are those before anything was removed: C reports 2, though it stood at 1 once A was
        // gone.
        QCOMPARE(snapshots.constLast().toMap().value(QStringLiteral("row")).toInt(), 2);

        // Putting A back at 0 gives A, B, D, and then C fits at 2 again. Ids and done marks return
        // with the tasks.
        model.restoreTasks(snapshots);
        QCOMPARE(idsOf(model), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(model.titleAt(2), QStringLiteral("C"));
        QCOMPARE(model.doneCount(), 2);
    }

    // Editors keep a task's id and look its row up again when they write: after a reload moved or dropped it.
    void rowOfIdFollowsTheTask_data()
    {
        QTest::addColumn<QByteArray>("reloaded");
        QTest::addColumn<int>("taskId");
        QTest::addColumn<int>("row");
        const QByteArray stored = R"([{"id":3,"title":"a"},{"id":5,"title":"b"},{"id":8,"title":"c"}])";
        QTest::addRow("as stored") << stored << 5 << 1;
        QTest::addRow("unknown id") << stored << 4 << -1;
        // idAt gives -1 for a missing row; looking that up must not find a task.
        QTest::addRow("negative id") << stored << -1 << -1;
        QTest::addRow("moved up by a reload")
            << QByteArray(R"([{"id":5,"title":"b"},{"id":3,"title":"a"},{"id":8,"title":"c"}])") << 5 << 0;
        QTest::addRow("dropped by a reload") << QByteArray(R"([{"id":3,"title":"a"},{"id":8,"title":"c"}])") << 5
                                             << -1;
        // Loading keeps duplicate ids, so a lookup can meet two rows and takes the upper one.
        QTest::addRow("duplicate stored ids: the first")
            << QByteArray(R"([{"id":8,"title":"a"},{"id":5,"title":"b"},{"id":5,"title":"c"}])") << 5 << 1;
    }

    void rowOfIdFollowsTheTask()
    {
        QFETCH(QByteArray, reloaded);
        QFETCH(int, taskId);
        QFETCH(int, row);
        TodoTaskModel model;
        model.loadJson(parseStored(R"([{"id":3,"title":"a"},{"id":5,"title":"b"},{"id":8,"title":"c"}])"));
        QCOMPARE(model.idAt(1), 5);
        QCOMPARE(model.idAt(3), -1);
        QCOMPARE(model.idAt(-1), -1);
        // Reloaded over the three tasks already there, so the answer must come from the new rows.
        model.reloadJson(parseStored(reloaded.constData()));
        QCOMPARE(model.rowOfId(taskId), row);
        if (row >= 0)
            QCOMPARE(model.idAt(row), taskId);
    }

    void restoreTaskTakesAFreeIdAndClampsTheRow()
    {
        TodoTaskModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const char *title : {"A", "B", "C"})
            model.addTask(QString::fromLatin1(title));
        QVariantMap snapshot = model.removeTask(1);
        QCOMPARE(snapshot.value(QStringLiteral("id")).toInt(), 2);
        model.addTask(QStringLiteral("D")); // id 4
        // D now holds id 4 and row 99 is past the end, so B comes back with the next free id, 5,
        // as the last row.
        snapshot.insert(QStringLiteral("id"), 4);
        snapshot.insert(QStringLiteral("row"), 99);
        model.restoreTask(snapshot);
        QCOMPARE(idsOf(model), (QList<int>{1, 3, 4, 5}));
        QCOMPARE(model.titleAt(3), QStringLiteral("B"));

        // A negative row becomes 0. Id 40 is free and therefore kept, and it moves the numbering
        // on: E gets 41.
        snapshot.insert(QStringLiteral("row"), -3);
        snapshot.insert(QStringLiteral("id"), 40);
        model.restoreTask(snapshot);
        QCOMPARE(idsOf(model).constFirst(), 40);
        model.addTask(QStringLiteral("E"));
        QCOMPARE(idsOf(model).constLast(), 41);

        // A snapshot without a title is refused, leaving the six tasks: A, C, D, E and B twice.
        snapshot.insert(QStringLiteral("title"), QString());
        model.restoreTask(snapshot);
        QCOMPARE(model.count(), 6);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included at the end.
QUILLHAVEN_TEST_GUILESS_MAIN(TestTodoTaskModel)
#include "tst_todotaskmodel.moc"
