/*
 * Checks a list model of page blocks: what it accepts, which ids it hands out, how rows move and
 * come back, and how it is read from and written as JSON. init() gives each test an empty model
 * with a model tester attached, so ids start at 1. Two signals are counted throughout: changed
 * marks an edit of the page, countChanged a different number of blocks, and refused calls are
 * expected to send neither. removeBlock() returns a snapshot from which restoreBlock() rebuilds
 * the block, under its old id if that is still free.
 */
#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <memory>

#include "TestMain.h"
#include "TestSupport.h"
#include "foundation/DatabaseManager.h"
#include "spaces/PageBlockModel.h"

namespace {

// The page reads these by number, so the tests do too.
constexpr int IdRole = 257;
constexpr int TypeRole = 258;
constexpr int BlockTitleRole = 259;
constexpr int ContentRole = 260;

using TestSupport::parse;

} // namespace

class PageBlockModelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rolesKeepTheirNumbers();
    void addBlockTakesOnlyTheFiveTypes_data();
    void addBlockTakesOnlyTheFiveTypes();
    void onlyOneExpenseBlock();
    void linkedBlocksAndLookups();
    void setDataEditsTitleAndContentOnly();
    void removeAndRestore();
    void rowsFollowTheirIds();
    void restoreSnapshots_data();
    void restoreSnapshots();
    void moveBlock_data();
    void moveBlock();
    void loadAssignsIds_data();
    void loadAssignsIds();
    void jsonRoundTrip();
    void summary_data();
    void summary();
    void idsStopAtTheIntRange();

private:
    [[nodiscard]] QList<int> ids() const;
    [[nodiscard]] QStringList column(int role) const;
    void addTitled(const QStringList &titles);

    std::unique_ptr<PageBlockModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void PageBlockModelTest::init()
{
    m_model = std::make_unique<PageBlockModel>(nullptr);
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void PageBlockModelTest::cleanup()
{
    // The tester was built on the model's pointer and watches it, so it has to go first.
    m_tester.reset();
    m_model.reset();
}

QList<int> PageBlockModelTest::ids() const
{
    QList<int> result;
    for (int row = 0; row < m_model->rowCount(); ++row)
        result << m_model->data(m_model->index(row), IdRole).toInt();
    return result;
}

QStringList PageBlockModelTest::column(int role) const
{
    QStringList result;
    for (int row = 0; row < m_model->rowCount(); ++row)
        result << m_model->data(m_model->index(row), role).toString();
    return result;
}

// On a fresh model the titles get the ids 1, 2, 3 in order, which many expected values rely on. A
// failed QVERIFY leaves this helper only; the calling test carries on.
void PageBlockModelTest::addTitled(const QStringList &titles)
{
    for (const QString &title : titles)
        QVERIFY(m_model->addLinkedBlock(QStringLiteral("note"), title, QString()) >= 0);
}

void PageBlockModelTest::rolesKeepTheirNumbers()
{
    const QHash<int, QByteArray> roles = m_model->roleNames();
    QCOMPARE(roles.size(), 4);
    QCOMPARE(roles.value(IdRole), QByteArray("blockId"));
    QCOMPARE(roles.value(TypeRole), QByteArray("blockType"));
    QCOMPARE(roles.value(BlockTitleRole), QByteArray("title"));
    QCOMPARE(roles.value(ContentRole), QByteArray("content"));

    QCOMPARE(m_model->addLinkedBlock(QStringLiteral("trip"), QStringLiteral("Rome"), QStringLiteral("12")), 0);
    const QModelIndex first = m_model->index(0);
    QCOMPARE(m_model->data(first, IdRole), QVariant(1));
    QCOMPARE(m_model->data(first, TypeRole), QVariant(QStringLiteral("trip")));
    QCOMPARE(m_model->data(first, BlockTitleRole), QVariant(QStringLiteral("Rome")));
    QCOMPARE(m_model->data(first, ContentRole), QVariant(QStringLiteral("12")));
    // A role the model does not know, a row past the end and an invalid index all give an invalid
    // QVariant, not an empty text or a zero.
    QVERIFY(!m_model->data(first, Qt::DisplayRole).isValid());
    QVERIFY(!m_model->data(first, ContentRole + 1).isValid());
    QVERIFY(!m_model->data(m_model->index(1), IdRole).isValid());
    QVERIFY(!m_model->data(QModelIndex(), IdRole).isValid());
}

void PageBlockModelTest::addBlockTakesOnlyTheFiveTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("title");

    QTest::addRow("note") << "note" << "New note";
    QTest::addRow("checklist") << "checklist" << "Checklist";
    QTest::addRow("trip") << "trip" << "Itinerary";
    QTest::addRow("expense") << "expense" << "Expenses";
    QTest::addRow("budget") << "budget" << "Budget";
    // An empty title marks a type that must be refused. Names are compared exactly, so neither
    // case nor surrounding blanks are forgiven.
    QTest::addRow("other case") << "Note" << QString();
    QTest::addRow("padded") << " note" << QString();
    QTest::addRow("empty") << "" << QString();
    QTest::addRow("unknown") << "gallery" << QString();
}

void PageBlockModelTest::addBlockTakesOnlyTheFiveTypes()
{
    QFETCH(QString, type);
    QFETCH(QString, title);
    // One block is already there, so an accepted type lands in row 1 with id 2 and a wrong row or
    // id shows.
    addTitled({QStringLiteral("first")});
    QSignalSpy counts(m_model.get(), &PageBlockModel::countChanged);
    QSignalSpy changes(m_model.get(), &PageBlockModel::changed);

    const int row = m_model->addBlock(type);

    if (title.isEmpty()) {
        QCOMPARE(row, -1);
        QCOMPARE(m_model->count(), 1);
        // A refused type uses up no id: the next one is still 2.
        QCOMPARE(m_model->nextId(), 2);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(changes.count(), 0);
        return;
    }
    QCOMPARE(row, 1);
    QCOMPARE(m_model->count(), 2);
    QCOMPARE(ids(), QList<int>({1, 2}));
    QCOMPARE(m_model->data(m_model->index(1), TypeRole).toString(), type);
    QCOMPARE(m_model->data(m_model->index(1), BlockTitleRole).toString(), title);
    QCOMPARE(m_model->data(m_model->index(1), ContentRole).toString(), QString());
    QCOMPARE(m_model->nextId(), 3);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(changes.count(), 1);
}

void PageBlockModelTest::onlyOneExpenseBlock()
{
    QCOMPARE(m_model->addBlock(QStringLiteral("expense")), 0);
    QCOMPARE(m_model->addBlock(QStringLiteral("note")), 1);
    QSignalSpy changes(m_model.get(), &PageBlockModel::changed);

    QCOMPARE(m_model->addBlock(QStringLiteral("expense")), -1);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(m_model->count(), 2);

    // A linked block is the caller's business: it is not checked.
    QCOMPARE(m_model->addLinkedBlock(QStringLiteral("expense"), QStringLiteral("More"), QString()), 2);

    // The later row goes first, so that row 0 still means the first ledger. The blocks with ids 3
    // and 1 are gone now, and only the note with id 2 is left.
    m_model->removeBlock(2);
    m_model->removeBlock(0);
    QCOMPARE(m_model->indexOfType(QStringLiteral("expense")), -1);
    // Allowed again since no expense block remains. The refused add took no id but the linked
    // block took 3, so this one gets 4.
    QCOMPARE(m_model->addBlock(QStringLiteral("expense")), 1);
    QCOMPARE(ids(), QList<int>({2, 4}));

    // Undoing a removed ledger once a new one was added would give the page two.
    const QVariantMap ledger = m_model->removeBlock(1);
    QCOMPARE(m_model->addBlock(QStringLiteral("expense")), 1);
    QVERIFY(!m_model->restoreBlock(ledger));
    QCOMPARE(ids(), QList<int>({2, 5}));
    // With the newer ledger, id 5, out of the way, the snapshot fits again and brings back id 4,
    // not a new one.
    m_model->removeBlock(1);
    QVERIFY(m_model->restoreBlock(ledger));
    QCOMPARE(ids(), QList<int>({2, 4}));
}

void PageBlockModelTest::linkedBlocksAndLookups()
{
    // A type is the one thing a linked block must have. Unknown types such as Poll and repeated
    // links are taken as they are.
    QCOMPARE(m_model->addLinkedBlock(QString(), QStringLiteral("Nothing"), QStringLiteral("1")), -1);
    QCOMPARE(m_model->count(), 0);

    QCOMPARE(m_model->addBlock(QStringLiteral("trip")), 0);
    QCOMPARE(m_model->addLinkedBlock(QStringLiteral("trip"), QStringLiteral("Lisbon"), QStringLiteral("7")), 1);
    QCOMPARE(m_model->addLinkedBlock(QStringLiteral("trip"), QStringLiteral("Lisbon"), QStringLiteral("7")), 2);
    QCOMPARE(m_model->addLinkedBlock(QStringLiteral("checklist"), QStringLiteral("Packing"), QStringLiteral("todo:3")), 3);
    QCOMPARE(m_model->addLinkedBlock(QStringLiteral("Poll"), QStringLiteral("Kept"), QStringLiteral("x")), 4);

    // Row 0 is a trip too, but without a link, so it is passed over. Rows 1 and 2 both match and
    // the first wins.
    QCOMPARE(m_model->indexOfLink(QStringLiteral("trip"), QStringLiteral("7")), 1);
    // An empty link finds nothing, although the trip in row 0 has empty content.
    QCOMPARE(m_model->indexOfLink(QStringLiteral("trip"), QString()), -1);
    QCOMPARE(m_model->indexOfLink(QStringLiteral("checklist"), QStringLiteral("todo:3")), 3);
    QCOMPARE(m_model->indexOfLink(QStringLiteral("checklist"), QStringLiteral("todo:3 ")), -1);
    QCOMPARE(m_model->indexOfLink(QStringLiteral("budget"), QStringLiteral("todo:3")), -1);
    QCOMPARE(m_model->indexOfType(QStringLiteral("trip")), 0);
    QCOMPARE(m_model->indexOfType(QStringLiteral("Poll")), 4);
    QCOMPARE(m_model->indexOfType(QStringLiteral("budget")), -1);
    QCOMPARE(ids(), QList<int>({1, 2, 3, 4, 5}));
}

void PageBlockModelTest::setDataEditsTitleAndContentOnly()
{
    QCOMPARE(m_model->addBlock(QStringLiteral("note")), 0);
    QSignalSpy data(m_model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy changes(m_model.get(), &PageBlockModel::changed);
    QSignalSpy counts(m_model.get(), &PageBlockModel::countChanged);

    // Equal text is stored and announced all the same.
    m_model->setTitle(0, QStringLiteral("New note"));
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(2).value<QList<int>>(), QList<int>({BlockTitleRole}));
    QCOMPARE(changes.count(), 1);

    m_model->setContent(0, QStringLiteral("<b>hi</b>"));
    QCOMPARE(m_model->data(m_model->index(0), ContentRole).toString(), QStringLiteral("<b>hi</b>"));
    QCOMPARE(data.at(1).at(2).value<QList<int>>(), QList<int>({ContentRole}));
    // A value that is no text is converted: the number 42 is stored as the text 42.
    QVERIFY(m_model->setData(m_model->index(0), 42, BlockTitleRole));
    QCOMPARE(m_model->data(m_model->index(0), BlockTitleRole).toString(), QStringLiteral("42"));
    QCOMPARE(changes.count(), 3);

    // Id and type are fixed once a block exists. Qt::EditRole is refused too, so an edit has to
    // name the title or the content role.
    QVERIFY(!m_model->setData(m_model->index(0), 9, IdRole));
    QVERIFY(!m_model->setData(m_model->index(0), QStringLiteral("x"), TypeRole));
    QVERIFY(!m_model->setData(m_model->index(0), QStringLiteral("x"), Qt::EditRole));
    QVERIFY(!m_model->setData(QModelIndex(), QStringLiteral("x"), BlockTitleRole));
    // Rows that do not exist are ignored without a signal; both setters return nothing.
    m_model->setTitle(1, QStringLiteral("nowhere"));
    m_model->setContent(-1, QStringLiteral("nowhere"));
    QCOMPARE(changes.count(), 3);
    QCOMPARE(data.count(), 3);
    QCOMPARE(counts.count(), 0);
    QCOMPARE(ids(), QList<int>({1}));
}

void PageBlockModelTest::removeAndRestore()
{
    addTitled({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    m_model->setContent(1, QStringLiteral("note:4"));
    QSignalSpy counts(m_model.get(), &PageBlockModel::countChanged);
    QSignalSpy changes(m_model.get(), &PageBlockModel::changed);

    QVERIFY(m_model->removeBlock(3).isEmpty());
    QVERIFY(m_model->removeBlock(-1).isEmpty());
    QCOMPARE(changes.count(), 0);

    const QVariantMap snapshot = m_model->removeBlock(1);
    // The snapshot holds all that restoreBlock() needs, with the row as it was before the removal.
    const QVariantMap expected{{QStringLiteral("row"), 1},
                               {QStringLiteral("id"), 2},
                               {QStringLiteral("type"), QStringLiteral("note")},
                               {QStringLiteral("title"), QStringLiteral("B")},
                               {QStringLiteral("content"), QStringLiteral("note:4")}};
    QCOMPARE(snapshot, expected);
    QCOMPARE(column(BlockTitleRole), QStringList({"A", "C"}));

    m_model->restoreBlock(snapshot);
    QCOMPARE(column(BlockTitleRole), QStringList({"A", "B", "C"}));
    QCOMPARE(ids(), QList<int>({1, 2, 3}));
    QCOMPARE(m_model->data(m_model->index(1), ContentRole).toString(), QStringLiteral("note:4"));
    // Id 2 was reused, so the counter stays where the three adds left it.
    QCOMPARE(m_model->nextId(), 4);
    QCOMPARE(counts.count(), 2);
    QCOMPARE(changes.count(), 2);

    m_model->restoreBlock({});
    // Without a type there is no block to rebuild, so this snapshot is ignored like the empty one.
    m_model->restoreBlock({{QStringLiteral("row"), 0}, {QStringLiteral("id"), 9}});
    QCOMPARE(m_model->count(), 3);
    QCOMPARE(changes.count(), 2);
}

// A confirmation keeps a block's id while rows shift under it: a block added above, a move, its own removal.
void PageBlockModelTest::rowsFollowTheirIds()
{
    addTitled({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QCOMPARE(m_model->idAt(1), 2);
    QCOMPARE(m_model->rowOfId(2), 1);
    for (const int row : {-1, 3})
        QCOMPARE(m_model->idAt(row), -1);
    for (const int id : {0, 4, -1})
        QCOMPARE(m_model->rowOfId(id), -1);

    m_model->restoreBlock({{QStringLiteral("row"), 0}, {QStringLiteral("id"), 9},
                           {QStringLiteral("type"), QStringLiteral("note")}, {QStringLiteral("title"), QStringLiteral("Z")}});
    // The rows are now Z, A, B, C, so B moved from row 1 to 2 and kept its id.
    QCOMPARE(m_model->rowOfId(2), 2);
    // B goes to the top: B, Z, A, C. Removing it leaves Z, A, C, which puts id 3 in row 2.
    m_model->moveBlock(2, 0);
    QCOMPARE(m_model->rowOfId(2), 0);
    QCOMPARE(m_model->idAt(0), 2);
    m_model->removeBlock(0);
    QCOMPARE(m_model->rowOfId(2), -1);
    QCOMPARE(m_model->rowOfId(3), 2);
}

void PageBlockModelTest::restoreSnapshots_data()
{
    QTest::addColumn<QVariantMap>("snapshot");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<qint64>("nextId");

    // The page holds A(1), B(2), C(3), next id 5 (a block 4 was added and removed).
    const auto snapshot = [](int row, int id) {
        return QVariantMap{{QStringLiteral("row"), row},
                           {QStringLiteral("id"), id},
                           {QStringLiteral("type"), QStringLiteral("note")},
                           {QStringLiteral("title"), QStringLiteral("R")}};
    };
    // Id 4 is free and below the next id, so it is given back and the counter stays at 5.
    QTest::addRow("own id back") << snapshot(1, 4) << QList<int>{1, 4, 2, 3} << QStringList{"A", "R", "B", "C"} << qint64(5);
    // B already has id 2, so the restored block takes the next id, 5, and the counter goes to 6.
    QTest::addRow("id taken") << snapshot(0, 2) << QList<int>{5, 1, 2, 3} << QStringList{"R", "A", "B", "C"} << qint64(6);
    QTest::addRow("id zero") << snapshot(3, 0) << QList<int>{1, 2, 3, 5} << QStringList{"A", "B", "C", "R"} << qint64(6);
    // A free id above the counter is kept, and the counter jumps past it to 21, so later adds
    // cannot meet it.
    QTest::addRow("id beyond next") << snapshot(3, 20) << QList<int>{1, 2, 3, 20} << QStringList{"A", "B", "C", "R"} << qint64(21);
    // A row out of range is clamped to the nearest end: 17 becomes 3, behind C, and -2 in the next
    // case becomes 0.
    QTest::addRow("row past end") << snapshot(17, 4) << QList<int>{1, 2, 3, 4} << QStringList{"A", "B", "C", "R"} << qint64(5);
    QTest::addRow("negative row") << snapshot(-2, 4) << QList<int>{4, 1, 2, 3} << QStringList{"R", "A", "B", "C"} << qint64(5);
    // A missing row counts as 0, a missing id means a new one, and a missing title is empty.
    QTest::addRow("type only") << QVariantMap{{QStringLiteral("type"), QStringLiteral("trip")}} << QList<int>{5, 1, 2, 3}
                               << QStringList{"", "A", "B", "C"} << qint64(6);
}

void PageBlockModelTest::restoreSnapshots()
{
    QFETCH(QVariantMap, snapshot);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, titles);
    QFETCH(qint64, nextId);
    addTitled({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    m_model->removeBlock(3);

    m_model->restoreBlock(snapshot);

    QCOMPARE(this->ids(), ids);
    QCOMPARE(column(BlockTitleRole), titles);
    QCOMPARE(m_model->nextId(), nextId);
}

void PageBlockModelTest::moveBlock_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("titles");

    // The target is the row the block has after the move: A ends in row 2. Qt's beginMoveRows()
    // counts before the move instead, so moving down needs a destination one higher there, 3 in
    // this case.
    QTest::addRow("first to last") << 0 << 2 << QStringList{"B", "C", "A"};
    QTest::addRow("last to first") << 2 << 0 << QStringList{"C", "A", "B"};
    QTest::addRow("one down") << 0 << 1 << QStringList{"B", "A", "C"};
    QTest::addRow("one up") << 2 << 1 << QStringList{"A", "C", "B"};
    // An empty list marks a move that must change nothing and send nothing.
    QTest::addRow("same row") << 1 << 1 << QStringList();
    // With three blocks the last target is 2; 3 is refused, not clamped as in a restore.
    QTest::addRow("past end") << 0 << 3 << QStringList();
    QTest::addRow("negative") << -1 << 0 << QStringList();
}

void PageBlockModelTest::moveBlock()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, titles);
    addTitled({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QSignalSpy moves(m_model.get(), &QAbstractItemModel::rowsMoved);
    QSignalSpy changes(m_model.get(), &PageBlockModel::changed);
    QSignalSpy counts(m_model.get(), &PageBlockModel::countChanged);

    // Views keep following the moved block and its neighbours.
    QList<QPersistentModelIndex> held;
    // Taken before the move, so each persistent index must be carried along to the new row of its
    // own block.
    for (int row = 0; row < 3; ++row)
        held << QPersistentModelIndex(m_model->index(row));

    m_model->moveBlock(from, to);

    const bool moved = !titles.isEmpty();
    for (int i = 0; i < held.size(); ++i)
        QCOMPARE(m_model->data(held.at(i), BlockTitleRole).toString(), QStringList({"A", "B", "C"}).at(i));
    QCOMPARE(column(BlockTitleRole), moved ? titles : QStringList({"A", "B", "C"}));
    QCOMPARE(moves.count(), moved ? 1 : 0);
    QCOMPARE(changes.count(), moved ? 1 : 0);
    QCOMPARE(counts.count(), 0);
    // Blocks keep their ids wherever they go: A is 1, B is 2, C is 3.
    QList<int> expectedIds;
    // Derives the id from the letter: B minus A plus 1 is 2. The ids are thereby checked against
    // the order actually shown.
    for (const QString &title : column(BlockTitleRole))
        expectedIds << title.at(0).unicode() - 'A' + 1;
    QCOMPARE(ids(), expectedIds);
}

void PageBlockModelTest::loadAssignsIds_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<qint64>("nextId");

    QTest::addRow("empty") << QByteArray("[]") << QList<int>() << QStringList() << qint64(1);
    // Ids are settled from front to back. 5 is kept and puts the counter at 6, so the zero becomes
    // 6 and the missing id 7.
    QTest::addRow("after a high id") << QByteArray(R"([{"id":5,"type":"a"},{"id":0,"type":"b"},{"type":"c"}])")
                                     << QList<int>{5, 6, 7} << QStringList{"a", "b", "c"} << qint64(8);
    // The first block gets 1 before the 5 behind it has been seen; the counter then moves on to 6.
    QTest::addRow("before a high id") << QByteArray(R"([{"id":0,"type":"a"},{"id":5,"type":"b"}])") << QList<int>{1, 5}
                                      << QStringList{"a", "b"} << qint64(6);
    // Valid ids are kept even when two blocks share one. The counter follows the highest, so it is
    // 3.
    QTest::addRow("repeats kept") << QByteArray(R"([{"id":2,"type":"a"},{"id":2,"type":"b"}])") << QList<int>{2, 2}
                                  << QStringList{"a", "b"} << qint64(3);
    // A string, a fraction, a negative number and one beyond the int range all count as no id.
    // Each block stays and gets the next number.
    QTest::addRow("bad ids") << QByteArray(R"([{"id":"4","type":"a"},{"id":1.5,"type":"b"},{"id":-3,"type":"c"},{"id":1e12,"type":"d"}])")
                             << QList<int>{1, 2, 3, 4} << QStringList{"a", "b", "c", "d"} << qint64(5);
    // Elements that are no objects, and objects whose type is missing, empty or not a text, are
    // left out. The last one is the only block.
    QTest::addRow("dropped elements")
        << QByteArray(R"([3,"note",null,[],{"id":1},{"id":2,"type":""},{"id":3,"type":7},{"id":4,"type":"note"}])")
        << QList<int>{4} << QStringList{"note"} << qint64(5);
}

void PageBlockModelTest::loadAssignsIds()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, types);
    QFETCH(qint64, nextId);
    // The old block has id 1 and must vanish with its numbering: the empty array expects the next
    // id to be 1, not 2.
    addTitled({QStringLiteral("old")});
    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy counts(m_model.get(), &PageBlockModel::countChanged);
    QSignalSpy changes(m_model.get(), &PageBlockModel::changed);

    m_model->loadJson(QJsonDocument::fromJson(json).array());

    QCOMPARE(this->ids(), ids);
    QCOMPARE(column(TypeRole), types);
    QCOMPARE(m_model->nextId(), nextId);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(counts.count(), 1);
    // A load is not an edit of the space.
    QCOMPARE(changes.count(), 0);
}

void PageBlockModelTest::jsonRoundTrip()
{
    const QJsonArray stored = parse(R"([{"content":"todo:3","id":4,"title":"Packing","type":"checklist"},)"
                                    R"({"content":"<p>\"Hi\" &amp; \u00e9</p>","id":2,"title":"","type":"note"},)"
                                    R"({"content":"","id":9,"title":"Odd","type":"Poll"}])");
    m_model->loadJson(stored);
    // Order, ids, markup and the unknown type Poll come through unchanged.
    QCOMPARE(m_model->toJson(), stored);

    m_model->moveBlock(2, 0);
    // The highest id loaded was 9, so the new block gets 10, as the text below shows.
    QCOMPARE(m_model->addBlock(QStringLiteral("expense")), 3);
    m_model->setContent(3, QStringLiteral("simplify"));
    QCOMPARE(DatabaseManager::toJsonText(m_model->toJson()),
             QStringLiteral(R"([{"content":"","id":9,"title":"Odd","type":"Poll"},)"
                            R"({"content":"todo:3","id":4,"title":"Packing","type":"checklist"},)"
                            R"({"content":"<p>\"Hi\" &amp; é</p>","id":2,"title":"","type":"note"},)"
                            R"({"content":"simplify","id":10,"title":"Expenses","type":"expense"}])"));

    // A second model over the written text holds the same page and hands out the same next id.
    PageBlockModel second(nullptr);
    second.loadJson(DatabaseManager::parseJsonArray(DatabaseManager::toJsonText(m_model->toJson())));
    QCOMPARE(second.toJson(), m_model->toJson());
    // Nothing about the counter is stored: a load derives it from the highest id. The block added
    // last holds that id here, 10, so both models arrive at 11.
    QCOMPARE(second.nextId(), m_model->nextId());

    m_model->loadJson({});
    QCOMPARE(m_model->count(), 0);
    QCOMPARE(DatabaseManager::toJsonText(m_model->toJson()), QStringLiteral("[]"));
}

void PageBlockModelTest::summary_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("summary");

    QTest::addRow("empty") << QStringList() << QString();
    QTest::addRow("unknown only") << QStringList{"Note", "poll"} << QString();
    // The kinds appear in a fixed order, not that of the page: the expense block stands first but
    // is named last. Unknown types, gallery here, are not counted.
    QTest::addRow("mixed") << QStringList{"expense", "note", "checklist", "note", "gallery"}
                           << QStringLiteral("2 notes \u00B7 1 checklist \u00B7 1 ledger");
    QTest::addRow("every kind") << QStringList{"budget", "trip", "expense", "checklist", "note"}
                                << QStringLiteral("1 note \u00B7 1 checklist \u00B7 1 itinerary \u00B7 1 ledger \u00B7 1 budget");
    // Each kind has its own plural, such as itineraries for trip blocks, and kinds with no block
    // are left out.
    QTest::addRow("plurals") << QStringList{"trip", "trip", "expense", "expense", "budget", "budget", "budget",
                                            "checklist", "checklist"}
                             << QStringLiteral("2 checklists \u00B7 2 itineraries \u00B7 2 ledgers \u00B7 3 budgets");
}

void PageBlockModelTest::summary()
{
    QFETCH(QStringList, types);
    QFETCH(QString, summary);
    // Linked blocks are used because addBlock() would refuse the unknown types and the second
    // expense block.
    for (const QString &type : types)
        QVERIFY(m_model->addLinkedBlock(type, QString(), QString()) >= 0);
    QCOMPARE(m_model->summary(), summary);
    // Read by name as well, the way a binding reaches it, so the property must exist and agree
    // with the getter.
    QCOMPARE(m_model->property("summary").toString(), summary);
}

void PageBlockModelTest::idsStopAtTheIntRange()
{
    // 2147483647 is out of range and renumbered; nothing is lost.
    m_model->loadJson(parse(R"([{"id":2147483647,"type":"note"},{"id":0,"type":"trip"}])"));
    QCOMPARE(ids(), QList<int>({1, 2}));
    QCOMPARE(m_model->nextId(), qint64(3));

    // After the last id in range no id is left for a new block.
    m_model->loadJson(parse(R"([{"id":2147483646,"type":"note"},{"id":0,"type":"trip"}])"));
    QCOMPARE(ids(), QList<int>({INT_MAX - 1, 1}));
    QCOMPARE(m_model->nextId(), qint64(INT_MAX));

    // Low ids such as 2 are free, but an add does not look for them: it is refused once the
    // counter has reached its end.
    QCOMPARE(m_model->addBlock(QStringLiteral("note")), -1);
    QCOMPARE(m_model->addLinkedBlock(QStringLiteral("trip"), QString(), QStringLiteral("3")), -1);
    // An undone removal keeps its free id; a snapshot without one finds none.
    const QVariantMap snapshot = m_model->removeBlock(1);
    m_model->restoreBlock(snapshot);
    QCOMPARE(ids(), QList<int>({INT_MAX - 1, 1}));
    // Without an id the restore depends on the counter as an add does, so nothing is inserted and
    // the count stays at 2.
    m_model->restoreBlock({{QStringLiteral("type"), QStringLiteral("trip")}});
    QCOMPARE(m_model->count(), 2);
    // Id 5 is in range and free, so it needs no new number. The snapshot has no row, which puts
    // the block at the top.
    m_model->restoreBlock({{QStringLiteral("id"), 5}, {QStringLiteral("type"), QStringLiteral("trip")}});
    QCOMPARE(ids(), QList<int>({5, INT_MAX - 1, 1}));
}

QUILLHAVEN_TEST_GUILESS_MAIN(PageBlockModelTest)

#include "tst_pageblockmodel.moc"
