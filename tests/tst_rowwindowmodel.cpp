/*
 * Checks that a RowWindowModel shows the first rows of a source model up to a limit and keeps
 * doing so while either changes. The table-driven test sets up source and limit, applies one
 * change written as text, and compares the rows read through the window with the expected ones.
 * Two further tests cover changed texts inside and outside the window, and a source that is
 * destroyed before the window.
 */
#include "TestMain.h"
#include "foundation/RowWindowModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

// The window over a list: after each change of the source or the limit it holds the source's first rows, and
// the tester checks every signal it sent on the way.
class RowWindowModelTest final : public QObject
{
    Q_OBJECT

private slots:
    void followsTheSource_data();
    void followsTheSource();
    void changedRowsReachTheWindowOnly();
    void aGoneSourceLeavesItEmpty();

private:
    static QStringList shown(const RowWindowModel &window);
};

// Reads through rowCount(), index() and data() as a view does, so the result is what the window
// presents.
QStringList RowWindowModelTest::shown(const RowWindowModel &window)
{
    QStringList rows;
    for (int row = 0; row < window.rowCount(); ++row)
        rows.append(window.data(window.index(row), Qt::DisplayRole).toString());
    return rows;
}

void RowWindowModelTest::followsTheSource_data()
{
    QTest::addColumn<int>("sourceRows");
    QTest::addColumn<int>("limit");
    // A change needs all three words, as both numbers are read for each kind, though limit and
    // reset make no use of the last. For move, n is the target row; for reset, row is the number
    // of rows kept.
    QTest::addColumn<QString>("change"); // "insert|remove|move|limit|reset <row> <n>"
    QTest::addColumn<QStringList>("window");

    QTest::addRow("short source") << 2 << 3 << "" << QStringList{"r0", "r1"};
    QTest::addRow("no limit") << 4 << -1 << "" << QStringList{"r0", "r1", "r2", "r3"};
    QTest::addRow("insert on top of a full window") << 5 << 3 << "insert 0 1" << QStringList{"new", "r0", "r1"};
    QTest::addRow("insert into a short window") << 2 << 3 << "insert 1 1" << QStringList{"r0", "new", "r1"};
    QTest::addRow("insert at the window's end") << 5 << 3 << "insert 2 1" << QStringList{"r0", "r1", "new"};
    QTest::addRow("insert past the window") << 5 << 3 << "insert 3 2" << QStringList{"r0", "r1", "r2"};
    // The source becomes r0, four new rows, then r1 and so on; the window has room for two of the
    // four.
    QTest::addRow("insert reaching past the window") << 5 << 3 << "insert 1 4" << QStringList{"r0", "new", "new"};
    QTest::addRow("remove from a full window") << 5 << 3 << "remove 0 1" << QStringList{"r1", "r2", "r3"};
    // r2 goes from inside the window and r3 from behind it, so r4 moves up into the free place.
    QTest::addRow("remove across its end") << 5 << 3 << "remove 2 2" << QStringList{"r0", "r1", "r4"};
    QTest::addRow("remove past the window") << 5 << 3 << "remove 3 2" << QStringList{"r0", "r1", "r2"};
    QTest::addRow("remove all") << 5 << 3 << "remove 0 5" << QStringList{};
    QTest::addRow("move into the window") << 5 << 3 << "move 4 0" << QStringList{"r4", "r0", "r1"};
    QTest::addRow("reset") << 5 << 3 << "reset 1 0" << QStringList{"r0"};
    QTest::addRow("lift the limit") << 5 << 3 << "limit -1 0" << QStringList{"r0", "r1", "r2", "r3", "r4"};
    QTest::addRow("lower the limit") << 5 << 3 << "limit 1 0" << QStringList{"r0"};
    QTest::addRow("limit past the source") << 2 << 1 << "limit 6 0" << QStringList{"r0", "r1"};
}

void RowWindowModelTest::followsTheSource()
{
    QFETCH(int, sourceRows);
    QFETCH(int, limit);
    QFETCH(QString, change);
    QFETCH(QStringList, window);

    QStringList rows;
    for (int row = 0; row < sourceRows; ++row)
        rows.append(QStringLiteral("r%1").arg(row));
    // Locals are destroyed in reverse order, so this source outlives the window.
    QStringListModel source(rows);
    RowWindowModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setLimit(limit);
    model.setSource(&source);
    // Made after limit and source are set, so the first fill is not counted.
    QSignalSpy counted(&model, &RowWindowModel::countChanged);

    // An empty change gives no words, which leaves the first fill itself to be checked.
    const QStringList words = change.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty()) {
        const int row = words.at(1).toInt();
        const int n = words.at(2).toInt();
        if (words.first() == QLatin1String("insert")) {
            // insertRows adds empty rows that get their text afterwards, so these cases also send
            // dataChanged, for rows inside and behind the window.
            QVERIFY(source.insertRows(row, n));
            for (int i = row; i < row + n; ++i)
                source.setData(source.index(i), QStringLiteral("new"));
        } else if (words.first() == QLatin1String("remove")) {
            QVERIFY(source.removeRows(row, n));
        } else if (words.first() == QLatin1String("move")) {
            QVERIFY(source.moveRows({}, row, 1, {}, n));
        } else if (words.first() == QLatin1String("reset")) {
            source.setStringList(rows.mid(0, row));
        } else {
            model.setLimit(row);
        }
    }
    QCOMPARE(shown(model), window);
    QCOMPARE(model.count(), window.size());
    // The window starts with the smaller of source rows and limit. If the change leaves another
    // number, the signal must have come: lifting a limit of 3 on 5 rows goes from 3 to 5. With an
    // equal number nothing is demanded.
    if (window.size() != qMin(sourceRows, limit < 0 ? sourceRows : limit))
        QVERIFY(!counted.isEmpty());
}

// With a limit of 2, row 3 lies behind the window and its change must stay silent, while row 1
// lies inside and gives one signal with the same row number.
void RowWindowModelTest::changedRowsReachTheWindowOnly()
{
    QStringListModel source({"a", "b", "c", "d"});
    RowWindowModel model;
    model.setLimit(2);
    model.setSource(&source);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    source.setData(source.index(3), QStringLiteral("D"));
    QVERIFY(changed.isEmpty());
    source.setData(source.index(1), QStringLiteral("B"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(shown(model), QStringList({"a", "B"}));
}

// The inner block destroys the source while the window still lives. The window must then give up
// its rows and its pointer, or a later call would reach a dead object.
void RowWindowModelTest::aGoneSourceLeavesItEmpty()
{
    RowWindowModel model;
    {
        QStringListModel source({"a", "b"});
        model.setSource(&source);
        QCOMPARE(model.count(), 2);
    }
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.source(), nullptr);
}

QUILLHAVEN_TEST_GUILESS_MAIN(RowWindowModelTest)
#include "tst_rowwindowmodel.moc"
