/*
 * Pushes dated events one way into a calendar of the signed-in account by comparing the source
 * with what QSettings records as already pushed. A run starts in syncNow, which fetches a token;
 * ensureCalendar then finds or creates the calendar, queueChanges builds the queue, and
 * processNext and handleOperationReply take turns, one request at a time, until the queue is
 * empty. A started run has to end in finish, which drops the token and clears m_busy; otherwise
 * later calls to syncNow would do no more than set m_rerunRequested.
 */
#include "CalendarSyncManager.h"

#include "JsonRequest.h"
#include "LibraryClock.h"
#include "LoginManager.h"
#include "Orvelkit.h"
#include "ProviderEndpoints.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

namespace {

const QString Google = QStringLiteral("google");
// Holds one key per pushed event: the encoded event id, with "remoteId hash" as its value.
const QString EventsGroup = QStringLiteral("Events");

// Gives 0 when no HTTP answer arrived, because the unset attribute converts to 0; replyErrorText
// relies on that.
int statusOf(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QByteArray bodyOf(QNetworkReply *reply)
{
    // An aborted reply (time-out) is closed already and has nothing to read.
    return reply->isReadable() ? reply->readAll() : QByteArray();
}

// The day of an event: exactly "yyyy-MM-dd" in ASCII digits, naming a real date. Qt's ISO reader also takes
// trailing text ("2024-01-31junk", a time of day), which is no event date.
QDate eventDay(const QString &text)
{
    // Checked first so that the fixed positions read below exist; "2024-1-5" has 8 characters and
    // ends here.
    if (text.size() != 10)
        return {};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool dash = i == 4 || i == 7;
        if (dash ? c != QLatin1Char('-') : (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return {};
    }
    // The pattern alone lets "2023-02-30" through; the QDate built from 2023, 2 and 30 is invalid,
    // which callers test with isValid().
    return QDate(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
}

} // namespace

CalendarSyncManager::CalendarSyncManager(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_settingsGroup(QStringLiteral("CalendarSync"))
{
    // Every start() begins the 2000 ms anew, so changes at 0 s and 1.5 s lead to one sync at 3.5
    // s.
    m_debounceTimer.setSingleShot(true);
    m_debounceTimer.setInterval(2000);
    connect(&m_debounceTimer, &QTimer::timeout, this, &CalendarSyncManager::syncNow);
}

CalendarSyncManager::~CalendarSyncManager() = default;

void CalendarSyncManager::setLoginManager(LoginManager *loginManager)
{
    if (m_loginManager == loginManager)
        return;
    // Without this the previous manager would go on triggering availableChanged here.
    if (m_loginManager)
        m_loginManager->disconnect(this);
    m_loginManager = loginManager;
    if (m_loginManager) {
        // The provider decides both available() and calendarLabel(), which share this notify
        // signal, so an account change matters as much as a state change.
        connect(m_loginManager, &LoginManager::stateChanged, this, &CalendarSyncManager::availableChanged);
        connect(m_loginManager, &LoginManager::accountChanged, this, &CalendarSyncManager::availableChanged);
    }
    emit availableChanged();
}

void CalendarSyncManager::setSource(CalendarEventSource *source)
{
    if (m_source == source)
        return;
    if (m_source)
        m_source->disconnect(this);
    m_source = source;
    // A changed list is pushed once it has settled for the debounce interval.
    if (m_source) {
        // Passing this as the context is what lets disconnect(this) above remove the lambda.
        // Changes made while sync is off start no timer; a later run finds them through the stored
        // hashes.
        connect(m_source, &CalendarEventSource::changed, this, [this] {
            if (m_enabled)
                m_debounceTimer.start();
        });
    }
}

// Apple accounts are ruled out here because apiUrl sends every provider other than Google to
// Microsoft Graph.
bool CalendarSyncManager::available() const
{
    return m_loginManager && m_loginManager->state() == LoginManager::SignedIn
           && m_loginManager->provider() != QLatin1String("apple");
}

QString CalendarSyncManager::calendarLabel() const
{
    const QString provider = m_loginManager ? m_loginManager->provider() : QString();
    if (provider == Google)
        return tr("Google Calendar");
    if (provider == QLatin1String("microsoft"))
        return tr("Outlook Calendar");
    return tr("your calendar");
}

void CalendarSyncManager::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    QSettings().setValue(m_settingsGroup + QStringLiteral("/Enabled"), enabled);
    emit enabledChanged();
}

void CalendarSyncManager::setLastError(const QString &text)
{
    if (m_lastError == text)
        return;
    m_lastError = text;
    emit lastErrorChanged();
}

// The enabled flag has to be set before syncNow, which returns at once without it. If the first
// run fails, sync stays enabled and lastError holds the reason.
void CalendarSyncManager::connectCalendar()
{
    if (!available()) {
        setLastError(tr("Log in with Google or Microsoft to sync your calendar."));
        return;
    }
    setLastError(QString());
    setEnabled(true);
    syncNow();
}

// Entries already pushed and their stored records stay, so connecting again to the same provider
// sends just the differences.
void CalendarSyncManager::disconnectCalendar()
{
    m_debounceTimer.stop();
    setEnabled(false);
}

// Starts a run or, while one is going, notes that another is wanted. However many calls arrive
// during a run, finish starts the timer once for them.
void CalendarSyncManager::syncNow()
{
    if (!m_enabled)
        return;
    if (m_busy) {
        m_rerunRequested = true;
        return;
    }
    if (!available()) {
        setLastError(tr("Log in with Google or Microsoft to sync your calendar."));
        return;
    }
    // Set before the token is requested, so a second call during that wait can't start a parallel
    // run.
    m_busy = true;
    emit busyChanged();
    m_runError.clear();

    // The login manager may answer after this manager is gone.
    const QPointer<CalendarSyncManager> self(this);
    m_loginManager->withAccessToken([self](const QString &token, const QString &error) {
        if (!self)
            return;
        if (!error.isEmpty()) {
            self->finish(error);
            return;
        }
        // The token goes into a header: with control characters it could add headers of its own.
        if (!OrvelkitPrivate::isSafeHeaderValue(token)) {
            qWarning() << "Orvelkit: the calendar access token holds control characters; nothing is sent.";
            self->finish(OrvelkitPrivate::unsafeHeaderError());
            return;
        }
        self->m_accessToken = token;
        // Copied once per run: routes and bodies follow this copy, so a change of account midway
        // doesn't send the rest of the queue to another service with this token.
        self->m_provider = self->m_loginManager ? self->m_loginManager->provider() : QString();
        // The queue is built afterwards because ensureCalendar may drop the stored records it is
        // compared with, and creating events needs the calendar id.
        self->ensureCalendar([self] {
            self->queueChanges();
            self->processNext();
        });
    });
}

bool CalendarSyncManager::isGoogle() const
{
    return m_provider == Google;
}

QUrl CalendarSyncManager::apiUrl(const QString &route) const
{
    using ProviderEndpoints::Host;
    return isGoogle() ? ProviderEndpoints::url(Host::GoogleApis, QStringLiteral("/calendar/v3") + route)
                      : ProviderEndpoints::url(Host::MicrosoftGraph, QStringLiteral("/v1.0") + route);
}

// Reuses the stored calendar if it belongs to this run's provider, otherwise creates one. On
// success next is called, at once for a stored id or after the reply for a new one; a failure goes
// to finish instead.
void CalendarSyncManager::ensureCalendar(std::function<void()> next)
{
    QSettings settings;
    settings.beginGroup(m_settingsGroup);
    if (settings.value(QStringLiteral("Provider")).toString() == m_provider) {
        m_calendarId = settings.value(QStringLiteral("CalendarId")).toString();
        if (!m_calendarId.isEmpty()) {
            next();
            return;
        }
    } else {
        // The entries pushed into another provider's calendar stay there.
        settings.remove(EventsGroup);
    }

    const QString name = m_calendarName.isEmpty() ? Orvelkit::appDisplayName() : m_calendarName;
    QNetworkReply *reply = isGoogle()
                               ? sendRequest("POST", apiUrl(QStringLiteral("/calendars")),
                                             {{QStringLiteral("summary"), name}})
                               : sendRequest("POST", apiUrl(QStringLiteral("/me/calendars")),
                                             {{QStringLiteral("name"), name}});
    connect(reply, &QNetworkReply::finished, this, [this, reply, next = std::move(next)] {
        reply->deleteLater();
        const QByteArray body = bodyOf(reply);
        const QString id = QJsonDocument::fromJson(body).object().value(QStringLiteral("id")).toString();
        // A success status without an id is a failure too, since no event could be created in that
        // calendar.
        if (reply->error() != QNetworkReply::NoError || id.isEmpty()) {
            finish(replyErrorText(reply, body));
            return;
        }
        m_calendarId = id;
        QSettings settings;
        settings.beginGroup(m_settingsGroup);
        // Recorded only now that the calendar exists, so after a failed creation the next run with
        // this provider asks for one again.
        settings.setValue(QStringLiteral("Provider"), m_provider);
        settings.setValue(QStringLiteral("CalendarId"), id);
        next();
    });
}

QList<CalendarEvent> CalendarSyncManager::currentEvents() const
{
    QList<CalendarEvent> events;
    if (!m_source)
        return events;
    const QList<CalendarEvent> all = m_source->eventList();
    for (const CalendarEvent &event : all) {
        // An event without an id has no key to be recorded under. Leaving an event out also makes
        // queueChanges take it for removed, so an entry pushed earlier is deleted once its date
        // becomes unreadable.
        if (!event.id.isEmpty() && eventDay(event.date).isValid())
            events.append(event);
    }
    return events;
}

void CalendarSyncManager::queueChanges()
{
    m_queue.clear();
    QSettings settings;
    settings.beginGroup(m_settingsGroup);
    settings.beginGroup(EventsGroup);
    // Starts with every recorded key; the loop strikes out those still in the source, and the rest
    // become deletes.
    QStringList unseen = settings.childKeys();

    for (const CalendarEvent &event : currentEvents()) {
        const QString key = eventKey(event.id);
        // An unknown key reads as an empty string, which splits into one part and so leads to
        // Create. From "abc 0123456789abcdef" come the remote id "abc" and the hash to compare; an
        // equal hash queues nothing.
        const QStringList parts = settings.value(key).toString().split(QLatin1Char(' '));
        unseen.removeAll(key);
        if (parts.size() != 2)
            m_queue.append({CalendarOperation::Create, event, QString()});
        else if (parts.at(1) != contentHash(event))
            m_queue.append({CalendarOperation::Update, event, parts.at(0)});
    }
    for (const QString &key : std::as_const(unseen)) {
        CalendarEvent gone;
        // Reverses eventKey, so that handleOperationReply, encoding the id again, arrives at the
        // same key to remove.
        gone.id = QString::fromUtf8(QByteArray::fromPercentEncoding(key.toLatin1()));
        const QString remoteId = settings.value(key).toString().section(QLatin1Char(' '), 0, 0);
        m_queue.append({CalendarOperation::Delete, gone, remoteId});
    }
}

// Sends the next operation or ends the run. The reply handler calls back here, so requests don't
// overlap and go out in queue order.
void CalendarSyncManager::processNext()
{
    // The error of a single operation is reported here, after the others had their turn, and keeps
    // the run from counting as completed.
    if (m_queue.isEmpty()) {
        finish(m_runError);
        return;
    }
    const CalendarOperation operation = m_queue.takeFirst();

    // Ids come from the provider and the user's data: each one is a single, encoded path segment.
    const QString calendar = eventKey(m_calendarId);
    const QString remote = eventKey(operation.remoteId);
    QUrl url;
    QByteArray method;
    QJsonObject body;
    if (isGoogle()) {
        const QString events = QStringLiteral("/calendars/%1/events").arg(calendar);
        // A create goes to the collection; update and delete address one event in it by its remote
        // id, which is empty for a create.
        url = apiUrl(operation.kind == CalendarOperation::Create ? events : events + QLatin1Char('/') + remote);
        method = operation.kind == CalendarOperation::Create ? "POST"
                 : operation.kind == CalendarOperation::Update ? "PUT"
                                                               : "DELETE";
        if (operation.kind != CalendarOperation::Delete)
            body = googleEventBody(operation.event);
    } else {
        // Graph reaches an existing event without naming its calendar, so the calendar id appears
        // in the create route alone.
        url = operation.kind == CalendarOperation::Create
                  ? apiUrl(QStringLiteral("/me/calendars/%1/events").arg(calendar))
                  : apiUrl(QStringLiteral("/me/events/%1").arg(remote));
        method = operation.kind == CalendarOperation::Create ? "POST"
                 : operation.kind == CalendarOperation::Update ? "PATCH"
                                                               : "DELETE";
        if (operation.kind != CalendarOperation::Delete)
            body = graphEventBody(operation.event);
    }

    QNetworkReply *reply = sendRequest(method, url, body);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, operation] { handleOperationReply(reply, operation); });
}

// Records the outcome of one operation and moves on. Settings are written per reply, not at the
// end, so a run cut short keeps what was done and the next one sends what still differs.
void CalendarSyncManager::handleOperationReply(QNetworkReply *reply, const CalendarOperation &operation)
{
    reply->deleteLater();
    const QByteArray body = bodyOf(reply);
    const int status = statusOf(reply);
    const bool failed = reply->error() != QNetworkReply::NoError;
    const bool gone = status == 404 || status == 410;
    const QString key = eventKey(operation.event.id);

    QSettings settings;
    settings.beginGroup(m_settingsGroup);
    settings.beginGroup(EventsGroup);
    // An entry that is already missing is what a delete wants, so 404 and 410 count as done;
    // otherwise the record would stay and the delete would be tried again in every run.
    if (operation.kind == CalendarOperation::Delete && (gone || !failed)) {
        settings.remove(key);
    } else if (operation.kind == CalendarOperation::Update && gone) {
        // Deleted in the calendar by the user: create it again within this run.
        settings.remove(key);
        // If this create is answered with 404 as well, it ends in the failed branch below, so the
        // two can't loop.
        m_queue.prepend({CalendarOperation::Create, operation.event, QString()});
    } else if (failed) {
        // The stored record stays as it was, so the next run finds the same difference and tries
        // again. A later failure in this run replaces the text.
        m_runError = replyErrorText(reply, body);
        if (status == 401 || status == 403)
            m_queue.clear();
    } else {
        const QString remoteId = operation.kind == CalendarOperation::Create
                                     ? QJsonDocument::fromJson(body).object().value(QStringLiteral("id")).toString()
                                     : operation.remoteId;
        // The stored hash is what lets the next run skip this event while its content is
        // unchanged.
        if (!remoteId.isEmpty())
            settings.setValue(key, remoteId + QLatin1Char(' ') + contentHash(operation.event));
    }
    settings.endGroup();
    settings.endGroup();
    processNext();
}

// Puts m_accessToken into the header unchanged, so it has to have passed the check in syncNow.
QNetworkReply *CalendarSyncManager::sendRequest(const QByteArray &method, const QUrl &url, const QJsonObject &body)
{
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + m_accessToken.toUtf8());
    // A transfer stalled for 30 seconds is aborted and still emits finished, so the run reaches
    // its error handling instead of staying busy.
    request.setTransferTimeout(30000);
    // Deletes take this way and carry no content type.
    if (body.isEmpty())
        return m_network->sendCustomRequest(request, method);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return m_network->sendCustomRequest(request, method, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

// An empty error means success; only then do the sync time and syncCompleted follow.
void CalendarSyncManager::finish(const QString &error)
{
    m_accessToken.clear();
    m_queue.clear();
    setLastError(error);
    if (error.isEmpty()) {
        m_lastSyncedAt = LibraryClock::nowUtc();
        QSettings().setValue(m_settingsGroup + QStringLiteral("/LastSyncedAt"), m_lastSyncedAt.toString(Qt::ISODate));
        emit lastSyncedAtChanged();
        // Emitted while m_busy is still set: a slot that calls syncNow here sets m_rerunRequested,
        // and the check below turns that into a timer start.
        emit syncCompleted();
    }
    if (m_busy) {
        m_busy = false;
        emit busyChanged();
    }
    if (m_rerunRequested) {
        m_rerunRequested = false;
        m_debounceTimer.start();
    }
}

// "a/b" becomes "a%2Fb". Unencoded, QSettings would take the slash for a subgroup, which
// childKeys() doesn't list, and a URL path would gain a segment. queueChanges decodes these keys,
// so both must change together.
QString CalendarSyncManager::eventKey(const QString &id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString CalendarSyncManager::contentHash(const CalendarEvent &event)
{
    // The separator keeps the fields apart: title "ab" with description "c" and title "a" with
    // description "bc" would otherwise hash alike and hide a change. Changing this text makes the
    // stored hashes differ, so events already pushed are updated again.
    const QString text = event.title + QChar(0x1F) + event.description + QChar(0x1F) + event.date;
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

QJsonObject CalendarSyncManager::googleEventBody(const CalendarEvent &event)
{
    const QDate day = eventDay(event.date);
    if (!day.isValid())
        return {};
    // 2024-01-31 gives the start 2024-01-31 and the end 2024-02-01.
    return {{QStringLiteral("summary"), event.title},
            {QStringLiteral("description"), event.description},
            {QStringLiteral("start"), QJsonObject{{QStringLiteral("date"), day.toString(Qt::ISODate)}}},
            // All-day entries end on the following day, exclusive.
            {QStringLiteral("end"), QJsonObject{{QStringLiteral("date"), day.addDays(1).toString(Qt::ISODate)}}},
            {QStringLiteral("transparency"), QStringLiteral("transparent")}};
}

QJsonObject CalendarSyncManager::graphEventBody(const CalendarEvent &event)
{
    const QDate day = eventDay(event.date);
    if (!day.isValid())
        return {};
    // An all-day entry has to run from midnight to midnight in one time zone: 2024-01-31 gives
    // 2024-01-31T00:00:00 to 2024-02-01T00:00:00, both in UTC.
    return {{QStringLiteral("subject"), event.title},
            {QStringLiteral("body"),
             QJsonObject{{QStringLiteral("contentType"), QStringLiteral("text")},
                         {QStringLiteral("content"), event.description}}},
            {QStringLiteral("isAllDay"), true},
            {QStringLiteral("start"), graphDateTime(day)},
            {QStringLiteral("end"), graphDateTime(day.addDays(1))},
            {QStringLiteral("showAs"), QStringLiteral("free")}};
}

QJsonObject CalendarSyncManager::graphDateTime(const QDate &day)
{
    return {{QStringLiteral("dateTime"), day.toString(Qt::ISODate) + QStringLiteral("T00:00:00")},
            {QStringLiteral("timeZone"), QStringLiteral("UTC")}};
}

// Takes the body as a parameter because the caller has already read it from the reply; a second
// read would yield nothing.
QString CalendarSyncManager::replyErrorText(QNetworkReply *reply, const QByteArray &body)
{
    const int status = statusOf(reply);
    if (status == 0)
        return tr("Can't reach your calendar. Check your connection and try again.");
    if (status == 401 || status == 403) {
        return tr("%1 doesn't have permission to use your calendar. Log out, log in again and allow calendar access.")
            .arg(Orvelkit::appDisplayName());
    }
    // Google and Graph both nest their text under error.message. A body that isn't JSON gives an
    // empty string here, and the reply's own error text is used.
    const QString message = QJsonDocument::fromJson(body)
                                .object()
                                .value(QStringLiteral("error"))
                                .toObject()
                                .value(QStringLiteral("message"))
                                .toString();
    qInfo() << "Orvelkit: calendar sync error" << status << body.left(300);
    return message.isEmpty() ? reply->errorString() : message;
}
