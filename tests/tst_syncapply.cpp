/*
 * Checks how SyncStore::applyRemote turns changes from other devices into local rows: which side
 * of a conflict is kept, what the conflict log says, which ids new rows take and which rows must
 * be sent out again. A test starts from a fresh SyncFixture at a fixed time, prepares rows and
 * mappings, applies a JSON change and reads the tables back. Two of the tests play both devices:
 * they collect changes, replace the fixture and apply the changes to the new one, where equal
 * hashes show that the content survived.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <cmath>
#include <memory>

#include "TestMain.h"
#include "foundation/Clock.h"
#include "SyncFixture.h"
#include "TestSupport.h"

namespace {

const QDateTime ApplyNow(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
const QString Group = QStringLiteral("group-g");
const QString Uid = QStringLiteral("11111111-2222-3333-4444-555555555555");
// In milliseconds, 86,400,000. It is the furthest a remote stamp may run ahead of the local clock
// before it is clamped.
constexpr qint64 OneDay = 24 * 60 * 60 * 1000;

// These texts are compared in full with the reason stored in the conflict log, so a new wording in
// the store has to be repeated here.
const QString LocalEditKept = QStringLiteral("Edited here while a change came in; the local edit was kept.");
const QString RemoteWonTie = QStringLiteral("Same timestamp on two devices; this version lost on a tie-break.");
const QString LocalWonTie = QStringLiteral("Same timestamp on two devices; the other version lost on a tie-break.");
const QString OlderIgnored = QStringLiteral("An older change from another device was ignored.");
const QString UnusableStamp =
    QStringLiteral("A change from another device carried an unusable time stamp and was ignored.");
const QString OutsideGroup =
    QStringLiteral("A change from another account named an item outside its group and was ignored.");
const QString OtherKind = QStringLiteral("A change named an item of another kind and was ignored.");

// The change value of a to-do list as rows of the fixture serialise.
QJsonObject todoValue(const QString &title)
{
    // The hash covers the whole value, so the empty arrays and the zero matter: conflictRule()
    // asserts that this object hashes exactly like a row made by addTodo().
    return QJsonObject{{"title", title}, {"member_ids", QJsonArray()}, {"tasks", QJsonArray()}, {"updated_at", 0}};
}

// The change value of a space with these blocks and nothing else set.
QJsonObject spaceValue(const QJsonArray &blocks)
{
    return QJsonObject{{"name", "Japan"},      {"icon", ""},     {"accent", ""},       {"description", ""},
                       {"member_ids", QJsonArray()}, {"updated_at", 0}, {"blocks", blocks}, {"tasks", QJsonArray()},
                       {"expenses", QJsonArray()},   {"currency", ""}};
}

// An undefined ts leaves the key out of the change altogether, which is how the case with the
// missing stamp is made. The profiles are keyed by member uid and describe people the receiver may
// not know yet.
QJsonObject liveChange(const QString &table, const QJsonObject &value, const QJsonValue &ts,
                       const QJsonObject &profiles = {})
{
    QJsonObject change{{"t", table}, {"v", value}, {"del", false}, {"m", profiles}};
    if (!ts.isUndefined())
        change.insert("ts", ts);
    return change;
}

// A deletion carries neither a value nor profiles; the table, the flag and the stamp are enough to
// judge it.
QJsonObject deletion(const QString &table, const QJsonValue &ts)
{
    return QJsonObject{{"t", table}, {"del", true}, {"ts", ts}};
}

// ---- random rows for the round-trip property

class RowGenerator
{
public:
    // The seed fixes the whole sequence of draws, so a failing set of rows can be made again.
    // Adding or reordering a draw changes all the values that follow it.
    explicit RowGenerator(quint32 seed)
        : m_random(seed)
    {
    }

    // Gives 0 up to bound - 1, so the bound must be positive. chance() builds on this: 0 percent
    // is never true and 100 percent is always true.
    int below(int bound) { return int(m_random.bounded(bound)); }
    bool chance(int percent) { return below(100) < percent; }

    QString text()
    {
        // The pieces cover JSON escapes, an SQL quote, characters outside the basic plane,
        // right-to-left text and bare white space.
        static const QStringList pieces{"milk", "Zoë", "東京", "🍣", "\"quoted\"", "back\\slash", "tab\there",
                                        "line\nbreak", "'; DROP TABLE notes; --", "", " ", "مرحبا", "x"};
        QString result;
        // The loop includes zero, so one to four pieces are joined. The result can still be empty,
        // because one of the pieces is.
        for (int i = below(4); i >= 0; --i)
            result += pieces.at(below(int(pieces.size())));
        return result;
    }

    // Member references: known members, members without a row, and -1 for nobody.
    QJsonValue memberRef() { return chance(15) ? -1 : below(7); }

    // Holds zero to three references, and the same member may occur twice.
    QJsonArray memberRefs()
    {
        QJsonArray refs;
        for (int i = below(4); i > 0; --i)
            refs.append(memberRef());
        return refs;
    }

    QJsonValue number()
    {
        // Mixes number shapes that are easily changed by a trip through JSON. The shifted draw
        // lies between -2^61 and 2^61 - 1, mostly beyond the 2^53 up to which a double holds whole
        // numbers exactly; others are fractions, a huge exponent and a whole number given as a
        // double.
        switch (below(6)) {
        case 0: return 0;
        case 1: return qint64(m_random.generate64() >> 2) - (qint64(1) << 61);
        case 2: return 0.1 * below(1000);
        case 3: return 1e300;
        case 4: return 1000000.0;
        default: return below(100000);
        }
    }

    // Puts member references inside a nested object and, in some rows, deeper still inside an
    // array, next to a null, a flag and the odd numbers of number().
    QJsonObject extras()
    {
        QJsonObject nested{{"note", text()}, {"flag", chance(50)}, {"n", number()}};
        if (chance(50))
            nested.insert("memberId", memberRef());
        if (chance(30))
            nested.insert("deep", QJsonArray{QJsonObject{{"assignee", memberRef()}, {"x", QJsonValue::Null}}});
        return nested;
    }

    QJsonArray tasks()
    {
        QJsonArray tasks;
        // Counting down gives up to three tasks with distinct ids in falling order, such as 3, 2,
        // 1, so sorting them by id on the way would change the value. The other generators of
        // numbered items count the same way.
        for (int i = below(4); i > 0; --i) {
            QJsonObject task{{"id", i}, {"title", text()}, {"done", chance(50)}, {"assignee", memberRef()}};
            if (chance(40))
                task.insert("memberIds", memberRefs());
            if (chance(30))
                task.insert("meta", extras());
            tasks.append(task);
        }
        return tasks;
    }

    QJsonArray itinerary()
    {
        QJsonArray activities;
        for (int i = below(4); i > 0; --i)
            activities.append(QJsonObject{{"id", i}, {"title", text()}, {"day", below(9)}, {"time", "09:30"},
                                          {"createdBy", memberRef()}, {"cost", number()}});
        return activities;
    }

    QJsonArray entries()
    {
        QJsonArray entries;
        for (int i = below(4); i > 0; --i) {
            QJsonObject entry{{"id", i},
                              {"title", text()},
                              {"amount", below(100000)},
                              {"payerId", memberRef()},
                              {"memberIds", memberRefs()},
                              {"payers", QJsonArray{QJsonObject{{"memberId", memberRef()}, {"amount", below(500)}}}},
                              {"splitMode", "percent"},
                              {"splitParams", QJsonArray{33.3, 66.7}},
                              {"createdBy", memberRef()}};
            // The four repeat keys go in together or not at all, so both shapes of entry pass
            // through the round trip.
            if (chance(50)) {
                entry.insert("repeat", "monthly");
                entry.insert("repeatEvery", 1 + below(3));
                entry.insert("nextIso", "2027-01-01");
                entry.insert("recurringFrom", below(5));
            }
            entries.append(entry);
        }
        return entries;
    }

    QJsonArray expenses()
    {
        QJsonArray expenses;
        for (int i = below(4); i > 0; --i) {
            QJsonArray shares;
            // The position in this array is a local member id. Up to six shares reach id 5, which
            // has no member row in the round trip, and a short array leaves out members who exist.
            // Zeros are frequent because a zero share is not sent.
            for (int m = below(7); m > 0; --m)
                shares.append(chance(40) ? 0 : below(5000));
            expenses.append(QJsonObject{{"id", i},
                                        {"title", text()},
                                        {"payerId", memberRef()},
                                        {"amount", below(100000)},
                                        {"rate", 1000000.0},
                                        {"mode", "exact"},
                                        {"shares", shares},
                                        {"payers", QJsonArray{QJsonObject{{"memberId", memberRef()},
                                                                          {"amount", double(below(900))}}}},
                                        {"settlement", chance(10)}});
        }
        return expenses;
    }

    // Blocks link to items that exist on this device, or hold text or an unknown wire link.
    QJsonArray blocks(const QHash<QString, QList<int>> &ids)
    {
        QJsonArray blocks;
        // Needs at least one id for the table, or at() runs past the end of an empty list. The
        // caller records ids as it inserts rows, so trips, to-do lists, budgets and notes must be
        // filled before the spaces that link to them.
        const auto pick = [&](const QString &table) { return ids.value(table).at(below(int(ids.value(table).size()))); };
        for (int i = below(5); i > 0; --i) {
            QString type;
            QString content;
            switch (below(6)) {
            case 0: type = "trip"; content = QString::number(pick("trips")); break;
            case 1: type = "checklist"; content = "todo:" + QString::number(pick("todo_lists")); break;
            case 2: type = "budget"; content = "budget:" + QString::number(pick("budget_lists")); break;
            case 3: type = "note"; content = "note:" + QString::number(pick("notes")); break;
            case 4: type = "note"; content = "todo:rec:not-here"; break;
            default: type = "text"; content = text(); break;
            }
            blocks.append(QJsonObject{{"id", i}, {"type", type}, {"title", text()}, {"content", content}});
        }
        return blocks;
    }

    QString jsonText(const QJsonArray &array)
    {
        // The stored layout does not matter; only the value does.
        return QString::fromUtf8(QJsonDocument(array).toJson(chance(50) ? QJsonDocument::Compact : QJsonDocument::Indented));
    }

    // Picks the content by column name. A column without a rule of its own gets random text, so a
    // column added to a synced table joins the round trip unasked; one that holds JSON or numbers
    // needs a line here.
    QVariant column(const QString &table, const QString &column, const QHash<QString, QList<int>> &ids)
    {
        if (column == "member_ids") return jsonText(memberRefs());
        if (column == "tasks") return jsonText(tasks());
        if (column == "itinerary") return jsonText(itinerary());
        if (column == "entries") return jsonText(entries());
        if (column == "expenses") return jsonText(expenses());
        if (column == "blocks") return table == "spaces" ? jsonText(blocks(ids)) : QStringLiteral("[]");
        if (column == "archived_at") return chance(30) ? QStringLiteral("2026-12-01T10:00:00Z") : QString("");
        // The shift leaves 0 to 2^63 - 1, so changing the sign cannot overflow.
        if (column == "updated_at") return qint64(m_random.generate64() >> 1) * (chance(50) ? 1 : -1);
        return text();
    }

private:
    QRandomGenerator m_random;
};

} // namespace

class SyncApplyTest : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that a test can destroy it and build another one, which then stands for a
    // second device.
    std::unique_ptr<SyncFixture> f;

    // A title whose value hashes above (or below) the given hash.
    static QString titleHashing(bool above, const QString &hash)
    {
        // Tries "Remote 0", "Remote 1" and so on until the hash falls on the wanted side. There is
        // no upper limit; the search ends soon as long as the given hash is not at the very edge
        // of the range. When above is false, an equal hash would be accepted too.
        for (int i = 0;; ++i) {
            const QString title = QStringLiteral("Remote %1").arg(i);
            if ((SyncStore::hashJson(todoValue(title)) > hash) == above)
                return title;
        }
    }

    // A missing row reads as an empty string, which is why the cases below write "" where no row
    // is expected.
    QString todoTitleAt(int id) { return f->value("SELECT title FROM todo_lists WHERE id = ?", {id}).toString(); }

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }
    void init()
    {
        TestSupport::clearAppData();
        Clock::setNow(ApplyNow);
        f = std::make_unique<SyncFixture>();
    }
    void cleanup()
    {
        f.reset();
        Clock::reset();
    }

    // (stored mapping, the local row, the remote change) -> (written, log entry, pending after, what is kept)
    void conflictRule_data()
    {
        // "none", "live", "moved" (live, hash emptied by a move into a group) or "deleted" mapping of to-do list 1
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("storedTs");
        QTest::addColumn<QString>("local");       // "same", "edited", "gone" or "reused" (a new local row at id 1)
        QTest::addColumn<QJsonValue>("remoteTs");
        QTest::addColumn<QString>("remote");      // "newer", "above", "below", "same" or "deletion"
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("written");
        // An empty winner means that no log entry is expected at all. Otherwise there must be
        // exactly one, with this winner and this reason.
        QTest::addColumn<QString>("winner");
        QTest::addColumn<QString>("reason");
        // True when the local version still has to go out, so that the other devices end up with
        // the same content.
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("item");        // the item's title under its uid afterwards: "remote" for the remote one
        // Checked apart from the item because the two can differ: an item brought back after a
        // deletion gets a new row, and a reused id 1 belongs to something else.
        QTest::addColumn<QString>("rowAtOne");

        // Measured against the stored stamp of 100, these are an older change, a tie and a newer
        // change.
        const QJsonValue t90(90), t100(100), t200(200);
        QTest::addRow("new item") << "none" << qint64(0) << "gone" << QJsonValue(5) << "newer" << Group << ""
                                  << true << "" << "" << false << "remote" << "remote";
        // The older change loses, and the local row becomes pending so that the device which sent
        // it receives the newer version.
        QTest::addRow("older remote") << "live" << qint64(100) << "same" << t90 << "newer" << Group << ""
                                      << false << "local" << OlderIgnored << true << "Local" << "Local";
        // The undefined value becomes a change without a stamp. It counts as 0, which is older
        // than 100, and is handled like any other late change.
        QTest::addRow("missing stamp reads 0") << "live" << qint64(100) << "same" << QJsonValue(QJsonValue::Undefined)
                                               << "newer" << Group << "" << false << "local" << OlderIgnored << true
                                               << "Local" << "Local";
        // With equal stamps the larger hash wins. Both devices compare the same two hashes, so
        // they settle on the same version without another exchange.
        QTest::addRow("tie, remote hash above") << "live" << qint64(100) << "same" << t100 << "above" << Group << ""
                                                << true << "remote" << RemoteWonTie << false << "remote" << "remote";
        QTest::addRow("tie, remote hash below") << "live" << qint64(100) << "same" << t100 << "below" << Group << ""
                                                << false << "local" << LocalWonTie << true << "Local" << "Local";
        // Stamp and hash both match, so this is the version already held: nothing is written,
        // logged or sent.
        QTest::addRow("same version again") << "live" << qint64(100) << "same" << t100 << "same" << Group << ""
                                            << false << "" << "" << false << "Local" << "Local";
        QTest::addRow("newer remote") << "live" << qint64(100) << "same" << t200 << "newer" << Group << ""
                                      << true << "" << "" << false << "remote" << "remote";
        // The row no longer matches its stored hash, which marks an edit that has not been sent.
        // That outweighs the stamp, even 1.7e12 against 100. The value is still below the test's
        // current time, so clamping plays no part.
        QTest::addRow("unpushed edit beats a newer remote")
            << "live" << qint64(100) << "edited" << QJsonValue(1.7e12) << "newer" << Group << "" << false << "local"
            << LocalEditKept << true << "Local edit" << "Local edit";
        // A live mapping without its row is a deletion that has not been sent yet, and it is
        // protected just like an edit.
        QTest::addRow("unpushed deletion beats a newer remote")
            << "live" << qint64(100) << "gone" << t200 << "newer" << Group << "" << false << "local" << LocalEditKept
            << true << "" << "";
        // The mapping is live but its hash is empty. If the missing row were taken as a match for
        // that empty hash, the deletion would go unnoticed and the remote value would bring the
        // item back.
        QTest::addRow("moved into a group, then deleted here")
            << "moved" << qint64(100) << "gone" << t200 << "newer" << Group << "" << false << "local" << LocalEditKept
            << true << "" << "";
        // No hash is compared here: at equal stamps a deletion beats a value. The case "deletion
        // wins a tie against a value" checks the same rule from the other side.
        QTest::addRow("deletion wins a tie") << "live" << qint64(100) << "same" << t100 << "deletion" << Group << ""
                                             << true << "remote" << RemoteWonTie << false << "" << "";
        QTest::addRow("newer deletion") << "live" << qint64(100) << "same" << t200 << "deletion" << Group << ""
                                        << true << "" << "" << false << "" << "";
        // The stored deletion at 100 stays and goes out again, so that the sender moves on from
        // its stamp of 90.
        QTest::addRow("older deletion against a deletion")
            << "deleted" << qint64(100) << "gone" << t90 << "deletion" << Group << "" << false << "local"
            << OlderIgnored << true << "" << "";
        QTest::addRow("same deletion again") << "deleted" << qint64(100) << "gone" << t100 << "deletion" << Group << ""
                                             << false << "" << "" << false << "" << "";
        // The item returns under its uid but not at id 1, which its former mapping held, so the
        // title is found through localIdOf() while row 1 stays empty.
        QTest::addRow("newer value against a deletion")
            << "deleted" << qint64(100) << "gone" << t200 << "newer" << Group << "" << true << "" << "" << false
            << "remote" << "";
        QTest::addRow("deletion wins a tie against a value")
            << "deleted" << qint64(100) << "gone" << t100 << "newer" << Group << "" << false << "local" << LocalWonTie
            << true << "" << "";
        // This counts as written although no row is touched, because the deletion itself is
        // recorded. An older value that arrives late can then be recognised as outdated.
        QTest::addRow("deletion of an item never seen") << "none" << qint64(0) << "gone" << t100 << "deletion" << Group
                                                        << "" << true << "" << "" << false << "" << "";
        // The old mapping and an unrelated new row share id 1. The deletion may update the mapping
        // but must leave the row "New here" alone; that row is pending on its own account because
        // it has not been sent.
        QTest::addRow("deletion against a deletion whose id was reused")
            << "deleted" << qint64(100) << "reused" << t200 << "deletion" << Group << "" << true << "" << "" << true
            << "" << "New here";
        // This is 2^53 + 2, the next value a double can hold after 2^53. An unusable stamp differs
        // from an old one in that the change is dropped without making the local row pending.
        QTest::addRow("stamp beyond 2^53") << "live" << qint64(100) << "same" << QJsonValue(9007199254740994.0)
                                           << "newer" << Group << "" << false << "local" << UnusableStamp << false
                                           << "Local" << "Local";
        QTest::addRow("stamp below -2^53") << "live" << qint64(100) << "same" << QJsonValue(-9007199254740994.0)
                                           << "newer" << Group << "" << false << "local" << UnusableStamp << false
                                           << "Local" << "Local";
        QTest::addRow("stamp not finite") << "live" << qint64(100) << "same" << QJsonValue(qInf()) << "newer" << Group
                                          << "" << false << "local" << UnusableStamp << false << "Local" << "Local";
        // Text is not converted, even when it reads as a number. Only a stamp that is absent
        // counts as 0.
        QTest::addRow("stamp as text") << "live" << qint64(100) << "same" << QJsonValue("200") << "newer" << Group
                                       << "" << false << "local" << UnusableStamp << false << "Local" << "Local";
        // The mapping says group-g, the change comes through group-h, and device-x is not in the
        // list given to setOwnDevices(). Without this refusal, anyone sharing a group could alter
        // an item outside it by naming its uid.
        QTest::addRow("another group, another account's device")
            << "live" << qint64(100) << "same" << t200 << "newer" << "group-h" << "device-x" << false << "local"
            << OutsideGroup << false << "Local" << "Local";
        QTest::addRow("a deletion from another group, another account's device")
            << "live" << qint64(100) << "same" << t200 << "deletion" << "group-h" << "device-x" << false << "local"
            << OutsideGroup << false << "Local" << "Local";
        // The same change from a listed device is taken as a move of the item, so its mapping must
        // name group-h afterwards.
        QTest::addRow("another group, one of our devices")
            << "live" << qint64(100) << "same" << t200 << "newer" << "group-h" << "device-own" << true << "" << ""
            << false << "remote" << "remote";
    }

    void conflictRule()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, storedTs);
        QFETCH(QString, local);
        QFETCH(QJsonValue, remoteTs);
        QFETCH(QString, remote);
        QFETCH(QString, group);
        QFETCH(QString, device);
        QFETCH(bool, written);
        QFETCH(QString, winner);
        QFETCH(QString, reason);
        QFETCH(bool, pending);
        QFETCH(QString, item);
        QFETCH(QString, rowAtOne);

        f->store.setOwnDevices({"device-own"});
        QVERIFY(f->addTodo(1, "Local"));
        const QString localHash = f->store.currentHash("todo_lists", 1);
        QCOMPARE(localHash, SyncStore::hashJson(todoValue("Local")));
        // The hash was taken before the edits below, so a later change to the row makes it differ
        // from the mapping. Both "moved" and "deleted" store an empty hash and are told apart by
        // the last field.
        if (stored != "none")
            f->store.saveMapping("todo_lists", 1,
                                 SyncMapping{Uid, Group, stored == "live" ? localHash : "", storedTs, stored == "deleted"});
        if (local == "edited")
            QVERIFY(f->run("UPDATE todo_lists SET title = 'Local edit' WHERE id = 1"));
        if (local == "gone" || local == "reused")
            QVERIFY(f->run("DELETE FROM todo_lists WHERE id = 1"));
        if (local == "reused")
            QVERIFY(f->addTodo(1, "New here"));

        QString remoteTitle = "Remote";
        // The winner of a tie depends on the hash alone, so the title is searched for rather than
        // written down.
        if (remote == "above" || remote == "below")
            remoteTitle = titleHashing(remote == "above", localHash);
        if (remote == "same")
            remoteTitle = "Local";
        const QJsonObject change =
            remote == "deletion" ? deletion("todo_lists", remoteTs) : liveChange("todo_lists", todoValue(remoteTitle), remoteTs);

        const QString result = f->store.applyRemote(group, Uid, change, device);
        // applyRemote() returns the name of the table it changed, or an empty string when the
        // change was refused or had nothing to add.
        QCOMPARE(result, written ? QStringLiteral("todo_lists") : QString());
        if (winner.isEmpty()) {
            QCOMPARE(f->store.conflictCount(), 0);
        } else {
            QCOMPARE(f->store.conflictCount(), 1);
            const QVariantMap entry = f->store.conflictLog(1).at(0).toMap();
            QCOMPARE(entry.value("winner").toString(), winner);
            QCOMPARE(entry.value("reason").toString(), reason);
            QCOMPARE(entry.value("table").toString(), QStringLiteral("todo_lists"));
            QCOMPARE(entry.value("time").toDateTime(), ApplyNow);
        }
        // Pending keys have the form table:id. Only the group the item started in is asked here,
        // even in the cases that arrive through group-h.
        QCOMPARE(f->store.pendingKeys(Group).contains("todo_lists:1"), pending);
        // A negative id means that the uid has no row here, which the cases express as an empty
        // title.
        const int itemId = f->store.localIdOf("todo_lists", Uid);
        QCOMPARE(itemId < 0 ? QString() : todoTitleAt(itemId), item == "remote" ? remoteTitle : item);
        QCOMPARE(todoTitleAt(1), rowAtOne == "remote" ? remoteTitle : rowAtOne);
        if (written && remote != "deletion")
            QCOMPARE(f->store.groupOf("todo_lists", itemId), group);
    }

    void sameChangeTwiceIsANoOp()
    {
        const QJsonObject change = liveChange("notes", QJsonObject{{"title", "Plan"}, {"body", "b"}, {"updated_at", 0}}, 500);
        QCOMPARE(f->store.applyRemote(Group, Uid, change), QStringLiteral("notes"));
        // SQLite's total_changes() counts the rows written on this connection. An equal count
        // shows that the second call wrote nothing at all, not even the same values again.
        const int changes = f->count("SELECT total_changes()");
        QCOMPARE(f->store.applyRemote(Group, Uid, change), QString());
        QCOMPARE(f->count("SELECT total_changes()"), changes);
        QCOMPARE(f->store.conflictCount(), 0);
    }

    void onlySyncedTablesAreWritten_data()
    {
        QTest::addColumn<QJsonObject>("change");
        QTest::addColumn<QString>("uid");
        QTest::addRow("members") << liveChange("members", QJsonObject{{"name", "Eve"}}, 5) << Uid;
        QTest::addRow("settings") << liveChange("settings", QJsonObject{{"key", "theme"}}, 5) << Uid;
        QTest::addRow("sync records") << liveChange("sync_records", QJsonObject{}, 5) << Uid;
        // SQLite itself takes "Notes" and notes for the same table, so the check against the
        // synced tables has to compare the exact spelling before any statement runs.
        QTest::addRow("table name in another case") << liveChange("Notes", QJsonObject{{"title", "x"}}, 5) << Uid;
        // Without a uid there would be nothing to find the item by when its next change arrives.
        QTest::addRow("empty uid") << liveChange("notes", QJsonObject{{"title", "x"}}, 5) << "";
        QTest::addRow("no table") << QJsonObject() << Uid;
    }

    void onlySyncedTablesAreWritten()
    {
        QFETCH(QJsonObject, change);
        QFETCH(QString, uid);
        const int changes = f->count("SELECT total_changes()");
        QCOMPARE(f->store.applyRemote(Group, uid, change), QString());
        QCOMPARE(f->count("SELECT total_changes()"), changes);
    }

    void newItemsGoToTheEndAboveEveryMappedId()
    {
        // The new note must land at id 10, one above both the row 2 and the mapping 9, and at
        // position 8, one after the highest position 7.
        QVERIFY(f->run("INSERT INTO notes (id, title, position) VALUES (2, 'Two', 7)"));
        // A tombstone still holds id 9; a new item must not take it.
        f->store.saveMapping("notes", 9, SyncMapping{"old", Group, "!", 10, true});
        QCOMPARE(f->store.applyRemote(Group, Uid, liveChange("notes", QJsonObject{{"title", "New"}}, 50)),
                 QStringLiteral("notes"));
        QCOMPARE(f->store.localIdOf("notes", Uid), 10);
        QCOMPARE(f->value("SELECT position FROM notes WHERE id = 10").toInt(), 8);
        // The hash "!" is a marker: finding it again shows that the mapping of the deleted item
        // was not overwritten.
        QCOMPARE(f->store.loadMappings("notes").value("9").hash, QStringLiteral("!"));

        QCOMPARE(f->store.applyRemote(Group, "other", liveChange("trips", QJsonObject{{"title", "T"}}, 50)),
                 QStringLiteral("trips"));
        // In an empty table ids start at 1 while positions start at 0.
        QCOMPARE(f->store.localIdOf("trips", "other"), 1);
        QCOMPARE(f->value("SELECT position FROM trips WHERE id = 1").toInt(), 0);
    }

    // A restored table may end at the top of the range the managers read (2^31-2); new rows then take free ids
    // below it instead of stepping past it, and none is lost.
    void newIdsStayInTheRangeTheManagersRead()
    {
        constexpr int Top = 2147483646;
        // With a row at the very top, one above the highest id would be 2147483647, which is
        // outside the range. The members get the same starting point, because people are also
        // created while a change is applied.
        QVERIFY(f->run("INSERT INTO notes (id, title) VALUES (1, 'One'), (?, 'Top')", {Top}));
        QVERIFY(f->addMember(0, "Me", "ME", "#000000"));
        QVERIFY(f->addMember(Top, "Far", "F", "#111111"));
        QSet<int> ids;
        for (const char *uid : {"n1", "n2", "n3"}) {
            QCOMPARE(f->store.applyRemote(Group, uid, liveChange("notes", QJsonObject{{"title", uid}}, 50)),
                     QStringLiteral("notes"));
            const int id = f->store.localIdOf("notes", uid);
            QVERIFY2(id >= 1 && id <= Top, qPrintable(QString::number(id)));
            ids.insert(id);
        }
        // Distinct ids and a total of five, two old rows and three new ones, show that no new row
        // took the place of another.
        QCOMPARE(ids.size(), 3);
        QCOMPARE(f->count("SELECT COUNT(*) FROM notes"), 5);

        QJsonObject value = todoValue("Shared");
        // Neither uid has a profile in the change, yet both people must get a row so that the list
        // has an id to store for them.
        value.insert("member_ids", QJsonArray{"m:first", "m:second"});
        QCOMPARE(f->store.applyRemote(Group, Uid, liveChange("todo_lists", value, 50)), QStringLiteral("todo_lists"));
        const int first = f->store.memberLocalId("m:first");
        const int second = f->store.memberLocalId("m:second");
        QVERIFY2(first >= 1 && first < Top && second >= 1 && second < Top && first != second,
                 qPrintable(QStringLiteral("%1 %2").arg(first).arg(second)));
        // The ids stand in the order in which the change named the people, whichever free ids they
        // received.
        QCOMPARE(f->value("SELECT member_ids FROM todo_lists WHERE id = 1").toString(),
                 QStringLiteral("[%1,%2]").arg(first).arg(second));
        // Two people were there before and two were made for the list.
        QCOMPARE(f->count("SELECT COUNT(*) FROM members"), 4);
    }

    void placeholderIdsNeverOverwriteATombstone()
    {
        // Two uids whose placeholder ids clash.
        QHash<int, QString> byPlaceholder;
        QString first;
        QString second;
        for (int i = 0; second.isEmpty(); ++i) {
            const QString uid = QStringLiteral("uid-%1").arg(i);
            // Seed 0 replaces the random seed Qt picks for each process, so the same uid gives the
            // same number on every run.
            const auto hash = qint32(quint32(qHash(uid, 0)));
            // Repeats the store's own formula for the id under which it records the deletion of an
            // item that has no row here; the two have to change together. The result lies between
            // -1 and -1,000,000,000 and so cannot meet a real id. A clash usually turns up after
            // some tens of thousands of uids.
            const int placeholder = -std::abs(hash % 1000000000) - 1;
            if (byPlaceholder.contains(placeholder)) {
                first = byPlaceholder.value(placeholder);
                second = uid;
            }
            byPlaceholder.insert(placeholder, uid);
        }
        QCOMPARE(f->store.applyRemote(Group, first, deletion("notes", 10)), QStringLiteral("notes"));
        QCOMPARE(f->store.applyRemote(Group, second, deletion("notes", 11)), QStringLiteral("notes"));
        const QHash<QString, SyncMapping> mappings = f->store.loadMappings("notes");
        QCOMPARE(mappings.size(), 2);
        QList<int> ids;
        for (auto it = mappings.cbegin(); it != mappings.cend(); ++it) {
            QVERIFY(it.value().deleted);
            ids.append(it.key().toInt());
        }
        std::sort(ids.begin(), ids.end());
        QVERIFY(ids.at(0) < 0);
        // The second deletion steps one down from the occupied id: if the first took -500, the
        // second takes -501. Sorting puts the lower one first.
        QCOMPARE(ids.at(0), ids.at(1) - 1);
        // The same deletion again keeps its own placeholder.
        QCOMPARE(f->store.applyRemote(Group, first, deletion("notes", 12)), QStringLiteral("notes"));
        QCOMPARE(f->store.loadMappings("notes").size(), 2);
    }

    void farFutureStampIsClamped()
    {
        const qint64 now = ApplyNow.toMSecsSinceEpoch();
        // Ten times the current time is still below 2^53, so the stamp is usable and gets clamped
        // instead of refused.
        QCOMPARE(f->store.applyRemote(Group, Uid, liveChange("notes", QJsonObject{{"title", "x"}}, double(now) * 10)),
                 QStringLiteral("notes"));
        // The store's clock follows the stamps it accepts. Without the clamp, one device with a
        // wrong date would pull the clock far into the future, and the stamps that depend on it
        // along with it.
        QCOMPARE(f->store.clock(), now + OneDay);
        QCOMPARE(f->store.loadMappings("notes").value("1").ts, now + OneDay);
        // The clock was saved through the stored stamp; a reopened store finds it.
        SyncStore reopened(&f->db);
        QVERIFY(reopened.open());
        QCOMPARE(reopened.clock(), now + OneDay);
    }

    void uidOfAnotherTableIsRefused()
    {
        QVERIFY(f->run("INSERT INTO notes (id, title) VALUES (1, 'Private')"));
        f->store.saveMapping("notes", 1, SyncMapping{Uid, Group, f->store.currentHash("notes", 1), 10, false});
        // The uid already belongs to a note. If the trip were accepted, one uid would stand for
        // items in two tables, so the change is logged and neither table is touched.
        QCOMPARE(f->store.applyRemote(Group, Uid, liveChange("trips", QJsonObject{{"title", "T"}}, 50)), QString());
        QCOMPARE(f->store.localIdOf("notes", Uid), 1);
        QCOMPARE(f->count("SELECT COUNT(*) FROM trips"), 0);
        QCOMPARE(f->store.conflictLog(1).at(0).toMap().value("reason").toString(), OtherKind);
    }

    void remoteKeysMatchColumnsExactly()
    {
        // SQLite ignores case in column names, so "Title" and "TITLE" would reach the same column
        // as "title" unless the store compares keys exactly. Another key contains a quote and a
        // piece of SQL, which must not become part of a statement. The id is not taken from the
        // change either: the row lands at 1 and not at 99.
        const QJsonObject value{{"title", "Plan"},
                                {"Title", "Shouting"},
                                {"TITLE", "Louder"},
                                {"body\" = 'x', \"title", "injected"},
                                {"id", 99},
                                {"position", 99},
                                {"no_such_column", 1}};
        QCOMPARE(f->store.applyRemote(Group, Uid, liveChange("notes", value, 50)), QStringLiteral("notes"));
        QCOMPARE(f->count("SELECT COUNT(*) FROM notes"), 1);
        QCOMPARE(f->value("SELECT title FROM notes WHERE id = 1").toString(), QStringLiteral("Plan"));
        QCOMPARE(f->value("SELECT body FROM notes WHERE id = 1").toString(), QString());
        // What this table cannot hold goes back out without the dropped keys.
        QCOMPARE(f->store.pendingKeys(Group), QSet<QString>{"notes:1"});

        // The uid is a new one, so this makes row 2. Its body stays empty because "BODY" is not
        // the column's exact name.
        const QJsonObject update{{"title", "Plan B"}, {"BODY", "shouting"}};
        QCOMPARE(f->store.applyRemote(Group, "second", liveChange("notes", update, 60)), QStringLiteral("notes"));
        QCOMPARE(f->value("SELECT body FROM notes WHERE id = 2").toString(), QString());
    }

    void activeRemoteItemIsUnarchivedHere()
    {
        QVERIFY(f->run("INSERT INTO notes (id, title, archived_at) VALUES (1, 'Plan', '2026-12-01T10:00:00Z')"));
        f->store.saveMapping("notes", 1, SyncMapping{Uid, Group, f->store.currentHash("notes", 1), 10, false});
        // The value has no archived_at, which means the item is active for the sender. The local
        // row matches its stored hash, so the newer change applies and the missing key clears the
        // archive date. Keeping the date would leave the row different from the version the others
        // hold.
        QCOMPARE(f->store.applyRemote(Group, Uid, liveChange("notes", QJsonObject{{"title", "Plan"}, {"body", ""}, {"updated_at", 0}}, 50)),
                 QStringLiteral("notes"));
        QCOMPARE(f->value("SELECT archived_at FROM notes WHERE id = 1").toString(), QString());
        QVERIFY(f->store.pendingKeys(Group).isEmpty());
    }

    // ---- people first seen in a remote change

    void ensureMember_data()
    {
        QTest::addColumn<QJsonObject>("profile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::addColumn<QString>("tint");
        // Initials missing from the profile are made from the name in upper case, while a tint
        // that is given is kept as written.
        QTest::addRow("name and tint") << QJsonObject{{"name", "zoë"}, {"tint", "#0EA5E9"}} << "zoë" << "Z"
                                       << "#0EA5E9";
        QTest::addRow("full profile") << QJsonObject{{"name", "Ana"}, {"initials", "AK"}, {"tint", "#111111"}} << "Ana"
                                      << "AK" << "#111111";
        // A person without a usable profile still gets a row, with a stock name, initial and tint.
        // Values of the wrong type in the next case are treated as if they were missing.
        QTest::addRow("no profile") << QJsonObject() << "Member" << "M" << "#64748B";
        QTest::addRow("profile of the wrong types") << QJsonObject{{"name", 5}, {"tint", true}} << "Member" << "M"
                                                    << "#64748B";
        // The emoji takes two UTF-16 units. Cutting the name after one unit would leave half a
        // character, so the initials have to go by whole characters.
        QTest::addRow("a name starting with an emoji") << QJsonObject{{"name", "🍣 club"}} << "🍣 club" << "🍣C"
                                                       << "#64748B";
    }

    void ensureMember()
    {
        QFETCH(QJsonObject, profile);
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QFETCH(QString, tint);
        // Signing in ties "acct:abc" to member 0, the local user, so that reference needs no new
        // person.
        f->store.setAccount("abc");
        QVERIFY(f->addMember(0, "Me", "ME", "#000000"));
        // Makes 4 the highest member id, so the person created below must get 5.
        QVERIFY(f->addMember(4, "Dan", "D", "#444444"));
        const QString uid = "m:0b5f0d1e-0000-4000-8000-000000000001";
        QJsonObject value = todoValue("Trip prep");
        value.insert("member_ids", QJsonArray{"acct:abc", uid});
        const QJsonObject change = liveChange("todo_lists", value, 50, QJsonObject{{uid, profile}});
        QCOMPARE(f->store.applyRemote(Group, Uid, change), QStringLiteral("todo_lists"));
        QCOMPARE(f->value("SELECT name FROM members WHERE id = 5").toString(), name);
        QCOMPARE(f->value("SELECT initials FROM members WHERE id = 5").toString(), initials);
        QCOMPARE(f->value("SELECT tint FROM members WHERE id = 5").toString(), tint);
        QCOMPARE(f->value("SELECT position FROM members WHERE id = 5").toInt(), 5);
        QCOMPARE(f->value("SELECT hidden FROM members WHERE id = 5").toInt(), 0);
        QCOMPARE(f->value("SELECT member_ids FROM todo_lists WHERE id = 1").toString(), QStringLiteral("[0,5]"));
        QCOMPARE(f->store.memberLocalId(uid), 5);
        // Apart from links, the result names the members table when applying a change has created
        // a person, so a caller can tell that the list of people has grown.
        QCOMPARE(f->store.resolveLinks(), QSet<QString>{"members"});
        QVERIFY(f->store.pendingKeys(Group).isEmpty());
        // Known people are not made again.
        QCOMPARE(f->store.ensureMember(uid, QJsonObject{{"name", "Other"}}), 5);
        QCOMPARE(f->store.ensureMember("acct:abc", QJsonObject()), 0);
        QCOMPARE(f->store.ensureMember(QString(), QJsonObject()), -1);
        QCOMPARE(f->count("SELECT COUNT(*) FROM members"), 3);
    }

    void sharesTravelByMemberUid()
    {
        f->store.setAccount("abc");
        QVERIFY(f->addMember(0, "Me", "ME", "#000000"));
        QVERIFY(f->addMember(2, "Ben", "B", "#222222"));
        QVERIFY(f->addMember(3, "Cai", "C", "#333333"));
        // The shares are indexed by member id: 600 for id 0 and 480 for id 3, together the full
        // 1080. Id 1 has no member and id 2, who paid, owes nothing.
        QVERIFY(f->run("INSERT INTO spaces (id, name, expenses) VALUES (1, 'Flat', ?)",
                       {R"([{"id":1,"payerId":2,"amount":1080,"shares":[600,0,0,480],)"
                        R"("payers":[{"memberId":2,"amount":1080}]}])"}));
        const SyncChange change = f->store.collectForPush(Group).at(0);
        const QString ben = f->store.memberUid(2);
        const QString cai = f->store.memberUid(3);
        const QJsonObject expense = change.record.value("v").toObject().value("expenses").toArray().at(0).toObject();
        // On the way out the array becomes an object keyed by member uid, because positions mean
        // nothing on a device with other ids. The zero shares are left out.
        QCOMPARE(expense.value("shares").toObject(), (QJsonObject{{"acct:abc", 600}, {cai, 480}}));
        QCOMPARE(expense.value("payerId").toString(), ben);

        // On a device where these people have other local ids.
        f.reset();
        // The old fixture is destroyed first, so its database is closed before the folder is
        // emptied.
        TestSupport::clearAppData();
        f = std::make_unique<SyncFixture>();
        f->store.setAccount("abc");
        QVERIFY(f->addMember(0, "Me", "ME", "#000000"));
        // Takes id 1, so both people from the other device have to settle at 2 or above and the
        // shares cannot simply keep a compact order.
        QVERIFY(f->addMember(1, "Someone", "S", "#999999"));
        QCOMPARE(f->store.applyRemote(Group, change.uid, overTheWire(change.record)), QStringLiteral("spaces"));
        const int caiHere = f->store.memberLocalId(cai);
        QVERIFY(caiHere >= 2);
        QVERIFY(f->store.memberLocalId(ben) >= 2);
        const QJsonArray shares = DatabaseManager::parseJsonArray(
            f->value("SELECT expenses FROM spaces WHERE id = 1").toString()).at(0).toObject().value("shares").toArray();
        // The rebuilt array is just long enough for the highest id with a share, and gaps are
        // filled with 0. With Cai at id 2 it reads [600,0,480], with Cai at id 3 [600,0,0,480].
        QCOMPARE(shares.size(), caiHere + 1);
        QCOMPARE(shares.at(0).toInt(), 600);
        QCOMPARE(shares.at(caiHere).toInt(), 480);
        QCOMPARE(shares.at(1).toInt(), 0);
        QCOMPARE(f->store.currentHash("spaces", 1), change.hash);
    }

    void repeatKeysStayWithTheLocalEntry()
    {
        // Entry 1 repeats and entry 2 does not, so the test sees both what is carried over and
        // what must not be invented.
        const QString entries = R"([{"id":1,"title":"Rent","amount":900,"repeat":"monthly","repeatEvery":1,)"
                                R"("nextIso":"2027-01-01","recurringFrom":0},{"id":2,"title":"Gift","amount":50}])";
        QVERIFY(f->run("INSERT INTO budget_lists (id, title, entries) VALUES (1, 'Home', ?)", {entries}));
        // Sending the list first gives it a uid and a matching hash. Without that, the change
        // below would meet an unsent local edit and lose.
        f->pushAll(Group);
        const QString uid = f->store.uidOf("budget_lists", 1);
        const SyncMapping mapping = f->store.loadMappings("budget_lists").value("1");

        // The sender's entries have new amounts but no repeat keys at all, as if it did not know
        // them.
        const QJsonObject value{{"title", "Home"},
                                {"entries", QJsonArray{QJsonObject{{"id", 1}, {"title", "Rent"}, {"amount", 950}},
                                                       QJsonObject{{"id", 2}, {"title", "Gift"}, {"amount", 60}}}},
                                {"member_ids", QJsonArray()},
                                {"updated_at", 0},
                                {"currency", ""}};
        // Five above the stored stamp makes the change newer, so it wins by the ordinary rule.
        QCOMPARE(f->store.applyRemote(Group, uid, liveChange("budget_lists", value, double(mapping.ts + 5))),
                 QStringLiteral("budget_lists"));
        const QJsonArray written =
            DatabaseManager::parseJsonArray(f->value("SELECT entries FROM budget_lists WHERE id = 1").toString());
        const QJsonObject rent = written.at(0).toObject();
        QCOMPARE(rent.value("amount").toInt(), 950);
        // The amount comes from the change, while the repeat keys are taken from the local entry
        // with the same id. Replacing the entry as a whole would quietly end the monthly rent.
        QCOMPARE(rent.value("repeat").toString(), QStringLiteral("monthly"));
        QCOMPARE(rent.value("repeatEvery").toInt(), 1);
        QCOMPARE(rent.value("nextIso").toString(), QStringLiteral("2027-01-01"));
        QCOMPARE(rent.value("recurringFrom").toInt(), 0);
        // A repeat key the local entry did not have is not added with a default value.
        QVERIFY(!rent.contains("repeatUntil"));
        QCOMPARE(written.at(1).toObject().value("amount").toInt(), 60);
        QVERIFY(!written.at(1).toObject().contains("repeat"));
        // The list now differs from what the others hold, so it goes out again.
        QCOMPARE(f->store.pendingKeys(Group), QSet<QString>{"budget_lists:1"});
    }

    void linksResolveAfterThePull()
    {
        const QString listUid = QStringLiteral("list-uid");
        const QJsonObject space = spaceValue(
            QJsonArray{QJsonObject{{"id", 1}, {"type", "checklist"}, {"content", "todo:rec:" + listUid}}});
        // The space arrives before the list it links to, so its link cannot be turned into a local
        // id yet and is stored in the form it travelled in.
        f->store.beginBatch();
        QCOMPARE(f->store.applyRemote(Group, Uid, liveChange("spaces", space, 50)), QStringLiteral("spaces"));
        QCOMPARE(f->value("SELECT blocks FROM spaces WHERE id = 1").toString(),
                 QStringLiteral(R"([{"content":"todo:rec:list-uid","id":1,"type":"checklist"}])"));
        QVERIFY(f->addTodo(1, "Mine"));
        QCOMPARE(f->store.applyRemote(Group, listUid, liveChange("todo_lists", todoValue("Packing"), 51)),
                 QStringLiteral("todo_lists"));
        f->store.endBatch();
        QCOMPARE(f->store.localIdOf("todo_lists", listUid), 2);

        // Runs after the batch, when the target exists, and names the tables whose rows it
        // rewrote.
        QCOMPARE(f->store.resolveLinks(), QSet<QString>{"spaces"});
        QCOMPARE(f->value("SELECT blocks FROM spaces WHERE id = 1").toString(),
                 QStringLiteral(R"([{"content":"todo:2","id":1,"type":"checklist"}])"));
        // The row's text has changed, but a resolved link must hash like the form it travelled in.
        // Otherwise the space would be sent out again just because its target arrived.
        QVERIFY(!f->store.pendingKeys(Group).contains("spaces:1"));
        QCOMPARE(f->store.resolveLinks(), QSet<QString>());
    }

    void conflictLogKeepsTheNewest100()
    {
        const qint64 revision = f->store.conflictRevision();
        // Reasons run from "0" to "100", one second apart. The limit drops the first, so the log
        // begins with "100" and ends with "1".
        for (int i = 0; i < 101; ++i) {
            Clock::setNow(ApplyNow.addSecs(i));
            f->store.logConflict("notes", i, "local", QString::number(i));
        }
        QCOMPARE(f->store.conflictCount(), 100);
        // The revision grows with each entry even though the count stops at 100, so a reader can
        // notice changes that the count alone would hide.
        QCOMPARE(f->store.conflictRevision(), revision + 101);
        const QVariantList log = f->store.conflictLog(500);
        QCOMPARE(log.size(), 100);
        QCOMPARE(log.first().toMap().value("reason").toString(), QStringLiteral("100"));
        QCOMPARE(log.first().toMap().value("time").toDateTime(), ApplyNow.addSecs(100));
        QCOMPARE(log.last().toMap().value("reason").toString(), QStringLiteral("1"));
        // A limit of 0 still returns one entry, so the limit is raised to at least 1.
        QCOMPARE(f->store.conflictLog(0).size(), 1);

        f->store.clearConflicts();
        QCOMPARE(f->store.conflictCount(), 0);
        // Clearing counts as one more change: 101 entries and one clearing make 102.
        QCOMPARE(f->store.conflictRevision(), revision + 102);
    }

    // ---- the round trip: every row written by applyRemote hashes as it did on the device that sent it

    void randomRowsHashTheSameOnAnotherDevice_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("spacesFirst");
        // Decides whether "acct:abc" means the local user on the receiving side. Under another
        // account, or when signed out, the sender has to become an ordinary member with a new id.
        QTest::addColumn<QString>("accountHere");
        QTest::addRow("same account, table order") << quint32(20261216) << false << "abc";
        QTest::addRow("same account, spaces first") << quint32(7) << true << "abc";
        QTest::addRow("another account") << quint32(99) << false << "xyz";
        QTest::addRow("signed out here") << quint32(1234) << true << "";
    }

    void randomRowsHashTheSameOnAnotherDevice()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, spacesFirst);
        QFETCH(QString, accountHere);
        RowGenerator generate(seed);
        f->store.setAccount("abc");
        // Members 0 to 4 exist, while the generator refers to ids 0 to 6, so 5 and 6 are
        // references without a row.
        for (int id = 0; id < 5; ++id)
            QVERIFY(f->addMember(id, generate.text(), "I" + QString::number(id), "#12345" + QString::number(id)));

        QHash<QString, QList<int>> ids;
        QVERIFY(f->db.database().transaction());
        for (const QString &table : SyncStore::syncedTables()) {
            QStringList columns;
            // The columns are read from the database, so a column added later is filled and
            // compared without a change here.
            QSqlRecord record = f->db.database().record(table);
            for (int i = 0; i < record.count(); ++i)
                columns.append(record.fieldName(i));
            for (int n = 0; n < 12; ++n) {
                // Each row gets its own block of three ids: 1 to 3, then 4 to 6, up to 34 to 36.
                // The ids are unique but have gaps, so they cannot match the ones handed out in
                // sequence on the other device.
                const int id = 1 + n * 3 + generate.below(3);
                QVariantList values;
                for (const QString &column : columns)
                    values.append(column == "id" ? QVariant(id) : column == "position" ? QVariant(generate.below(50))
                                                                                       : generate.column(table, column, ids));
                QStringList marks(columns.size(), "?");
                QVERIFY(f->run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table, columns.join(", "), marks.join(", ")),
                               values));
                // The blocks of a space pick their link targets from these lists, so this depends
                // on the order in which the tables are filled.
                ids[table].append(id);
            }
        }
        QVERIFY(f->db.database().commit());
        QList<SyncChange> changes = f->store.collectForPush(Group);
        // Twelve rows in each of five tables: all are new here, so all are collected, the archived
        // ones included.
        QCOMPARE(changes.size(), 60);

        f.reset();
        TestSupport::clearAppData();
        f = std::make_unique<SyncFixture>();
        f->store.setAccount(accountHere);
        // Only three people are here instead of five, so member references cannot come out right
        // by keeping the sender's ids.
        for (int id = 0; id < 3; ++id)
            QVERIFY(f->addMember(id, "Here " + QString::number(id), "H", "#000000"));
        // Reversing the order brings the spaces in ahead of the items they link to, so their links
        // have to wait for resolveLinks().
        if (spacesFirst)
            std::reverse(changes.begin(), changes.end());
        f->store.beginBatch();
        for (const SyncChange &change : changes)
            QCOMPARE(f->store.applyRemote(Group, change.uid, overTheWire(change.record), "device-a"), change.table);
        f->store.endBatch();
        // Has to come after the last change and before the hashes are read, because links may
        // still be waiting for an item that came later.
        f->store.resolveLinks();

        for (const SyncChange &change : changes) {
            const int id = f->store.localIdOf(change.table, change.uid);
            QVERIFY(id > 0);
            // The hash does not depend on local ids, so equality means the content arrived whole
            // although people and links are numbered differently here.
            QCOMPARE(f->store.currentHash(change.table, id), change.hash);
        }
        // If a received row counted as pending, two devices could go on sending each other the
        // same content.
        QCOMPARE(f->store.pendingKeys(Group), QSet<QString>());
        QCOMPARE(f->store.conflictCount(), 0);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(SyncApplyTest)
#include "tst_syncapply.moc"
