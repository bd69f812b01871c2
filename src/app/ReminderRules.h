#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

// What the reminder list is built from, gathered from the managers by ReminderList (or written out by a test).
struct ReminderInputs
{
    bool notifyDueSoon = true;
    bool notifyExpenses = true;
    bool notifyTrips = false;
    int overdueTasks = 0;
    // Records {kind, title, iso, listTitle} of the budget manager's bill reminders, earliest first.
    QVariantList bills;
    // ReminderRules::billReminders(bills) when kept from an earlier pass over the same records; made from `bills`
    // when absent.
    std::optional<QVariantList> billRows;
    // Entries others logged in the last 72 hours, newest first (see ReminderRules::isOthersRecent).
    QVariantList recentOthers;
    std::function<QString(int)> nameOf;
    bool hasUpcomingTrip = false;
    QString nextTripTitle;
    QString nextTripDates;
    QVariantList incomingInvites;
    QVariantList outgoingInvites;
    QVariantList recentJoins;
    bool guestMode = false;
    QString guestFirstStart;
    QDateTime now;
};

// The reminder rules: which reminders show, in which order, with which key, icon, page and texts, and how the
// stored read keys are kept. Keys carry what a reminder says, so a reminder that changes shows as unread again.
class ReminderRules final
{
    Q_DECLARE_TR_FUNCTIONS(ReminderRules)

public:
    static constexpr qint64 RecentWindowMs = 3LL * 24 * 3600 * 1000;

    // Reminder records {key, icon, page, title, body} in display order.
    [[nodiscard]] static QVariantList build(const ReminderInputs &in);
    // The records of the bills among them (overdue, due soon, renewing), in their order.
    [[nodiscard]] static QVariantList billReminders(const QVariantList &bills);
    // Whether a budget entry counts among those other people logged within the window: not a settlement, not
    // the user's own, made at most RecentWindowMs before now.
    [[nodiscard]] static bool isOthersRecent(bool settlement, int createdBy, qint64 createdAt, int currentUserId,
                                             qint64 nowMs);

    // Read keys as stored in the setting: joined by line feeds, the empty text is no key at all.
    [[nodiscard]] static QStringList parseReadKeys(const QString &stored);
    // Reminder records with `unread` added.
    [[nodiscard]] static QVariantList withReadState(const QVariantList &reminders, const QStringList &readKeys);
    // The text to store for `keys`: only those still showing, in the given order.
    [[nodiscard]] static QString storedReadKeys(const QStringList &keys, const QVariantList &reminders);
    // The date text of a bill or renewal, "MMM d" of the local calendar day.
    [[nodiscard]] static QString dayText(const QString &iso);
    // True on the days after a guest's first start that get a sign-in nudge (1, 4, 7, …).
    [[nodiscard]] static bool guestNudgeDue(const QString &firstStart, const QDate &today);
};
