#pragma once

#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "account/Biometrics.h"
#include "account/MemberModel.h"
#include "account/ProfileManager.h"
#include "account/SettingsManager.h"
#include "app/DashboardManager.h"
#include "budget/BudgetManager.h"
#include "diagnostics/Diagnostics.h"
#include "foundation/DatabaseManager.h"
#include "foundation/SampleData.h"
#include "lists/NotesManager.h"
#include "lists/TodoManager.h"
#include "lists/TripManager.h"
#include "spaces/SpacesManager.h"
#include "sync/SyncManager.h"

class QJSEngine;
class QQmlEngine;
class QTranslator;
class AppManager;

// The six data tables, in the order that backup, restore and reset walk them.
[[nodiscard]] const QStringList &dataTables();

// The heartbeat: asks the GUI thread once a second to run AppManager::cycle(), and sees a stop request
// within 100 ms.
class AppLoopThread final : public QThread
{
    Q_OBJECT

public:
    explicit AppLoopThread(AppManager *app);

protected:
    void run() override;

private:
    AppManager *m_app;
};

// The hub behind the QML interface: creates, wires, loads, ticks and saves every manager.
class AppManager final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool sampleDataEnabled READ isSampleDataEnabled CONSTANT)
    Q_PROPERTY(MemberModel *members MEMBER m_members CONSTANT)
    Q_PROPERTY(SpacesManager *spaces MEMBER m_spaces CONSTANT)
    Q_PROPERTY(TripManager *trips MEMBER m_trips CONSTANT)
    Q_PROPERTY(BudgetManager *budget MEMBER m_budget CONSTANT)
    Q_PROPERTY(TodoManager *todos MEMBER m_todos CONSTANT)
    Q_PROPERTY(NotesManager *notes MEMBER m_notes CONSTANT)
    Q_PROPERTY(SettingsManager *settings MEMBER m_settings CONSTANT)
    Q_PROPERTY(DashboardManager *dashboard MEMBER m_dashboard CONSTANT)
    Q_PROPERTY(ProfileManager *profile MEMBER m_profile CONSTANT)
    Q_PROPERTY(SyncManager *sync MEMBER m_sync CONSTANT)
    Q_PROPERTY(Biometrics *biometrics MEMBER m_biometrics CONSTANT)
    Q_PROPERTY(Diagnostics *diagnostics MEMBER m_diagnostics CONSTANT)
    Q_PROPERTY(int cycleInterval READ cycleInterval CONSTANT)
    Q_PROPERTY(int tick READ tick NOTIFY cycled)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool keyboardNavigation READ keyboardNavigation NOTIFY keyboardNavigationChanged)
    // A manager's edits could not be written (no database, a failed statement or commit); they stay in memory and
    // the next heartbeat tries again. Cleared once every manager is saved.
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY saveFailedChanged)

public:
    explicit AppManager(QObject *parent = nullptr);
    ~AppManager() override;

    static AppManager *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
    // How many hubs exist now: the window must draw its first frame before it makes one.
    [[nodiscard]] static int liveCount();

    // How the program starts a fresh copy of itself after a reset or an erase (true when it started), and how
    // this copy then ends; tests put their own in their place.
    using RestartFunction = std::function<bool()>;
    using QuitFunction = std::function<void()>;
    static void setRestartFunction(RestartFunction restart);
    static void setQuitFunction(QuitFunction quit);

    [[nodiscard]] bool isSampleDataEnabled() const { return sampleDataEnabled(); }
    [[nodiscard]] int cycleInterval() const { return 1000; }
    [[nodiscard]] int tick() const { return m_tick; }
    [[nodiscard]] bool running() const { return m_loopThread != nullptr; }
    [[nodiscard]] bool keyboardNavigation() const { return m_keyboardNavigation; }
    [[nodiscard]] bool saveFailed() const { return m_saveFailed; }

    [[nodiscard]] DatabaseManager *database() const { return m_database; }
    [[nodiscard]] MemberModel *members() const { return m_members; }
    [[nodiscard]] SpacesManager *spaces() const { return m_spaces; }
    [[nodiscard]] TripManager *trips() const { return m_trips; }
    [[nodiscard]] BudgetManager *budget() const { return m_budget; }
    [[nodiscard]] TodoManager *todos() const { return m_todos; }
    [[nodiscard]] NotesManager *notes() const { return m_notes; }
    [[nodiscard]] SettingsManager *settings() const { return m_settings; }
    [[nodiscard]] DashboardManager *dashboard() const { return m_dashboard; }
    [[nodiscard]] ProfileManager *profile() const { return m_profile; }
    [[nodiscard]] SyncManager *sync() const { return m_sync; }
    [[nodiscard]] Biometrics *biometrics() const { return m_biometrics; }
    [[nodiscard]] Diagnostics *diagnostics() const { return m_diagnostics; }

    Q_INVOKABLE void testReload();
    Q_INVOKABLE void startLoop();
    Q_INVOKABLE void stopLoop();
    Q_INVOKABLE [[nodiscard]] bool canRestart() const { return true; }
    Q_INVOKABLE void setSystemBars(const QColor &top, const QColor &bottom, bool darkTheme);
    Q_INVOKABLE void watchTaps(QObject *window);
    Q_INVOKABLE [[nodiscard]] QStringList availableLanguages() const;
    // The catalogue for the first of the platform's languages we speak: "en" (no catalogue) when English comes
    // before any of ours, "" when none is ours.
    [[nodiscard]] static QString catalogueFor(const QStringList &uiLanguages);

    // Backup, data export, restore, reset and erase (AppManagerBackup.cpp).
    Q_INVOKABLE QString exportBackup();
    Q_INVOKABLE QString exportMyData();
    // Where backups and data exports are written (Documents, else the application data folder), made when missing:
    // the restore's file picker starts there.
    Q_INVOKABLE [[nodiscard]] static QUrl backupFolder();
    // A file URL as the system writes its path; other URLs in full.
    Q_INVOKABLE [[nodiscard]] static QString pathOf(const QUrl &url);
    Q_INVOKABLE [[nodiscard]] QVariantMap previewImport(const QUrl &url) const;
    Q_INVOKABLE QVariantMap importData(const QUrl &url);
    // The same restore in three steps, each a call of its own, so the window can show how far it got between
    // them: the file checked and read, the copy of the current data written, the tables replaced and every manager
    // reloaded. Each answers {ok, error}; the last also backupPath and counts, as importData does.
    Q_INVOKABLE QVariantMap beginImport(const QUrl &url);
    Q_INVOKABLE QVariantMap backUpBeforeImport();
    Q_INVOKABLE QVariantMap finishImport();
    Q_INVOKABLE bool resetToSampleData();
    Q_INVOKABLE bool eraseEverythingAndUnlock();

    void flushAll();
    void reloadTables(const QSet<QString> &tables);
    // Around the reload of tables that remote changes wrote: while on, the list managers' reloads mark nothing
    // for saving, so the next heartbeat writes nothing back.
    void setApplyingRemote(bool on);

signals:
    void tapped(double x, double y);
    void cycled(int tick);
    void runningChanged();
    void keyboardNavigationChanged();
    void saveFailedChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_INVOKABLE void cycle();
    void applyLanguage();
    void loadAll();
    void restartProgram();
    // A unique export gets a numbered name when a file of the same second exists, instead of replacing it.
    QString writeExport(const QString &prefix, const QJsonObject &account, bool unique = false);
    [[nodiscard]] static bool validateBackup(const QUrl &url, QJsonObject &document, QString &error);
    [[nodiscard]] static QVariantMap backupCounts(const QJsonObject &document);
    [[nodiscard]] static QHash<QString, bool> tableColumns(const QSqlDatabase &db, const QString &table);
    bool resetData(bool eraseLock);
    void setKeyboardNavigation(bool on);
    // After the managers' saves: any of them still holding edits means its save failed or could not run.
    void checkSaves();

    QTranslator *m_translator = nullptr;
    double m_pressX = 0;
    double m_pressY = 0;
    bool m_pressSeen = false;
    bool m_keyboardNavigation = false;
    MemberModel *m_members = nullptr;
    SpacesManager *m_spaces = nullptr;
    TripManager *m_trips = nullptr;
    BudgetManager *m_budget = nullptr;
    TodoManager *m_todos = nullptr;
    NotesManager *m_notes = nullptr;
    SettingsManager *m_settings = nullptr;
    DashboardManager *m_dashboard = nullptr;
    ProfileManager *m_profile = nullptr;
    SyncManager *m_sync = nullptr;
    Biometrics *m_biometrics = nullptr;
    Diagnostics *m_diagnostics = nullptr;
    DatabaseManager *m_database = nullptr;
    AppLoopThread *m_loopThread = nullptr;
    int m_tick = 0;
    bool m_restarting = false;
    bool m_saveFailed = false;
    // The restore under way: the checked file's content, then the path of the copy made before it.
    QJsonObject m_importDocument;
    QString m_importBackupPath;
};
