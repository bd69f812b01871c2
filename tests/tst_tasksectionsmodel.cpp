#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "TestMain.h"
#include "foundation/Clock.h"
#include "lists/TaskSectionsModel.h"
#include "lists/TodoTaskModel.h"

namespace {

QStringList titlesOf(const QAbstractItemModel &model)
{
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles.append(model.index(row, 0).data(TodoTaskModel::TitleRole).toString());
    return titles;
}

// Tasks A to F of which the rows in `done` are ticked.
void fill(TodoTaskModel &tasks, const QList<int> &done)
{
    for (const char *title : {"A", "B", "C", "D", "E", "F"})
        tasks.addTask(QString::fromLatin1(title));
    for (const int row : done)
        tasks.toggle(row);
}

} // namespace

// The order of a list detail's tasks: open first, done after, and the done ones only while unfolded.
class TestTaskSectionsModel final : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 0))); }
    void cleanup() { Clock::reset(); }

    void sections_data();
    void sections();
    void tickMovesBetweenSections_data();
    void tickMovesBetweenSections();
    void followsInsertsAndRemovals();
};

void TestTaskSectionsModel::sections_data()
{
    QTest::addColumn<QList<int>>("done");
    QTest::addColumn<bool>("showDone");
    QTest::addColumn<bool>("doneOnly");
    QTest::addColumn<QStringList>("titles");

    QTest::addRow("none done") << QList<int>{} << true << false << QStringList{"A", "B", "C", "D", "E", "F"};
    QTest::addRow("done after open, each in order") << QList<int>{4, 0, 2} << true << false
                                                    << QStringList{"B", "D", "F", "A", "C", "E"};
    QTest::addRow("folded: the open ones") << QList<int>{4, 0, 2} << false << false << QStringList{"B", "D", "F"};
    QTest::addRow("all done, folded") << QList<int>{0, 1, 2, 3, 4, 5} << false << false << QStringList{};
    // A card that shows the done tasks in a section of their own, away from the open ones.
    QTest::addRow("done only, in order") << QList<int>{4, 0, 2} << false << true << QStringList{"A", "C", "E"};
    QTest::addRow("done only, none done") << QList<int>{} << true << true << QStringList{};
}

void TestTaskSectionsModel::sections()
{
    QFETCH(QList<int>, done);
    QFETCH(bool, showDone);
    QFETCH(bool, doneOnly);
    QFETCH(QStringList, titles);

    TodoTaskModel tasks;
    fill(tasks, done);
    TaskSectionsModel sections;
    QAbstractItemModelTester tester(&sections, QAbstractItemModelTester::FailureReportingMode::QtTest);
    sections.setShowDone(showDone);
    sections.setDoneOnly(doneOnly);
    sections.setSourceModel(&tasks);
    QCOMPARE(titlesOf(sections), titles);
    QCOMPARE(sections.count(), titles.size());
}

void TestTaskSectionsModel::tickMovesBetweenSections_data()
{
    QTest::addColumn<bool>("showDone");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("titles");

    // B, D and F are open; A, C and E done.
    QTest::addRow("ticked, unfolded: among the done in its place") << true << 3
                                                                    << QStringList{"B", "F", "A", "C", "D", "E"};
    QTest::addRow("ticked, folded: gone") << false << 3 << QStringList{"B", "F"};
    QTest::addRow("unticked: back among the open in its place") << true << 2
                                                                 << QStringList{"B", "C", "D", "F", "A", "E"};
    QTest::addRow("unticked while folded: shows") << false << 2 << QStringList{"B", "C", "D", "F"};
}

void TestTaskSectionsModel::tickMovesBetweenSections()
{
    QFETCH(bool, showDone);
    QFETCH(int, row);
    QFETCH(QStringList, titles);

    TodoTaskModel tasks;
    fill(tasks, {0, 2, 4});
    TaskSectionsModel sections;
    sections.setShowDone(showDone);
    sections.setSourceModel(&tasks);
    QAbstractItemModelTester tester(&sections, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy counts(&sections, &TaskSectionsModel::countChanged);

    tasks.toggle(row);
    QCOMPARE(titlesOf(sections), titles);
    QCOMPARE(sections.count(), titles.size());
    QVERIFY(!counts.isEmpty() || showDone);
    // The ids still lead back to the task's row in the source, wherever the view shows it.
    const int shown = int(titles.indexOf(tasks.titleAt(row)));
    if (shown >= 0)
        QCOMPARE(tasks.rowOfId(sections.index(shown, 0).data(TodoTaskModel::TaskIdRole).toInt()), row);
}

// Added tasks come in open at the end of the open ones; removed and cleared ones leave; unfolding shows the rest.
void TestTaskSectionsModel::followsInsertsAndRemovals()
{
    TodoTaskModel tasks;
    fill(tasks, {1});
    TaskSectionsModel sections;
    sections.setSourceModel(&tasks);
    QAbstractItemModelTester tester(&sections, QAbstractItemModelTester::FailureReportingMode::QtTest);

    tasks.addTask(QStringLiteral("G"));
    QCOMPARE(titlesOf(sections), (QStringList{"A", "C", "D", "E", "F", "G"}));
    tasks.removeTask(0);
    QCOMPARE(titlesOf(sections), (QStringList{"C", "D", "E", "F", "G"}));
    sections.setShowDone(true);
    QCOMPARE(titlesOf(sections), (QStringList{"C", "D", "E", "F", "G", "B"}));
    QCOMPARE(tasks.clearCompleted().size(), 1);
    QCOMPARE(titlesOf(sections), (QStringList{"C", "D", "E", "F", "G"}));
    QCOMPARE(sections.count(), 5);

    // Handed the same model again, as a binding does on any change of the lists, it keeps its rows.
    QSignalSpy resets(&sections, &QAbstractItemModel::modelReset);
    sections.setSourceModel(&tasks);
    QCOMPARE(resets.count(), 0);
}

QUILLHAVEN_TEST_GUILESS_MAIN(TestTaskSectionsModel)
#include "tst_tasksectionsmodel.moc"
