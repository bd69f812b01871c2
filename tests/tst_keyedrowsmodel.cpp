/*
 * Checks a list model that turns each newly set list into single row insertions, removals and
 * changes, matching records by key. One test starts from the records A, B and C, sets another list
 * and counts the signals sent on the way. The other checks the number of flagged rows and how
 * often its change signal is sent. Both run over tables of lists with the expected counts.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "TestMain.h"
#include "foundation/KeyedRowsModel.h"

namespace {

QVariantMap record(const QString &key, const QString &title)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("title"), title}};
}

// Reads through data() as a view would, so the result shows the rows on offer and not just the
// list that was stored.
QStringList titles(const KeyedRowsModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.data(model.index(row), KeyedRowsModel::RecordRole).toMap().value("title").toString());
    return out;
}

} // namespace

// The rows follow a new list one row at a time: what stays keeps its row, so a view remakes only what changed.
class TestKeyedRowsModel final : public QObject
{
    Q_OBJECT

private slots:
    void followsByKey_data()
    {
        QTest::addColumn<QVariantList>("next");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("changed");
        QTest::addColumn<QStringList>("expected");

        // Key b is gone and x is new, which makes one removal and one insertion; a and c keep
        // their rows and send nothing.
        QTest::addRow("one record replaced by another key")
            << QVariantList{record("a", "A"), record("x", "X"), record("c", "C")} << 1 << 1 << 0
            << QStringList{"A", "X", "C"};
        QTest::addRow("one record's text changes")
            << QVariantList{record("a", "A"), record("b", "B2"), record("c", "C")} << 0 << 0 << 1
            << QStringList{"A", "B2", "C"};
        QTest::addRow("nothing changes") << QVariantList{record("a", "A"), record("b", "B"), record("c", "C")} << 0
                                         << 0 << 0 << QStringList{"A", "B", "C"};
        // The first c pairs with the row already there and the second finds no partner, so it is
        // inserted. "C" does not count as changed to "C again".
        QTest::addRow("repeated keys count in order")
            << QVariantList{record("a", "A"), record("b", "B"), record("c", "C"), record("c", "C again")} << 1 << 0
            << 0 << QStringList{"A", "B", "C", "C again"};
    }

    void followsByKey()
    {
        QFETCH(QVariantList, next);
        KeyedRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Filled before the spies exist, so these three insertions are not in the counts.
        model.setRows({record("a", "A"), record("b", "B"), record("c", "C")});
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setRows(next);
        QTEST(int(inserted.count()), "inserted");
        QTEST(int(removed.count()), "removed");
        QTEST(int(changed.count()), "changed");
        // A reset would also end with the right titles, but views would then rebuild all their
        // rows.
        QCOMPARE(reset.count(), 0);
        QTEST(titles(model), "expected");
        QCOMPARE(model.rows(), next);
    }

    // The count of rows whose flag is true follows every new list; a missing or false flag does not count.
    void flaggedCount_data()
    {
        QTest::addColumn<QVariantList>("unread");
        QTest::addColumn<int>("expected");

        QTest::addRow("none flagged") << QVariantList{false, false} << 0;
        QTest::addRow("one of three, one missing") << QVariantList{true, false, QVariant()} << 1;
        QTest::addRow("all") << QVariantList{true, true, true} << 3;
        QTest::addRow("no rows") << QVariantList{} << 0;
    }

    void flaggedCount()
    {
        QFETCH(QVariantList, unread);
        QVariantList rows;
        for (const QVariant &flag : std::as_const(unread)) {
            // The list's size so far serves as the key (0, 1, 2), which keeps the keys distinct.
            QVariantMap row = record(QString::number(rows.size()), QStringLiteral("R"));
            // An invalid variant in the table stands for a record without the field, which is not
            // the same as one holding false.
            if (flag.isValid())
                row.insert(QStringLiteral("unread"), flag);
            rows.append(row);
        }
        KeyedRowsModel model;
        model.setRows({record("old", "Old")});
        model.setRows(rows);
        // Until a flag field is named nothing counts, even where the rows already hold true
        // values.
        QCOMPARE(model.flaggedCount(), 0);
        QSignalSpy counted(&model, &KeyedRowsModel::flaggedCountChanged);
        model.setFlagField(QStringLiteral("unread"));
        QTEST(model.flaggedCount(), "expected");
        model.setRows({});
        QCOMPARE(model.flaggedCount(), 0);
        QFETCH(int, expected);
        // With three flagged rows the count goes from 0 to 3 when the field is named and back to 0
        // when the rows are emptied, two signals. With none flagged it stays 0 and must send no
        // signal.
        QCOMPARE(int(counted.count()), expected > 0 ? 2 : 0);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestKeyedRowsModel)
#include "tst_keyedrowsmodel.moc"
