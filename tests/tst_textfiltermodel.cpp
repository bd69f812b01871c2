/*
 * Sets TextFilterModel on top of a small QStandardItemModel and compares the titles and the count
 * that come out. The filter is told its roles by name, and the names lead to role numbers through
 * the source model, so listsOf() has to name them. Rows are read through the filter, which checks
 * their order along with the choice. In each test the filter is the parent of its source and so
 * deletes it.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "TestMain.h"
#include "foundation/TextFilterModel.h"

namespace {

// Custom roles start above Qt::UserRole, as the numbers below it belong to Qt.
constexpr int TitleRole = Qt::UserRole + 1;
constexpr int PlaceRole = Qt::UserRole + 2;

// Lists with a title and a place; an empty place is a row without that role.
QStandardItemModel *listsOf(const QList<std::pair<QString, QString>> &rows, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    model->setItemRoleNames({{TitleRole, "title"}, {PlaceRole, "place"}});
    for (const auto &[title, place] : rows) {
        auto *item = new QStandardItem;
        item->setData(title, TitleRole);
        // Leaving the role unset makes data() return an invalid QVariant, which is not the same as
        // an empty text.
        if (!place.isEmpty())
            item->setData(place, PlaceRole);
        // The model takes over the item and deletes it.
        model->appendRow(item);
    }
    return model;
}

QStringList itemTitles(const QAbstractItemModel &model)
{
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles.append(model.index(row, 0).data(TitleRole).toString());
    return titles;
}

} // namespace

// The search of a list page, filtering its rows before a view makes them.
class TestTextFilterModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsThatMatch_data();
    void rowsThatMatch();
    void followsTheSourceAndTheQuery();
    void rolesNamedBeforeTheSource();
};

void TestTextFilterModel::rowsThatMatch_data()
{
    QTest::addColumn<QStringList>("roles");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("titles");

    const QStringList title{QStringLiteral("title")};
    const QStringList both{QStringLiteral("title"), QStringLiteral("place")};
    QTest::addRow("no query keeps all, in order") << title << QString() << QStringList{"Groceries", "Weekend trip", "Café"};
    QTest::addRow("blank query keeps all") << title << QStringLiteral("  \t") << QStringList{"Groceries", "Weekend trip", "Café"};
    // The needle becomes "end", found inside "Weekend".
    QTest::addRow("ends trimmed, case folded") << title << QStringLiteral("  END  ") << QStringList{"Weekend trip"};
    QTest::addRow("no accent folding") << title << QStringLiteral("cafe") << QStringList{};
    QTest::addRow("accented match") << title << QStringLiteral("CAFÉ") << QStringList{"Café"};
    QTest::addRow("only the named roles") << title << QStringLiteral("lake") << QStringList{};
    QTest::addRow("any named role") << both << QStringLiteral("lake") << QStringList{"Weekend trip"};
    QTest::addRow("a row without the role") << both << QStringLiteral("caf") << QStringList{"Café"};
    // "e" occurs in two of the titles, so rows would show up here if an unknown name fell back to
    // searching everything.
    QTest::addRow("an unknown role is no text") << QStringList{QStringLiteral("nothing")} << QStringLiteral("e")
                                                << QStringList{};
}

void TestTextFilterModel::rowsThatMatch()
{
    QFETCH(QStringList, roles);
    QFETCH(QString, query);
    QFETCH(QStringList, titles);

    TextFilterModel filter;
    // Attached while the filter is still empty, so the tester also sees the source arrive and the
    // rows being filtered. Being declared later, it is destroyed before the filter it watches.
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(listsOf({{"Groceries", "Market"}, {"Weekend trip", "The lake"}, {"Café", ""}}, &filter));
    filter.setSearchRoles(roles);
    filter.setQuery(query);
    QCOMPARE(itemTitles(filter), titles);
    QCOMPARE(filter.count(), titles.size());
}

// A row whose text changes comes or goes; the count follows every change; a query with the same needle filters
// nothing again.
void TestTextFilterModel::followsTheSourceAndTheQuery()
{
    TextFilterModel filter;
    QStandardItemModel *source = listsOf({{"Groceries", ""}, {"Garden", ""}}, &filter);
    filter.setSourceModel(source);
    filter.setSearchRoles({QStringLiteral("title")});
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy counts(&filter, &TextFilterModel::countChanged);
    QSignalSpy removals(&filter, &QAbstractItemModel::rowsRemoved);

    filter.setQuery(QStringLiteral("gro"));
    QCOMPARE(itemTitles(filter), QStringList{"Groceries"});
    QCOMPARE(counts.count(), 1);
    // The same needle as "gro" once trimmed and folded, so the number of removals stays at 1.
    filter.setQuery(QStringLiteral(" GRO "));
    QCOMPARE(removals.count(), 1);

    source->item(1)->setData(QStringLiteral("Grow lights"), TitleRole);
    QCOMPARE(itemTitles(filter), (QStringList{"Groceries", "Grow lights"}));
    source->item(0)->setData(QStringLiteral("Shopping"), TitleRole);
    QCOMPARE(itemTitles(filter), QStringList{"Grow lights"});
    // A new item has no title and stays hidden; the row appears only when the next line gives it a
    // matching one.
    source->appendRow(new QStandardItem);
    source->item(2)->setData(QStringLiteral("Grout"), TitleRole);
    QCOMPARE(itemTitles(filter), (QStringList{"Grow lights", "Grout"}));
    QCOMPARE(filter.count(), 2);
    // One signal for each change of the visible rows: "Garden" left, "Grow lights" came,
    // "Shopping" left, "Grout" came. The repeated query and the empty row add none.
    QCOMPARE(counts.count(), 4);
}

// QML may set the roles before the source or after it.
void TestTextFilterModel::rolesNamedBeforeTheSource()
{
    // When the roles are named there is no source yet to look "place" up in, so the name has to be
    // kept and resolved once the source is set. Otherwise no row would match.
    TextFilterModel filter;
    filter.setSearchRoles({QStringLiteral("place")});
    filter.setQuery(QStringLiteral("lake"));
    filter.setSourceModel(listsOf({{"Groceries", "Market"}, {"Weekend trip", "The lake"}}, &filter));
    QCOMPARE(itemTitles(filter), QStringList{"Weekend trip"});
}

QUILLHAVEN_TEST_GUILESS_MAIN(TestTextFilterModel)
#include "tst_textfiltermodel.moc"
