/*
 * Turns the gathered facts into reminder records and handles the text form of the read keys,
 * keeping no state between calls. ReminderRules::build appends the groups in a fixed order: tasks
 * and bills, expenses and trip, sharing, then the guest's sign-in nudge. A reminder's key is its
 * identity: withReadState looks it up among the read keys, so whatever goes into a key decides
 * when a reminder counts as unread again. Keys are stored joined by line feeds, so free text must
 * go through keyPart before it enters one.
 */
#include "app/ReminderRules.h"

#include "foundation/ListStore.h"
#include "money/Money.h"

#include <QHash>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// Read in place, with no copy of the map or of the value: a pass reads three fields of each of some thousand overdue
// bills.
QString field(const QVariant &record, const QString &name)
{
    // The cast below holds only for a variant that stores exactly a QVariantMap; other types take
    // the slower conversion. A missing field reads as an empty string either way.
    if (record.metaType() != QMetaType::fromType<QVariantMap>())
        return record.toMap().value(name).toString();
    const auto *map = static_cast<const QVariantMap *>(record.constData());
    const auto found = map->constFind(name);
    return found == map->cend() ? QString() : found->toString();
}

// Equal facts must give an equal key, or a reminder already read would turn unread at the next
// pass.
QVariantMap reminder(const QString &key, const QString &icon, const QString &page, const QString &title,
                     const QString &body)
{
    return {{QStringLiteral("key"), key},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("page"), page},
            {QStringLiteral("title"), title},
            {QStringLiteral("body"), body}};
}

// Read keys are stored joined by line feeds: a title with a line break (sync allows one) would split its key.
QString keyPart(QString text)
{
    // Used for keys only; the shown title keeps its breaks. "Rent\nMay" becomes "Rent May", and a
    // "\r\n" becomes two spaces.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Written into one text as it grows: a heavy user has some thousand overdue bills.
QString billsKey(const QString &prefix, const QVariantList &bills)
{
    // Names every bill with its date, so "billsoverdue:" with two bills gives
    // "billsoverdue:Rent@2025-03-01|Gas@2025-03-04". Adding, removing or moving one bill makes a
    // new key, and the group is unread again. The 40 characters a bill are only an estimate for
    // the reserve; longer titles just make the text grow.
    QString key = prefix;
    key.reserve(prefix.size() + bills.size() * 40);
    for (const QVariant &bill : bills) {
        // Still as long as the prefix means no bill is written yet, so the first gets no
        // separator.
        if (key.size() > prefix.size())
            key += QLatin1Char('|');
        key += keyPart(field(bill, u"title"_s));
        key += QLatin1Char('@');
        key += field(bill, u"iso"_s);
    }
    return key;
}

// Invitations come group by group in no fixed order; sorted ids keep a key the same across restarts.
QString idsKey(const QString &prefix, const QVariantList &invites)
{
    // The ids "b" and "a" after "invites:" give "invites:a,b". The sort compares text, so "10"
    // comes before "9"; only a steady order matters here.
    QStringList ids;
    for (const QVariant &invite : invites)
        ids.append(field(invite, u"id"_s));
    ids.sort();
    return prefix + ids.join(QLatin1Char(','));
}

QString personOf(const QVariant &record)
{
    const QString name = field(record, u"name"_s);
    return name.isEmpty() ? field(record, u"email"_s) : name;
}

// The last line also takes kinds not named here, an empty one included.
QString pageOfKind(const QString &kind)
{
    if (kind == QLatin1String("space"))
        return QStringLiteral("spaces");
    if (kind == QLatin1String("trip"))
        return QStringLiteral("trips");
    if (kind == QLatin1String("todo"))
        return QStringLiteral("todos");
    if (kind == QLatin1String("budget"))
        return QStringLiteral("budget");
    return QStringLiteral("notes");
}

// The bills by kind, in their order: overdue, due and renewing; other kinds are left out.
std::array<QVariantList, 3> byKind(const QVariantList &bills)
{
    // The positions are a contract with billReminders, which unpacks them as overdue, due and
    // renewals. Changing the order here means changing it there.
    std::array<QVariantList, 3> kinds;
    for (const QVariant &bill : bills) {
        const QString kind = field(bill, u"kind"_s);
        if (kind == QLatin1String("overdue"))
            kinds[0].append(bill);
        else if (kind == QLatin1String("due"))
            kinds[1].append(bill);
        else if (kind == QLatin1String("renews"))
            kinds[2].append(bill);
    }
    return kinds;
}

// The server writes "yyyy-MM-dd HH:mm:ss.zzzZ"; an invalid result never counts as recent.
QDateTime serverTime(QString text)
{
    // Only the first blank is replaced: "2025-03-01 08:15:00.000Z" becomes
    // "2025-03-01T08:15:00.000Z", whose Z makes the result UTC. Text without a blank is parsed as
    // it stands.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        text[blank] = QLatin1Char('T');
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

void addTaskAndBillReminders(const ReminderInputs &in, QVariantList &out)
{
    // One switch covers both the overdue tasks and the bills.
    if (!in.notifyDueSoon)
        return;
    if (in.overdueTasks > 0) {
        // The count is the whole identity: going from 2 to 3 overdue tasks changes "overdue:2" to
        // "overdue:3", which is unread, while swapping one overdue task for another leaves the key
        // as it was.
        out.append(reminder(QStringLiteral("overdue:%1").arg(in.overdueTasks), QStringLiteral("⏰"),
                            QStringLiteral("todos"),
                            in.overdueTasks == 1 ? ReminderRules::tr("1 task is overdue")
                                                 : ReminderRules::tr("%n tasks are overdue", nullptr, in.overdueTasks),
                            ReminderRules::tr("Across your to do lists and space checklists")));
    }
    // Rows the caller has already made are taken as they are, even an empty list; without them the
    // bills are worded here.
    out.append(in.billRows ? *in.billRows : ReminderRules::billReminders(in.bills));
}

void addExpenseAndTripReminders(const ReminderInputs &in, QVariantList &out)
{
    if (in.notifyExpenses && !in.recentOthers.isEmpty()) {
        // Relies on the caller handing the entries over newest first: this one's time goes into
        // the key, and with a single entry its details make the text.
        const QVariantMap newest = in.recentOthers.first().toMap();
        const qsizetype count = in.recentOthers.size();
        // Count and newest time together change the key when an entry arrives, and also when an
        // old one leaves the window, as the count then drops.
        const QString key = QStringLiteral("expenses:%1:%2")
                                .arg(count)
                                .arg(newest.value(QStringLiteral("createdAt")).toLongLong());
        if (count == 1) {
            const int creator = newest.value(QStringLiteral("createdBy")).toInt();
            const QString name = in.nameOf ? in.nameOf(creator) : QString();
            const QString amount = Money::formatIn(newest.value(QStringLiteral("amount")).toLongLong(),
                                                   newest.value(QStringLiteral("currency")).toString());
            // Both values go into one arg call, which fills the places in a single pass; chained
            // calls would also replace a "%1" or "%2" that is part of a name or title.
            out.append(reminder(key, QStringLiteral("🧾"), QStringLiteral("budget"),
                                ReminderRules::tr("%1 added “%2”").arg(name, newest.value(QStringLiteral("title")).toString()),
                                ReminderRules::tr("%1 · %2").arg(newest.value(QStringLiteral("listTitle")).toString(), amount)));
        } else {
            out.append(reminder(key, QStringLiteral("🧾"), QStringLiteral("budget"),
                                ReminderRules::tr("%n new shared expenses", nullptr, int(count)),
                                ReminderRules::tr("Logged by others in the last 3 days")));
        }
    }
    if (in.notifyTrips && in.hasUpcomingTrip) {
        // The dates are part of the key, so a trip that is moved shows as unread again under the
        // same title.
        out.append(reminder(QStringLiteral("trip:") + keyPart(in.nextTripTitle) + QLatin1Char(':')
                                + keyPart(in.nextTripDates),
                            QStringLiteral("✈️"), QStringLiteral("trips"), in.nextTripTitle, in.nextTripDates));
    }
}

void addSharingReminders(const ReminderInputs &in, QVariantList &out)
{
    const QString inSettings = QStringLiteral("settings");
    if (!in.incomingInvites.isEmpty()) {
        // Used only when there is a single invitation; several are summed up by their number. The
        // key names them all in both cases.
        const QVariant &first = in.incomingInvites.first();
        out.append(reminder(idsKey(QStringLiteral("invites:"), in.incomingInvites), QStringLiteral("👥"), inSettings,
                            in.incomingInvites.size() == 1
                                ? ReminderRules::tr("%1 wants to share a %2").arg(field(first, u"fromName"_s), field(first, u"kindLabel"_s))
                                : ReminderRules::tr("%n share invitations", nullptr, int(in.incomingInvites.size())),
                            ReminderRules::tr("Accept or decline in Settings")));
    }
    QVariantList waiting;
    QVariantList declined;
    // The same window as for others' expenses, here compared as date and time instead of
    // milliseconds.
    const QDateTime since = in.now.addMSecs(-ReminderRules::RecentWindowMs);
    for (const QVariant &invite : in.outgoingInvites) {
        // Every status other than "declined", an empty one included, counts as waiting, however
        // old the invitation is. Declined ones stay only while their created time lies within the
        // window, so that reminder goes away by itself.
        if (field(invite, u"status"_s) != QLatin1String("declined")) {
            waiting.append(invite);
            continue;
        }
        const QDateTime created = serverTime(field(invite, u"created"_s));
        if (created.isValid() && created >= since)
            declined.append(invite);
    }
    if (!waiting.isEmpty()) {
        out.append(reminder(idsKey(QStringLiteral("inviteSent:"), waiting), QStringLiteral("✉️"), inSettings,
                            waiting.size() == 1 ? ReminderRules::tr("Waiting for %1 to accept").arg(personOf(waiting.first()))
                                                : ReminderRules::tr("%n invitations are still waiting", nullptr, int(waiting.size())),
                            ReminderRules::tr("They see the request when they sign in next")));
    }
    if (!declined.isEmpty()) {
        out.append(reminder(idsKey(QStringLiteral("inviteDeclined:"), declined), QStringLiteral("🚫"), inSettings,
                            declined.size() == 1 ? ReminderRules::tr("%1 declined your invitation").arg(personOf(declined.first()))
                                                 : ReminderRules::tr("%n invitations were declined", nullptr, int(declined.size())),
                            ReminderRules::tr("You can invite them again from the item's share menu")));
    }
    for (const QVariant &join : in.recentJoins) {
        // Each join is a reminder of its own, keyed by group and user, so it can be marked read
        // alone and a further member does not turn the earlier ones unread.
        out.append(reminder(QStringLiteral("joined:%1:%2").arg(field(join, u"groupId"_s), field(join, u"userId"_s)),
                            QStringLiteral("👥"), pageOfKind(field(join, u"kind"_s)),
                            ReminderRules::tr("%1 joined a shared %2").arg(personOf(join), field(join, u"kindLabel"_s)),
                            ReminderRules::tr("Open it to see the latest changes")));
    }
}

} // namespace

QVariantList ReminderRules::build(const ReminderInputs &in)
{
    QVariantList out;
    addTaskAndBillReminders(in, out);
    addExpenseAndTripReminders(in, out);
    addSharingReminders(in, out);
    // The nudge counts calendar days, so the instant is first turned into the user's local date;
    // near midnight the UTC date could be a day off.
    const QDate today = in.now.toLocalTime().date();
    if (in.guestMode && !in.guestFirstStart.isEmpty() && guestNudgeDue(in.guestFirstStart, today)) {
        // With the day in the key, further passes on the same day leave a read nudge read, while
        // the next day it is due brings a new one.
        out.append(reminder(QStringLiteral("guestSignIn:") + today.toString(Qt::ISODate), QStringLiteral("👤"),
                            QStringLiteral("settings"), ReminderRules::tr("Sign in to keep your data"),
                            ReminderRules::tr("Guest mode stays on this device only. Sign in to sync and share.")));
    }
    return out;
}

// Overdue and due bills each shrink to one reminder, whatever their number, while every renewal
// gets its own. Needs nothing but the records, so a caller can keep the result for as long as they
// and the language stay the same.
QVariantList ReminderRules::billReminders(const QVariantList &bills)
{
    QVariantList out;
    const auto [overdue, due, renewals] = byKind(bills);
    if (!overdue.isEmpty()) {
        const QVariant &first = overdue.first();
        const bool one = overdue.size() == 1;
        // The key lists all the bills though the text may give only their number: paying one of
        // three and missing another leaves the text at three but makes the reminder unread.
        out.append(reminder(billsKey(QStringLiteral("billsoverdue:"), overdue), QStringLiteral("💳"),
                            QStringLiteral("budget"),
                            one ? ReminderRules::tr("Bill overdue: %1").arg(field(first, u"title"_s))
                                : ReminderRules::tr("%n bills are overdue", nullptr, int(overdue.size())),
                            one ? ReminderRules::tr("Was due %1 · %2")
                                      .arg(ReminderRules::dayText(field(first, u"iso"_s)), field(first, u"listTitle"_s))
                                : ReminderRules::tr("Review them in Budget")));
    }
    if (!due.isEmpty()) {
        const QVariant &first = due.first();
        const bool one = due.size() == 1;
        out.append(reminder(billsKey(QStringLiteral("billsdue:"), due), QStringLiteral("💳"),
                            QStringLiteral("budget"),
                            one ? ReminderRules::tr("Bill due soon: %1").arg(field(first, u"title"_s))
                                : ReminderRules::tr("%n bills are due soon", nullptr, int(due.size())),
                            one ? ReminderRules::tr("Due %1 · %2")
                                      .arg(ReminderRules::dayText(field(first, u"iso"_s)), field(first, u"listTitle"_s))
                                : ReminderRules::tr("Review them in Budget")));
    }
    // Renewals fall on the few days of the window: each day's text is made once.
    QHash<QString, QString> dayTexts;
    for (const QVariant &renewal : renewals) {
        const QString title = field(renewal, u"title"_s);
        const QString iso = field(renewal, u"iso"_s);
        // The iterator is used up within this turn, before another insert could rearrange the hash
        // and make it invalid.
        auto day = dayTexts.constFind(iso);
        if (day == dayTexts.cend())
            day = dayTexts.insert(iso, ReminderRules::dayText(iso));
        // The date belongs to the key, so having read this renewal does not hide the next one of
        // the same title.
        out.append(reminder(QStringLiteral("renews:") + keyPart(title) + QLatin1Char('@') + iso,
                            QStringLiteral("🔁"), QStringLiteral("budget"), ReminderRules::tr("Upcoming: %1 renews %2").arg(title, *day),
                            field(renewal, u"listTitle"_s)));
    }
    return out;
}

// The edge is included: an entry exactly RecentWindowMs old still counts, one a millisecond older
// does not. There is no upper limit, so an entry dated after nowMs counts too. Settlements never
// count, whoever made them.
bool ReminderRules::isOthersRecent(bool settlement, int createdBy, qint64 createdAt, int currentUserId, qint64 nowMs)
{
    return !settlement && createdBy != currentUserId && createdAt >= nowMs - RecentWindowMs;
}

// Splitting an empty text would give a list with one empty key, not an empty list.
QStringList ReminderRules::parseReadKeys(const QString &stored)
{
    return stored.isEmpty() ? QStringList() : stored.split(QLatin1Char('\n'));
}

QVariantList ReminderRules::withReadState(const QVariantList &reminders, const QStringList &readKeys)
{
    QVariantList rows;
    rows.reserve(reminders.size());
    for (const QVariant &value : reminders) {
        QVariantMap row = value.toMap();
        // Written into a copy of the record. The reminders themselves carry no read state, so
        // marking one read does not make the list look changed at the next pass.
        row.insert(QStringLiteral("unread"), !readKeys.contains(row.value(QStringLiteral("key")).toString()));
        rows.append(row);
    }
    return rows;
}

// Keeps the order of the given keys: with a, b and c given and only a and c showing, the result is
// a and c joined by a line feed. When none is left the text is empty, which parseReadKeys reads
// back as no keys.
QString ReminderRules::storedReadKeys(const QStringList &keys, const QVariantList &reminders)
{
    QStringList showing;
    for (const QVariant &value : reminders)
        showing.append(field(value, u"key"_s));
    QStringList kept;
    for (const QString &key : keys) {
        if (showing.contains(key))
            kept.append(key);
    }
    return kept.join(QLatin1Char('\n'));
}

QString ReminderRules::dayText(const QString &iso)
{
    return localeDateText(QDate::fromString(iso, Qt::ISODate), QStringLiteral("MMM d"));
}

bool ReminderRules::guestNudgeDue(const QString &firstStart, const QDate &today)
{
    const QDate start = QDate::fromString(firstStart, QStringLiteral("yyyy-MM-dd"));
    if (!start.isValid() || !today.isValid())
        return false;
    const qint64 days = start.daysTo(today);
    // True on the first day after the start and every third day from there: a start on 2025-03-01
    // gives 2, 5, 8 and 11 March. The start day itself, and a start that lies in the future, give
    // no nudge.
    return days >= 1 && days % 3 == 1;
}
