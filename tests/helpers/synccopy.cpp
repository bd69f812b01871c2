// One copy of the program for the two-copies sync test: the real hub in its own home (HOME and the XDG folders
// come from the test), driven by the steps on the command line instead of the interface:
//   synccopy <copy> signup|signin <email> <password> | signout | guest | add <title> | rename <old> <new> | sync
//                   | keyless | list | clock <days> | backup <file> | restore <file> | reset | erase
//                   | share <title> <email> | accept | unshare <title> <email> | where <title> | key <group> ...
// "keyless" is a run that must end waiting for the key of a group, as a new device's first run does.
// "list" prints "note: <title>" for every active note, in title order; "clock" moves this copy's clock by whole
// days from the system time, as a device whose clock is wrong. "backup" exports this copy's data into the file and
// "restore" replaces the data with a file's. "reset" (Reset all data) and "erase" (the forgotten-PIN erase) end
// the copy as its restart would: the next run of the copy is the restarted program. "share" invites the account
// into the note's group and "unshare" removes it again (both wait for the server's answer); "accept" accepts
// every invitation waiting and waits for the run that follows. "where" prints "group: personal" or
// "group: <id>" for the note, "key" prints "key: held" or "key: none" for the group's key on this copy.
// The exit code is 0 when every step worked; a failed step prints its reason on stderr and ends the copy with 1.
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>
#include <QUrl>

#include <algorithm>

#include "SecureStore.h"
#include "app/AppManager.h"
#include "foundation/Clock.h"
#include "sync/SyncStore.h"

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
        static const QHash<QString, int> arguments{
            {QStringLiteral("signup"), 2}, {QStringLiteral("signin"), 2},  {QStringLiteral("add"), 1},
            {QStringLiteral("rename"), 2}, {QStringLiteral("sync"), 0},    {QStringLiteral("keyless"), 0},
            {QStringLiteral("list"), 0},   {QStringLiteral("signout"), 0}, {QStringLiteral("guest"), 0},
            {QStringLiteral("clock"), 1},  {QStringLiteral("backup"), 1},  {QStringLiteral("restore"), 1},
            {QStringLiteral("reset"), 0},  {QStringLiteral("erase"), 0},   {QStringLiteral("share"), 2},
            {QStringLiteral("accept"), 0}, {QStringLiteral("unshare"), 2}, {QStringLiteral("where"), 1},
            {QStringLiteral("key"), 1}};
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
            if (m_restarting && !steps.isEmpty())
                return fail(QStringLiteral("%1 restarts the program: nothing may follow it").arg(step));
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
        if (step == QLatin1String("guest")) {
            m_hub.settings()->setGuestMode(true);
            return true;
        }
        if (step == QLatin1String("clock")) {
            Clock::setNow(QDateTime::currentDateTimeUtc().addDays(values.at(0).toInt()));
            return true;
        }
        if (step == QLatin1String("backup"))
            return backup(values.at(0));
        if (step == QLatin1String("restore")) {
            const QVariantMap result = m_hub.importData(QUrl::fromLocalFile(values.at(0)));
            return result.value(QStringLiteral("ok")).toBool() || fail(result.value(QStringLiteral("error")).toString());
        }
        if (step == QLatin1String("reset") || step == QLatin1String("erase")) {
            m_restarting = step == QLatin1String("reset") ? m_hub.resetToSampleData() : m_hub.eraseEverythingAndUnlock();
            return m_restarting || fail(QStringLiteral("%1 failed").arg(step));
        }
        if (step == QLatin1String("share"))
            return share(values.at(0), values.at(1));
        if (step == QLatin1String("accept"))
            return accept();
        if (step == QLatin1String("unshare"))
            return unshare(values.at(0), values.at(1));
        if (step == QLatin1String("where"))
            return where(values.at(0));
        if (step == QLatin1String("key")) {
            const bool held = !SecureStore::readSecret(QStringLiteral("quillhaven/group-key/") + values.at(0)).isEmpty();
            QTextStream(stdout) << "key: " << (held ? "held" : "none") << '\n';
            return true;
        }
        return list();
    }

    int noteId(const QString &title) const
    {
        NotesManager *notes = m_hub.notes();
        for (int row = 0; row < notes->rowCount(); ++row) {
            const QModelIndex index = notes->index(row);
            if (notes->data(index, NotesManager::TitleRole).toString() == title)
                return notes->data(index, NotesManager::IdRole).toInt();
        }
        return -1;
    }

    bool backup(const QString &file)
    {
        const QString exported = m_hub.exportBackup();
        if (exported.isEmpty())
            return fail(QStringLiteral("no backup written"));
        QFile::remove(file);
        return QFile::copy(exported, file) || fail(QStringLiteral("the backup could not be copied to %1").arg(file));
    }

    bool share(const QString &title, const QString &email)
    {
        const int id = noteId(title);
        if (id < 0)
            return fail(QStringLiteral("no note %1").arg(title));
        SyncManager *sync = m_hub.sync();
        if (!waitForRunEnd())
            return false;
        QSignalSpy finished(sync, &SyncManager::shareFinished);
        sync->share(QStringLiteral("notes"), id, email);
        if (finished.isEmpty() && !finished.wait(WaitMs))
            return fail(QStringLiteral("the share got no answer"));
        if (!finished.constFirst().at(0).toBool())
            return fail(finished.constFirst().at(1).toString());
        // The answer starts a run of its own.
        return waitForRunEnd();
    }

    bool accept()
    {
        SyncManager *sync = m_hub.sync();
        if (!waitForRunEnd())
            return false;
        const QVariantList invites = sync->incomingInvites();
        if (invites.isEmpty())
            return fail(QStringLiteral("no invitation waits"));
        bool ran = false;
        const QMetaObject::Connection watch = QObject::connect(sync, &SyncManager::stateChanged, [sync, &ran] {
            ran = ran || sync->state() == SyncManager::Syncing;
        });
        for (const QVariant &invite : invites)
            sync->respondInvite(invite.toMap().value(QStringLiteral("id")).toString(), true);
        const bool answered = QTest::qWaitFor([&ran] { return ran; }, WaitMs);
        QObject::disconnect(watch);
        if (!answered)
            return fail(QStringLiteral("no run followed the answer"));
        return waitForRunEnd();
    }

    bool unshare(const QString &title, const QString &email)
    {
        const int id = noteId(title);
        if (id < 0)
            return fail(QStringLiteral("no note %1").arg(title));
        SyncManager *sync = m_hub.sync();
        const auto memberId = [sync, id, email] {
            for (const QVariant &member : sync->shareInfo(QStringLiteral("notes"), id).value(QStringLiteral("members")).toList()) {
                if (member.toMap().value(QStringLiteral("email")).toString() == email)
                    return member.toMap().value(QStringLiteral("userId")).toString();
            }
            return QString();
        };
        const QString userId = memberId();
        if (userId.isEmpty())
            return fail(QStringLiteral("%1 is no member of %2").arg(email, title));
        sync->removeMember(sync->shareInfo(QStringLiteral("notes"), id).value(QStringLiteral("groupId")).toString(), userId);
        if (!QTest::qWaitFor([&memberId] { return memberId().isEmpty(); }, WaitMs))
            return fail(QStringLiteral("%1 is still a member: %2").arg(email, sync->lastError()));
        return true;
    }

    bool where(const QString &title)
    {
        const int id = noteId(title);
        SyncManager *sync = m_hub.sync();
        if (id < 0 || sync->personalGroupId().isEmpty())
            return fail(QStringLiteral("no note %1, or no status answer yet").arg(title));
        const QString group = sync->store()->groupOf(QStringLiteral("notes"), id);
        QTextStream(stdout) << "group: " << (group == sync->personalGroupId() ? QStringLiteral("personal") : group) << '\n';
        return true;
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
        const int id = noteId(from);
        if (id < 0)
            return fail(QStringLiteral("no note %1").arg(from));
        NotesManager *notes = m_hub.notes();
        notes->updateNote(id, to, notes->bodyOf(id));
        return true;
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
    bool m_restarting = false;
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

    // A reset or an erase ends this copy; the test starts the copy again as the program would restart itself.
    AppManager::setRestartFunction([] { return true; });
    AppManager::setQuitFunction([] {});
    AppManager hub;
    // No heartbeat: each step decides when the copy syncs.
    hub.stopLoop();
    return Copy(hub).run(steps) ? 0 : 1;
}
