#include "app/AppManager.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPointerEvent>
#include <QProcess>
#include <QQmlEngine>
#include <QSignalBlocker>
#include <QTranslator>

#include "foundation/FreedMemory.h"
#include "foundation/LanguageChange.h"
#include "foundation/ParallelLoad.h"

namespace {

AppManager::RestartFunction &restartFunction()
{
    static AppManager::RestartFunction restart = [] {
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    };
    return restart;
}

AppManager::QuitFunction &quitFunction()
{
    static AppManager::QuitFunction quit = [] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    };
    return quit;
}

// Keys that mean the user is moving through the interface with the keyboard.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// A release this close to its press (Manhattan distance in scene pixels) counts as a tap.
constexpr double TapSlop = 16.0;

// The languages with a catalogue compiled in, in the order the settings page offers them.
const QStringList &catalogues()
{
    static const QStringList codes{QStringLiteral("it"), QStringLiteral("es"),    QStringLiteral("de"),
                                   QStringLiteral("fr"), QStringLiteral("pt_BR"), QStringLiteral("hi")};
    return codes;
}
} // namespace

const QStringList &dataTables()
{
    static const QStringList tables{QStringLiteral("members"),      QStringLiteral("spaces"),
                                    QStringLiteral("trips"),        QStringLiteral("budget_lists"),
                                    QStringLiteral("todo_lists"),   QStringLiteral("notes")};
    return tables;
}

AppLoopThread::AppLoopThread(AppManager *app)
    : m_app(app)
{
}

void AppLoopThread::run()
{
    int sinceLastBeat = 1000;
    while (!isInterruptionRequested()) {
        if (sinceLastBeat >= 1000) {
            QMetaObject::invokeMethod(m_app, "cycle", Qt::QueuedConnection);
            sinceLastBeat = 0;
        }
        msleep(100);
        sinceLastBeat += 100;
    }
}

namespace {
int &hubsAlive()
{
    static int count = 0;
    return count;
}
} // namespace

AppManager::AppManager(QObject *parent)
    : QObject(parent)
{
    ++hubsAlive();
    m_diagnostics = new Diagnostics(this);
    m_diagnostics->install(QString());

    m_database = new DatabaseManager(this);

    m_members = new MemberModel(this);
    m_members->setDatabase(m_database);

    m_spaces = new SpacesManager(this);
    m_spaces->setMembers(m_members);
    m_spaces->setDatabase(m_database);

    m_trips = new TripManager(this);
    m_trips->setDatabase(m_database);

    m_budget = new BudgetManager(this);
    m_budget->setDatabase(m_database);
    m_budget->setMembers(m_members);

    m_todos = new TodoManager(this);
    m_todos->setDatabase(m_database);
    m_spaces->setTodos(m_todos);

    m_notes = new NotesManager(this);
    m_notes->setDatabase(m_database);

    m_settings = new SettingsManager(this);
    m_settings->setDatabase(m_database);

    m_biometrics = new Biometrics(this);

    loadAll();
    // The lists were brought up to that day at an earlier start; a start on the same day refreshes nothing.
    m_budget->setLastProcessedDay(QDate::fromString(m_settings->lastProcessedDay(), Qt::ISODate));
    connect(m_budget, &BudgetManager::dayProcessed, m_settings,
            [this](const QDate &day) { m_settings->setLastProcessedDay(day.toString(Qt::ISODate)); });

    applyLanguage();
    connect(m_settings, &SettingsManager::languageChanged, this, &AppManager::applyLanguage);

    m_dashboard = new DashboardManager(m_spaces, m_trips, m_todos, m_budget, this);

    m_profile = new ProfileManager(this);
    m_profile->attach(m_settings, m_members);
    m_profile->load();

    m_sync = new SyncManager(this);
    m_sync->attach(m_database, m_profile, m_settings, [this] { flushAll(); },
                   [this](const QSet<QString> &tables) { reloadTables(tables); });
    // A reload of rows that the sync wrote marks nothing dirty, so it is never pushed back as a local edit.
    connect(m_sync, &SyncManager::applyingRemoteChanged, this, [this] { setApplyingRemote(m_sync->applyingRemote()); });
    m_sync->start();

    m_diagnostics->setDatabase(m_database);
    m_diagnostics->setProfile(m_profile);
    m_diagnostics->setSettings(m_settings);
    m_diagnostics->recordEvent(QStringLiteral("app_start"));

    connect(m_settings, &SettingsManager::joinPolicyChanged, this, [this] {
        if (m_settings->joinPolicy() == QLatin1String("auto"))
            m_sync->acceptPendingInvites();
    });

    cycle();
    startLoop();
}

AppManager::~AppManager()
{
    stopLoop();
    if (!m_restarting)
        flushAll();
    --hubsAlive();
}

int AppManager::liveCount()
{
    return hubsAlive();
}

AppManager *AppManager::create(QQmlEngine *, QJSEngine *)
{
    return new AppManager;
}

void AppManager::setRestartFunction(RestartFunction restart)
{
    restartFunction() = std::move(restart);
}

void AppManager::setQuitFunction(QuitFunction quit)
{
    quitFunction() = std::move(quit);
}

void AppManager::restartProgram()
{
    if (!restartFunction()())
        qWarning() << "AppManager: could not start the program again";
    // Ends even without a new copy: the reset is saved, and this copy, its heartbeat stopped, would save nothing.
    quitFunction()();
}

void AppManager::loadAll()
{
    m_members->load();
    // The list tables are most of the start: read and parsed side by side on worker threads, installed in order.
    ParallelLoad::load(*m_database, *m_spaces, *m_trips, *m_budget, *m_todos, *m_notes);
    m_settings->load();
    // The stored text the workers read and parsed is garbage now, kept in their heaps: a third of the program.
    FreedMemory::giveBack();
}

void AppManager::cycle()
{
    // A heartbeat queued just before a reset or erase stopped the loop must not write tables after its commit.
    if (m_restarting)
        return;
    m_spaces->cycle();
    m_trips->cycle();
    m_budget->cycle();
    m_todos->cycle();
    m_notes->cycle();
    m_settings->cycle();
    checkSaves();
    m_sync->cycle();
    m_diagnostics->cycle();
    m_dashboard->cycle();
    ++m_tick;
    emit cycled(m_tick);
}

void AppManager::startLoop()
{
    if (m_loopThread)
        return;
    m_loopThread = new AppLoopThread(this);
    m_loopThread->setObjectName(QStringLiteral("QuillhavenMainLoop"));
    m_loopThread->start(QThread::InheritPriority);
    emit runningChanged();
}

void AppManager::stopLoop()
{
    if (!m_loopThread)
        return;
    m_loopThread->requestInterruption();
    m_loopThread->wait();
    delete m_loopThread;
    m_loopThread = nullptr;
    emit runningChanged();
}

void AppManager::flushAll()
{
    if (m_members)
        m_members->save();
    if (m_spaces)
        m_spaces->flush();
    if (m_trips)
        m_trips->flush();
    if (m_budget)
        m_budget->flush();
    if (m_todos)
        m_todos->flush();
    if (m_notes)
        m_notes->flush();
    if (m_settings)
        m_settings->saveIfDirty();
    checkSaves();
}

void AppManager::checkSaves()
{
    if (!m_spaces || !m_trips || !m_budget || !m_todos || !m_notes || !m_settings)
        return;
    const bool failed = m_spaces->isDirty() || m_trips->isDirty() || m_budget->isDirty() || m_todos->isDirty()
                        || m_notes->isDirty() || m_settings->isDirty();
    if (failed == m_saveFailed)
        return;
    m_saveFailed = failed;
    emit saveFailedChanged();
}

void AppManager::reloadTables(const QSet<QString> &tables)
{
    if (tables.contains(QStringLiteral("members")))
        m_members->load();
    if (tables.contains(QStringLiteral("trips")))
        m_trips->load();
    if (tables.contains(QStringLiteral("todo_lists")))
        m_todos->load();
    if (tables.contains(QStringLiteral("budget_lists")))
        m_budget->load();
    if (tables.contains(QStringLiteral("notes")))
        m_notes->load();
    if (tables.contains(QStringLiteral("spaces")))
        m_spaces->load();
}

void AppManager::setApplyingRemote(bool on)
{
    m_spaces->setApplyingRemote(on);
    m_trips->setApplyingRemote(on);
    m_budget->setApplyingRemote(on);
    m_todos->setApplyingRemote(on);
    m_notes->setApplyingRemote(on);
}

void AppManager::testReload()
{
    if (!qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE"))
        return;
    flushAll();
    loadAll();
    cycle();
}

void AppManager::setSystemBars(const QColor &, const QColor &, bool)
{
    // The system bars belong to the window manager on the desktop.
}

void AppManager::watchTaps(QObject *window)
{
    if (window)
        window->installEventFilter(this);
}

QStringList AppManager::availableLanguages() const
{
    return QStringList{QStringLiteral("system"), QStringLiteral("en")} + catalogues();
}

QString AppManager::catalogueFor(const QStringList &uiLanguages)
{
    for (QString language : uiLanguages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        // English is the texts' own language: a user who lists it first reads English, not their second language.
        if (base == QLatin1String("en"))
            return QStringLiteral("en");
        if (catalogues().contains(language))
            return language;
        // Portuguese from Portugal reads the Brazilian catalogue better than English.
        for (const QString &catalogue : catalogues()) {
            if (catalogue.section(QLatin1Char('_'), 0, 0) == base)
                return catalogue;
        }
    }
    return {};
}

void AppManager::applyLanguage()
{
    QString language = m_settings->language();
    if (language == QLatin1String("system"))
        language = catalogueFor(QLocale::system().uiLanguages());
    if (!m_translator)
        m_translator = new QTranslator(this);
    QCoreApplication::removeTranslator(m_translator);
    const bool translated = !language.isEmpty() && language != QLatin1String("en")
                            && m_translator->load(QStringLiteral(":/i18n/quillhaven_%1.qm").arg(language));
    if (translated)
        QCoreApplication::installTranslator(m_translator);
    // The texts worded in C++ first, so that a QML text made of both reads the new words of each.
    LanguageChange::announce();
    if (QQmlEngine *engine = qmlEngine(this)) {
        // Bindings that call C++ for a text read Qt.uiLanguage to follow the switch. QQmlApplicationEngine would
        // retranslate on its change signal as well: blocked, so the texts are worded once.
        {
            const QSignalBlocker blocker(engine);
            engine->setUiLanguage(translated ? language : QStringLiteral("en"));
        }
        engine->retranslate();
    }
}

void AppManager::setKeyboardNavigation(bool on)
{
    if (m_keyboardNavigation == on)
        return;
    m_keyboardNavigation = on;
    emit keyboardNavigationChanged();
}

bool AppManager::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        setKeyboardNavigation(false);
        auto *pointerEvent = static_cast<QPointerEvent *>(event);
        if (pointerEvent->pointCount() > 0) {
            const QPointF position = pointerEvent->point(0).scenePosition();
            m_pressX = position.x();
            m_pressY = position.y();
            m_pressSeen = true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd: {
        auto *pointerEvent = static_cast<QPointerEvent *>(event);
        if (m_pressSeen && pointerEvent->pointCount() > 0) {
            const QPointF position = pointerEvent->point(0).scenePosition();
            if (qAbs(position.x() - m_pressX) + qAbs(position.y() - m_pressY) < TapSlop)
                emit tapped(position.x(), position.y());
        }
        m_pressSeen = false;
        break;
    }
    case QEvent::KeyPress:
        if (isNavigationKey(static_cast<QKeyEvent *>(event)->key()))
            setKeyboardNavigation(true);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
