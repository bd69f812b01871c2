/*
 * Drives the AppManager hub through its public surface and checks the heartbeat, pointer and key
 * watching, language switching, table reloads and the sample data switch. Each test that needs a
 * hub builds its own, on app data that init() has just cleared, so stored settings do not pass
 * from one test to the next. Translators belong to the whole process, not to a hub, so the tests
 * that pick another language go back to "en" before they end. Input is sent straight to a window
 * that is not shown, and heartbeats that are due later need the event loop, which the QTRY macros
 * run.
 */
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "TestMain.h"
#include "account/MemberModel.h"
#include "app/AppManager.h"
#include "foundation/Clock.h"
#include "TestSupport.h"

class AppManagerTest : public QObject
{
    Q_OBJECT

private:
    // Delivers the event synchronously, so the caller can check the hub's signals on the next line
    // without running the event loop.
    static void press(QWindow &window, QEvent::Type type, QPointF position)
    {
        // Qt's button() names the button that caused the event and buttons() those still held
        // after it, so a release carries the left button in the first and none in the second.
        QMouseEvent event(type, position, position, window.mapToGlobal(position), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }

    // Sends the press alone, without a release, so what the tests see is decided on key down.
    static void key(QWindow &window, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }
    // Qt Test runs this before every test function and again for each data row, so rows of one
    // table do not see each other's settings.
    void init() { TestSupport::clearAppData(); }

    void firstHeartbeatRunsDuringConstruction()
    {
        AppManager hub;
        // No event loop has run yet, so a tick of 1 proves that the constructor itself did the
        // first beat.
        QCOMPARE(hub.tick(), 1);
        QVERIFY(hub.running());
        QVERIFY(hub.database()->ready());
        // The thread's first beat is queued at once and runs on the next pass of the event loop.
        QTRY_VERIFY(hub.tick() >= 2);
    }

    void startAndStopAreIdempotent()
    {
        AppManager hub;
        // The spy is attached after construction, so the start inside the constructor is not
        // counted and startLoop() on a running loop must add nothing.
        QSignalSpy running(&hub, &AppManager::runningChanged);
        hub.startLoop();
        QCOMPARE(running.count(), 0);
        hub.stopLoop();
        hub.stopLoop();
        QCOMPARE(running.count(), 1);
        QVERIFY(!hub.running());
        hub.startLoop();
        hub.startLoop();
        // The count includes the stop above: one signal for the two stops and one for the two
        // starts.
        QCOMPARE(running.count(), 2);
        QVERIFY(hub.running());
    }

    void tapsNeedAShortPointerTravel()
    {
        AppManager hub;
        QWindow window;
        hub.watchTaps(&window);
        QSignalSpy taps(&hub, &AppManager::tapped);

        // Travel is the sum of both axes: from (10, 10) to (20, 15) it is 10 + 5 = 15, just under
        // the limit, while (20, 16) below gives 10 + 6 = 16. The straight distances would be about
        // 11.2 and 11.7.
        press(window, QEvent::MouseButtonPress, {10, 10});
        press(window, QEvent::MouseButtonRelease, {20, 15});
        QCOMPARE(taps.count(), 1);
        // The tap reports where the pointer was released, not where it was pressed.
        QCOMPARE(taps.at(0).at(0).toDouble(), 20.0);
        QCOMPARE(taps.at(0).at(1).toDouble(), 15.0);

        press(window, QEvent::MouseButtonRelease, {20, 15});
        QCOMPARE(taps.count(), 1); // a second release without a new press

        press(window, QEvent::MouseButtonPress, {10, 10});
        press(window, QEvent::MouseButtonRelease, {20, 16});
        QCOMPARE(taps.count(), 1); // travel of exactly 16 is a drag

        hub.watchTaps(nullptr);
    }

    void keyboardNavigationFollowsTheInput()
    {
        AppManager hub;
        QWindow window;
        hub.watchTaps(&window);
        QSignalSpy changed(&hub, &AppManager::keyboardNavigationChanged);

        // Keys that do not move the focus leave the mode off, even a navigation key such as Page
        // Down.
        for (int other : {Qt::Key_Escape, Qt::Key_A, Qt::Key_PageDown})
            key(window, other);
        QVERIFY(!hub.keyboardNavigation());

        // The first key switches the mode on; the second finds it on already and must not signal
        // again.
        key(window, Qt::Key_Tab);
        key(window, Qt::Key_Down);
        QVERIFY(hub.keyboardNavigation());
        QCOMPARE(changed.count(), 1);

        // The press alone ends keyboard mode, without waiting for the release.
        press(window, QEvent::MouseButtonPress, {5, 5});
        QVERIFY(!hub.keyboardNavigation());
        QCOMPARE(changed.count(), 2);
    }

    // A text of each kind of context: a QML file's, a back-end class's and the free functions' "QObject".
    static QStringList sampleTexts()
    {
        // Looked up anew on each call, so the same function gives the source texts before a switch
        // and the translations after it. Without a matching translation, translate() returns the
        // source text.
        return {QCoreApplication::translate("Sidebar", "Spaces"),
                QCoreApplication::translate("BudgetManager", "Untitled budget"),
                QCoreApplication::translate("QObject", "The file could not be opened.")};
    }

    void languageInstallsItsCatalogue_data()
    {
        QTest::addColumn<QString>("language");
        // False means that the source texts stay as they are, which holds for English and also for
        // a code without a catalogue.
        QTest::addColumn<bool>("translated");
        for (const char *code : {"de", "es", "fr", "hi", "it", "pt_BR"})
            QTest::addRow("%s", code) << QString::fromLatin1(code) << true;
        QTest::addRow("en") << QStringLiteral("en") << false;
        QTest::addRow("no catalogue") << QStringLiteral("xx") << false;
    }

    void languageInstallsItsCatalogue()
    {
        QFETCH(QString, language);
        QFETCH(bool, translated);
        // Taken before the hub exists, so a language that the hub picks at construction cannot
        // colour the reference texts.
        const QStringList english = sampleTexts();
        AppManager hub;
        hub.settings()->setLanguage(language);
        const QStringList texts = sampleTexts();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QVERIFY2(!texts.at(i).isEmpty(), qPrintable(english.at(i)));
            // The text must differ from English exactly when the row expects a translation. All
            // three samples are checked, so a catalogue that lacks one of the contexts fails.
            QVERIFY2((texts.at(i) != english.at(i)) == translated, qPrintable(texts.at(i)));
        }
        // Going back has to take the catalogue out again, or the old translations would still be
        // found.
        hub.settings()->setLanguage(QStringLiteral("en"));
        QCOMPARE(sampleTexts(), english);
        // Compares the order too. "system" is a choice in the list that stands for no catalogue of
        // its own.
        QCOMPARE(hub.availableLanguages(), (QStringList{"system", "en", "it", "es", "de", "fr", "pt_BR", "hi"}));
    }

    void systemLanguageIsTheFirstWeSpeak_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        // "en" and an empty string are different answers: English was found among the user's
        // languages, or none of them is spoken here.
        QTest::addColumn<QString>("catalogue");
        QTest::addRow("german") << QStringList{"de-DE", "en-US"} << QStringLiteral("de");
        // The search stops at the first match, so German further down the list does not win over
        // English.
        QTest::addRow("english before german") << QStringList{"en-GB", "de-DE"} << QStringLiteral("en");
        QTest::addRow("unknown, then french") << QStringList{"nl-NL", "fr-CA"} << QStringLiteral("fr");
        QTest::addRow("brazil") << QStringList{"pt-BR"} << QStringLiteral("pt_BR");
        // Portuguese from Portugal gets the Brazilian catalogue, so a match on the language is
        // enough where the region differs.
        QTest::addRow("portugal") << QStringList{"pt-PT", "pt"} << QStringLiteral("pt_BR");
        QTest::addRow("hindi") << QStringList{"hi-IN", "en-IN"} << QStringLiteral("hi");
        QTest::addRow("none of ours") << QStringList{"nl-NL", "sv"} << QString();
        QTest::addRow("empty") << QStringList{} << QString();
    }

    void systemLanguageIsTheFirstWeSpeak()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, catalogue);
        QCOMPARE(AppManager::catalogueFor(uiLanguages), catalogue);
    }

    // The user's row keeps the stored default "You" but reads it in the interface's language, until renamed.
    void defaultOwnNameReadsInTheLanguage()
    {
        AppManager hub;
        MemberModel *members = hub.members();
        hub.settings()->setLanguage(QStringLiteral("de"));
        const QString translated = QCoreApplication::translate("MemberModel", "You");
        // Guards the comparisons below: with no German text for "You", they would pass without
        // proving anything.
        QVERIFY(translated != QStringLiteral("You"));
        QCOMPARE(members->nameOf(0), translated);
        QCOMPARE(members->data(members->index(0), MemberModel::NameRole).toString(), translated);
        // The initials have to come from the name as shown, not from the stored "You".
        QCOMPARE(members->initialsOf(0), MemberModel::initialsFromName(translated));
        QVERIFY(members->updateMember(0, QStringLiteral("Ada"), QString()));
        QCOMPARE(members->nameOf(0), QStringLiteral("Ada"));
        hub.settings()->setLanguage(QStringLiteral("en"));
    }

    // Texts already on screen follow the switch without a restart.
    void switchRetranslatesShownTexts()
    {
        QQmlEngine engine;
        AppManager hub;
        // Gives the hub a QML context, as an object created from QML would have, so that
        // qmlEngine() on the hub finds this engine.
        QQmlEngine::setContextForObject(&hub, engine.rootContext());
        QQmlComponent component(&engine);
        // A binding that calls C++ for its text follows through Qt.uiLanguage.
        component.setData("import QtQuick\nText { text: qsTranslate(\"Sidebar\", \"Spaces\");"
                          " property string worded: Qt.uiLanguage }", QUrl());
        // create() hands the object to the caller. Declared last, it is destroyed before the
        // component, the hub and the engine.
        std::unique_ptr<QObject> text(component.create());
        QVERIFY2(text, qPrintable(component.errorString()));
        QCOMPARE(text->property("text").toString(), QStringLiteral("Spaces"));
        hub.settings()->setLanguage(QStringLiteral("de"));
        // The object is the same one as before the switch, so the new text can only come from its
        // binding being evaluated again.
        QCOMPARE(text->property("text").toString(), QCoreApplication::translate("Sidebar", "Spaces"));
        QVERIFY(text->property("text").toString() != QStringLiteral("Spaces"));
        QCOMPARE(text->property("worded").toString(), QStringLiteral("de"));
        hub.settings()->setLanguage(QStringLiteral("en"));
        QCOMPARE(text->property("text").toString(), QStringLiteral("Spaces"));
        QCOMPARE(text->property("worded").toString(), QStringLiteral("en"));
    }

    // Texts worded in C++ follow the switch too, and tell the views that show them, as a role worded on each
    // read, a cached role, a list manager's role and a text property.
    void switchRewordsCppTexts_data()
    {
        // Picks the place to read from; context and source are the lookup key for the expected
        // translation.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addRow("due text, worded on read") << "due" << QByteArray("TodoTaskModel") << QByteArray("Tomorrow");
        QTest::addRow("note updated, cached") << "updated" << QByteArray("QObject") << QByteArray("Just now");
        QTest::addRow("list title, manager role") << "title" << QByteArray("TodoManager")
                                                 << QByteArray("Untitled list");
        QTest::addRow("sync status, property") << "status" << QByteArray("SyncManager") << QByteArray("Not signed in");
    }

    void switchRewordsCppTexts()
    {
        QFETCH(QString, shown);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        // Fixes the day at 10 March 2026, so the task due on 11 March reads "Tomorrow" and a note
        // added now reads "Just now".
        Clock::setNow(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        AppManager hub;
        hub.stopLoop();
        TodoTaskModel *tasks = hub.todos()->addList(QString());
        tasks->addTask(QStringLiteral("Pack"), -1, QStringLiteral("2026-03-11"));
        TodoTaskModel *untitled = hub.todos()->addList(QString());
        const int noteId = hub.notes()->addNote(QStringLiteral("Note"), QString());
        // addNote() returns an id and not a row, so the row is looked up instead of assuming where
        // new notes are placed.
        int noteRow = 0;
        while (hub.notes()->index(noteRow).data(NotesManager::IdRole).toInt() != noteId)
            ++noteRow;

        // The model's row and role where the text shows; none: the sync status property.
        const QHash<QString, std::pair<QModelIndex, int>> roles{
            {QStringLiteral("due"), {tasks->index(0), TodoTaskModel::DueTextRole}},
            {QStringLiteral("updated"), {hub.notes()->index(noteRow), NotesManager::UpdatedTextRole}},
            {QStringLiteral("title"),
             {hub.todos()->index(hub.todos()->indexOfTodoList(untitled)), TodoManager::DisplayTitleRole}}};
        // "status" has no entry, so it gets an invalid index, whose model() is null. That null
        // selects the sync property in the lambdas below.
        const auto [index, role] = roles.value(shown, {QModelIndex(), -1});
        const QAbstractItemModel *model = index.model();
        SyncManager *sync = hub.sync();
        const auto text = [&] { return model ? index.data(role).toString() : sync->statusText(); };
        std::unique_ptr<QSignalSpy> told(model ? new QSignalSpy(model, &QAbstractItemModel::dataChanged)
                                               : new QSignalSpy(sync, &SyncManager::statusTextChanged));
        // A dataChanged signal counts if its row range covers the watched row and its role list
        // names the role or is empty, which in Qt means all roles. A signal for rows 0 to 2 with
        // no roles thus covers row 1.
        const auto toldOfIt = [&] {
            if (!model)
                return !told->isEmpty();
            return std::any_of(told->cbegin(), told->cend(), [&](const QList<QVariant> &signal) {
                const auto roles = signal.at(2).value<QList<int>>();
                return signal.at(0).toModelIndex().row() <= index.row()
                       && signal.at(1).toModelIndex().row() >= index.row() && (roles.isEmpty() || roles.contains(role));
            });
        };
        // Saves the rows added above, so that a dirty manager after the switch can only be the
        // switch's doing.
        hub.flushAll();

        const QString english = QString::fromUtf8(source);
        QCOMPARE(text(), english);
        hub.settings()->setLanguage(QStringLiteral("de"));
        QCOMPARE(text(), QCoreApplication::translate(context, source));
        QVERIFY(text() != english);
        QVERIFY(toldOfIt());
        // Rewording is no edit: nothing is stamped or saved.
        QVERIFY(!hub.todos()->isDirty());
        QVERIFY(!hub.notes()->isDirty());

        // Without this, the signal from the first switch would satisfy the second check.
        told->clear();
        hub.settings()->setLanguage(QStringLiteral("en"));
        QCOMPARE(text(), english);
        QVERIFY(toldOfIt());
        Clock::reset();
    }

    void closingStoresUnsavedEdits()
    {
        {
            AppManager hub;
            // With the heartbeat stopped and no flush called, only the hub's destruction is left
            // to store the language.
            hub.stopLoop();
            hub.settings()->setLanguage(QStringLiteral("fr"));
        }
        AppManager again;
        QCOMPARE(again.settings()->language(), QStringLiteral("fr"));
        // The second hub has to install the stored language's catalogue while it is constructed,
        // as nothing here sets it again.
        QCOMPARE(QCoreApplication::translate("Main", "Guest"), QStringLiteral("Invité"));
        again.settings()->setLanguage(QStringLiteral("en"));
    }

    void testReloadNeedsTestMode()
    {
        AppManager hub;
        // With the loop stopped, testReload() is the only thing here that can move the tick.
        hub.stopLoop();
        qunsetenv("QUILLHAVEN_TEST_MODE");
        hub.testReload();
        QCOMPARE(hub.tick(), 1);
        // The same hub refused a moment ago, so the variable is read on each call and not once at
        // construction.
        qputenv("QUILLHAVEN_TEST_MODE", "1");
        hub.testReload();
        QCOMPARE(hub.tick(), 2);
    }

    void reloadTablesIgnoresOtherNames()
    {
        AppManager hub;
        QSignalSpy budgets(hub.budget(), &BudgetManager::countChanged);
        hub.reloadTables({QStringLiteral("settings"), QStringLiteral("sync_state")});
        QCOMPARE(budgets.count(), 0);
        hub.reloadTables({QStringLiteral("budget_lists")});
        // The reload signals once for the named table, although no budget was added or removed
        // here.
        QCOMPARE(budgets.count(), 1);
    }

    void sampleDataSwitch_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("one") << QByteArray("1") << true;
        // Blanks around the value and its case do not matter: this one is read as "yes". Short
        // forms and other words, such as "y" or "enabled", stay off.
        QTest::addRow("Yes with blanks") << QByteArray("  Yes \t") << true;
        QTest::addRow("TRUE") << QByteArray("TRUE") << true;
        QTest::addRow("on") << QByteArray("on") << true;
        QTest::addRow("two") << QByteArray("2") << false;
        QTest::addRow("y") << QByteArray("y") << false;
        QTest::addRow("enabled") << QByteArray("enabled") << false;
        QTest::addRow("empty") << QByteArray("") << false;
    }

    void sampleDataSwitch()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, enabled);
        qputenv("QUILLHAVEN_SAMPLE_DATA", value);
        QCOMPARE(sampleDataEnabled(), enabled);
        qunsetenv("QUILLHAVEN_SAMPLE_DATA");
        QVERIFY(!sampleDataEnabled());
    }

    void dataTablesInBackupOrder()
    {
        // The order counts as well as the names. Settings are not in this list, so code that means
        // every stored table has to add them.
        QCOMPARE(dataTables(), (QStringList{"members", "spaces", "trips", "budget_lists", "todo_lists", "notes"}));
    }
};

QUILLHAVEN_TEST_MAIN(AppManagerTest)
#include "tst_appmanager.moc"
