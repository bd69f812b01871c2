/*
 * Turns one list of items into another through RowUpdate and checks that the model announces this
 * with row signals and without a reset. ItemModel hands its own list to the helper, along with a
 * key, an equality test and a callback for items that went. A test builds the model first, then
 * the tester, the held indexes and the signal counters, and runs the update last, because these
 * can watch just what happens after they exist. Afterwards it compares the rows, the number of
 * signals and the places the held indexes ended up in.
 */
#include <QAbstractItemModelTester>
#include <QAbstractListModel>
#include <QPersistentModelIndex>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include "TestMain.h"
#include "foundation/RowUpdate.h"

namespace {

// The id is the key that ties an old row to a new one, while the comparison covers id and text:
// {2, "2"} and {2, "two"} are the same row with changed content.
struct Item
{
    int id = 0;
    QString text;

    friend bool operator==(const Item &, const Item &) = default;
};

// A flat list of items for the helper to work on.
class ItemModel final : public QAbstractListModel
{
public:
    explicit ItemModel(QList<Item> items)
        : m_items(std::move(items))
    {
        // Connected in the constructor, so the count is already up when the helper hands over an
        // item that went; the callback in update() relies on it.
        connect(this, &QAbstractItemModel::rowsRemoved, this, [this] { ++m_removalsAnnounced; });
    }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_items.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const Item &item = m_items.at(index.row());
        if (role == Qt::UserRole)
            return item.id;
        return role == Qt::DisplayRole ? QVariant(item.text) : QVariant();
    }

    // Edits m_items in place and returns whether anything changed. A null released skips the
    // recording of ids but not the check on the order of removal and callback.
    bool update(const QList<Item> &next, QList<int> *released = nullptr)
    {
        return RowUpdate::apply(
            *this, m_items, next, [](const Item &item) { return item.id; },
            [](const Item &a, const Item &b) { return a == b; },
            [this, released](const Item &gone) {
                // The removal of the item's row is announced by now.
                QVERIFY(m_removalsAnnounced > 0);
                if (released)
                    released->append(gone.id);
            });
    }
    // Compares by text alone, so rows with equal texts are ties.
    bool sortByText()
    {
        return RowUpdate::sort(*this, m_items, [](const Item &a, const Item &b) { return a.text < b.text; });
    }

    QList<Item> m_items;
    int m_removalsAnnounced = 0;

    // Row signals come from the protected begin and end calls of QAbstractItemModel, which the
    // helper reaches on this model through the friendship.
    friend struct ::RowUpdate;
};

// The text derives from the id, so lists built with the same suffix hold equal items for equal
// ids. With the suffix "*", id 1 gets "1*" instead of "1", and a kept row counts as changed.
QList<Item> itemsOf(const QList<int> &ids, const QString &suffix = QString())
{
    QList<Item> items;
    for (const int id : ids)
        items.append({id, QString::number(id) + suffix});
    return items;
}

// Counts of each row signal while an update runs; a reset fails the test.
struct SignalCounts
{
    // A spy records from its construction on, so build this after the model is filled and before
    // the update to be measured.
    explicit SignalCounts(ItemModel &model)
        : removed(&model, &QAbstractItemModel::rowsRemoved)
        , inserted(&model, &QAbstractItemModel::rowsInserted)
        , moved(&model, &QAbstractItemModel::rowsMoved)
        , changed(&model, &QAbstractItemModel::dataChanged)
        , resets(&model, &QAbstractItemModel::modelAboutToBeReset)
        , layouts(&model, &QAbstractItemModel::layoutAboutToBeChanged)
    {
    }
    QSignalSpy removed, inserted, moved, changed, resets, layouts;
};

} // namespace

class TestRowUpdate final : public QObject
{
    Q_OBJECT

private slots:
    // The last three columns count signals, not rows: neighbouring rows that go or come together
    // make one signal.
    void update_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<int>("removals");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("insertions");

        QTest::addRow("same") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << 0 << 0 << 0;
        QTest::addRow("empty to rows") << QList<int>{} << QList<int>{4, 5} << 0 << 0 << 1;
        QTest::addRow("rows to empty") << QList<int>{4, 5} << QList<int>{} << 1 << 0 << 0;
        QTest::addRow("one removed in the middle") << QList<int>{1, 2, 3} << QList<int>{1, 3} << 1 << 0 << 0;
        // Rows 2 and 3 go as one run and 5 as another, which makes two signals for three rows.
        QTest::addRow("two runs removed") << QList<int>{1, 2, 3, 4, 5} << QList<int>{1, 4} << 2 << 0 << 0;
        QTest::addRow("inserted in two places") << QList<int>{1, 2} << QList<int>{7, 1, 8, 9, 2} << 0 << 0 << 2;
        QTest::addRow("last to first is one move") << QList<int>{1, 2, 3, 4} << QList<int>{4, 1, 2, 3} << 0 << 1 << 0;
        QTest::addRow("first to last is one move") << QList<int>{1, 2, 3, 4} << QList<int>{2, 3, 4, 1} << 0 << 1 << 0;
        // Just one of the four rows can stay in place while the others move around it, so 4 - 1 =
        // 3 moves.
        QTest::addRow("reversed") << QList<int>{1, 2, 3, 4} << QList<int>{4, 3, 2, 1} << 0 << 3 << 0;
        QTest::addRow("swap") << QList<int>{1, 2} << QList<int>{2, 1} << 0 << 1 << 0;
        QTest::addRow("removed, inserted and moved") << QList<int>{1, 2, 3, 4} << QList<int>{4, 6, 1, 3} << 1 << 1 << 1;
        // One of the two 1s goes and the other is matched with the 1 of the new list, so 1 2
        // becomes 2 1 by one move.
        QTest::addRow("repeated keys") << QList<int>{1, 1, 2} << QList<int>{2, 1} << 1 << 1 << 0;
    }

    void update()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(int, removals);
        QFETCH(int, moves);
        QFETCH(int, insertions);

        ItemModel model(itemsOf(before));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Persistent indexes follow their rows through announced moves and insertions, so they
        // show whether the signals match what really happened to the items.
        QList<QPersistentModelIndex> held;
        for (int row = 0; row < model.rowCount(); ++row)
            held.append(QPersistentModelIndex(model.index(row)));
        SignalCounts counts(model);
        QList<int> released;

        const bool changed = model.update(itemsOf(after), &released);

        QCOMPARE(model.m_items, itemsOf(after));
        // Texts come from the ids alone here, so the lists differ exactly when the ids or their
        // order do.
        QCOMPARE(changed, before != after);
        QCOMPARE(counts.resets.count(), 0);
        QCOMPARE(counts.layouts.count(), 0);
        QCOMPARE(counts.removed.count(), removals);
        QCOMPARE(counts.moved.count(), moves);
        QCOMPARE(counts.inserted.count(), insertions);
        QCOMPARE(counts.changed.count(), 0);
        // Each held index still points at its item, or is invalid when the item went.
        for (qsizetype i = 0; i < held.size(); ++i) {
            // With repeated keys an id can still be in the new list although one of its rows went:
            // from 1 1 2 to 2 1, the id 1 counts two before and one after, so an invalid index is
            // allowed.
            if (held.at(i).isValid())
                QCOMPARE(held.at(i).data(Qt::UserRole).toInt(), before.at(i));
            else
                QVERIFY(!after.contains(before.at(i)) || before.count(before.at(i)) > after.count(before.at(i)));
        }
        // Works out the expected releases with repeats counted: for 1 1 2 and 2 1, the first 1 and
        // the 2 are struck off, which leaves one 1 in gone. Both lists are then sorted, as the
        // order of release is not part of the check.
        QList<int> gone;
        QList<int> left = after;
        for (const int id : before) {
            if (!left.removeOne(id))
                gone.append(id);
        }
        std::sort(gone.begin(), gone.end());
        std::sort(released.begin(), released.end());
        QCOMPARE(released, gone);
    }

    // Rows 1 and 2 are neighbours and share one signal, row 4 gets its own. The last call passes
    // the same list again and must report no change.
    void changedRowsAreAnnouncedInRuns()
    {
        ItemModel model(itemsOf({1, 2, 3, 4, 5}));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        SignalCounts counts(model);
        QList<Item> next = itemsOf({1, 2, 3, 4, 5});
        next[1].text = QStringLiteral("two");
        next[2].text = QStringLiteral("three");
        next[4].text = QStringLiteral("five");

        QVERIFY(model.update(next));

        QCOMPARE(model.m_items, next);
        QCOMPARE(counts.changed.count(), 2);
        QCOMPARE(counts.changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(counts.changed.at(0).at(1).toModelIndex().row(), 2);
        QCOMPARE(counts.changed.at(1).at(0).toModelIndex().row(), 4);
        QVERIFY(!model.update(next));
    }

    // Many random lists: the result is always the new list, with row signals only.
    void randomUpdates()
    {
        // The fixed seed gives the same lists in each run, so a failing round can be repeated.
        QRandomGenerator random(14);
        for (int round = 0; round < 300; ++round) {
            // Gives up to 11 different ids from 0 to 14; a repeat is skipped, so a list can be
            // shorter than size. As no id occurs twice, a held index must stay valid exactly when
            // its id is in the new list.
            const auto randomIds = [&random] {
                QList<int> ids;
                const int size = int(random.bounded(12));
                for (int i = 0; i < size; ++i) {
                    const int id = int(random.bounded(15));
                    if (!ids.contains(id))
                        ids.append(id);
                }
                return ids;
            };
            const QList<int> before = randomIds();
            const QList<int> after = randomIds();
            ItemModel model(itemsOf(before));
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            QList<QPersistentModelIndex> held;
            for (int row = 0; row < model.rowCount(); ++row)
                held.append(QPersistentModelIndex(model.index(row)));
            SignalCounts counts(model);
            // Odd rounds change the text of kept rows too, which mixes content changes with
            // removals, moves and insertions.
            const QString suffix = round % 2 ? QStringLiteral("*") : QString();

            model.update(itemsOf(after, suffix));

            QCOMPARE(model.m_items, itemsOf(after, suffix));
            QCOMPARE(counts.resets.count(), 0);
            for (qsizetype i = 0; i < held.size(); ++i) {
                QCOMPARE(held.at(i).isValid(), after.contains(before.at(i)));
                if (held.at(i).isValid())
                    QCOMPARE(held.at(i).data(Qt::UserRole).toInt(), before.at(i));
            }
        }
    }

    // The texts c a b a become a a b c, and the held index on c goes from row 0 to row 3. The
    // number of moves is left open, and sorting the sorted rows must report no change.
    void sortMovesRows()
    {
        ItemModel model({{1, QStringLiteral("c")}, {2, QStringLiteral("a")}, {3, QStringLiteral("b")},
                         {4, QStringLiteral("a")}});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QPersistentModelIndex first(model.index(0));
        SignalCounts counts(model);

        QVERIFY(model.sortByText());

        // Stable: the two "a" rows keep their order.
        QCOMPARE(model.m_items, (QList<Item>{{2, QStringLiteral("a")}, {4, QStringLiteral("a")},
                                             {3, QStringLiteral("b")}, {1, QStringLiteral("c")}}));
        QCOMPARE(first.row(), 3);
        QCOMPARE(counts.resets.count(), 0);
        QVERIFY(counts.moved.count() > 0);
        QVERIFY(!model.sortByText());
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestRowUpdate)
#include "tst_rowupdate.moc"
