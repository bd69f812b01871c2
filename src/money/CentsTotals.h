#pragma once

#include <QDebug>
#include <QList>
#include <QMap>
#include <QString>

#include <tuple>
#include <utility>

#include "money/Money.h"

// The running totals of one list (its spend, each member's net, each member's net per currency), summed in
// 128 bits. The parts of one row are taken together, and only when every total they touch stays within the
// 64-bit range, so no total a list shows can wrap around.
class CentsTotals final
{
public:
    // A figure is the list's own number for one kind of total; member and currency are 0 and "" where the
    // total has none.
    void add(int figure, int member, const QString &currency, qint64 cents);
    void subtract(int figure, int member, const QString &currency, qint64 cents);
    // Takes the parts added since the last commit when every total stays in range; otherwise drops them.
    bool commit();
    void discard() { m_pending.clear(); }

    [[nodiscard]] qint64 value(int figure, int member = 0, const QString &currency = {}) const;
    // Every total of a figure by member id and currency, in ascending order.
    [[nodiscard]] QMap<std::pair<int, QString>, qint64> figure(int figure) const;

private:
    using Key = std::tuple<int, int, QString>;

    QMap<Key, qint64> m_totals;
    QMap<Key, CentsSum> m_pending;
};

// Which rows of a list count in its totals, and the totals of those rows. In row order, a row counts when
// `addParts(row, totals)` can give its parts and, with the rows counted before it, every total stays within
// 64 bits. A row that does not count is kept as it is but adds to no total.
struct CentsTally
{
    CentsTotals totals;
    QList<bool> counted;

    template<typename Row, typename AddParts>
    [[nodiscard]] static CentsTally of(const QList<Row> &rows, AddParts addParts)
    {
        CentsTally tally;
        tally.counted.reserve(rows.size());
        for (const Row &row : rows) {
            const bool counted = addParts(row, tally.totals) && tally.totals.commit();
            if (!counted)
                tally.totals.discard();
            tally.counted.append(counted);
        }
        return tally;
    }
};

// Marks which rows count (their `inTotals`) and returns their totals; a row that newly stops counting is
// logged once, with its table and id.
template<typename Row, typename AddParts>
CentsTotals countRows(QList<Row> &rows, AddParts addParts, const char *owner, const char *table)
{
    const CentsTally tally = CentsTally::of(rows, addParts);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        Row &row = rows[i];
        if (row.inTotals && !tally.counted.at(i))
            qWarning().noquote() << QStringLiteral("%1: row %2 of table %3 is left out of every total, its amounts "
                                                   "would take a total beyond the 64-bit range")
                                        .arg(QLatin1String(owner))
                                        .arg(row.id)
                                        .arg(QLatin1String(table));
        row.inTotals = tally.counted.at(i);
    }
    return tally.totals;
}

// Whether the rows, with `row` inserted at or put in place of position `at`, count `row` and still count every
// row that counts now. An add or an edit is taken only then, so it never pushes a total out of range.
template<typename Row, typename AddParts>
[[nodiscard]] bool keepsCounting(QList<Row> rows, qsizetype at, Row row, bool inserting, AddParts addParts)
{
    row.inTotals = true;
    if (inserting)
        rows.insert(at, row);
    else
        rows[at] = row;
    const CentsTally tally = CentsTally::of(rows, addParts);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).inTotals && !tally.counted.at(i))
            return false;
    }
    return true;
}
