/*
 * Keeps the preferences and the app-lock state in memory and mirrors them to the settings table. A
 * value enters through its setter, which normalises it where needed and marks the state dirty on a
 * real change, usually by way of its changed signal; a later saveIfDirty() rewrites the whole
 * table from rows(). load() sends stored rows back through the same setters, so it needs
 * setDatabase() first. The PIN methods share a failure count and a lockout end time, and
 * verifyPin() saves a wrong entry at once instead of waiting. The currency also drives the current
 * symbol held by Money.
 */
#include "account/SettingsManager.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <limits>

#include "foundation/Clock.h"
#include "foundation/DatabaseManager.h"
#include "money/Money.h"

namespace {

// Marks a stored PIN as already hashed. setLockPin() and load() test for it, while setPin() and
// checkPin() spell the same word out themselves, so a change has to reach all of them.
const QString PinPrefix = QStringLiteral("sha256:");
// The cases in lockoutStep() start at this same number, so the two have to move together.
constexpr int FirstLockoutFailure = 5;

// load() reads a flag as on only when its text is exactly "1", so these two texts are part of the
// stored format.
QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

SettingsManager::SettingsManager(QObject *parent)
    : QObject(parent)
{
    // Lockout, usage statistics and the tour mark the table dirty themselves.
    const auto storedValueSignals = {
        &SettingsManager::currencyChanged,          &SettingsManager::defaultSplitChanged,
        &SettingsManager::notifyDueSoonChanged,     &SettingsManager::billReminderDaysChanged,
        &SettingsManager::notifyExpensesChanged,    &SettingsManager::notifyTripsChanged,
        &SettingsManager::joinPolicyChanged,        &SettingsManager::lockEnabledChanged,
        &SettingsManager::lockPinChanged,           &SettingsManager::useBiometricChanged,
        &SettingsManager::dashboardOrderChanged,    &SettingsManager::dashboardHiddenChanged,
        &SettingsManager::readNotificationsChanged, &SettingsManager::cloudServerUrlChanged,
        &SettingsManager::themeChanged,             &SettingsManager::accentChanged,
        &SettingsManager::textSizeChanged,          &SettingsManager::languageChanged,
        &SettingsManager::sidebarCollapsedChanged,  &SettingsManager::guestModeChanged,
        &SettingsManager::guestFirstStartChanged,
    };
    // Direct connections run markDirty() inside the emit, so m_dirty is already true when the
    // setter returns. A new stored setting must be in the list above or call markDirty() itself,
    // or its change waits until something else dirties the table.
    for (const auto changed : storedValueSignals)
        connect(this, changed, this, &SettingsManager::markDirty, Qt::DirectConnection);
    // setCurrency() returns early for an unchanged code, so a stored currency equal to the default
    // would never set the symbol; it is set here instead.
    Money::setCurrentSymbol(Money::codeToSymbol(m_currency));
}

// Holds the keys of isDeviceStateKey() plus the PIN, the two lock switches, guest mode and the
// server address. The lists are written out separately, so a key added to the other one belongs
// here too if it is to stay a subset.
bool SettingsManager::isDeviceLocalKey(const QString &key)
{
    static const QStringList keys{QStringLiteral("lockFailures"), QStringLiteral("lockUntil"),
                                  QStringLiteral("shareUsageStats"), QStringLiteral("tourDone"),
                                  QStringLiteral("lockPin"),        QStringLiteral("lockEnabled"),
                                  QStringLiteral("useBiometric"),   QStringLiteral("guestMode"),
                                  QStringLiteral("cloudServerUrl"), QStringLiteral("lastProcessedDay")};
    return keys.contains(key);
}

bool SettingsManager::isDeviceStateKey(const QString &key)
{
    static const QStringList keys{QStringLiteral("lockFailures"), QStringLiteral("lockUntil"),
                                  QStringLiteral("shareUsageStats"), QStringLiteral("tourDone"),
                                  QStringLiteral("lastProcessedDay")};
    return keys.contains(key);
}

QStringList SettingsManager::currencyCodes() const
{
    QStringList codes = Money::symbolTable().keys();
    // Sorting gives callers a stable alphabetical order whatever order the table yields its keys
    // in.
    codes.sort();
    return codes;
}

// The stored rows, in the order a save writes them.
QList<std::pair<QString, QString>> SettingsManager::rows() const
{
    // save() empties the table before writing these rows, so a key left out here disappears from
    // the database at the next save. A new setting needs a row here and a matching read in load().
    return {
        {QStringLiteral("currency"), m_currency},
        {QStringLiteral("defaultSplit"), m_defaultSplit},
        {QStringLiteral("notifyDueSoon"), flagText(m_notifyDueSoon)},
        {QStringLiteral("billReminderDays"), QString::number(m_billReminderDays)},
        {QStringLiteral("notifyExpenses"), flagText(m_notifyExpenses)},
        {QStringLiteral("notifyTrips"), flagText(m_notifyTrips)},
        {QStringLiteral("joinPolicy"), m_joinPolicy},
        {QStringLiteral("lockEnabled"), flagText(m_lockEnabled)},
        {QStringLiteral("useBiometric"), flagText(m_useBiometric)},
        {QStringLiteral("lockPin"), m_lockPin},
        {QStringLiteral("dashboardOrder"), m_dashboardOrder},
        {QStringLiteral("dashboardHidden"), m_dashboardHidden},
        {QStringLiteral("readNotifications"), m_readNotifications},
        {QStringLiteral("cloudServerUrl"), m_cloudServerUrl},
        {QStringLiteral("theme"), m_theme},
        {QStringLiteral("accent"), m_accent},
        {QStringLiteral("textSize"), m_textSize},
        {QStringLiteral("language"), m_language},
        {QStringLiteral("sidebarCollapsed"), flagText(m_sidebarCollapsed)},
        {QStringLiteral("guestMode"), flagText(m_guestMode)},
        {QStringLiteral("guestFirstStart"), m_guestFirstStart},
        {QStringLiteral("lockFailures"), QString::number(m_pinFailures)},
        {QStringLiteral("lockUntil"), QString::number(m_lockoutUntil)},
        {QStringLiteral("shareUsageStats"), flagText(m_shareUsageStats)},
        {QStringLiteral("tourDone"), flagText(m_tourDone)},
        {QStringLiteral("lastProcessedDay"), m_lastProcessedDay},
    };
}

void SettingsManager::load()
{
    if (!m_database || !m_database->ready())
        return;
    QSqlQuery query(m_database->database());
    // A failed read returns here instead of passing for an empty table, which would make the code
    // below write the defaults over the stored rows.
    if (!query.exec(QStringLiteral("SELECT key, value FROM settings")))
        return;
    QHash<QString, QString> stored;
    while (query.next())
        stored.insert(query.value(0).toString(), query.value(1).toString());
    // A first start: the defaults are written out at once. m_tourDone stays false on this path,
    // unlike for a filled table without that row.
    if (stored.isEmpty()) {
        save();
        return;
    }

    // Each row goes through its write rule; a key without a row keeps its value.
    const auto apply = [&stored](const char *key, const auto &write) {
        const auto row = stored.constFind(QLatin1String(key));
        if (row != stored.cend())
            write(*row);
    };
    // Wraps a setter so that it can be handed to apply(). The inner lambda copies the member
    // pointer because it outlives this call.
    const auto text = [this](void (SettingsManager::*set)(const QString &)) {
        return [this, set](const QString &value) { (this->*set)(value); };
    };
    const auto flag = [this](void (SettingsManager::*set)(bool)) {
        return [this, set](const QString &value) { (this->*set)(value == QLatin1String("1")); };
    };

    apply("currency", text(&SettingsManager::setCurrency));
    apply("defaultSplit", text(&SettingsManager::setDefaultSplit));
    apply("notifyDueSoon", flag(&SettingsManager::setNotifyDueSoon));
    // Text that is no number becomes 0 through toInt(), and the setter clamps the rest, so a
    // stored "99" loads as 30.
    apply("billReminderDays", [this](const QString &value) { setBillReminderDays(value.toInt()); });
    apply("notifyExpenses", flag(&SettingsManager::setNotifyExpenses));
    apply("notifyTrips", flag(&SettingsManager::setNotifyTrips));
    apply("joinPolicy", text(&SettingsManager::setJoinPolicy));
    apply("lockEnabled", flag(&SettingsManager::setLockEnabled));
    apply("useBiometric", flag(&SettingsManager::setUseBiometric));
    // An older store kept the PIN in clear; the write hashes it, and the table is rewritten below.
    const QString storedPin = stored.value(QStringLiteral("lockPin"));
    const bool clearPin = !storedPin.isEmpty() && !storedPin.startsWith(PinPrefix);
    // This has to come before lockFailures: hashing a clear PIN goes through setPin(), which
    // resets the failure count, and the stored count must be put back afterwards.
    apply("lockPin", text(&SettingsManager::setLockPin));
    apply("theme", text(&SettingsManager::setTheme));
    apply("accent", text(&SettingsManager::setAccent));
    apply("textSize", text(&SettingsManager::setTextSize));
    apply("language", text(&SettingsManager::setLanguage));
    apply("sidebarCollapsed", flag(&SettingsManager::setSidebarCollapsed));
    apply("dashboardOrder", text(&SettingsManager::setDashboardOrder));
    apply("dashboardHidden", text(&SettingsManager::setDashboardHidden));
    apply("readNotifications", text(&SettingsManager::setReadNotifications));
    apply("cloudServerUrl", text(&SettingsManager::setCloudServerUrl));
    apply("guestMode", flag(&SettingsManager::setGuestMode));
    // The count and the end time are restored together, with one signal. A lockUntil row without a
    // lockFailures row is therefore ignored, and a missing lockUntil reads as 0.
    apply("lockFailures", [this, &stored](const QString &value) {
        setLockout(value.toInt(), stored.value(QStringLiteral("lockUntil")).toLongLong());
    });
    apply("shareUsageStats", flag(&SettingsManager::setShareUsageStats));
    // A filled table without this row counts as a finished tour, so someone with existing settings
    // is not shown it as a newcomer.
    setTourDone(!stored.contains(QStringLiteral("tourDone"))
                || stored.value(QStringLiteral("tourDone")) == QLatin1String("1"));
    apply("guestFirstStart", text(&SettingsManager::setGuestFirstStart));
    apply("lastProcessedDay", text(&SettingsManager::setLastProcessedDay));

    // A complete table loads clean; one from an older store is rewritten at the next heartbeat.
    m_dirty = clearPin || !stored.contains(QStringLiteral("tourDone"));
}

void SettingsManager::save()
{
    // With no database there is nothing to retry against, so the flag is dropped and the values
    // live on in memory only.
    if (!m_database || !m_database->ready()) {
        m_dirty = false;
        return;
    }
    QSqlDatabase db = m_database->database();
    // The delete and all inserts share one transaction, so a failure halfway leaves the old rows
    // in place. On each failing path from here m_dirty keeps its value, and a pending change is
    // tried again by the next saveIfDirty().
    if (!db.transaction())
        return;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DELETE FROM settings"))) {
        qWarning().noquote() << "save failed:" << query.lastError().text();
        db.rollback();
        return;
    }
    query.prepare(QStringLiteral("INSERT INTO settings (key, value) VALUES (?, ?)"));
    for (const auto &[key, value] : rows()) {
        query.addBindValue(key);
        // Fields such as m_lockPin start as null strings, and Qt binds a null QString as SQL NULL,
        // so values pass through nonNullText() first. The bind order must match the key and value
        // columns.
        query.addBindValue(nonNullText(value));
        if (!query.exec()) {
            qWarning().noquote() << "save failed:" << query.lastError().text();
            db.rollback();
            return;
        }
    }
    if (db.commit())
        m_dirty = false;
    else
        db.rollback();
}

void SettingsManager::saveIfDirty()
{
    if (m_dirty)
        save();
}

// The common path of the setters. The field is assigned before the signal goes out, so slots
// already read the new value, and the result tells callers without a connected signal whether to
// mark the table dirty. A null and an empty QString compare equal, so going from one to the other
// is no change.
template <typename T>
bool SettingsManager::store(T &field, const T &value, void (SettingsManager::*changed)())
{
    if (field == value)
        return false;
    field = value;
    emit(this->*changed)();
    return true;
}

QString SettingsManager::currencySymbol() const
{
    return Money::codeToSymbol(m_currency);
}

QString SettingsManager::currencyLabel() const
{
    return QStringLiteral("%1 (%2)").arg(m_currency, currencySymbol().trimmed());
}

double SettingsManager::textScale() const
{
    if (m_textSize == QLatin1String("small"))
        return 0.9;
    if (m_textSize == QLatin1String("large"))
        return 1.15;
    if (m_textSize == QLatin1String("larger"))
        return 1.3;
    return 1.0;
}

void SettingsManager::setCurrency(const QString &code)
{
    const QString normalised = code.trimmed().toUpper();
    // A blank code keeps the current currency. store() is not used here because the Money symbol
    // has to change before the signal, so that slots formatting amounts see the new one.
    if (normalised.isEmpty() || normalised == m_currency)
        return;
    m_currency = normalised;
    Money::setCurrentSymbol(Money::codeToSymbol(m_currency));
    emit currencyChanged();
}

void SettingsManager::setTheme(const QString &theme)
{
    // The comparison is exact: "Dark" or " dark" falls back to "system".
    const bool known = theme == QLatin1String("light") || theme == QLatin1String("dark");
    store(m_theme, known ? theme : QStringLiteral("system"), &SettingsManager::themeChanged);
}

void SettingsManager::setAccent(const QString &accent)
{
    const QString trimmed = accent.trimmed();
    // Blank text is ignored and the previous accent stays, whereas setLanguage() turns blank text
    // into its default.
    if (!trimmed.isEmpty())
        store(m_accent, trimmed, &SettingsManager::accentChanged);
}

void SettingsManager::setTextSize(const QString &size)
{
    static const QStringList sizes{QStringLiteral("small"), QStringLiteral("default"), QStringLiteral("large"),
                                   QStringLiteral("larger")};
    store(m_textSize, sizes.contains(size) ? size : QStringLiteral("default"), &SettingsManager::textSizeChanged);
}

void SettingsManager::setLanguage(const QString &language)
{
    const QString trimmed = language.trimmed();
    store(m_language, trimmed.isEmpty() ? QStringLiteral("system") : trimmed, &SettingsManager::languageChanged);
}

void SettingsManager::setSidebarCollapsed(bool collapsed)
{
    store(m_sidebarCollapsed, collapsed, &SettingsManager::sidebarCollapsedChanged);
}

void SettingsManager::setDefaultSplit(const QString &split)
{
    const QString trimmed = split.trimmed();
    if (!trimmed.isEmpty())
        store(m_defaultSplit, trimmed, &SettingsManager::defaultSplitChanged);
}

void SettingsManager::setNotifyDueSoon(bool on)
{
    store(m_notifyDueSoon, on, &SettingsManager::notifyDueSoonChanged);
}

void SettingsManager::setBillReminderDays(int days)
{
    store(m_billReminderDays, std::clamp(days, 0, 30), &SettingsManager::billReminderDaysChanged);
}

void SettingsManager::setNotifyExpenses(bool on)
{
    store(m_notifyExpenses, on, &SettingsManager::notifyExpensesChanged);
}

void SettingsManager::setNotifyTrips(bool on)
{
    store(m_notifyTrips, on, &SettingsManager::notifyTripsChanged);
}

void SettingsManager::setJoinPolicy(const QString &policy)
{
    // Anything but the exact word "auto" becomes "review", so damaged or unknown text never turns
    // automatic joining on.
    store(m_joinPolicy, policy == QLatin1String("auto") ? policy : QStringLiteral("review"),
          &SettingsManager::joinPolicyChanged);
}

void SettingsManager::setLockEnabled(bool on)
{
    store(m_lockEnabled, on, &SettingsManager::lockEnabledChanged);
}

void SettingsManager::setLockPin(const QString &storedPin)
{
    // Only the hashed form is ever kept: any other non-empty text is taken as a PIN and hashed.
    if (!storedPin.isEmpty() && !storedPin.startsWith(PinPrefix)) {
        setPin(storedPin);
        return;
    }
    // An already hashed value or an empty one is kept as it is, and the failure count is left
    // alone; only a newly hashed PIN resets it.
    store(m_lockPin, storedPin, &SettingsManager::lockPinChanged);
}

void SettingsManager::setUseBiometric(bool on)
{
    store(m_useBiometric, on, &SettingsManager::useBiometricChanged);
}

void SettingsManager::setShareUsageStats(bool on)
{
    // This signal is not in the constructor's list, so the change is marked here.
    if (store(m_shareUsageStats, on, &SettingsManager::shareUsageStatsChanged))
        markDirty();
}

void SettingsManager::setTourDone(bool done)
{
    if (store(m_tourDone, done, &SettingsManager::tourDoneChanged))
        markDirty();
}

void SettingsManager::setLastProcessedDay(const QString &day)
{
    if (day == m_lastProcessedDay)
        return;
    // No signal announces this value, so it is compared, stored and marked by hand.
    m_lastProcessedDay = day;
    markDirty();
}

void SettingsManager::setDashboardOrder(const QString &order)
{
    store(m_dashboardOrder, order, &SettingsManager::dashboardOrderChanged);
}

void SettingsManager::setDashboardHidden(const QString &hidden)
{
    store(m_dashboardHidden, hidden, &SettingsManager::dashboardHiddenChanged);
}

void SettingsManager::setReadNotifications(const QString &keys)
{
    store(m_readNotifications, keys, &SettingsManager::readNotificationsChanged);
}

void SettingsManager::setCloudServerUrl(const QString &url)
{
    store(m_cloudServerUrl, url, &SettingsManager::cloudServerUrlChanged);
}

void SettingsManager::setGuestMode(bool on)
{
    store(m_guestMode, on, &SettingsManager::guestModeChanged);
}

void SettingsManager::setGuestFirstStart(const QString &date)
{
    store(m_guestFirstStart, date.trimmed(), &SettingsManager::guestFirstStartChanged);
}

// Changing the input layout or the hash would make every stored PIN fail. The hex result holds no
// colon, which checkPin() relies on when it splits the stored text.
QString SettingsManager::hashPin(const QString &salt, const QString &pin)
{
    const QByteArray input = QStringLiteral("%1:%2").arg(salt, pin).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex());
}

// The count is not reset when a lockout runs out, so each further wrong entry moves one step up:
// 30 seconds after the fifth, 60 after the sixth, and an hour from the ninth on.
int SettingsManager::lockoutStep(int failures)
{
    if (failures < FirstLockoutFailure)
        return 0;
    switch (failures) {
    case 5:
        return 30;
    case 6:
        return 60;
    case 7:
        return 300;
    case 8:
        return 900;
    default:
        return 3600;
    }
}

void SettingsManager::setPin(const QString &pin)
{
    // An empty PIN removes the stored one; hasPin() then turns false and checkPin() rejects every
    // entry.
    if (pin.isEmpty()) {
        store(m_lockPin, QString(), &SettingsManager::lockPinChanged);
        return;
    }
    // A fresh salt for each call means that setting the same PIN again still stores different
    // text. Base 16 keeps colons out of the salt, so the stored text has exactly three parts.
    const QString salt = QString::number(QRandomGenerator::system()->generate64(), 16);
    store(m_lockPin, QStringLiteral("sha256:%1:%2").arg(salt, hashPin(salt, pin)), &SettingsManager::lockPinChanged);
    clearPinFailures();
}

// Only compares: it neither counts a failure nor looks at the lockout, which is the work of
// verifyPin(). With no PIN stored the split gives a single part and the result is false.
bool SettingsManager::checkPin(const QString &pin) const
{
    const QStringList parts = m_lockPin.split(QLatin1Char(':'));
    return parts.size() == 3 && parts.at(0) == QLatin1String("sha256") && hashPin(parts.at(1), pin) == parts.at(2);
}

int SettingsManager::lockoutRemainingAt(qint64 now) const
{
    if (m_lockoutUntil <= now)
        return 0;
    // Stored values may be anything; round up without overflowing, and never beyond the count's step.
    const qint64 left = m_lockoutUntil - now;
    // Rounding up keeps the last fraction of a second locked: 1 ms left gives 1, and 29,001 ms
    // gives 30. The cap then limits a far-off stored end time, so with five failures the answer is
    // at most 30, and below five it is 0.
    const qint64 seconds = left / 1000 + (left % 1000 != 0 ? 1 : 0);
    return int(std::min<qint64>(seconds, lockoutStep(m_pinFailures)));
}

int SettingsManager::lockoutRemaining() const
{
    return lockoutRemainingAt(Clock::currentMSecsSinceEpoch());
}

bool SettingsManager::verifyPin(const QString &pin)
{
    // During a lockout even the right PIN is refused, and the attempt is not counted.
    if (lockoutRemainingAt(Clock::currentMSecsSinceEpoch()) > 0)
        return false;
    if (checkPin(pin)) {
        clearPinFailures();
        return true;
    }
    // The count stops at the largest int, since one more would overflow. With four failures
    // stored, a wrong entry gives 5 and an end time 30,000 ms from now.
    const int failures = m_pinFailures < std::numeric_limits<int>::max() ? m_pinFailures + 1 : m_pinFailures;
    const qint64 until = failures < FirstLockoutFailure
        ? 0
        : Clock::currentMSecsSinceEpoch() + qint64(lockoutStep(failures)) * 1000;
    setLockout(failures, until);
    markDirty();
    // Saved at once instead of at the next cycle, so that quitting the program right after a wrong
    // entry does not lose the count.
    save();
    return false;
}

void SettingsManager::clearPinFailures()
{
    // Nothing to clear means no signal and no rewrite of the table after each ordinary unlock.
    if (m_pinFailures == 0 && m_lockoutUntil == 0)
        return;
    setLockout(0, 0);
    markDirty();
}

// Sets both values before the single signal, so slots never see a new count with an old end time.
// It emits even when nothing changed and leaves marking the table dirty to its callers.
void SettingsManager::setLockout(int failures, qint64 until)
{
    m_pinFailures = failures;
    m_lockoutUntil = until;
    emit lockoutChanged();
}
