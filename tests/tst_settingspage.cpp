#include "AccountRoutes.h"
#include "ProgramStore.h"
#include "ProgramWindow.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickStyle>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

#include "account/MemberModel.h"
#include "account/ProfileManager.h"
#include "account/SettingsManager.h"
#include "app/AppManager.h"
#include "budget/BudgetEntryModel.h"
#include "budget/BudgetManager.h"
#include "foundation/DatabaseManager.h"
#include "lists/NotesManager.h"
#include "sync/SyncManager.h"
#include "sync/SyncStore.h"

// The settings page of the real window, signed in against the stand-in: ending the sign-in, the sync rows,
// answering invitations, the join policy, the join-requests and sync-conflicts popups, the Data card's backup and
// reset, the window's share popup and deleting the account. Restarts and quits go through the hub's seams.
class SettingsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        QCoreApplication::setOrganizationName(QStringLiteral("QuillhavenSettingsPageTest"));
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        AppManager::setRestartFunction([this] {
            ++m_restarts;
            return true;
        });
        AppManager::setQuitFunction([this] { ++m_quits; });
    }

    void init()
    {
        m_restarts = 0;
        m_quits = 0;
        TestSupport::clearAppData();
        m_server = std::make_unique<StandinServer>();
        QVERIFY(m_server->listen());
        m_ada = m_server->accounts().addUser(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"),
                                             QStringLiteral("Ada"));
        qputenv("QUILLHAVEN_SERVER_URL", m_server->baseUrl().toString().toUtf8());
    }

    void cleanup()
    {
        if (m_program && hub())
            hub()->profile()->signOut();
        m_window = nullptr;
        m_program.reset();
        m_server.reset();
        SecureStore::removeSecret(QStringLiteral("QuillhavenTest/PocketBase/token"));
        QSettings().remove(QStringLiteral("QuillhavenTest"));
        qunsetenv("QUILLHAVEN_SERVER_URL");
    }

    void signOutShowsTheSignInPage()
    {
        openSettings(true);
        QQuickItem *button = pageItem(QStringLiteral("settingsSignOut"));
        QCOMPARE(button->property("text").toString(), QStringLiteral("Sign out"));
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        QTRY_VERIFY_WITH_TIMEOUT(m_program->named(QStringLiteral("loginPage")) != nullptr, 5000);
        QVERIFY(!hub()->profile()->signedIn());
    }

    // Sync now shows the run at once and its end; a failed request leaves its message with Retry now.
    void syncNowAndRetry()
    {
        openSettings(true);
        QTRY_VERIFY_WITH_TIMEOUT(!hub()->sync()->busy(), 10000);
        QQuickItem *syncNow = pageItem(QStringLiteral("syncNowButton"));
        QVERIFY(QMetaObject::invokeMethod(syncNow, "clicked"));
        QCOMPARE(syncNow->property("text").toString(), QStringLiteral("Syncing…"));
        QVERIFY(!syncNow->isEnabled());
        QVERIFY(syncSubtitle().startsWith(QStringLiteral("Syncing…")));
        QTRY_COMPARE_WITH_TIMEOUT(syncSubtitle(), QStringLiteral("Up to date · Last synced just now"), 10000);
        QCOMPARE(syncNow->property("text").toString(), QStringLiteral("Sync now"));

        QQuickItem *errorRow = pageItem(QStringLiteral("syncErrorRow"));
        QVERIFY(!errorRow->isVisible());
        hub()->sync()->leaveGroup(QStringLiteral("no-such-group"));
        QTRY_VERIFY_WITH_TIMEOUT(errorRow->isVisible(), 10000);
        QCOMPARE(pageItem(QStringLiteral("syncError"))->property("text").toString(), hub()->sync()->lastError());
        QVERIFY(QMetaObject::invokeMethod(pageItem(QStringLiteral("retryButton")), "clicked"));
        QTRY_VERIFY_WITH_TIMEOUT(!errorRow->isVisible(), 10000);
    }

    // Accept sends the answer; the block goes with the next status. The prompt shows the same invitations,
    // counted, and closes itself once none is left.
    void invitationsAnswered_data()
    {
        QTest::addColumn<QStringList>("senders");
        QTest::addColumn<QString>("title");

        QTest::addRow("one") << QStringList{QStringLiteral("Bob")} << QStringLiteral("1 join request");
        QTest::addRow("three") << QStringList{QStringLiteral("Bob"), QStringLiteral("Cleo"), QString()}
                               << QStringLiteral("3 join requests");
    }

    void invitationsAnswered()
    {
        QFETCH(QStringList, senders);
        QFETCH(QString, title);

        QStringList inviteIds;
        for (int i = 0; i < senders.size(); ++i) {
            const QString email = senders.at(i).isEmpty() ? QStringLiteral("zed@example.com")
                                                          : senders.at(i).toLower() + QStringLiteral("@example.com");
            const QString from = m_server->accounts().addUser(email, QStringLiteral("password-x"), senders.at(i));
            ProgramStore::Group &space = m_server->program().createGroup(from, QStringLiteral("space"));
            m_server->program().addMember(space, from, QStringLiteral("owner"));
            inviteIds << m_server->program().invite(space.id, from, m_ada).id;
        }
        openSettings(true);
        QObject *prompt = m_program->named(QStringLiteral("joinPopup"));
        QVERIFY(prompt);
        QTRY_VERIFY_WITH_TIMEOUT(prompt->property("isOpen").toBool(), 10000);
        QCOMPARE(prompt->property("title").toString(), title);
        if (senders.last().isEmpty()) {
            // The prompt's list makes its rows as it lays itself out, after it opens.
            QQuickItem *row = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((row = promptItem(prompt, QStringLiteral("joinRequest_") + inviteIds.last()))
                                         != nullptr,
                                     5000);
            QCOMPARE(findItem(row, QStringLiteral("joinSentence"))->property("text").toString(),
                     QStringLiteral("zed@example.com wants to share a space with you."));
            QCOMPARE(findItem(row, QStringLiteral("joinAvatar"))->property("initials").toString(),
                     QStringLiteral("Z"));
        }

        // The first on the page's own list, the rest in the prompt.
        QQuickItem *block = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((block = pageItem(QStringLiteral("invite_") + inviteIds.first())) != nullptr, 5000);
        QVERIFY(QMetaObject::invokeMethod(findItem(block, QStringLiteral("inviteAccept")), "clicked"));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->program().findInvite(inviteIds.first())->status,
                                  QStringLiteral("accepted"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(pageItem(QStringLiteral("invite_") + inviteIds.first()) == nullptr, 10000);
        for (int i = 1; i < inviteIds.size(); ++i) {
            QVERIFY(prompt->property("isOpen").toBool());
            QQuickItem *row = promptItem(prompt, QStringLiteral("joinRequest_") + inviteIds.at(i));
            QVERIFY(row);
            QVERIFY(QMetaObject::invokeMethod(findItem(row, QStringLiteral("joinDecline")), "clicked"));
            QTRY_COMPARE_WITH_TIMEOUT(m_server->program().findInvite(inviteIds.at(i))->status,
                                      QStringLiteral("declined"), 10000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(hub()->sync()->incomingInvites().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!prompt->property("isOpen").toBool(), 5000);
    }

    void joinPolicy_data()
    {
        QTest::addColumn<bool>("account");

        QTest::addRow("a guest: only on this device") << false;
        QTest::addRow("an account: also on its record") << true;
    }

    void joinPolicy()
    {
        QFETCH(bool, account);

        openSettings(account);
        QVERIFY(QMetaObject::invokeMethod(pageItem(QStringLiteral("joinPolicyCombo")), "activated", Q_ARG(int, 1)));
        QCOMPARE(hub()->settings()->joinPolicy(), QStringLiteral("auto"));
        const QString stored = QStringLiteral("auto");
        if (account) {
            QTRY_COMPARE_WITH_TIMEOUT(m_server->accounts().recordFor(m_ada).value(QStringLiteral("join_policy"))
                                          .toString(), stored, 10000);
        } else {
            QVERIFY(m_server->accounts().recordFor(m_ada).value(QStringLiteral("join_policy")).toString() != stored);
        }
    }

    // A logged conflict of an item that has gone: its table's label and "Untitled", no dash without a reason.
    void conflictsListed()
    {
        openSettings(true);
        QTRY_VERIFY_WITH_TIMEOUT(!hub()->sync()->busy(), 10000);
        hub()->sync()->store()->logConflict(QStringLiteral("budget_lists"), 9999, QStringLiteral("remote"), QString());
        hub()->sync()->syncNow();
        QTRY_COMPARE_WITH_TIMEOUT(hub()->sync()->conflictLog().size(), 1, 10000);
        QVERIFY(QMetaObject::invokeMethod(pageItem(QStringLiteral("conflictsButton")), "clicked"));
        QObject *popup = m_program->named(QStringLiteral("conflictsPopup"));
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("isOpen").toBool());
        QCOMPARE(popup->property("subtitle").toString(), QStringLiteral("1 item was changed on two devices"));
        QQuickItem *title = nullptr;
        QTRY_VERIFY((title = promptItem(popup, QStringLiteral("conflictTitle"))) != nullptr);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Budget · Untitled"));
        QCOMPARE(promptItem(popup, QStringLiteral("conflictOutcome"))->property("text").toString(),
                 QStringLiteral("Took the version from the cloud"));
        QVERIFY(QMetaObject::invokeMethod(popup, "accept"));
        QTRY_VERIFY(hub()->sync()->conflictLog().isEmpty());
        QVERIFY(popup->property("isOpen").toBool());
        QCOMPARE(popup->property("subtitle").toString(), QStringLiteral("0 items were changed on two devices"));
    }

    // Export, and a reset that cannot run, report in the Data card's note and change nothing.
    void dataCardFailures()
    {
        openSettings(false);
        QQuickItem *note = pageItem(QStringLiteral("dataNote"));
        {
            // The backup runs a frame after the click, once the button shows it is busy.
            TestSupport::BlockedDocuments blocked;
            QVERIFY(QMetaObject::invokeMethod(pageItem(QStringLiteral("exportButton")), "clicked"));
            QTRY_COMPARE(note->property("text").toString(), QStringLiteral("Couldn’t write the backup file."));
        }
        QVERIFY(!page()->property("exportOk").toBool());
        QVERIFY(QMetaObject::invokeMethod(pageItem(QStringLiteral("exportButton")), "clicked"));
        QTRY_VERIFY(note->property("text").toString().startsWith(QStringLiteral("Backup saved to ")));
        QVERIFY(page()->property("exportOk").toBool());

        const int people = hub()->members()->count();
        QSqlDatabase db = hub()->database()->database();
        db.close();
        QObject *popup = openPagePopup("openReset", "resetPopup");
        QCOMPARE(popup->property("title").toString(), QStringLiteral("Reset all data?"));
        QVERIFY(!promptItem(popup, QStringLiteral("resetSignedInNote"))->isVisible());
        QVERIFY(promptItem(popup, QStringLiteral("resetSignedOutNote"))->isVisible());
        QVERIFY(QMetaObject::invokeMethod(popup, "accept"));
        QVERIFY(db.open());
        QCOMPARE(note->property("text").toString(), QStringLiteral("Reset failed — your data was not changed."));
        QVERIFY(!page()->property("exportOk").toBool());
        QCOMPARE(hub()->members()->count(), people);
        QCOMPARE(m_restarts, 0);
    }

    // Signed in, the reset stays on this device and says so; it restarts through the seam.
    void resetRestarts()
    {
        openSettings(true);
        QObject *popup = openPagePopup("openReset", "resetPopup");
        QVERIFY(promptItem(popup, QStringLiteral("resetSignedInNote"))->isVisible());
        QVERIFY(!promptItem(popup, QStringLiteral("resetSignedOutNote"))->isVisible());
        QCOMPARE(popup->property("acceptText").toString(), QStringLiteral("Reset and restart"));
        QVERIFY(QMetaObject::invokeMethod(popup, "accept"));
        QCOMPARE(m_restarts, 1);
        QCOMPARE(m_quits, 1);
        QCOMPARE(storedRows(QStringLiteral("members")), 0);
    }

    // One lookup for a typed address, none for a change of case; the invitation's outcome in the popup's words.
    void shareByAddress_data()
    {
        QTest::addColumn<bool>("accountGone");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ok");

        QTest::addRow("invited") << false << QStringLiteral("Invited ann@ex.com. They'll see it once they accept.") << true;
        QTest::addRow("no account by then") << true << QStringLiteral("No Quillhaven account uses ann@ex.com.") << false;
    }

    void shareByAddress()
    {
        QFETCH(bool, accountGone);
        QFETCH(QString, message);
        QFETCH(bool, ok);

        const QString ann = m_server->accounts().addUser(QStringLiteral("ann@ex.com"), QStringLiteral("password-ann"),
                                                         QStringLiteral("Ann"));
        signInInTheWindow();
        const int note = hub()->notes()->addNote(QStringLiteral("Packing"), QStringLiteral("socks"));
        QObject *share = openShare(QStringLiteral("notes"), note, QStringLiteral("Packing"));
        QQuickItem *field = promptItem(share, QStringLiteral("shareEmailField"));
        const QString lookup = QStringLiteral("GET /api/quillhaven/v1/accounts/lookup");
        field->setProperty("text", QStringLiteral("Ann@Ex.com"));
        QTRY_COMPARE_WITH_TIMEOUT(share->property("lookupState").toString(), QStringLiteral("found"), 5000);
        QCOMPARE(m_server->program().count(lookup), 1);
        QCOMPARE(promptItem(share, QStringLiteral("shareActButton"))->property("text").toString(), QStringLiteral("Invite"));
        field->setProperty("text", QStringLiteral("  ann@ex.COM "));
        QVERIFY(!share->property("lookupTimer").value<QObject *>()->property("running").toBool());
        QCOMPARE(share->property("lookupState").toString(), QStringLiteral("found"));
        QCOMPARE(m_server->program().count(lookup), 1);

        if (accountGone)
            QVERIFY(m_server->accounts().removeUser(ann));
        QVERIFY(QMetaObject::invokeMethod(share, "act"));
        QCOMPARE(field->property("text").toString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(share->property("message").toString(), message, 10000);
        QCOMPARE(share->property("messageOk").toBool(), ok);
        // The item has its group either way; an invitation shows among its people once the status comes back.
        QVERIFY(share->property("shared").toBool());
        QCOMPARE(share->property("subtitle").toString(), QStringLiteral("Shared note · end-to-end encrypted"));
        QTRY_COMPARE_WITH_TIMEOUT(promptItem(share, QStringLiteral("shareInvite")) != nullptr, ok, 10000);
        QVERIFY(promptItem(share, QStringLiteral("shareLeave"))->isVisible());
    }

    // An address without an account becomes a person on this device and on the budget; nobody is invited.
    void addPersonForAnAddress()
    {
        signInInTheWindow();
        BudgetEntryModel *entries = hub()->budget()->addList(QStringLiteral("Trip budget"), QVariantList{0});
        const int list = hub()->budget()->idFor(entries);
        const QString groupsMade = QStringLiteral("POST /api/quillhaven/v1/groups");
        const int groupsBefore = m_server->program().count(groupsMade);
        QObject *share = openShare(QStringLiteral("budget_lists"), list, QStringLiteral("Trip budget"));
        promptItem(share, QStringLiteral("shareEmailField"))->setProperty("text", QStringLiteral("ann@nowhere.io"));
        QTRY_COMPARE_WITH_TIMEOUT(share->property("lookupState").toString(), QStringLiteral("none"), 5000);
        QVERIFY(QMetaObject::invokeMethod(promptItem(share, QStringLiteral("shareAddPerson")), "clicked"));
        const int ann = hub()->members()->idAt(hub()->members()->count() - 1);
        QCOMPARE(hub()->members()->nameOf(ann), QStringLiteral("Ann"));
        QVERIFY(budgetMembers(list).contains(QVariant(ann)));
        QCOMPARE(share->property("message").toString(),
                 QStringLiteral("Added Ann to your people on this device. They can be picked for splits now; invite them "
                                "once they have an account."));
        QCOMPARE(m_server->program().count(groupsMade), groupsBefore);
    }

    // The typed word, a refusal in the server's words, and the erase carried out by the window after the page is
    // gone; closing before the answer keeps the data. The pages rebuilt while the question is open leave the popup,
    // and the answer to the question, as they were.
    void deleteAccount_data()
    {
        QTest::addColumn<bool>("closedBeforeTheAnswer");
        QTest::addColumn<bool>("rebuiltWhileAsked");

        QTest::addRow("answered") << false << false;
        QTest::addRow("answered after the pages were rebuilt") << false << true;
        QTest::addRow("closed before the answer") << true << false;
    }

    void deleteAccount()
    {
        QFETCH(bool, closedBeforeTheAnswer);
        QFETCH(bool, rebuiltWhileAsked);

        openSettings(true);
        const int people = hub()->members()->count();
        // A new person rebuilds the page: the popup is opened on the page built after it.
        QQuickItem *before = page();
        hub()->members()->addMember(QStringLiteral("Kept"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(page() && page() != before && page()->parentItem()->property("status").toInt() == 1,
                                 10000);
        // The window's: it closes once the session ends.
        QVERIFY(QMetaObject::invokeMethod(page(), "openDeleteAccount"));
        QPointer<QObject> popup = m_program->named(QStringLiteral("deleteAccountPopup"));
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("isOpen").toBool());
        QCOMPARE(popup->property("subtitle").toString(), QStringLiteral("ada@example.com"));
        QQuickItem *field = promptItem(popup, QStringLiteral("deleteConfirmField"));
        field->setProperty("text", QStringLiteral("delete"));
        QVERIFY(!popup->property("acceptEnabled").toBool());
        field->setProperty("text", QStringLiteral("  DELETE "));
        QVERIFY(popup->property("acceptEnabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(promptItem(popup, QStringLiteral("keepDataSwitch")), "toggled", Q_ARG(bool, false)));
        QCOMPARE(findItem(promptItem(popup, QStringLiteral("keepDataRow")), QStringLiteral("settingSubtitle"))
                     ->property("text").toString(),
                 QStringLiteral("It is erased too and the app restarts"));
        QObject *confirm = m_program->named(QStringLiteral("confirmPopup"));

        if (!closedBeforeTheAnswer) {
            m_server->failNextRequest(QStringLiteral("/api/quillhaven/v1/account/delete"), 500,
                                      {{QStringLiteral("message"), QStringLiteral("boom")}});
            confirmDeletion(popup, confirm, rebuiltWhileAsked);
            if (QTest::currentTestFailed())
                return;
            QTRY_COMPARE_WITH_TIMEOUT(popup->property("error").toString(), QStringLiteral("boom"), 10000);
            QVERIFY(popup->property("acceptEnabled").toBool());
            QVERIFY(hub()->profile()->signedIn());
            QVERIFY(!m_window->property("eraseOnAccountDeleted").toBool());
            confirmDeletion(popup, confirm);
            QTRY_VERIFY_WITH_TIMEOUT(!hub()->profile()->signedIn(), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(m_restarts, 1, 5000);
            QCOMPARE(storedRows(QStringLiteral("members")), 0);
            return;
        }
        // Closed at once, before the event loop can bring the server's answer, which may then arrive while the
        // popup is still fading out.
        confirmDeletion(popup, confirm);
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QVERIFY(!m_window->property("eraseOnAccountDeleted").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!hub()->profile()->signedIn(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_program->named(QStringLiteral("loginPage")) != nullptr, 5000);
        QCOMPARE(m_restarts, 0);
        QCOMPARE(storedRows(QStringLiteral("members")), people + 1);
    }

private:
    void openSettings(bool account)
    {
        {
            AppManager lastRun;
            lastRun.stopLoop();
            lastRun.settings()->setGuestMode(!account);
            lastRun.settings()->setTourDone(true);
            if (account) {
                lastRun.profile()->signIn(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"));
                QTRY_VERIFY_WITH_TIMEOUT(lastRun.profile()->signedIn(), 10000);
            }
            lastRun.settings()->save();
        }
        m_program = std::make_unique<ProgramWindow>();
        m_window = m_program->window();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(QMetaObject::invokeMethod(m_window, "selectPage", Q_ARG(QString, QStringLiteral("settings"))));
        // Built in the background: the page is whole once its loader is ready.
        QTRY_VERIFY_WITH_TIMEOUT(page() && page()->parentItem()->property("status").toInt() == 1, 10000);
    }

    // Signs in from the window's own hub, so that its device, not a closed one's, is the account's: sharing seals
    // the new group's key with it.
    void signInInTheWindow()
    {
        openSettings(false);
        hub()->profile()->signIn(QStringLiteral("ada@example.com"), QStringLiteral("password-ada"));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->property("authProvider").toString() == QLatin1String("account"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(hub()->sync()->state() == SyncManager::Idle, 10000);
    }

    // Opens one of the page's popups, made on first use, through the page function that opens it.
    [[nodiscard]] QObject *openPagePopup(const char *opener, const char *property)
    {
        if (!QMetaObject::invokeMethod(page(), opener))
            return nullptr;
        auto *popup = page()->property(property).value<QObject *>();
        if (popup && !QTest::qWaitFor([popup] { return popup->property("isOpen").toBool(); }, 5000))
            return nullptr;
        return popup;
    }

    [[nodiscard]] QObject *openShare(const QString &table, int id, const QString &title)
    {
        QObject *share = m_program->named(QStringLiteral("sharePopup"));
        if (!share || !QMetaObject::invokeMethod(share, "openFor", Q_ARG(QString, table), Q_ARG(int, id),
                                                 Q_ARG(QString, title)))
            return nullptr;
        return QTest::qWaitFor([share] { return share->property("isOpen").toBool(); }, 5000) ? share : nullptr;
    }

    // Accept in the popup, then "Delete forever" in the window's question; with `rebuild`, the window first
    // narrows to the phone layout while the question is open, which builds every page anew.
    void confirmDeletion(const QPointer<QObject> &popup, QObject *confirm, bool rebuild = false)
    {
        QVERIFY(QMetaObject::invokeMethod(popup, "accept"));
        QTRY_VERIFY(confirm->property("isOpen").toBool());
        QCOMPARE(confirm->property("acceptText").toString(), QStringLiteral("Delete forever"));
        if (rebuild) {
            const QPointer<QQuickItem> before = page();
            m_window->setWidth(700);
            QTRY_VERIFY_WITH_TIMEOUT(!before && page() && page()->parentItem()->property("status").toInt() == 1,
                                     10000);
            QVERIFY2(popup, "the popup went with the page");
            QVERIFY(confirm->property("isOpen").toBool());
        }
        QVERIFY(QMetaObject::invokeMethod(confirm, "accept"));
    }

    // Rows of a table as stored, whatever the managers hold in memory: a reset empties the tables and restarts.
    [[nodiscard]] int storedRows(const QString &table) const
    {
        QSqlQuery query(hub()->database()->database());
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !query.next())
            return -1;
        return query.value(0).toInt();
    }

    [[nodiscard]] QVariantList budgetMembers(int listId) const
    {
        BudgetManager *budget = hub()->budget();
        for (int row = 0; row < budget->rowCount(); ++row) {
            const QModelIndex index = budget->index(row);
            if (index.data(BudgetManager::IdRole).toInt() == listId)
                return index.data(BudgetManager::MemberIdsRole).toList();
        }
        return {};
    }

    [[nodiscard]] QQuickItem *page() const { return m_program->named<QQuickItem>(QStringLiteral("page_settings")); }

    [[nodiscard]] AppManager *hub() const { return m_program->hub(); }

    // Depth first through the visual children: a view's rows are not children of the view's owner.
    [[nodiscard]] static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    [[nodiscard]] QQuickItem *pageItem(const QString &name) const { return findItem(page(), name); }

    // Popup bodies live on the window's overlay, not under the popup's own item.
    [[nodiscard]] static QQuickItem *promptItem(QObject *popup, const QString &name)
    {
        auto *dialog = popup->property("dlg").value<QObject *>();
        return findItem(dialog ? dialog->property("contentItem").value<QQuickItem *>() : nullptr, name);
    }

    [[nodiscard]] QString syncSubtitle() const
    {
        QQuickItem *row = pageItem(QStringLiteral("syncRow"));
        return row ? findItem(row, QStringLiteral("settingSubtitle"))->property("text").toString() : QString();
    }

    std::unique_ptr<StandinServer> m_server;
    std::unique_ptr<ProgramWindow> m_program;
    QQuickWindow *m_window = nullptr;
    QString m_ada;
    int m_restarts = 0;
    int m_quits = 0;
};

QUILLHAVEN_TEST_MAIN(SettingsPageTest)
#include "tst_settingspage.moc"
