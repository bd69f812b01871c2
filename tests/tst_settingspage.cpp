#include "AccountRoutes.h"
#include "ProgramStore.h"
#include "ProgramWindow.h"
#include "SecureStore.h"
#include "StandinServer.h"
#include "TestSupport.h"

#include <QQuickItem>
#include <QQuickStyle>
#include <QSettings>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

#include "account/ProfileManager.h"
#include "account/SettingsManager.h"
#include "app/AppManager.h"
#include "sync/SyncManager.h"
#include "sync/SyncStore.h"

Q_IMPORT_QML_PLUGIN(QuillhavenPlugin)

// The settings page of the real window, signed in against the stand-in: ending the sign-in, the sync rows,
// answering invitations, the join policy, and the join-requests and sync-conflicts popups.
class SettingsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useTestFolders();
        QCoreApplication::setOrganizationName(QStringLiteral("QuillhavenSettingsPageTest"));
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }

    void init()
    {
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
};

QTEST_MAIN(SettingsPageTest)
#include "tst_settingspage.moc"
