#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QWindow;

// The platform side of the biometric check: plain values in, a completion function called on a short-lived
// worker thread out. This platform offers no biometric verifier, so it answers "not available"; in test mode
// QUILLHAVEN_TEST_BIOMETRICS names a verifier result ("verified", "canceled", ...) that a fake answers with.
namespace BiometricsBackend {

// The verifier's answers, numbered as the platform numbers them.
enum class Result {
    Verified = 0,
    DeviceNotPresent = 1,
    NotConfiguredForUser = 2,
    DisabledByPolicy = 3,
    DeviceBusy = 4,
    RetriesExhausted = 5,
    Canceled = 6,
};

void checkAvailability(std::function<void(bool)> completion);
void authenticate(const QString &reason, QWindow *window, std::function<void(bool, QString)> completion);

// Blocking; worker threads only.
[[nodiscard]] bool queryAvailability();
[[nodiscard]] Result requestVerification(quintptr windowHandle, const QString &message);

// The user-facing text of a result; empty for Verified.
[[nodiscard]] QString messageFor(Result result);
// Runs the function on a new thread named "biometrics" that deletes itself when done; nobody waits for it.
void startWorker(std::function<void()> work);

} // namespace BiometricsBackend

// Asks whether the device can verify the user biometrically and runs the verification prompt, never blocking
// the GUI thread: every platform call runs on a worker and its result comes back as a queued call.
class Biometrics final : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString kind READ kind NOTIFY kindChanged)

public:
    explicit Biometrics(QObject *parent);

    [[nodiscard]] bool available() const { return m_available; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString kind() const { return m_kind; }

    Q_INVOKABLE void refresh();
    // Ignored while a verification runs. The prompt belongs to the given window, else the focus window, else
    // the first top-level window.
    Q_INVOKABLE void authenticate(const QString &reason, QObject *window = nullptr);
    // Delivers a result as if a verification had ended, always on a later turn of the event loop.
    Q_INVOKABLE void reportResult(bool ok, const QString &message);

signals:
    void availableChanged();
    void busyChanged();
    void kindChanged();
    void succeeded();
    void failed(const QString &message);

private:
    void setAvailable(bool available);
    void setBusy(bool busy);
    void deliverResult(bool ok, const QString &message);

    bool m_available = false;
    bool m_busy = false;
    QString m_kind;
};
