#pragma once

#include <QAbstractItemModel>
#include <QBitArray>
#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <type_traits>
#include <utility>

// Changes a flat list model's rows with the exact row signals, never a reset: the in-place update from a new
// list that a reload uses, a sort that moves rows, and single inserts and removals. A model names this a friend
// so that it may announce the changes on the model. Rows are matched by a key (an id); when keys repeat, the
// n-th row with a key is the n-th row with it in the new list.
struct RowUpdate final
{
    // Brings `rows` to `next`: removes the rows whose key is gone (calling `released(row)` for each after its
    // removal was announced), moves the surviving rows into the new order, inserts the new rows and announces
    // every surviving row for which `same(old, new)` is false. Every row takes its value from `next`. True when
    // any row was removed, moved, inserted or changed.
    template <typename Model, typename Row, typename KeyOf, typename Same, typename Released>
    static bool apply(Model &model, QList<Row> &rows, const QList<Row> &next, KeyOf keyOf, Same same,
                      Released released)
    {
        using Key = std::pair<std::decay_t<decltype(keyOf(std::declval<const Row &>()))>, int>;
        const auto keysOf = [&keyOf](const QList<Row> &list) {
            QList<Key> keys;
            keys.reserve(list.size());
            // Reserved: growing a hash hashes every key again, and a key can be long (a reminder's names every
            // overdue bill).
            QHash<typename Key::first_type, int> seen;
            seen.reserve(list.size());
            for (const Row &row : list) {
                const auto key = keyOf(row);
                keys.append(Key(key, seen[key]++));
            }
            return keys;
        };
        QList<Key> current = keysOf(rows);
        const QList<Key> wanted = keysOf(next);
        QHash<Key, qsizetype> wantedAt;
        wantedAt.reserve(wanted.size());
        for (qsizetype i = 0; i < wanted.size(); ++i)
            wantedAt.insert(wanted.at(i), i);

        bool changed = false;
        // Removals, from the end, one run of neighbouring rows at a time.
        for (qsizetype last = current.size() - 1; last >= 0;) {
            if (wantedAt.contains(current.at(last))) {
                --last;
                continue;
            }
            qsizetype first = last;
            while (first > 0 && !wantedAt.contains(current.at(first - 1)))
                --first;
            model.beginRemoveRows(QModelIndex(), int(first), int(last));
            const QList<Row> gone = rows.mid(first, last - first + 1);
            rows.remove(first, last - first + 1);
            current.remove(first, last - first + 1);
            model.endRemoveRows();
            for (const Row &row : gone)
                released(row);
            changed = true;
            last = first - 1;
        }

        // Moves: the survivors into the order they have in `next`.
        QList<qsizetype> rank(current.size());
        {
            // Each survivor's place is looked up once: a key can be long (a reminder's names every overdue bill),
            // and the sort would hash it at every comparison.
            QList<qsizetype> place(current.size());
            for (qsizetype i = 0; i < current.size(); ++i)
                place[i] = wantedAt.value(current.at(i));
            QList<qsizetype> order(current.size());
            std::iota(order.begin(), order.end(), 0);
            std::sort(order.begin(), order.end(), [&place](qsizetype a, qsizetype b) { return place.at(a) < place.at(b); });
            for (qsizetype r = 0; r < order.size(); ++r)
                rank[order.at(r)] = r;
        }
        changed = moveToRanks(model, rows, rank) || changed;

        // Inserts, one run of neighbouring new rows at a time.
        const QSet<Key> surviving(current.cbegin(), current.cend());
        for (qsizetype first = 0; first < wanted.size();) {
            if (surviving.contains(wanted.at(first))) {
                ++first;
                continue;
            }
            qsizetype last = first;
            while (last + 1 < wanted.size() && !surviving.contains(wanted.at(last + 1)))
                ++last;
            model.beginInsertRows(QModelIndex(), int(first), int(last));
            for (qsizetype i = first; i <= last; ++i)
                rows.insert(i, next.at(i));
            model.endInsertRows();
            changed = true;
            first = last + 1;
        }

        // Changes, one run of neighbouring changed rows at a time.
        for (qsizetype first = 0; first < next.size();) {
            if (same(rows.at(first), next.at(first))) {
                rows[first] = next.at(first);
                ++first;
                continue;
            }
            qsizetype last = first;
            while (last + 1 < next.size() && !same(rows.at(last + 1), next.at(last + 1)))
                ++last;
            for (qsizetype i = first; i <= last; ++i)
                rows[i] = next.at(i);
            emit model.dataChanged(model.index(int(first), 0), model.index(int(last), 0));
            changed = true;
            first = last + 1;
        }
        return changed;
    }

    template <typename Model, typename Row, typename KeyOf, typename Same>
    static bool apply(Model &model, QList<Row> &rows, const QList<Row> &next, KeyOf keyOf, Same same)
    {
        return apply(model, rows, next, keyOf, same, [](const Row &) {});
    }

    // apply() for rows keyed by their `id` and compared whole.
    template <typename Model, typename Row>
    static bool applyById(Model &model, QList<Row> &rows, const QList<Row> &next)
    {
        return apply(
            model, rows, next, [](const Row &row) { return row.id; }, [](const Row &a, const Row &b) { return a == b; });
    }

    // Puts the rows in the order of `before` (stable) by moving them; true when any row moved.
    template <typename Model, typename Row, typename Before>
    static bool sort(Model &model, QList<Row> &rows, Before before)
    {
        QList<qsizetype> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return before(rows.at(a), rows.at(b)); });
        QList<qsizetype> rank(rows.size());
        for (qsizetype r = 0; r < order.size(); ++r)
            rank[order.at(r)] = r;
        return moveToRanks(model, rows, rank);
    }

    template <typename Model, typename Row>
    static void insert(Model &model, QList<Row> &rows, qsizetype row, const Row &item)
    {
        model.beginInsertRows(QModelIndex(), int(row), int(row));
        rows.insert(row, item);
        model.endInsertRows();
    }

    template <typename Model, typename Row>
    static Row take(Model &model, QList<Row> &rows, qsizetype row)
    {
        model.beginRemoveRows(QModelIndex(), int(row), int(row));
        Row item = rows.takeAt(row);
        model.endRemoveRows();
        return item;
    }

private:
    // Moves each row to its rank (`rank` is a permutation of 0..n-1 over the current rows). The rows on a longest
    // run already in rank order stay; every other row moves once, in rank order, to just after the row ranked
    // before it, so views see the fewest moves.
    template <typename Model, typename Row>
    static bool moveToRanks(Model &model, QList<Row> &rows, QList<qsizetype> rank)
    {
        const qsizetype n = rank.size();
        // Longest increasing subsequence of the ranks (patience sorting with back links).
        QList<qsizetype> tails;
        QList<qsizetype> previous(n, -1);
        for (qsizetype i = 0; i < n; ++i) {
            const auto at = std::lower_bound(tails.begin(), tails.end(), rank.at(i),
                                             [&rank](qsizetype index, qsizetype r) { return rank.at(index) < r; });
            if (at != tails.begin())
                previous[i] = *(at - 1);
            if (at == tails.end())
                tails.append(i);
            else
                *at = i;
        }
        QBitArray stays(n);
        for (qsizetype i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = previous.at(i))
            stays[rank.at(i)] = true;

        bool moved = false;
        // `rank` follows the rows as they move: rank[position] is the rank of the row now at position.
        for (qsizetype r = 0; r < n; ++r) {
            if (stays.at(r))
                continue;
            const qsizetype from = rank.indexOf(r);
            const qsizetype after = r == 0 ? -1 : rank.indexOf(r - 1);
            if (from == after + 1)
                continue;
            model.beginMoveRows(QModelIndex(), int(from), int(from), QModelIndex(), int(after + 1));
            const qsizetype to = from < after ? after : after + 1;
            rows.move(from, to);
            rank.move(from, to);
            model.endMoveRows();
            moved = true;
        }
        return moved;
    }
};
