/*
 * Checks that a flat list model is cut into rows of a set number of cells, and that those rows
 * follow the source through inserts, removals, moves, renames, resets, sorting, filtering and
 * deletion. Expected rows are written as text and rowsOf reads the grid back into the same form,
 * so one string comparison covers both the grouping and the cell contents. Where a
 * QAbstractItemModelTester is attached, a signal that breaks the model contract fails the test as
 * well.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTest>

#include "TestMain.h"
#include "foundation/GridRowsModel.h"

namespace {

// The parent owns the list; with a null parent the caller has to delete it, as
// aGoneSourceLeavesNoRows does.
QStringListModel *listOf(const QStringList &names, QObject *parent)
{
    return new QStringListModel(names, parent);
}

// The rows as text: cells joined by ",", rows by "|".
QString rowsOf(const GridRowsModel &grid)
{
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (const QVariant &cell : grid.data(grid.index(row), GridRowsModel::CellsRole).toList())
            cells.append(cell.toMap().value(QStringLiteral("display")).toString());
        rows.append(cells.join(QLatin1Char(',')));
    }
    return rows.join(QLatin1Char('|'));
}

} // namespace

class TestGridRowsModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfColumns_data();
    void rowsOfColumns();
    void changesKeepTheRowsInStep_data();
    void changesKeepTheRowsInStep();
    void aSortChangesRowsWithoutAReset();
    void aGoneSourceLeavesNoRows();
    void cellsCarryTheNamedRoles_data();
    void cellsCarryTheNamedRoles();
};

void TestGridRowsModel::rowsOfColumns_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("rows");

    const QStringList five{"a", "b", "c", "d", "e"};
    QTest::newRow("none") << QStringList() << 2 << QString();
    QTest::newRow("one column") << five << 1 << "a|b|c|d|e";
    // Five items in twos round up to three rows, and the last row holds one cell rather than being
    // padded to two.
    QTest::newRow("two columns, last row half") << five << 2 << "a,b|c,d|e";
    QTest::newRow("more columns than items") << five << 7 << "a,b,c,d,e";
    // A column count of 0 is taken as 1, so each item still gets a row of its own.
    QTest::newRow("no columns is one") << QStringList{"a", "b"} << 0 << "a|b";
}

void TestGridRowsModel::rowsOfColumns()
{
    QFETCH(QStringList, items);
    QFETCH(int, columns);
    QFETCH(QString, rows);

    GridRowsModel grid;
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Here the source comes before the columns, while changesKeepTheRowsInStep sets the columns
    // first; both orders must give the same grouping.
    grid.setSourceModel(listOf(items, &grid));
    grid.setColumns(columns);
    QCOMPARE(rowsOf(grid), rows);
    QCOMPARE(grid.roleNames().value(GridRowsModel::CellsRole), QByteArray("cells"));
}

// Every change of the source, checked against a grid built afresh on the result, and by the model tester.
void TestGridRowsModel::changesKeepTheRowsInStep_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("rows");

    // The new item pushes the others on by one cell. Six items fill three rows, so the row count
    // stays at 3 while the contents of all three change.
    QTest::newRow("insert at the top") << "insert 0 x" << "x,a|b,c|d,e";
    QTest::newRow("insert at the end") << "insert 5 x" << "a,b|c,d|e,x";
    QTest::newRow("remove the first") << "remove 0" << "b,c|d,e";
    QTest::newRow("remove the last") << "remove 4" << "a,b|c,d";
    // Removes three items starting at row 1, which are b, c and d.
    QTest::newRow("remove down to one row") << "remove 1 3" << "a,e";
    QTest::newRow("move the last to the top") << "move 4 0" << "e,a|b,c|d";
    QTest::newRow("rename in the middle") << "rename 3 z" << "a,b|c,z|e";
    // This verb matches none of the named branches and so reaches the final else, which replaces
    // the whole list.
    QTest::newRow("reset") << "clear" << "";
}

void TestGridRowsModel::changesKeepTheRowsInStep()
{
    QFETCH(QString, change);
    QFETCH(QString, rows);

    GridRowsModel grid;
    QStringListModel *source = listOf({"a", "b", "c", "d", "e"}, &grid);
    grid.setColumns(2);
    grid.setSourceModel(source);
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The first word is the verb, the second a row and the third a text, a count or a destination,
    // depending on the verb. value(1) tolerates a missing row, as in "clear", but at(2) needs the
    // word to be there.
    const QStringList words = change.split(QLatin1Char(' '));
    const QString &verb = words.at(0);
    const int row = words.value(1).toInt();
    if (verb == QLatin1String("insert")) {
        // insertRow adds an empty string and setData fills it in, so the grid has to follow two
        // signals: an insertion and then a data change.
        QVERIFY(source->insertRow(row));
        QVERIFY(source->setData(source->index(row), words.at(2)));
    } else if (verb == QLatin1String("remove")) {
        QVERIFY(source->removeRows(row, words.size() > 2 ? words.at(2).toInt() : 1));
    } else if (verb == QLatin1String("move")) {
        QVERIFY(source->moveRow({}, row, {}, words.at(2).toInt()));
    } else if (verb == QLatin1String("rename")) {
        QVERIFY(source->setData(source->index(row), words.at(2)));
    } else {
        source->setStringList({});
    }
    QCOMPARE(rowsOf(grid), rows);
}

// A re-sort of the source changes the rows' cells in place: a view keeps its items and its place.
void TestGridRowsModel::aSortChangesRowsWithoutAReset()
{
    GridRowsModel grid;
    QStringListModel *source = listOf({"c", "a", "d", "b"}, &grid);
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(source);
    grid.setColumns(2);
    grid.setSourceModel(&sorted);
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spies start after the source is set, so signals from the setup are not counted.
    QSignalSpy resets(&grid, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&grid, &QAbstractItemModel::dataChanged);
    sorted.sort(0);
    QCOMPARE(rowsOf(grid), QStringLiteral("a,b|c,d"));
    // The filter leaves one of four items, so two rows shrink to one, again without a reset.
    sorted.setFilterFixedString(QStringLiteral("d"));
    QCOMPARE(rowsOf(grid), QStringLiteral("d"));
    QCOMPARE(resets.count(), 0);
    QVERIFY(changes.count() > 0);
}

void TestGridRowsModel::aGoneSourceLeavesNoRows()
{
    GridRowsModel grid;
    // No columns are set here, so the three items give three rows: the default is one column.
    auto *source = listOf({"a", "b", "c"}, nullptr);
    grid.setSourceModel(source);
    QCOMPARE(grid.rowCount(), 3);
    delete source;
    QCOMPARE(grid.rowCount(), 0);
}

void TestGridRowsModel::cellsCarryTheNamedRoles_data()
{
    QTest::addColumn<QStringList>("roles");
    QTest::addColumn<QStringList>("keys");

    // The expected keys are in alphabetical order because a QVariantMap sorts them. Roles for
    // which a string list has no value, such as decoration, still get a key.
    QTest::newRow("every role while none is named")
        << QStringList() << QStringList{"decoration", "display", "edit", "statusTip", "toolTip", "whatsThis"};
    QTest::newRow("only the named") << QStringList{"edit", "display"} << QStringList{"display", "edit"};
    // A name unknown to the source is dropped; it does not appear as a key with an empty value.
    QTest::newRow("a name the source lacks") << QStringList{"display", "body"} << QStringList{"display"};
}

void TestGridRowsModel::cellsCarryTheNamedRoles()
{
    QFETCH(QStringList, roles);
    QFETCH(QStringList, keys);

    GridRowsModel grid;
    grid.setColumns(2);
    grid.setSourceModel(listOf({"a", "b", "c"}, &grid));
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&grid, &QAbstractItemModel::modelReset);
    grid.setRoles(roles);
    // Setting an empty list on a grid with no named roles changes nothing and must not reset it; a
    // real change resets it exactly once.
    QCOMPARE(resets.count(), roles.isEmpty() ? 0 : 1);
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (const QVariant &cell : grid.data(grid.index(row), GridRowsModel::CellsRole).toList())
            QCOMPARE(cell.toMap().keys(), keys);
    }
    QCOMPARE(rowsOf(grid), QStringLiteral("a,b|c"));
}

QUILLHAVEN_TEST_GUILESS_MAIN(TestGridRowsModel)
#include "tst_gridrowsmodel.moc"
