/*
 * Tests the two halves of the text search. needleOf() turns what was typed into a needle, trimmed
 * and in lower case, and anyContains() looks for that needle in a list of values. The order is
 * fixed: the query goes through needleOf() first, as the second test does before it compares.
 */
#include <QtTest>

#include "TestMain.h"
#include "foundation/TextSearch.h"

// The search of the list pages and the member picker: a plain case-insensitive substring test of trimmed queries.
class TestTextSearch final : public QObject
{
    Q_OBJECT

private slots:
    void needle_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("needle");
        QTest::addRow("ends trimmed, case folded") << QStringLiteral("  Flat Share \t") << QStringLiteral("flat share");
        // Only the ends are trimmed. The two blanks inside stay, which is why the same query finds
        // nothing in "Flat Share" below.
        QTest::addRow("inner blanks kept") << QStringLiteral("flat  share") << QStringLiteral("flat  share");
        QTest::addRow("blanks only") << QStringLiteral("   ") << QString();
        QTest::addRow("accents kept") << QStringLiteral("Café") << QStringLiteral("café");
    }

    void needle()
    {
        QFETCH(QString, query);
        QFETCH(QString, needle);
        QCOMPARE(TextSearch::needleOf(query), needle);
    }

    void anyContains_data()
    {
        QTest::addColumn<QVariantList>("candidates");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("match");
        const QVariantList title{QStringLiteral("Flat Share")};
        QTest::addRow("capitalised title") << title << QStringLiteral(" flat ") << true;
        QTest::addRow("two inner blanks") << title << QStringLiteral("flat  share") << false;
        QTest::addRow("no accent folding") << QVariantList{QStringLiteral("Cafe")} << QStringLiteral("café") << false;
        // Numbers are searched as written: 12 becomes "12", which contains "2".
        QTest::addRow("a number by its text") << QVariantList{12} << QStringLiteral("2") << true;
        QTest::addRow("a fraction by its text") << QVariantList{1.5} << QStringLiteral(".5") << true;
        // Values without text are passed over and do not end the search: the match is the third
        // candidate.
        QTest::addRow("undefined and null skipped")
            << QVariantList{QVariant(), QVariant::fromValue(nullptr), QStringLiteral("Rent")} << QStringLiteral("rent")
            << true;
        // A null must not turn into the word "null", or typing that word would find it.
        QTest::addRow("null is no text") << QVariantList{QVariant::fromValue(nullptr)} << QStringLiteral("null")
                                         << false;
        QTest::addRow("second candidate") << QVariantList{QStringLiteral("Trip"), QStringLiteral("Rome in May")}
                                          << QStringLiteral("MAY") << true;
        QTest::addRow("no candidates") << QVariantList{} << QStringLiteral("a") << false;
    }

    void anyContains()
    {
        QFETCH(QVariantList, candidates);
        QFETCH(QString, query);
        QFETCH(bool, match);
        QCOMPARE(TextSearch::anyContains(candidates, TextSearch::needleOf(query)), match);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
