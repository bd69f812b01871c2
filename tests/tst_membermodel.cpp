/*
 * Exercises MemberModel against a real database, looking at both sides: what the model reports and
 * what the members table holds. Each test gets a fresh DatabaseManager from init(), takes its
 * models from newModel() and calls load() before editing. Edits are then checked through
 * tableRows(), or through a second model that loads the same table and so cannot lean on the first
 * one's memory.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

#include "TestMain.h"
#include "account/MemberModel.h"
#include "foundation/DatabaseManager.h"
#include "TestSupport.h"

namespace {

// The members table as "id|name|initials|tint|position|hidden" lines in position order.
QStringList tableRows(DatabaseManager &db)
{
    QStringList rows;
    QSqlQuery query(db.database());
    query.exec(QStringLiteral("SELECT id, name, initials, tint, position, hidden FROM members ORDER BY position"));
    while (query.next()) {
        QStringList fields;
        // The limit has to match the number of columns in the SELECT, and the field order is what
        // the expected strings spell out.
        for (int column = 0; column < 6; ++column)
            fields.append(query.value(column).toString());
        rows.append(fields.join(QLatin1Char('|')));
    }
    return rows;
}

using TestSupport::totalChanges;
using TestSupport::exec;

} // namespace

class TestMemberModel : public QObject
{
    Q_OBJECT

private:
    // A model on the shared database, watched by the item-model tester for its whole life.
    std::unique_ptr<MemberModel> newModel()
    {
        auto model = std::make_unique<MemberModel>();
        // The model is also the tester's parent, so freeing the model frees both. In QtTest mode
        // an inconsistent row signal or index fails the running test.
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     model.get());
        model->setDatabase(m_db.get());
        return model;
    }

    // Models receive this as a raw pointer. They are locals of the test functions, so they are
    // gone before cleanup() resets it.
    std::unique_ptr<DatabaseManager> m_db;

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
    }

    void init()
    {
        TestSupport::clearAppData();
        m_db = std::make_unique<DatabaseManager>();
        QVERIFY(m_db->ready());
    }

    void cleanup()
    {
        m_db.reset();
        // Runs after a failed test too; a leftover value would give later tests four people where
        // they expect one.
        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
    }

    // On an empty table load() stores the user as id 0 at position 0. The id limit is one past the
    // highest id, hence 1, and this first load leaves the revision at 0.
    void firstLoadWritesTheUser()
    {
        auto model = newModel();
        model->load();
        QCOMPARE(tableRows(*m_db), QStringList{QStringLiteral("0|You|Y|#4f46e5|0|0")});
        QCOMPARE(model->count(), 1);
        QCOMPARE(model->idLimit(), 1);
        QCOMPARE(model->currentUserId(), 0);
        QCOMPARE(model->revision(), 0);
        QCOMPARE(model->roleNames().value(MemberModel::MemberIdRole), QByteArray("memberId"));
        // Qt::UserRole is 256, so the model's own roles start right after it.
        QCOMPARE(int(MemberModel::MemberIdRole), 257);
    }

    void firstLoadWithSampleData()
    {
        // Set before the model exists, so it is in place for the constructor as well as for
        // load().
        qputenv("QUILLHAVEN_SAMPLE_DATA", "yes");
        auto model = newModel();
        model->load();
        const QStringList rows = tableRows(*m_db);
        QCOMPARE(rows.size(), 4);
        const QStringList tints{QStringLiteral("#4f46e5"), QStringLiteral("#f59e0b"), QStringLiteral("#ec4899"),
                                QStringLiteral("#06b6d4")};
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList fields = rows.at(i).split(QLatin1Char('|'));
            QCOMPARE(fields.at(0).toInt(), i);
            // Holds for sample names that yield a single initial; a two-word name would give two
            // letters and fail here.
            QCOMPARE(fields.at(2), fields.at(1).left(1));
            QCOMPARE(fields.at(3), tints.at(i));
        }
    }

    // The rule behind the rows: split at runs of whitespace, take the first character of the first
    // two words and upper-case it. A third word is ignored, and a name with no words gives "?".
    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::addRow("one word") << "maya" << "M";
        QTest::addRow("two words") << "ada lovelace" << "AL";
        QTest::addRow("three words") << "Jean Luc Picard" << "JL";
        QTest::addRow("spread out") << "  ada \t  lovelace  " << "AL";
        QTest::addRow("no letters") << "   " << "?";
        // Whole characters as a reader sees them, never half of a surrogate pair or a letter without its mark.
        QTest::addRow("emoji first") << "\U0001F363 club" << "\U0001F363C";
        // U+10428 and its capital U+10400 each take two UTF-16 units, so upper-casing unit by unit
        // would leave the letter unchanged.
        QTest::addRow("letter outside the BMP, upper-cased") << "\U00010428x sam" << "\U00010400S";
        QTest::addRow("emoji with a skin tone") << "\U0001F44D\U0001F3FD ok" << "\U0001F44D\U0001F3FDO";
        // Three emoji held together by two joiners make eight UTF-16 units that still count as one
        // initial.
        QTest::addRow("joined emoji") << "\U0001F469\u200D\U0001F469\u200D\U0001F467 home"
                                      << "\U0001F469\u200D\U0001F469\u200D\U0001F467H";
        QTest::addRow("flag") << "\U0001F1EE\U0001F1F9 trip" << "\U0001F1EE\U0001F1F9T";
        // The accent stays a separate code point after upper-casing: the result is E followed by
        // U+0301, not the composed letter.
        QTest::addRow("combining mark") << "e\u0301mile zola" << "E\u0301Z";
        QTest::addRow("vowel sign") << "\u0915\u093F\u0930\u0923" << "\u0915\u093F";
    }

    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(MemberModel::initialsFromName(name), initials);
    }

    // Every edit writes at once; a second model on the same database reads the same people back.
    void editsRoundTripThroughTheTable()
    {
        auto model = newModel();
        model->load();
        QSignalSpy counts(model.get(), &MemberModel::countChanged);
        QSignalSpy revisions(model.get(), &MemberModel::revisionChanged);

        // A blank name is refused with -1 and without a signal, so bindings are not refreshed for
        // nothing.
        QCOMPARE(model->addMember(QStringLiteral("   "), QStringLiteral("#123456")), -1);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(revisions.count(), 0);

        const int expectedId = model->idLimit();
        // Outer blanks go and inner runs shrink to one, but the case is kept. With no usable
        // colour the tint comes from the palette; here the index equals the new id, so 1 takes the
        // second entry.
        QCOMPARE(model->addMember(QStringLiteral("  ada   lovelace "), QString()), expectedId);
        QCOMPARE(model->nameOf(1), QStringLiteral("ada lovelace"));
        QCOMPARE(model->initialsOf(1), QStringLiteral("AL"));
        QCOMPARE(model->colorOf(1), QColor(model->palette().at(1)));
        QCOMPARE(model->addMember(QStringLiteral("Bo"), QStringLiteral("#123456")), 2);
        QCOMPARE(model->addMember(QStringLiteral("Cy"), QStringLiteral("no colour")), 3);
        QCOMPARE(model->colorOf(3), QColor(model->palette().at(3)));
        QCOMPARE(counts.count(), 3);
        QCOMPARE(revisions.count(), 3);

        // On an update an invalid colour keeps the existing tint, unlike addMember(), which falls
        // back to the palette.
        QVERIFY(model->updateMember(2, QStringLiteral("Bo Diddley"), QStringLiteral("not a colour")));
        QCOMPARE(model->initialsOf(2), QStringLiteral("BD"));
        QCOMPARE(model->colorOf(2), QColor(QStringLiteral("#123456")));
        QVERIFY(!model->updateMember(42, QStringLiteral("Nobody"), QString()));
        QVERIFY(!model->updateMember(2, QStringLiteral("  "), QString()));

        // The user, id 0, cannot be removed. Removing anyone else hides the row, and a second
        // attempt or an unknown id returns false.
        QVERIFY(!model->removeMember(0));
        QVERIFY(model->removeMember(1));
        QVERIFY(!model->removeMember(1));
        QVERIFY(!model->removeMember(42));
        QCOMPARE(model->count(), 3);
        // idAt() counts visible rows while nameOf() takes an id. With id 1 hidden, row 1 is id 2,
        // yet the name of id 1 can still be looked up.
        QCOMPARE(model->idAt(1), 2);
        QCOMPARE(model->idAt(-1), -1);
        QCOMPARE(model->idAt(model->count()), -1);
        QCOMPARE(model->nameOf(1), QStringLiteral("ada lovelace"));
        QCOMPARE(model->addMember(QStringLiteral("Di"), QString()), 4); // hidden ids are never reused

        QCOMPARE(model->nameOf(99), QString());
        QCOMPARE(model->initialsOf(99), QString());
        // An unknown id gets a neutral grey instead of an invalid colour.
        QCOMPARE(model->colorOf(99), QColor(QStringLiteral("#9CA3AF")));

        // The hidden person keeps position 1 with the last field set to 1; the others are not
        // renumbered.
        QCOMPARE(tableRows(*m_db),
                 (QStringList{QStringLiteral("0|You|Y|#4f46e5|0|0"), QStringLiteral("1|ada lovelace|AL|#f59e0b|1|1"),
                              QStringLiteral("2|Bo Diddley|BD|#123456|2|0"), QStringLiteral("3|Cy|C|#06b6d4|3|0"),
                              QStringLiteral("4|Di|D|#10b981|4|0")}));

        auto reread = newModel();
        reread->load();
        // Five rows are stored, but the hidden one is not counted. The id limit still comes from
        // the highest id, 4 + 1.
        QCOMPARE(reread->count(), 4);
        QCOMPARE(reread->idLimit(), 5);
        QCOMPARE(reread->revision(), 1);
        QCOMPARE(reread->nameOf(1), QStringLiteral("ada lovelace"));
        QCOMPARE(reread->idAt(1), 2);
        QCOMPARE(reread->data(reread->index(1), MemberModel::TintRole).value<QColor>(),
                 QColor(QStringLiteral("#123456")));
    }

    // A save with no edit writes nothing; an edit writes its one row, which a second model reads back.
    void saveWritesOnlyTheChangedRow()
    {
        auto model = newModel();
        model->load();
        for (const QString &name : {QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cy")})
            model->addMember(name, QString());
        const qint64 before = totalChanges(*m_db);
        model->save();
        QCOMPARE(totalChanges(*m_db), before);

        QVERIFY(model->updateMember(2, QStringLiteral("Benny"), QStringLiteral("#123456")));
        // updateMember() has already written the row by this point, so the save() that follows
        // must add nothing to the counter.
        QCOMPARE(totalChanges(*m_db), before + 1);
        model->save();
        QCOMPARE(totalChanges(*m_db), before + 1);

        auto reread = newModel();
        reread->load();
        QCOMPARE(reread->nameOf(2), QStringLiteral("Benny"));
        QCOMPARE(reread->colorOf(2), QColor(QStringLiteral("#123456")));
        QCOMPARE(tableRows(*m_db),
                 (QStringList{QStringLiteral("0|You|Y|#4f46e5|0|0"), QStringLiteral("1|Ann|A|#f59e0b|1|0"),
                              QStringLiteral("2|Benny|B|#123456|2|0"), QStringLiteral("3|Cy|C|#06b6d4|3|0")}));
    }

    // Renaming a hidden person must not repaint the visible row that happens to share its position.
    void updatingAHiddenMemberSignalsNoRow()
    {
        auto model = newModel();
        model->load();
        model->addMember(QStringLiteral("Ann"), QString());
        model->addMember(QStringLiteral("Ben"), QString());
        QVERIFY(model->removeMember(1));

        // Created after the setup, so the spies count just the two updates below.
        QSignalSpy rowChanges(model.get(), &MemberModel::dataChanged);
        QSignalSpy revisions(model.get(), &MemberModel::revisionChanged);
        // Ann, id 1, is hidden but still stored at position 1, while Ben, id 2, now occupies
        // visible row 1. Taking the position for a row would repaint Ben. The revision still
        // moves, because names of hidden people can be looked up.
        QVERIFY(model->updateMember(1, QStringLiteral("Annie"), QString()));
        QCOMPARE(rowChanges.count(), 0);
        QCOMPARE(revisions.count(), 1);
        QVERIFY(tableRows(*m_db).contains(QStringLiteral("1|Annie|A|#f59e0b|1|1")));

        QVERIFY(model->updateMember(2, QStringLiteral("Benny"), QString()));
        QCOMPARE(rowChanges.count(), 1);
        QCOMPARE(rowChanges.at(0).at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(model->data(model->index(1), MemberModel::NameRole).toString(), QStringLiteral("Benny"));
    }

    // Fay and Gus share position 0, so the lower id goes first: 6, 7, then Eve, 5, at position 2.
    // The row without a name is skipped on load and gone from the table after save().
    void loadKeepsPositionOrderAndDropsNamelessRows()
    {
        exec(*m_db, QStringLiteral("INSERT INTO members (id, name, initials, tint, position) VALUES "
                                   "(5, 'Eve', 'E', '#111111', 2), (7, 'Gus', 'G', '#222222', 0), "
                                   "(6, 'Fay', 'F', '#333333', 0), (8, '', '', '', 1)"));
        auto model = newModel();
        QSignalSpy counts(model.get(), &MemberModel::countChanged);
        model->load();
        // The whole load announces one count change, from the constructor's single person to
        // three, not one per row.
        QCOMPARE(counts.count(), 1);
        QCOMPARE(model->count(), 3);
        QCOMPARE(model->idAt(0), 6);
        QCOMPARE(model->idAt(1), 7);
        QCOMPARE(model->idAt(2), 5);
        QCOMPARE(model->nameOf(0), QString()); // the table's people replace the constructor's
        model->save();
        QCOMPARE(tableRows(*m_db).size(), 3);

        // Here the emptied table loads as no people at all, whereas firstLoadWritesTheUser() sees
        // an empty one filled with the user.
        exec(*m_db, QStringLiteral("DELETE FROM members"));
        model->load();
        QCOMPARE(model->count(), 0);
        QCOMPARE(model->idLimit(), 0);
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestMemberModel)
#include "tst_membermodel.moc"
