// The sample budget lists of the sample-data switch: a shared trip, a household and a small club.

#include "budget/BudgetManager.h"

#include "foundation/Clock.h"
#include "foundation/MemberIds.h"

namespace {


// One row of sample data. dueInDays counts from today, so -60 is a date sixty days back and 3 is
// three days ahead. The category is not handed to addEntry; it reaches the entry later, through
// prefixTable and applyCategoryPrefixes.
struct SampleEntry
{
    QString title;
    qlonglong amount;
    int payerId;
    QVariantList memberIds;
    int dueInDays;
    bool done;
    QString category;
};

using PrefixTable = QList<std::pair<QString, QString>>;

void addSampleEntries(BudgetEntryModel *entries, const QList<SampleEntry> &samples)
{
    // Read once, so that a run across midnight cannot give the entries of one list different
    // reference days.
    const QDate today = Clock::today();
    for (const SampleEntry &sample : samples) {
        entries->addEntry(sample.title, sample.amount, sample.payerId, sample.memberIds,
                          today.addDays(sample.dueInDays).toString(Qt::ISODate), sample.done,
                          QStringLiteral("equal"), {}, QString(), {}, QString(), 0, QString(), 1, QString());
    }
}

// Each sample title's category, keyed by the title's opening words.
PrefixTable prefixTable(const QList<SampleEntry> &samples, const QStringList &prefixes)
{
    // Prefixes and samples are paired by position: `prefixes` needs at least as many items as
    // `samples`, in the same order, because at() must not be called past the end.
    PrefixTable table;
    for (qsizetype i = 0; i < samples.size(); ++i)
        table.append({prefixes.at(i), samples.at(i).category});
    return table;
}

} // namespace

// Entries come first, since categories are matched against the titles already in the models. trip,
// home and snacks point to the entry models, not to the rows, so appending or sorting rows leaves
// them usable.
void BudgetManager::seedSampleData()
{
    const qint64 now = Clock::currentMSecsSinceEpoch();
    const QVariantList everyone{0, 1, 2, 3};
    const QVariantList household{0, 1};
    const QVariantList club{0, 2, 3};

    const QList<SampleEntry> tripEntries{
        {QStringLiteral("Flights Berlin to Tokyo"), 248000, 1, everyone, -60, true, QStringLiteral("transport")},
        {QStringLiteral("Hotel Gracery Shinjuku"), 96000, 0, everyone, -30, true, QStringLiteral("hotel")},
        {QStringLiteral("Shinkansen Tokyo to Kyoto"), 31200, 2, everyone, -5, true, QStringLiteral("transport")},
        {QStringLiteral("teamLab Planets tickets"), 9600, 0, everyone, -2, false, QStringLiteral("activity")},
        {QStringLiteral("Konbini snacks"), 2380, 3, everyone, 0, false, QStringLiteral("food")},
        {QStringLiteral("Dinner at Ichiran"), 12750, 2, everyone, 1, false, QStringLiteral("food")},
        {QStringLiteral("Suica cards"), 6000, 3, everyone, 3, false, QStringLiteral("transport")},
    };
    const QList<SampleEntry> householdEntries{
        {QStringLiteral("November rent"), 85000, 0, household, -5, true, QStringLiteral("bills")},
        {QStringLiteral("Electricity bill"), 6420, 1, household, -1, true, QStringLiteral("bills")},
        {QStringLiteral("Groceries run"), 7840, 1, household, 0, false, QStringLiteral("food")},
        {QStringLiteral("Internet"), 3999, 0, household, 2, false, QStringLiteral("bills")},
    };
    const QList<SampleEntry> clubEntries{
        {QStringLiteral("New kettle"), 3200, 3, {2, 3}, -10, true, QStringLiteral("shopping")},
        {QStringLiteral("Room hire for meetup"), 4500, 0, club, -1, false, QStringLiteral("activity")},
        {QStringLiteral("Book club snacks"), 1860, 2, club, 2, false, QStringLiteral("food")},
    };

    BudgetEntryModel *trip = addSampleList(QStringLiteral("Japan trip 2025"), everyone, now);
    addSampleEntries(trip, tripEntries);
    BudgetEntryModel *home = addSampleList(QStringLiteral("Apartment 4B"), household, now - Clock::HourMs);
    addSampleEntries(home, householdEntries);
    BudgetEntryModel *snacks = addSampleList(QString(), club, now - 2 * Clock::HourMs);
    addSampleEntries(snacks, clubEntries);

    // One word is enough because no two trip titles begin alike: "Flights Berlin to Tokyo" is
    // keyed by "Flights". A new sample that repeats a first word with another category needs a
    // longer prefix.
    QStringList tripPrefixes;
    for (const SampleEntry &entry : tripEntries)
        tripPrefixes.append(entry.title.section(QLatin1Char(' '), 0, 0));
    applyCategoryPrefixes(trip, prefixTable(tripEntries, tripPrefixes));
    applyCategoryPrefixes(home, prefixTable(householdEntries, {QStringLiteral("November rent"),
                                                               QStringLiteral("Electricity"),
                                                               QStringLiteral("Groceries"), QStringLiteral("Internet")}));
    applyCategoryPrefixes(snacks, prefixTable(clubEntries, {QStringLiteral("New kettle"), QStringLiteral("Room hire"),
                                                            QStringLiteral("Book club")}));

    // Every sample entry stamped its list and may have moved it; the samples keep their own order and times.
    std::sort(m_core.rows().begin(), m_core.rows().end(), [](const BudgetList &a, const BudgetList &b) { return a.id < b.id; });
    // Row 0 gets `now`, row 1 one hour less, row 2 two hours less, matching the times passed to
    // addSampleList. The loop covers every row m_core holds.
    for (qsizetype i = 0; i < m_core.rows().size(); ++i) {
        m_core.rows()[i].updatedAt = now - i * Clock::HourMs;
        m_core.rows()[i].entries->backdateEntries();
    }
}

// Appends the row and returns its entry model for the caller to fill. The later sort by id
// restores the order of these calls only if takeId hands out growing ids.
BudgetEntryModel *BudgetManager::addSampleList(const QString &title, const QVariantList &memberIds, qint64 updatedAt)
{
    BudgetEntryModel *entries = makeEntryModel();
    entries->setBaseCurrency(m_defaultCurrency);
    m_core.rows().append(BudgetList{m_core.takeId(), title, m_defaultCurrency, normalizedMemberIds(memberIds), entries,
                              updatedAt, QString()});
    return entries;
}

void BudgetManager::applyCategoryPrefixes(BudgetEntryModel *entries, const QList<std::pair<QString, QString>> &table)
{
    for (int row = 0; row < entries->count(); ++row) {
        const QString title = entries->entryAt(row).value(QStringLiteral("title")).toString();
        // The loop does not stop at a match, so of two fitting prefixes the later one decides.
        // Matching is case-sensitive, and a title that fits none keeps its category. "Room hire
        // for meetup" starts with "Room hire" and becomes "activity".
        for (const auto &[prefix, category] : table) {
            if (title.startsWith(prefix))
                entries->setCategory(row, category);
        }
    }
}
