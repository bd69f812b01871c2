/*
 * Exports a budget list as CSV, as a plain-text summary and to the clipboard, and compares the
 * results with golden files or literal text. Tests that need a filled list build a Fixture, call
 * the manager on its list and read the written file back. The clock is set to the same moment
 * before each test because the date goes into file names and cells, and the documents folder is
 * removed so that a listing shows just what the test wrote.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include "TestMain.h"
#include "account/MemberModel.h"
#include "budget/BudgetManager.h"
#include "foundation/Clock.h"
#include "TestSupport.h"

namespace {

// A local time; it shows up in the expected names as 2025-01-31 and in "Date added" as
// 2025-01-31T10:00:00.
const QDateTime ExportStart(QDate(2025, 1, 31), QTime(10, 0));

using TestSupport::documents;
using TestSupport::readAll;

// Compares with a golden file; a mismatch leaves the actual bytes beside it as <file>.fail and shows the first
// line that differs.
void compareWithGolden(const QByteArray &actual, const QString &name)
{
    // QFINDTESTDATA gives an empty string when the file is not found, so a missing golden file
    // fails here by name.
    const QString path = QFINDTESTDATA(QStringLiteral("golden/") + name);
    QVERIFY2(!path.isEmpty(), qPrintable(name));
    const QByteArray expected = readAll(path);
    if (expected == actual)
        return;
    QFile fail(path + QStringLiteral(".fail"));
    if (fail.open(QIODevice::WriteOnly))
        fail.write(actual);
    // Comparing lists of lines makes the failure name the first differing index. The byte
    // comparison after it is still needed, since decoding turns different invalid UTF-8 bytes into
    // the same replacement character.
    QCOMPARE(QString::fromUtf8(actual).split(QLatin1Char('\n')), QString::fromUtf8(expected).split(QLatin1Char('\n')));
    QCOMPARE(actual, expected);
}

// A list with two named members, a member whose name reads like a formula, a foreign-currency entry, a settlement
// and an entry without a creation time.
struct Fixture
{
    // Declared before the manager, which is given a pointer to it: destruction runs in reverse, so
    // the manager goes first.
    MemberModel members{nullptr};
    BudgetManager manager{nullptr};
    BudgetEntryModel *trip = nullptr;

    Fixture()
    {
        const QStringList tints = members.palette();
        members.addMember(QStringLiteral("Ana"), tints.value(1));
        members.addMember(QStringLiteral("=Bob"), tints.value(2));
        manager.setMembers(&members);
        trip = manager.addList(QStringLiteral("Trip: Rome/Paris!"), {0, 1, 2});
        trip->addEntry(QStringLiteral("Dinner \"La Pergola\""), 123456, 0, {0, 1, 2}, QStringLiteral("2025-02-02"));
        // A minute between the entries gives them different creation times, so their order is
        // settled.
        Clock::advance(60'000);
        trip->addEntry(QStringLiteral("=HYPERLINK(\"x\")"), 5000, 1, {0, 2}, QString(), false, QStringLiteral("equal"),
                       {}, QStringLiteral("2025-01-30"), {}, QStringLiteral("usd"), 1100000);
        trip->setCategory(0, QStringLiteral("@fees"));
        Clock::advance(60'000);
        trip->addSettlement(2, 0, 250, QStringLiteral("Paid back"));
        // Payer and member 9 were never added to the members model, so the golden files also
        // settle how an unknown person is written.
        trip->restoreEntry({{"title", "Old receipt"}, {"amount", 5}, {"payerId", 9}, {"memberIds", QVariantList{9}},
                            {"createdAt", 0}, {"done", true}});
    }
};

} // namespace

// Qt Test calls init() and cleanup() around each test and each data row, so no test sees another's
// files or clock.
class TestBudgetExport final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first init(), so the folder deleted there is looked up after the switch
    // to the test folders.
    void initTestCase() { TestSupport::useTestFolders(); }
    void init()
    {
        Clock::setNow(ExportStart);
        QDir(documents()).removeRecursively();
    }
    void cleanup() { Clock::reset(); }

    void csvBytes()
    {
        Fixture fixture;
        const QString path = fixture.manager.exportCsv(fixture.trip);
        // The colon, slash and exclamation mark of "Trip: Rome/Paris!" are dropped, the space
        // stays, and the clock's date is appended.
        QCOMPARE(path, QDir::toNativeSeparators(documents() + QStringLiteral("/Trip RomeParis - 2025-01-31.csv")));
        compareWithGolden(readAll(path), QStringLiteral("budget-export.csv"));
        // A failed check inside the helper returns from the helper only, so the test has to ask
        // whether to go on.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QDir(documents()).entryList(QDir::Files), QStringList{QStringLiteral("Trip RomeParis - 2025-01-31.csv")});
    }

    void csvWithoutMembersAndWithoutEntries()
    {
        BudgetManager manager(nullptr);
        // Nothing of "?!" can stay in a file name, so the export falls back to "budget".
        BudgetEntryModel *entries = manager.addList(QStringLiteral("?!"));
        const QString empty = manager.exportCsv(entries);
        QVERIFY(empty.endsWith(QStringLiteral("budget - 2025-01-31.csv")));
        // The file opens with a UTF-8 byte order mark, and the header has no line break after it:
        // each row brings its own CRLF in front.
        QCOMPARE(readAll(empty), QByteArray("\xEF\xBB\xBF"
                                            "Date added,Title,Category,Amount,Currency,Paid by,Paid on,Due,"
                                            "Split between,Type"));

        entries->addEntry(QStringLiteral("Taxi"), 5, 1, {1, 2}, QString());
        const QByteArray lines = readAll(manager.exportCsv(entries));
        // Amounts are in hundredths, so 5 becomes 0.05. With no members model the ids stand in for
        // names, the missing paid date becomes today and the missing due date an empty cell.
        QVERIFY(lines.endsWith(QByteArray("\r\n\"2025-01-31T10:00:00\",\"Taxi\",\"other\",0.05,\"EUR\",\"1\","
                                          "\"2025-01-31\",\"\",\"1; 2\",\"expense\"")));

        // A model the manager does not hold is answered like null: an empty path.
        BudgetEntryModel stranger;
        QCOMPARE(manager.exportCsv(&stranger), QString());
        QCOMPARE(manager.exportCsv(nullptr), QString());
    }

    void everyTextCellIsGuardedAgainstFormulas_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addRow("equals") << "=";
        QTest::addRow("plus") << "+";
        QTest::addRow("minus") << "-";
        QTest::addRow("at") << "@";
        QTest::addRow("tab") << "\t";
        QTest::addRow("carriage return") << "\r";
    }

    // Puts the character in front of the member's name, the title, the currency and the category,
    // then looks at the first character inside each quoted cell. How the guard changes the text is
    // left open; only the six starting characters are ruled out.
    void everyTextCellIsGuardedAgainstFormulas()
    {
        QFETCH(QString, start);
        MemberModel members(nullptr);
        members.addMember(start + QStringLiteral("Bob"), members.palette().value(1));
        BudgetManager manager(nullptr);
        manager.setMembers(&members);
        BudgetEntryModel *entries = manager.addList(QStringLiteral("Guarded"), {0, 1});
        entries->addEntry(start + QStringLiteral("cmd|' /C calc'!A0"), 500, 1, {1}, QString(), false,
                          QStringLiteral("equal"), {}, QStringLiteral("2025-01-30"), {},
                          start + QStringLiteral("usd"), 1100000);
        entries->setCategory(0, start + QStringLiteral("fees"));

        // Splitting at the CRLF pair leaves a lone carriage return inside a cell alone, which the
        // "\r" row depends on.
        const QStringList lines = QString::fromUtf8(readAll(manager.exportCsv(entries))).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 2);
        // None of the texts used here holds a comma, so a plain split gives exactly the ten
        // columns.
        const QStringList cells = lines.last().split(QLatin1Char(','));
        QCOMPARE(cells.size(), 10);
        QVERIFY2(cells.at(4).contains(QStringLiteral("USD")), qPrintable(cells.at(4)));
        for (int column = 0; column < cells.size(); ++column) {
            if (column == 3)
                continue; // Amount: a plain number, not quoted
            const QString cell = cells.at(column);
            QVERIFY2(cell.startsWith(QLatin1Char('"')) && cell.endsWith(QLatin1Char('"')), qPrintable(cell));
            const QString text = cell.mid(1, cell.size() - 2);
            QVERIFY2(text.isEmpty() || !QStringLiteral("=+-@\t\r").contains(text.front()),
                     qPrintable(QStringLiteral("column %1: %2").arg(column + 1).arg(text)));
        }
    }

    void failedWriteKeepsTheEarlierExport()
    {
        Fixture fixture;
        const QString path = fixture.manager.exportCsv(fixture.trip);
        const QByteArray earlier = readAll(path);
        QVERIFY(!earlier.isEmpty());
        // 200 more rows make the second export longer than the first, whose size becomes the limit
        // below.
        for (int i = 0; i < 200; ++i)
            fixture.trip->addEntry(QStringLiteral("Snack %1").arg(i), 100 + i, 0, {0, 1}, QString());

        // Files may not grow past the earlier export's size: the new one cannot be written whole.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error; by default the signal
        // would end the process.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the soft
        // limit again.
        limited.rlim_cur = rlim_t(earlier.size());
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const QString failed = fixture.manager.exportCsv(fixture.trip);
        // Lifted before the checks: a failing QCOMPARE returns at once and would leave the limit
        // on for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &saved);

        QCOMPARE(failed, QString());
        QCOMPARE(readAll(path), earlier);
        // Hidden files are listed too, so a leftover temporary file would show whatever its name.
        QCOMPARE(QDir(documents()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});

        // A folder in the file's place: nothing to open, nothing left behind.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(fixture.manager.exportCsv(fixture.trip), QString());
        // The folder itself is not a file, so the expected list is empty.
        QCOMPARE(QDir(documents()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void summaryText()
    {
        Fixture fixture;
        compareWithGolden(fixture.manager.summaryText(fixture.trip).toUtf8(), QStringLiteral("budget-summary.txt"));
        if (QTest::currentTestFailed())
            return;

        BudgetManager bare(nullptr);
        BudgetEntryModel *empty = bare.addList();
        // With neither members nor entries the headings stay, the total is zero and the balances
        // section is blank.
        QCOMPARE(bare.summaryText(empty).split(QLatin1Char('\n')),
                 (QStringList{"Untitled budget", "Total spent: €0.00 (0 expenses)", "", "Balances:", "",
                              "Everyone is square.", "", "Shared from Quillhaven"}));
        BudgetEntryModel stranger;
        QCOMPARE(bare.summaryText(&stranger), QString());
    }

    void copySummaryToClipboard()
    {
        Fixture fixture;
        QClipboard *clipboard = QGuiApplication::clipboard();
        // A known text beforehand shows that the refused copy leaves the clipboard as it was.
        clipboard->setText(QStringLiteral("before"));
        BudgetEntryModel stranger;
        QVERIFY(!fixture.manager.copySummary(&stranger));
        QCOMPARE(clipboard->text(), QStringLiteral("before"));
        QVERIFY(fixture.manager.copySummary(fixture.trip));
        QCOMPARE(clipboard->text(), fixture.manager.summaryText(fixture.trip));
    }
};

// QClipboard needs a QGuiApplication, so this test does not use the guiless main.
QUILLHAVEN_TEST_MAIN(TestBudgetExport)
#include "tst_budgetexport.moc"
