/*
 * Checks on worker threads whether verification is available and whether the user passes it, and
 * reports the outcome through signals. Each request starts its own thread; its answer is posted to
 * the GUI thread and applied there if the Biometrics object still exists. The result comes from an
 * environment variable in test mode and is a missing device otherwise. The busy flag is raised
 * before the worker starts and lowered on delivery, and calls to authenticate in between are
 * ignored.
 */
#include "account/Biometrics.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QWindow>

#include <optional>

namespace {

// Test mode only: the verifier result that the fake answers with, or none.
std::optional<BiometricsBackend::Result> fakeResult()
{
    using BiometricsBackend::Result;
    if (!qEnvironmentVariableIsSet("QUILLHAVEN_TEST_MODE"))
        return std::nullopt;
    // Workers may get here at the same time: C++ initialises a local static once, and afterwards
    // the table is only read.
    static const QHash<QString, Result> names{
        {QStringLiteral("verified"), Result::Verified},
        {QStringLiteral("devicenotpresent"), Result::DeviceNotPresent},
        {QStringLiteral("notconfiguredforuser"), Result::NotConfiguredForUser},
        {QStringLiteral("disabledbypolicy"), Result::DisabledByPolicy},
        {QStringLiteral("devicebusy"), Result::DeviceBusy},
        {QStringLiteral("retriesexhausted"), Result::RetriesExhausted},
        {QStringLiteral("canceled"), Result::Canceled},
    };
    // Case and outer spaces don't matter: " DeviceBusy " finds "devicebusy". An unset or unknown
    // name finds nothing and counts as no fake.
    const QString name = qEnvironmentVariable("QUILLHAVEN_TEST_BIOMETRICS").trimmed().toLower();
    const auto found = names.constFind(name);
    if (found == names.constEnd())
        return std::nullopt;
    return *found;
}

// Picks the window the prompt belongs to: the one given, else the focused one, else the first
// top-level window. The result is null when the program has no window.
QWindow *promptOwner(QObject *given)
{
    if (auto *window = qobject_cast<QWindow *>(given))
        return window;
    if (QWindow *focus = QGuiApplication::focusWindow())
        return focus;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return windows.isEmpty() ? nullptr : windows.constFirst();
}

// Workers hand their answers to the GUI thread, where the objects that asked live and die. Each call checks
// its object's guard there, so an answer that arrives after the object is gone is dropped.
void postToGuiThread(std::function<void()> call)
{
    // Without an application object there is no thread to post to, and the call is dropped.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

} // namespace

namespace BiometricsBackend {

bool queryAvailability()
{
    // Any recognised name counts as available, even one that stands for a failure, such as
    // "canceled".
    return fakeResult().has_value();
}

Result requestVerification(quintptr, const QString &)
{
    return fakeResult().value_or(Result::DeviceNotPresent);
}

QString messageFor(Result result)
{
    // With no default label, compilers can warn when a new Result has no case. The return after
    // the switch covers values outside the listed ones.
    switch (result) {
    case Result::Verified:
        return {};
    case Result::DeviceNotPresent:
        return QCoreApplication::translate("Biometrics", "This device has no Windows Hello hardware.");
    case Result::NotConfiguredForUser:
        return QCoreApplication::translate("Biometrics", "Set up Windows Hello in Windows Settings to use it here.");
    case Result::DisabledByPolicy:
        return QCoreApplication::translate("Biometrics", "Windows Hello is disabled by policy on this device.");
    case Result::DeviceBusy:
        return QCoreApplication::translate("Biometrics", "Windows Hello is busy. Try again in a moment.");
    case Result::RetriesExhausted:
        return QCoreApplication::translate("Biometrics", "Too many Windows Hello attempts.");
    case Result::Canceled:
        return QCoreApplication::translate("Biometrics", "Windows Hello was cancelled.");
    }
    return QCoreApplication::translate("Biometrics", "Windows Hello could not verify you.");
}

void startWorker(std::function<void()> work)
{
    QThread *thread = QThread::create(std::move(work));
    thread->setObjectName(QStringLiteral("biometrics"));
    // Nobody keeps the pointer, so the thread object deletes itself. That happens through the
    // event loop of the thread that called startWorker.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

// The completion runs on the worker thread, so callers must post to the GUI thread before touching
// their objects.
void checkAvailability(std::function<void(bool)> completion)
{
    startWorker([completion = std::move(completion)] { completion(queryAvailability()); });
}

void authenticate(const QString &reason, QWindow *window, std::function<void(bool, QString)> completion)
{
    // The handle is taken here, on the window's thread; an unbound prompt when there is no window.
    const quintptr handle = window && window->handle() ? static_cast<quintptr>(window->winId()) : 0;
    startWorker([reason, handle, completion = std::move(completion)] {
        const Result result = requestVerification(handle, reason);
        completion(result == Result::Verified, messageFor(result));
    });
}

} // namespace BiometricsBackend

Biometrics::Biometrics(QObject *parent)
    : QObject(parent)
{
    m_kind = QStringLiteral("windows-hello");
    emit kindChanged();
    // The answer arrives later through the event loop, so availability is not known yet when the
    // constructor returns.
    refresh();
}

void Biometrics::refresh()
{
    // The worker can outlive this object, so it carries a guard instead of a bare pointer.
    BiometricsBackend::checkAvailability([guard = QPointer<Biometrics>(this)](bool available) {
        postToGuiThread([guard, available] {
            if (guard)
                guard->setAvailable(available);
        });
    });
}

void Biometrics::authenticate(const QString &reason, QObject *window)
{
    // A call during a running prompt is dropped without a signal.
    if (m_busy)
        return;
    QWindow *owner = promptOwner(window);
    setBusy(true);
    BiometricsBackend::authenticate(reason, owner, [guard = QPointer<Biometrics>(this)](bool ok, const QString &message) {
        postToGuiThread([guard, ok, message] {
            if (guard)
                guard->deliverResult(ok, message);
        });
    });
}

void Biometrics::reportResult(bool ok, const QString &message)
{
    // Queued even on the same thread, so the signals come after the caller has returned. With this
    // as the context, Qt discards the call if the object is destroyed first.
    QMetaObject::invokeMethod(this, [this, ok, message] { deliverResult(ok, message); }, Qt::QueuedConnection);
}

void Biometrics::deliverResult(bool ok, const QString &message)
{
    // Cleared before the signals, so a slot that reacts to a failure can call authenticate again
    // at once.
    setBusy(false);
    if (ok)
        emit succeeded();
    else
        emit failed(message.isEmpty() ? tr("Biometric verification failed.") : message);
}

void Biometrics::setAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    emit availableChanged();
}

void Biometrics::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}
