/*
 * Turns the stored comma-joined texts and the known ids into the lists of hidden and shown
 * widgets. Both readers go through knownPieces(), and movedBy() shifts one id within a list
 * already worked out. No state is kept between calls.
 */
#include "app/DashboardLayout.h"

#include <algorithm>

DashboardLayout::DashboardLayout(QObject *parent) : QObject(parent) {}

QStringList DashboardLayout::knownPieces(const QString &stored, const QStringList &knownIds,
                                         const QStringList &excluded)
{
    QStringList pieces;
    if (stored.isEmpty())
        return pieces;
    // A repeat would put one card in two slots and make hiding it ambiguous.
    for (const QString &piece : stored.split(QLatin1Char(','))) {
        if (knownIds.contains(piece) && !excluded.contains(piece) && !pieces.contains(piece))
            pieces.append(piece);
    }
    return pieces;
}

QStringList DashboardLayout::hiddenFrom(const QString &stored, const QStringList &knownIds)
{
    return knownPieces(stored, knownIds, {});
}

QStringList DashboardLayout::orderFrom(const QString &stored, const QStringList &hidden, const QStringList &knownIds)
{
    QStringList order = knownPieces(stored, knownIds, hidden);
    // With "c,x,a" stored, a, b, c, d known and d hidden, the stored part gives c, a and this loop
    // adds b.
    for (const QString &id : knownIds) {
        if (!hidden.contains(id) && !order.contains(id))
            order.append(id);
    }
    return order;
}

QStringList DashboardLayout::movedBy(const QStringList &order, const QString &id, int steps)
{
    const qsizetype from = order.indexOf(id);
    if (from < 0)
        return order;
    QStringList moved = order;
    // From place 2 of 4, 5 steps on gives 7, held to 3.
    moved.move(from, std::clamp<qsizetype>(from + steps, 0, order.size() - 1));
    return moved;
}
