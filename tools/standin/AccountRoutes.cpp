#include "AccountRoutes.h"

#include <QCryptographicHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QUuid>

namespace {

using Status = QHttpServerResponder::StatusCode;

const QString UsersPath = QStringLiteral("/api/collections/users/");

void writeJson(QHttpServerResponder &responder, const QJsonObject &body, Status status = Status::Ok)
{
    responder.write(QJsonDocument(body).toJson(QJsonDocument::Compact), QByteArrayLiteral("application/json"), status);
}

void writeError(QHttpServerResponder &responder, Status status, const QString &message,
                const QJsonObject &data = {})
{
    writeJson(responder,
              {{QStringLiteral("code"), int(status)}, {QStringLiteral("message"), message},
               {QStringLiteral("data"), data}},
              status);
}

QJsonObject fieldError(const QString &code, const QString &message)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
}

QString newId(int length)
{
    return QUuid::createUuid().toString(QUuid::Id128).left(length);
}

bool looksLikeEmail(const QString &email)
{
    const qsizetype at = email.indexOf(QLatin1Char('@'));
    return at > 0 && at < email.size() - 1 && !email.contains(QLatin1Char(' '));
}

QJsonObject bodyOf(const QHttpServerRequest &request)
{
    return QJsonDocument::fromJson(request.body()).object();
}

struct FormPart
{
    QByteArray name;
    QByteArray fileName;
    QByteArray contentType;
    QByteArray data;
};

QByteArray dispositionValue(const QByteArray &disposition, const QByteArray &key)
{
    const QRegularExpression pattern(QStringLiteral("(?:^|;)\\s*%1=\"([^\"]*)\"").arg(QString::fromLatin1(key)));
    return pattern.match(QString::fromUtf8(disposition)).captured(1).toUtf8();
}

// The parts of a multipart/form-data body; empty when the body is not one.
QList<FormPart> formParts(const QByteArray &contentType, const QByteArray &body)
{
    const qsizetype at = contentType.indexOf("boundary=");
    if (!contentType.startsWith("multipart/form-data") || at < 0)
        return {};
    QByteArray boundary = contentType.mid(at + 9);
    if (const qsizetype end = boundary.indexOf(';'); end >= 0)
        boundary.truncate(end);
    boundary = boundary.trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;

    QList<FormPart> parts;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
        if (next < 0 || headerEnd < 0 || headerEnd > next)
            break;
        FormPart part;
        for (const QByteArray &line : body.mid(pos, headerEnd - pos).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray key = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (key == "content-disposition") {
                part.name = dispositionValue(value, "name");
                part.fileName = dispositionValue(value, "filename");
            } else if (key == "content-type") {
                part.contentType = value;
            }
        }
        part.data = body.mid(headerEnd + 4, next - headerEnd - 4);
        parts.append(part);
        pos = next + 2;
    }
    return parts;
}

} // namespace

void AccountRoutes::registerRoutes(QHttpServer &server)
{
    using Method = QHttpServerRequest::Method;
    const auto bind = [this](void (AccountRoutes::*handler)(const QHttpServerRequest &, QHttpServerResponder &&)) {
        return [this, handler](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            note(request);
            (this->*handler)(request, std::move(responder));
        };
    };
    server.route(UsersPath + QStringLiteral("records"), Method::Post, bind(&AccountRoutes::signUp));
    server.route(UsersPath + QStringLiteral("auth-with-password"), Method::Post, bind(&AccountRoutes::signIn));
    server.route(UsersPath + QStringLiteral("auth-refresh"), Method::Post, bind(&AccountRoutes::refresh));
    server.route(UsersPath + QStringLiteral("request-password-reset"), Method::Post,
                 bind(&AccountRoutes::requestPasswordReset));
    server.route(UsersPath + QStringLiteral("auth-methods"), Method::Get,
                 [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     note(request);
                     authMethods(std::move(responder));
                 });
    server.route(UsersPath + QStringLiteral("records/<arg>"), Method::Patch,
                 [this](const QString &id, const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     note(request);
                     updateRecord(id, request, std::move(responder));
                 });
    // Files are public, as the avatar field of the users collection is on a default server.
    server.route(QStringLiteral("/api/files/<arg>/<arg>/<arg>"), Method::Get,
                 [this](const QString &collection, const QString &recordId, const QString &fileName,
                        const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     note(request);
                     serveFile(collection, recordId, fileName, std::move(responder));
                 });
}

void AccountRoutes::note(const QHttpServerRequest &request)
{
    const QByteArray method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    m_log.append(QString::fromLatin1(method.toUpper()) + QLatin1Char(' ') + request.url().path());
}

QString AccountRoutes::addUser(const QString &email, const QString &password, const QString &name)
{
    const User user{newId(15), email, password, name, QString(), QString()};
    m_users.append(user);
    return user.id;
}

void AccountRoutes::expireSessions()
{
    m_tokens.clear();
}

QString AccountRoutes::userForRequest(const QHttpServerRequest &request) const
{
    QString token = QString::fromUtf8(request.value("Authorization")).trimmed();
    if (token.startsWith(QLatin1String("Bearer "), Qt::CaseInsensitive))
        token = token.mid(7).trimmed();
    if (token.isEmpty())
        return {};
    const QString id = m_tokens.value(token);
    return findById(id) ? id : QString();
}

const AccountRoutes::User *AccountRoutes::findById(const QString &id) const
{
    for (const User &user : m_users) {
        if (!id.isEmpty() && user.id == id)
            return &user;
    }
    return nullptr;
}

AccountRoutes::User *AccountRoutes::findMutable(const QString &id)
{
    return const_cast<User *>(findById(id));
}

QString AccountRoutes::codeChallenge(const QString &verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString AccountRoutes::userIdByEmail(const QString &email) const
{
    const User *user = findByEmail(email);
    return user ? user->id : QString();
}

QJsonObject AccountRoutes::startSession(const QString &userId)
{
    const User *user = findById(userId);
    return user ? authAnswer(*user) : QJsonObject();
}

QJsonObject AccountRoutes::recordFor(const QString &userId) const
{
    const User *user = findById(userId);
    return user ? recordOf(*user) : QJsonObject();
}

const AccountRoutes::User *AccountRoutes::findByEmail(const QString &email) const
{
    for (const User &user : m_users) {
        if (user.email == email)
            return &user;
    }
    return nullptr;
}

QJsonObject AccountRoutes::recordOf(const User &user) const
{
    QJsonObject record{{QStringLiteral("id"), user.id},
                       {QStringLiteral("collectionId"), QStringLiteral("_pb_users_auth_")},
                       {QStringLiteral("collectionName"), QStringLiteral("users")},
                       {QStringLiteral("email"), user.email},
                       {QStringLiteral("emailVisibility"), false},
                       {QStringLiteral("verified"), true},
                       {QStringLiteral("name"), user.name},
                       {QStringLiteral("color"), user.color},
                       {QStringLiteral("avatar"), user.avatar}};
    if (m_leakSecrets) {
        record.insert(QStringLiteral("tokenKey"), QStringLiteral("tk-") + user.id);
        record.insert(QStringLiteral("passwordHash"), QStringLiteral("$2a$10$") + user.id);
    }
    return record;
}

QJsonObject AccountRoutes::authAnswer(const User &user)
{
    const QString token = QStringLiteral("tok-") + newId(32);
    m_tokens.insert(token, user.id);
    return {{QStringLiteral("token"), token}, {QStringLiteral("record"), recordOf(user)}};
}

void AccountRoutes::signUp(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QJsonObject body = bodyOf(request);
    const QString email = body.value(QStringLiteral("email")).toString();
    const QString password = body.value(QStringLiteral("password")).toString();

    QJsonObject invalid;
    if (!looksLikeEmail(email))
        invalid.insert(QStringLiteral("email"),
                       fieldError(QStringLiteral("validation_is_email"), QStringLiteral("Must be a valid email address.")));
    else if (findByEmail(email))
        invalid.insert(QStringLiteral("email"),
                       fieldError(QStringLiteral("validation_not_unique"), QStringLiteral("Value must be unique.")));
    if (password.size() < 8)
        invalid.insert(QStringLiteral("password"), fieldError(QStringLiteral("validation_length_out_of_range"),
                                                              QStringLiteral("Must be at least 8 character(s).")));
    if (body.value(QStringLiteral("passwordConfirm")).toString() != password)
        invalid.insert(QStringLiteral("passwordConfirm"),
                       fieldError(QStringLiteral("validation_values_mismatch"), QStringLiteral("Values don't match.")));
    if (!invalid.isEmpty()) {
        writeError(responder, Status::BadRequest, QStringLiteral("Failed to create record."), invalid);
        return;
    }
    const QString id = addUser(email, password, body.value(QStringLiteral("name")).toString());
    writeJson(responder, recordOf(*findById(id)));
}

void AccountRoutes::signIn(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QJsonObject body = bodyOf(request);
    const QString identity = body.value(QStringLiteral("identity")).toString();
    m_identities.append(identity);
    const User *user = findByEmail(identity);
    if (!user || user->password != body.value(QStringLiteral("password")).toString()) {
        writeError(responder, Status::BadRequest, QStringLiteral("Failed to authenticate."));
        return;
    }
    writeJson(responder, authAnswer(*user));
}

void AccountRoutes::refresh(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const User *user = findById(userForRequest(request));
    if (!user) {
        writeError(responder, Status::Unauthorized,
                   QStringLiteral("The request requires valid record authorization token."));
        return;
    }
    writeJson(responder, authAnswer(*user));
}

void AccountRoutes::requestPasswordReset(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QString email = bodyOf(request).value(QStringLiteral("email")).toString();
    if (!looksLikeEmail(email)) {
        writeError(responder, Status::BadRequest, QStringLiteral("An error occurred while validating the submitted data."),
                   {{QStringLiteral("email"), fieldError(QStringLiteral("validation_is_email"),
                                                         QStringLiteral("Must be a valid email address."))}});
        return;
    }
    // Like the real server, the answer never tells whether the account exists.
    if (findByEmail(email))
        m_resetMails.append(email);
    responder.write(Status::NoContent);
}

QJsonArray AccountRoutes::providerArray() const
{
    QJsonArray providers;
    for (const Provider &provider : m_providers) {
        const QString state = newId(20);
        const QString verifier = newId(32) + newId(32);
        const QString endpoint = provider.authEndpoint.isEmpty()
                                     ? QStringLiteral("https://accounts.example/%1/authorize").arg(provider.name)
                                     : provider.authEndpoint;
        providers.append(QJsonObject{
            {QStringLiteral("name"), provider.name},
            {QStringLiteral("displayName"), provider.displayName},
            {QStringLiteral("state"), state},
            {QStringLiteral("authURL"), endpoint
                                            + QStringLiteral("?client_id=quillhaven&code_challenge=%1"
                                                             "&code_challenge_method=S256&response_type=code"
                                                             "&state=%2&redirect_uri=")
                                                  .arg(codeChallenge(verifier), state)},
            {QStringLiteral("codeVerifier"), verifier},
        });
    }
    return providers;
}

void AccountRoutes::authMethods(QHttpServerResponder &&responder)
{
    if (m_layout == MethodsLayout::Legacy) {
        writeJson(responder, {{QStringLiteral("usernamePassword"), false},
                              {QStringLiteral("emailPassword"), true},
                              {QStringLiteral("authProviders"), providerArray()}});
        return;
    }
    writeJson(responder,
              {{QStringLiteral("password"), QJsonObject{{QStringLiteral("enabled"), true}}},
               {QStringLiteral("oauth2"), QJsonObject{{QStringLiteral("enabled"), !m_providers.isEmpty()},
                                                      {QStringLiteral("providers"), providerArray()}}}});
}

void AccountRoutes::updateRecord(const QString &id, const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QString caller = userForRequest(request);
    if (caller.isEmpty()) {
        writeError(responder, Status::Unauthorized,
                   QStringLiteral("The request requires valid record authorization token."));
        return;
    }
    User *user = findMutable(id);
    if (!user) {
        writeError(responder, Status::NotFound, QStringLiteral("The requested resource wasn't found."));
        return;
    }
    if (user->id != caller) {
        writeError(responder, Status::Forbidden, QStringLiteral("Only the account's owner can change it."));
        return;
    }

    const QByteArray contentType = request.value("Content-Type");
    if (contentType.startsWith("multipart/form-data")) {
        QString refused = QStringLiteral("Missing file.");
        for (const FormPart &part : formParts(contentType, request.body())) {
            if (part.name == "avatar" && !part.fileName.isEmpty())
                refused = storeAvatar(*user, part.contentType, part.data);
        }
        if (!refused.isEmpty()) {
            writeError(responder, Status::BadRequest, QStringLiteral("Failed to update record."),
                       {{QStringLiteral("avatar"), fieldError(QStringLiteral("validation_invalid_file"), refused)}});
            return;
        }
    } else {
        const QJsonObject body = bodyOf(request);
        if (body.contains(QStringLiteral("name")))
            user->name = body.value(QStringLiteral("name")).toString();
        if (body.contains(QStringLiteral("color")))
            user->color = body.value(QStringLiteral("color")).toString();
    }
    writeJson(responder, recordOf(*user));
}

QString AccountRoutes::storeAvatar(User &user, const QByteArray &contentType, const QByteArray &body)
{
    if (!contentType.startsWith("image/"))
        return QStringLiteral("The file must be an image.");
    const QString extension = QString::fromLatin1(contentType.mid(6)).section(QLatin1Char('+'), 0, 0);
    const QString fileName = QStringLiteral("avatar_%1.%2").arg(newId(10).toLower(), extension);
    m_files.remove(user.id + QLatin1Char('/') + user.avatar);
    m_files.insert(user.id + QLatin1Char('/') + fileName, {contentType, body});
    user.avatar = fileName;
    return {};
}

void AccountRoutes::serveFile(const QString &collection, const QString &recordId, const QString &fileName,
                              QHttpServerResponder &&responder) const
{
    const auto file = m_files.constFind(recordId + QLatin1Char('/') + fileName);
    const bool usersCollection = collection == QLatin1String("users") || collection == QLatin1String("_pb_users_auth_");
    if (!usersCollection || file == m_files.constEnd()) {
        writeError(responder, Status::NotFound, QStringLiteral("The requested resource wasn't found."));
        return;
    }
    responder.write(file->data, file->contentType);
}
