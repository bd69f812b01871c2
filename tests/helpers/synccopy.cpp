// One copy of the program for the two-copies sync test: the real hub in its own home (HOME and the XDG folders
// come from the test), driven by the steps on the command line instead of the interface:
//   synccopy <copy> signup|signin <email> <password> | signout | add <title> | rename <old> <new> | sync | keyless
//                   | list | clock <days> ...
// "keyless" is a run that must end waiting for the key of a group, as a new device's first run does.
// "list" prints "note: <title>" for every active note, in title order; "clock" moves this copy's clock by whole
// days from the system time, as a device whose clock is wrong. The exit code is 0 when every step worked;
// a failed step prints its reason on stderr and ends the copy with 1.
#include <QGuiApplication>
#include <QHash>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>

#include <algorithm>

#include "app/AppManager.h"
#include "foundation/Clock.h"

namespace {

constexpr int WaitMs = 20000;

class Copy
{
public:
    explicit Copy(AppManager &hub)
        : m_hub(hub)
    {
    }

    // Runs the steps in order; false at the first that fails.
    bool run(QStringList steps)
    {
        static const QHash<QString, int> arguments{{QStringLiteral("signup"), 2}, {QStringLiteral("signin"), 2},
                                                   {QStringLiteral("add"), 1},    {QStringLiteral("rename"), 2},
                                                   {QStringLiteral("sync"), 0},   {QStringLiteral("keyless"), 0},
                                                   {QStringLiteral("list"), 0},   {QStringLiteral("signout"), 0},
                                                   {QStringLiteral("clock"), 1}};
        while (!steps.isEmpty()) {
            const QString step = steps.takeFirst();
            const int count = arguments.value(step, -1);
            if (count < 0)
                return fail(QStringLiteral("unknown step %1").arg(step));
            if (steps.size() < count)
                return fail(QStringLiteral("%1 needs %2 arguments").arg(step).arg(count));
            const QStringList values = steps.mid(0, count);
            steps.remove(0, count);
            if (!runStep(step, values))
                return false;
        }
        return true;
    }

private:
    bool runStep(const QString &step, const QStringList &values)
    {
        if (step == QLatin1String("signup") || step == QLatin1String("signin"))
            return signIn(step == QLatin1String("signup"), values.at(0), values.at(1));
        if (step == QLatin1String("add")) {
            m_hub.notes()->addNote(values.at(0), QString());
            return true;
        }
        if (step == QLatin1String("rename"))
            return rename(values.at(0), values.at(1));
        if (step == QLatin1String("sync"))
            return sync(SyncManager::Idle, QString());
        if (step == QLatin1String("keyless"))
            return sync(SyncManager::Error, QStringLiteral("This device is still waiting for a key from another device."));
        if (step == QLatin1String("signout"))
            return signOut();
        if (step == QLatin1String("clock")) {
            Clock::setNow(QDateTime::currentDateTimeUtc().addDays(values.at(0).toInt()));
            return true;
        }
        return list();
    }

    bool signOut()
    {
        ProfileManager *profile = m_hub.profile();
        if (!waitForRunEnd())
            return false;
        profile->signOut();
        if (!QTest::qWaitFor([profile] { return !profile->signedIn(); }, WaitMs))
            return fail(QStringLiteral("still signed in"));
        return true;
    }

    bool signIn(bool signUp, const QString &email, const QString &password)
    {
        ProfileManager *profile = m_hub.profile();
        if (signUp)
            profile->signUp(email, password, email.section(QLatin1Char('@'), 0, 0));
        else
            profile->signIn(email, password);
        if (!QTest::qWaitFor([profile] { return profile->signedIn(); }, WaitMs))
            return fail(QStringLiteral("not signed in: %1").arg(profile->lastError()));
        // Signing in starts a run of its own; the next step begins after it.
        return waitForRunEnd();
    }

    bool rename(const QString &from, const QString &to)
    {
        NotesManager *notes = m_hub.notes();
        for (int row = 0; row < notes->rowCount(); ++row) {
            const QModelIndex index = notes->index(row);
            if (notes->data(index, NotesManager::TitleRole).toString() != from)
                continue;
            const int id = notes->data(index, NotesManager::IdRole).toInt();
            notes->updateNote(id, to, notes->bodyOf(id));
            return true;
        }
        return fail(QStringLiteral("no note %1").arg(from));
    }

    // A run that must end in that state with that error.
    bool sync(SyncManager::State expected, const QString &error)
    {
        SyncManager *sync = m_hub.sync();
        if (!waitForRunEnd())
            return false;
        sync->syncNow();
        if (!waitForRunEnd())
            return false;
        if (sync->state() != expected || sync->lastError() != error)
            return fail(QStringLiteral("sync ended %1: %2").arg(sync->stateName(), sync->lastError()));
        return true;
    }

    bool waitForRunEnd()
    {
        SyncManager *sync = m_hub.sync();
        if (QTest::qWaitFor([sync] { return sync->state() != SyncManager::Syncing; }, WaitMs))
            return true;
        return fail(QStringLiteral("the sync run did not end"));
    }

    bool list()
    {
        NotesManager *notes = m_hub.notes();
        QStringList titles;
        for (int row = 0; row < notes->rowCount(); ++row)
            titles.append(notes->data(notes->index(row), NotesManager::TitleRole).toString());
        std::sort(titles.begin(), titles.end());
        QTextStream out(stdout);
        for (const QString &title : std::as_const(titles))
            out << "note: " << title << '\n';
        return true;
    }

    static bool fail(const QString &reason)
    {
        QTextStream(stderr) << "synccopy: " << reason << '\n';
        return false;
    }

    AppManager &m_hub;
};

} // namespace

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QStringList steps = QCoreApplication::arguments().mid(1);
    if (steps.isEmpty())
        return 2;
    QGuiApplication::setApplicationName(QStringLiteral("Quillhaven"));
    // Both copies use the one keyring of the test session; the organisation names the credential service in test
    // mode, so each copy keeps its own device id, device key, group keys and session there.
    QGuiApplication::setOrganizationName(QStringLiteral("Quillhaven-") + steps.takeFirst());

    AppManager hub;
    // No heartbeat: each step decides when the copy syncs.
    hub.stopLoop();
    return Copy(hub).run(steps) ? 0 : 1;
}
