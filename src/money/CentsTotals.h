#pragma once

#include <QDebug>
#include <QVarLengthArray>
#include <QList>
#include <QMap>
#include <QString>

#include <tuple>
#include <utility>

#include "money/Money.h"

// The parts one row brings to the totals of its list, summed per total in 128 bits. A figure is the list's own
// number for one kind of total; member and currency are 0 and "" where the total has none.
class CentsParts final
{
public:
    void add(int figure, int member, const QString &currency, qint64 cents);
    void subtract(int figure, int member, const QString &currency, qint64 cents);

private:
    friend class CentsTotals;
    using Key = std::tuple<int, int, QString>;

    CentsSum &sumOf(int figure, int member, const QString &currency);

    // A row touches a few totals, so a short list searched in order beats a tree.
    QList<std::pair<Key, CentsSum>> m_sums;
};

// The running totals of one list (its spend, each member's net, each member's net per currency). The parts of
// one row are taken together, and only when every total they touch stays within the 64-bit range, so no total
// a list shows can wrap around.
//
// Each total also keeps its magnitude, the sum of the absolute parts of the rows in it. While every magnitude
// fits in 64 bits and no row was left out, every partial sum in any order of the rows fits too, so a row can be
// added, taken out or replaced without counting the others again: the totals come out as a recount in row
// order would give them.
class CentsTotals final
{
public:
    // Takes a row's parts, counted after the rows taken before, when every total stays in range; false leaves
    // the totals as they were.
    bool take(const CentsParts &parts);
    // A row that counts in no total, so that no later change is taken without a recount.
    void leaveOut() { ++m_leftOut; }
    // Replaces the parts of a counted row (`leaving`, empty for a row added) by those of a row that counts
    // (`coming`, empty for a row taken out), when every row counts and every magnitude stays within 64 bits;
    // false leaves the totals as they were and asks for a recount.
    bool exchange(const CentsParts &leaving, const CentsParts &coming);

    [[nodiscard]] qint64 value(int figure, int member = 0, const QString &currency = {}) const;
    // Every total of a figure by member id and currency, in ascending order.
    [[nodiscard]] QMap<std::pair<int, QString>, qint64> figure(int figure) const;

private:
    using Key = CentsParts::Key;
    struct Total
    {
        qint64 value = 0;
        CentsSum magnitude;
        int rows = 0; // the rows whose parts touch it: a total no row touches is not kept
    };

    void addMagnitude(Total &total, const CentsSum &magnitude);

    QMap<Key, Total> m_totals;
    // Totals whose magnitude lies beyond 64 bits, and rows that count in no total.
    int m_unbounded = 0;
    int m_leftOut = 0;
};

// Which rows of a list count in its totals, and the totals of those rows. In row order, a row counts when
// `addParts(row, parts)` can give its parts and, with the rows counted before it, every total stays within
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
            CentsParts parts;
            const bool counted = addParts(row, parts) && tally.totals.take(parts);
            if (!counted)
                tally.totals.leaveOut();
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

// The parts of `leaving` (none when null) and `coming` (none when null) for CentsTotals::exchange; false when
// either row cannot give its parts.
template<typename Row, typename AddParts>
[[nodiscard]] bool partsOfChange(const Row *leaving, const Row *coming, AddParts addParts, CentsParts &out,
                                 CentsParts &in)
{
    return (!leaving || addParts(*leaving, out)) && (!coming || addParts(*coming, in));
}

// Whether the rows, with `row` inserted at or put in place of position `at`, count `row` and still count every
// row that counts now. An add or an edit is taken only then, so it never pushes a total out of range.
template<typename Row, typename AddParts>
[[nodiscard]] bool keepsCounting(const CentsTotals &totals, const QList<Row> &rows, qsizetype at, const Row &row,
                                 bool inserting, AddParts addParts)
{
    CentsParts out;
    CentsParts in;
    CentsTotals probe = totals;
    if (partsOfChange(inserting ? nullptr : &rows.at(at), &row, addParts, out, in) && probe.exchange(out, in))
        return true;

    QList<Row> changed = rows;
    Row counted = row;
    counted.inTotals = true;
    if (inserting)
        changed.insert(at, counted);
    else
        changed[at] = counted;
    const CentsTally tally = CentsTally::of(changed, addParts);
    for (qsizetype i = 0; i < changed.size(); ++i) {
        if (changed.at(i).inTotals && !tally.counted.at(i))
            return false;
    }
    return true;
}

// Brings the totals up to date after one row of `rows` changed: `leaving` is the row as it was (null for a row
// added) and `comingAt` where the row now is (-1 for a row taken out). The change is taken row by row when the
// totals allow it (see CentsTotals), otherwise every row is counted again.
template<typename Row, typename AddParts>
void countChange(CentsTotals &totals, QList<Row> &rows, const Row *leaving, qsizetype comingAt, AddParts addParts,
                 const char *owner, const char *table)
{
    CentsParts out;
    CentsParts in;
    const Row *coming = comingAt < 0 ? nullptr : &rows.at(comingAt);
    if (partsOfChange(leaving, coming, addParts, out, in) && totals.exchange(out, in)) {
        if (comingAt >= 0)
            rows[comingAt].inTotals = true;
        return;
    }
    totals = countRows(rows, addParts, owner, table);
}
