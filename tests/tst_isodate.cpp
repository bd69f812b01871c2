#include <QtTest>

#include "TestMain.h"
#include "foundation/IsoDate.h"

// Every "yyyy-MM-dd" the program reads goes through one strict reader.
class TestIsoDate final : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::addRow("a date") << QStringLiteral("2024-01-31") << QDate(2024, 1, 31);
        QTest::addRow("leap day") << QStringLiteral("2024-02-29") << QDate(2024, 2, 29);
        QTest::addRow("one-digit month") << QStringLiteral("2024-1-31") << QDate();
        QTest::addRow("trailing text") << QStringLiteral("2024-01-31junk") << QDate();
        QTest::addRow("a time after it") << QStringLiteral("2024-01-31T10:00") << QDate();
        QTest::addRow("a day the month lacks") << QStringLiteral("2024-02-30") << QDate();
        QTest::addRow("blank around it") << QStringLiteral(" 2024-01-31") << QDate();
        QTest::addRow("other digits") << QStringLiteral("٢٠٢٤-01-31") << QDate();
        QTest::addRow("empty") << QString() << QDate();
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(parseIsoDate(text), date);
    }

    void text_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::addRow("a date") << QDate(2024, 1, 31) << QStringLiteral("2024-01-31");
        QTest::addRow("an early year, padded") << QDate(5, 3, 7) << QStringLiteral("0005-03-07");
        QTest::addRow("no date") << QDate() << QString();
        QTest::addRow("the first year") << QDate(1, 1, 1) << QStringLiteral("0001-01-01");
        QTest::addRow("the last four-digit day") << QDate(9999, 12, 31) << QStringLiteral("9999-12-31");
    }

    // The text the program writes is the one it reads back.
    void text()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(isoDateText(date), text);
        QCOMPARE(parseIsoDate(isoDateText(date)), date);
    }

    // Written by hand, the text is Qt's own for every day, those past the four-digit years and before the first
    // included (a repeat rule's search ends where the text is empty).
    void textIsQtsOwn()
    {
        for (const int year : {-1, 1, 9, 10, 99, 100, 999, 1000, 2026, 9999, 10000}) {
            for (QDate date(year, 1, 1); date.isValid() && date.year() == year; date = date.addDays(17))
                QCOMPARE(isoDateText(date), date.toString(Qt::ISODate));
        }
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestIsoDate)
#include "tst_isodate.moc"
