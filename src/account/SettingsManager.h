/*
 * Offers the settings to QML as properties and to C++ as getters and setters over plain member
 * fields. Getters read memory alone; the database is touched by load(), by save() and by the calls
 * that lead to it. A setter normally just marks the object dirty, and cycle() writes the table
 * later. Call setDatabase() and then load() before relying on stored values, since until then the
 * getters return the defaults given at the fields. PIN changes and lockout changes have signals of
 * their own, lockPinChanged and lockoutChanged.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <utility>

#include "foundation/Manager.h"

class DatabaseManager;

// Every preference of the program and the app-lock state, kept as one text row per key in table "settings".
// Writes normalise their value and never fail; a write that changes nothing emits nothing.
class SettingsManager final : public QObject, public Manager
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString currency READ currency WRITE setCurrency NOTIFY currencyChanged)
    Q_PROPERTY(QString currencyLabel READ currencyLabel NOTIFY currencyChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY currencyChanged)
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(QString accent READ accent WRITE setAccent NOTIFY accentChanged)
    Q_PROPERTY(QString textSize READ textSize WRITE setTextSize NOTIFY textSizeChanged)
    Q_PROPERTY(double textScale READ textScale NOTIFY textSizeChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool hasPin READ hasPin NOTIFY lockPinChanged)
    Q_PROPERTY(bool sidebarCollapsed READ sidebarCollapsed WRITE setSidebarCollapsed NOTIFY sidebarCollapsedChanged)
    Q_PROPERTY(QString defaultSplit READ defaultSplit WRITE setDefaultSplit NOTIFY defaultSplitChanged)
    Q_PROPERTY(bool notifyDueSoon READ notifyDueSoon WRITE setNotifyDueSoon NOTIFY notifyDueSoonChanged)
    Q_PROPERTY(int billReminderDays READ billReminderDays WRITE setBillReminderDays NOTIFY billReminderDaysChanged)
    Q_PROPERTY(bool notifyExpenses READ notifyExpenses WRITE setNotifyExpenses NOTIFY notifyExpensesChanged)
    Q_PROPERTY(bool notifyTrips READ notifyTrips WRITE setNotifyTrips NOTIFY notifyTripsChanged)
    Q_PROPERTY(QString joinPolicy READ joinPolicy WRITE setJoinPolicy NOTIFY joinPolicyChanged)
    Q_PROPERTY(bool lockEnabled READ lockEnabled WRITE setLockEnabled NOTIFY lockEnabledChanged)
    Q_PROPERTY(QString lockPin READ lockPin WRITE setLockPin NOTIFY lockPinChanged)
    Q_PROPERTY(bool useBiometric READ useBiometric WRITE setUseBiometric NOTIFY useBiometricChanged)
    Q_PROPERTY(int pinFailures READ pinFailures NOTIFY lockoutChanged)
    Q_PROPERTY(qlonglong lockoutUntil READ lockoutUntil NOTIFY lockoutChanged)
    Q_PROPERTY(bool shareUsageStats READ shareUsageStats WRITE setShareUsageStats NOTIFY shareUsageStatsChanged)
    Q_PROPERTY(bool tourDone READ tourDone WRITE setTourDone NOTIFY tourDoneChanged)
    Q_PROPERTY(QString dashboardOrder READ dashboardOrder WRITE setDashboardOrder NOTIFY dashboardOrderChanged)
    Q_PROPERTY(QString dashboardHidden READ dashboardHidden WRITE setDashboardHidden NOTIFY dashboardHiddenChanged)
    Q_PROPERTY(QString readNotifications READ readNotifications WRITE setReadNotifications
                   NOTIFY readNotificationsChanged)
    Q_PROPERTY(QString cloudServerUrl READ cloudServerUrl WRITE setCloudServerUrl NOTIFY cloudServerUrlChanged)
    Q_PROPERTY(bool guestMode READ guestMode WRITE setGuestMode NOTIFY guestModeChanged)
    Q_PROPERTY(QString guestFirstStart READ guestFirstStart WRITE setGuestFirstStart NOTIFY guestFirstStartChanged)

public:
    explicit SettingsManager(QObject *parent);

    // Only keeps the pointer and reads nothing, so load() has to follow. The database object must
    // outlive its use here.
    void setDatabase(DatabaseManager *database) { m_database = database; }
    // Runs the stored rows through the setters, so changed signals fire for values that differ
    // from the current ones.
    void load();
    // Rewrites the whole table even when nothing changed; saveIfDirty() is the cheaper call for
    // routine use.
    void save();
    void saveIfDirty();
    // The Manager hook through which ordinary changes reach the database. Several changes between
    // two calls cost a single rewrite.
    void cycle() override { saveIfDirty(); }
    [[nodiscard]] const char *name() const override { return "settings"; }
    // True while memory holds a change that has not been written. A failed save leaves a pending
    // change marked.
    [[nodiscard]] bool isDirty() const { return m_dirty; }

    [[nodiscard]] static bool isDeviceLocalKey(const QString &key);
    // The narrower of the two key sets: each key it accepts is accepted by isDeviceLocalKey() as
    // well, but the PIN, the lock switches, guest mode and the server address are only in the
    // wider one.
    [[nodiscard]] static bool isDeviceStateKey(const QString &key);

    Q_INVOKABLE [[nodiscard]] QStringList currencyCodes() const;

    // App lock: a 4-digit PIN kept as a salted hash, with a growing lockout after repeated wrong entries.
    Q_INVOKABLE void setPin(const QString &pin);
    // A bare comparison without side effects; unlocking goes through verifyPin(), which also keeps
    // the failure count and the lockout.
    Q_INVOKABLE [[nodiscard]] bool checkPin(const QString &pin) const;
    // Returns false both for a wrong PIN and during a lockout; lockoutRemaining() tells the two
    // apart. A right PIN clears the count, a wrong one raises it and saves.
    Q_INVOKABLE bool verifyPin(const QString &pin);
    // Whole seconds, or 0 when entry is allowed. It reads the clock at each call and no signal
    // fires as time passes, so a countdown has to keep asking.
    Q_INVOKABLE [[nodiscard]] int lockoutRemaining() const;
    Q_INVOKABLE void clearPinFailures();

    [[nodiscard]] QString currency() const { return m_currency; }
    [[nodiscard]] QString currencyLabel() const;
    [[nodiscard]] QString currencySymbol() const;
    [[nodiscard]] QString theme() const { return m_theme; }
    [[nodiscard]] QString accent() const { return m_accent; }
    [[nodiscard]] QString textSize() const { return m_textSize; }
    [[nodiscard]] double textScale() const;
    [[nodiscard]] QString language() const { return m_language; }
    // Tells whether a PIN is stored, not whether the lock is switched on; lockEnabled() is a
    // separate flag.
    [[nodiscard]] bool hasPin() const { return !m_lockPin.isEmpty(); }
    [[nodiscard]] bool sidebarCollapsed() const { return m_sidebarCollapsed; }
    [[nodiscard]] QString defaultSplit() const { return m_defaultSplit; }
    [[nodiscard]] bool notifyDueSoon() const { return m_notifyDueSoon; }
    [[nodiscard]] int billReminderDays() const { return m_billReminderDays; }
    [[nodiscard]] bool notifyExpenses() const { return m_notifyExpenses; }
    [[nodiscard]] bool notifyTrips() const { return m_notifyTrips; }
    [[nodiscard]] QString joinPolicy() const { return m_joinPolicy; }
    [[nodiscard]] bool lockEnabled() const { return m_lockEnabled; }
    [[nodiscard]] QString lockPin() const { return m_lockPin; }
    [[nodiscard]] bool useBiometric() const { return m_useBiometric; }
    [[nodiscard]] int pinFailures() const { return m_pinFailures; }
    [[nodiscard]] qlonglong lockoutUntil() const { return m_lockoutUntil; }
    [[nodiscard]] bool shareUsageStats() const { return m_shareUsageStats; }
    [[nodiscard]] bool tourDone() const { return m_tourDone; }
    [[nodiscard]] QString dashboardOrder() const { return m_dashboardOrder; }
    [[nodiscard]] QString dashboardHidden() const { return m_dashboardHidden; }
    [[nodiscard]] QString readNotifications() const { return m_readNotifications; }
    [[nodiscard]] QString cloudServerUrl() const { return m_cloudServerUrl; }
    [[nodiscard]] bool guestMode() const { return m_guestMode; }
    [[nodiscard]] QString guestFirstStart() const { return m_guestFirstStart; }
    // The last day whose daily budget refresh ran on this device (ISO date, or empty).
    [[nodiscard]] QString lastProcessedDay() const { return m_lastProcessedDay; }

    void setCurrency(const QString &code);
    void setTheme(const QString &theme);
    void setAccent(const QString &accent);
    void setTextSize(const QString &size);
    void setLanguage(const QString &language);
    void setSidebarCollapsed(bool collapsed);
    void setDefaultSplit(const QString &split);
    void setNotifyDueSoon(bool on);
    void setBillReminderDays(int days);
    void setNotifyExpenses(bool on);
    void setNotifyTrips(bool on);
    void setJoinPolicy(const QString &policy);
    void setLockEnabled(bool on);
    // Takes the stored form or a clear PIN: text that starts with the hash prefix is kept, other
    // non-empty text is hashed, and empty text removes the PIN.
    void setLockPin(const QString &storedPin);
    void setUseBiometric(bool on);
    void setShareUsageStats(bool on);
    void setTourDone(bool done);
    void setDashboardOrder(const QString &order);
    void setDashboardHidden(const QString &hidden);
    void setReadNotifications(const QString &keys);
    void setCloudServerUrl(const QString &url);
    void setGuestMode(bool on);
    void setGuestFirstStart(const QString &date);
    void setLastProcessedDay(const QString &day);

signals:
    void currencyChanged();
    void themeChanged();
    void accentChanged();
    void textSizeChanged();
    void languageChanged();
    void sidebarCollapsedChanged();
    void defaultSplitChanged();
    void notifyDueSoonChanged();
    void billReminderDaysChanged();
    void notifyExpensesChanged();
    void notifyTripsChanged();
    void joinPolicyChanged();
    void lockEnabledChanged();
    void lockPinChanged();
    void useBiometricChanged();
    void dashboardOrderChanged();
    void dashboardHiddenChanged();
    void readNotificationsChanged();
    void cloudServerUrlChanged();
    void guestModeChanged();
    void guestFirstStartChanged();
    void lockoutChanged();
    void shareUsageStatsChanged();
    void tourDoneChanged();

private:
    [[nodiscard]] static QString hashPin(const QString &salt, const QString &pin);
    // Seconds of lockout that a failure count imposes.
    [[nodiscard]] static int lockoutStep(int failures);
    // Returns true when the value differed and the signal was emitted. The template body sits in
    // the .cpp file, so only code there can use it.
    template <typename T>
    bool store(T &field, const T &value, void (SettingsManager::*changed)());
    [[nodiscard]] QList<std::pair<QString, QString>> rows() const;
    // Takes the time in milliseconds since the epoch as an argument, so the calculation itself
    // does not depend on the clock.
    [[nodiscard]] int lockoutRemainingAt(qint64 now) const;
    // Does not mark the table dirty: load() uses it to restore state, and the other callers mark
    // the change themselves.
    void setLockout(int failures, qint64 until);
    void markDirty() { m_dirty = true; }

    // An upper-case code without surrounding blanks, never empty. A change must go through
    // setCurrency(), which keeps the Money symbol in step.
    QString m_currency = QStringLiteral("EUR");
    QString m_theme = QStringLiteral("system");
    QString m_accent = QStringLiteral("#4F46E5");
    // One of "small", "default", "large" or "larger"; textScale() turns it into a factor from 0.9
    // to 1.3.
    QString m_textSize = QStringLiteral("default");
    QString m_language = QStringLiteral("system");
    bool m_sidebarCollapsed = false;
    QString m_defaultSplit = QStringLiteral("Equal");
    bool m_notifyDueSoon = true;
    // Kept between 0 and 30 by its setter.
    int m_billReminderDays = 3;
    bool m_notifyExpenses = true;
    bool m_notifyTrips = false;
    QString m_joinPolicy = QStringLiteral("review");
    bool m_lockEnabled = false;
    // Empty for no PIN, otherwise "sha256:", the salt, a colon and the hash in hex. The clear PIN
    // is never held here.
    QString m_lockPin;
    QString m_dashboardOrder;
    QString m_dashboardHidden;
    QString m_readNotifications;
    QString m_cloudServerUrl;
    bool m_guestMode = false;
    QString m_guestFirstStart;
    // Has no changed signal, so nothing bound in the interface follows it.
    QString m_lastProcessedDay;
    // Wrong entries since the last right one or the last new PIN. It outlives a lockout, which is
    // what makes the next one longer.
    int m_pinFailures = 0;
    // End of the lockout in milliseconds since the epoch, or 0 for none. It is stored, so a
    // restart does not end a lockout.
    qint64 m_lockoutUntil = 0;
    bool m_shareUsageStats = false;
    // False suits a new, empty table only; load() sets it to true when a filled table lacks the
    // row.
    bool m_tourDone = false;
    DatabaseManager *m_database = nullptr;
    // Set by changes and cleared by a successful save. load() assigns it last, because the setters
    // it calls raise it on the way.
    bool m_dirty = false;
    bool m_useBiometric = false;
};
