#include "PocketBaseAuth.h"

#include "PocketBaseClient.h"
#include "PocketBaseRealtime.h"
#include "SecureStore.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSettings>

namespace {

// Server fields that must never be kept with the session or written to the settings file.
QJsonObject withoutSecrets(QJsonObject record)
{
    for (const char *key : {"tokenKey", "password", "passwordHash"})
        record.remove(QLatin1String(key));
    return record;
}

QString tokenKey(const QString &prefix)
{
    return prefix + QStringLiteral("/token");
}

QString recordKey(const QString &prefix)
{
    return prefix + QStringLiteral("/record");
}

} // namespace

PocketBaseAuth::PocketBaseAuth(PocketBaseClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client ? client : new PocketBaseClient(QUrl(), this))
    , m_network(new QNetworkAccessManager(this))
    , m_realtime(new PocketBaseRealtime(m_network, this))
{
    m_signInTimer.setSingleShot(true);
    m_signInTimer.setInterval(300000);
    connect(m_client, &PocketBaseClient::unauthorized, this, &PocketBaseAuth::onUnauthorized);
    connect(m_client, &PocketBaseClient::baseUrlChanged, this, &PocketBaseAuth::baseUrlChanged);
}

PocketBaseAuth::PocketBaseAuth(QObject *parent)
    : PocketBaseAuth(nullptr, parent)
{
}

PocketBaseAuth::~PocketBaseAuth() = default;

QUrl PocketBaseAuth::baseUrl() const
{
    return m_client->baseUrl();
}

void PocketBaseAuth::setBaseUrl(const QUrl &url)
{
    m_client->setBaseUrl(url);
}

QString PocketBaseAuth::userId() const
{
    return m_record.value(QStringLiteral("id")).toString();
}

QString PocketBaseAuth::email() const
{
    return m_record.value(QStringLiteral("email")).toString();
}

QString PocketBaseAuth::name() const
{
    return m_record.value(QStringLiteral("name")).toString();
}

QString PocketBaseAuth::color() const
{
    return m_record.value(QStringLiteral("color")).toString();
}

QString PocketBaseAuth::collectionPath(const QString &action) const
{
    return QStringLiteral("/api/collections/%1/%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(m_collection)), action);
}

QString PocketBaseAuth::errorMessage(const QJsonObject &reply, const QString &error)
{
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    QStringList lines;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        const QString message = it.value().toObject().value(QStringLiteral("message")).toString();
        if (!message.isEmpty())
            lines.append(it.key() + QStringLiteral(": ") + message);
    }
    if (lines.isEmpty())
        return error;
    if (!error.isEmpty())
        lines.prepend(error);
    return lines.join(QLatin1Char('\n'));
}

void PocketBaseAuth::setState(int state)
{
    if (state == m_state)
        return;
    const bool wasSignedIn = m_state == SignedIn;
    m_state = state;
    emit stateChanged();
    if (wasSignedIn != (state == SignedIn))
        emit signedInChanged();
}

void PocketBaseAuth::setLastError(const QString &text)
{
    if (text == m_lastError)
        return;
    m_lastError = text;
    emit lastErrorChanged();
}

void PocketBaseAuth::beginRequest()
{
    if (++m_pendingRequests == 1)
        emit stateChanged();
}

void PocketBaseAuth::endRequest()
{
    if (m_pendingRequests > 0 && --m_pendingRequests == 0)
        emit stateChanged();
}

void PocketBaseAuth::beginAttempt()
{
    ++m_attempt;
    if (m_state != SigningIn)
        m_stateBeforeAttempt = m_state;
    setLastError(QString());
    setState(SigningIn);
}

void PocketBaseAuth::cancel()
{
    if (m_state != SigningIn)
        return;
    ++m_attempt;
    m_pendingAuthUrl.clear();
    m_pendingAttempt = -1;
    m_signInTimer.stop();
    m_realtime->disconnect();
    m_codeVerifier.clear();
    m_oauthProvider.clear();
    m_providerDisplayName.clear();
    setState(m_stateBeforeAttempt);
}

void PocketBaseAuth::failSignIn(const QString &reason)
{
    if (m_state != SigningIn)
        return;
    cancel();
    setLastError(reason.isEmpty() ? tr("Signing in didn't work. Please try again.") : reason);
    qInfo() << "Orvelkit: sign-in failed -" << m_lastError;
    emit signInFailed(m_lastError);
}

bool PocketBaseAuth::acceptAuthResponse(const QJsonObject &answer)
{
    const QString token = answer.value(QStringLiteral("token")).toString();
    const QJsonObject user = answer.value(QStringLiteral("record")).toObject();
    if (token.isEmpty() || user.value(QStringLiteral("id")).toString().isEmpty())
        return false;
    const bool tokenDiffers = m_client->token != token;
    m_client->token = token;
    m_record = withoutSecrets(user);
    emit profileChanged();
    saveSession();
    if (tokenDiffers)
        emit tokenChanged();
    return true;
}

void PocketBaseAuth::signIn(const QString &email, const QString &password)
{
    if (email.trimmed().isEmpty() || password.isEmpty()) {
        setLastError(tr("Enter your email and password."));
        emit signInFailed(m_lastError);
        return;
    }
    beginAttempt();
    const QString typed = email.trimmed();
    const QString normalised = typed.toLower();
    sendPasswordSignIn(m_attempt, normalised, typed, normalised, password);
}

void PocketBaseAuth::sendPasswordSignIn(int attemptNumber, const QString &identity, const QString &typed,
                                        const QString &normalised, const QString &password)
{
    const QJsonObject body{{QStringLiteral("identity"), identity}, {QStringLiteral("password"), password}};
    QPointer<PocketBaseAuth> self(this);
    m_client->post(collectionPath(QStringLiteral("auth-with-password")), body,
                   [self, attemptNumber, identity, typed, normalised, password](const QJsonObject &reply, int status,
                                                                                const QString &error) {
                       if (!self || self->m_attempt != attemptNumber)
                           return;
                       if (error.isEmpty()) {
                           if (self->acceptAuthResponse(reply)) {
                               self->setState(SignedIn);
                               emit self->signInSucceeded();
                           } else {
                               self->failSignIn(tr("The server didn't start a session. Please try again."));
                           }
                       } else if (status == 400 && identity == normalised && typed != normalised) {
                           // Accounts made before addresses were lower-cased may still match as typed.
                           self->sendPasswordSignIn(attemptNumber, typed, typed, normalised, password);
                       } else if (status == 400) {
                           self->failSignIn(tr("The email or password is wrong."));
                       } else {
                           self->failSignIn(errorMessage(reply, error));
                       }
                   });
}

void PocketBaseAuth::signUp(const QString &email, const QString &password, const QString &name)
{
    if (email.trimmed().isEmpty() || password.isEmpty()) {
        setLastError(tr("Enter your email and password."));
        emit signInFailed(m_lastError);
        return;
    }
    beginAttempt();
    const int attemptNumber = m_attempt;
    const QJsonObject body{{QStringLiteral("email"), email.trimmed().toLower()},
                           {QStringLiteral("password"), password},
                           {QStringLiteral("passwordConfirm"), password},
                           {QStringLiteral("name"), name.trimmed()}};
    QPointer<PocketBaseAuth> self(this);
    m_client->post(collectionPath(QStringLiteral("records")), body,
                   [self, attemptNumber, email, password](const QJsonObject &reply, int, const QString &error) {
                       if (!self || self->m_attempt != attemptNumber)
                           return;
                       if (error.isEmpty())
                           self->signIn(email, password);
                       else
                           self->failSignIn(errorMessage(reply, error));
                   });
}

void PocketBaseAuth::refresh()
{
    if (m_state != SignedIn)
        return;
    const QString id = userId();
    beginRequest();
    QPointer<PocketBaseAuth> self(this);
    m_client->post(collectionPath(QStringLiteral("auth-refresh")), QJsonObject(),
                   [self, id](const QJsonObject &reply, int status, const QString &error) {
                       if (!self)
                           return;
                       self->endRequest();
                       if (self->m_state != SignedIn || self->userId() != id)
                           return;
                       if (error.isEmpty()) {
                           if (!self->acceptAuthResponse(reply))
                               qWarning() << "Orvelkit: auth-refresh answered without a session.";
                       } else if (status != 401) {
                           // 401 has already ended the session through the client's unauthorized().
                           qInfo() << "Orvelkit: couldn't renew the PocketBase session -" << error;
                       }
                   });
}

void PocketBaseAuth::requestPasswordReset(const QString &email)
{
    if (email.trimmed().isEmpty()) {
        setLastError(tr("Enter your email address."));
        emit requestFailed(m_lastError);
        return;
    }
    beginRequest();
    QPointer<PocketBaseAuth> self(this);
    m_client->post(collectionPath(QStringLiteral("request-password-reset")),
                   {{QStringLiteral("email"), email.trimmed().toLower()}},
                   [self](const QJsonObject &reply, int, const QString &error) {
                       if (!self)
                           return;
                       self->endRequest();
                       if (error.isEmpty()) {
                           self->setLastError(QString());
                           emit self->passwordResetRequested();
                       } else {
                           self->setLastError(errorMessage(reply, error));
                           emit self->requestFailed(self->m_lastError);
                       }
                   });
}

void PocketBaseAuth::saveSession()
{
    if (!SecureStore::writeSecret(tokenKey(m_storagePrefix), m_client->token))
        qWarning() << "Orvelkit: couldn't save the PocketBase session securely.";
    QSettings().setValue(recordKey(m_storagePrefix), QJsonDocument(m_record).toJson(QJsonDocument::Compact));
}

void PocketBaseAuth::clearSession()
{
    SecureStore::removeSecret(tokenKey(m_storagePrefix));
    QSettings().remove(recordKey(m_storagePrefix));
    const bool hadToken = !m_client->token.isEmpty();
    m_client->token.clear();
    m_record = QJsonObject();
    emit profileChanged();
    if (hadToken)
        emit tokenChanged();
}

void PocketBaseAuth::restoreSession()
{
    const QString token = SecureStore::readSecret(tokenKey(m_storagePrefix));
    const QJsonDocument document =
        QJsonDocument::fromJson(QSettings().value(recordKey(m_storagePrefix)).toByteArray());
    const QJsonObject saved = document.isObject() ? document.object() : QJsonObject();
    const QJsonObject record = withoutSecrets(saved);

    if (!token.isEmpty() && !record.value(QStringLiteral("id")).toString().isEmpty()) {
        m_client->token = token;
        m_record = record;
        // A record saved by an older build may still hold server secrets: write it back without them.
        if (record != saved)
            QSettings().setValue(recordKey(m_storagePrefix), QJsonDocument(record).toJson(QJsonDocument::Compact));
        emit profileChanged();
        emit tokenChanged();
        setState(SignedIn);
        refresh();
    } else if (!token.isEmpty() || !saved.isEmpty()) {
        qInfo() << "Orvelkit: the saved PocketBase session is incomplete; signing in again is needed.";
        clearSession();
    }
    loadAuthMethods();
}

void PocketBaseAuth::signOut()
{
    if (m_state == SigningIn)
        cancel();
    const int was = m_state;
    ++m_attempt;
    clearSession();
    setLastError(QString());
    setState(SignedOut);
    if (was == SignedIn)
        emit signedOut();
}

void PocketBaseAuth::onUnauthorized()
{
    if (m_state != SignedIn)
        return;
    qInfo() << "Orvelkit: the server no longer accepts the session; signing out.";
    ++m_attempt;
    clearSession();
    setLastError(tr("Your session has expired. Please sign in again."));
    setState(SignedOut);
    emit signedOut();
}

QJsonArray PocketBaseAuth::providerArray(const QJsonObject &answer)
{
    if (!answer.contains(QStringLiteral("oauth2")))
        return answer.value(QStringLiteral("authProviders")).toArray();
    const QJsonObject oauth2 = answer.value(QStringLiteral("oauth2")).toObject();
    const QJsonValue enabled = oauth2.value(QStringLiteral("enabled"));
    if (!enabled.isUndefined() && enabled != QJsonValue(true))
        return {};
    return oauth2.value(QStringLiteral("providers")).toArray();
}

void PocketBaseAuth::loadAuthMethods()
{
    QPointer<PocketBaseAuth> self(this);
    m_client->get(collectionPath(QStringLiteral("auth-methods")),
                  [self](const QJsonObject &reply, int, const QString &error) {
                      if (!self || !error.isEmpty())
                          return;
                      QVariantList providers;
                      for (const QJsonValue &value : providerArray(reply)) {
                          const QJsonObject provider = value.toObject();
                          const QString name = provider.value(QStringLiteral("name")).toString();
                          QString label = provider.value(QStringLiteral("displayName")).toString();
                          if (name.isEmpty())
                              continue;
                          if (label.isEmpty())
                              label = name.left(1).toUpper() + name.mid(1);
                          providers.append(QVariantMap{{QStringLiteral("name"), name},
                                                       {QStringLiteral("displayName"), label}});
                      }
                      if (providers != self->m_providers) {
                          self->m_providers = providers;
                          emit self->oauthProvidersChanged();
                      }
                  });
}
