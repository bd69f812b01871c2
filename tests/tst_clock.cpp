#include <QTest>

#include <ctime>

#include "TestMain.h"
#include "foundation/Clock.h"

// Today as the rules read it: the local day of the clock's moment, at once across a midnight and a change of zone,
// though the day is worked out only once in a while.
class ClockTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Clock::reset();
    }

    void todayFollowsTheMoment()
    {
        Clock::setNow(QDateTime(QDate(2026, 3, 7), QTime(23, 59, 59, 998)));
        QCOMPARE(Clock::today(), QDate(2026, 3, 7));
        Clock::advance(1);
        QCOMPARE(Clock::today(), QDate(2026, 3, 7));
        Clock::advance(1);
        QCOMPARE(Clock::today(), QDate(2026, 3, 8));
        Clock::setNow(QDateTime(QDate(2026, 3, 7), QTime(12, 0)));
        QCOMPARE(Clock::today(), QDate(2026, 3, 7));
    }

    void todayFollowsTheZone()
    {
        const QByteArray zone = qgetenv("TZ");
        const QDateTime moment(QDate(2026, 6, 1), QTime(23, 30), Qt::UTC);
        qputenv("TZ", "UTC");
        tzset();
        Clock::setNow(moment);
        QCOMPARE(Clock::today(), QDate(2026, 6, 1));
        qputenv("TZ", "Asia/Tokyo");
        tzset();
        Clock::setNow(moment);
        QCOMPARE(Clock::today(), QDate(2026, 6, 2));
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(ClockTest)
#include "tst_clock.moc"
