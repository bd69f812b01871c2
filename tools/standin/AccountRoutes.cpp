/*
 * Serves the users collection of a PocketBase-like server from memory: accounts, sessions,
 * pictures and sign-in methods. Each route first logs its request, then runs a handler that reads
 * the body, checks it and writes one answer. Tokens are created in one place, authAnswer(), and
 * resolved in another, userForRequest(); sign-up creates an account but issues no token. Other
 * route groups share the same accounts through the public lookups. Accounts, tokens and files live
 * in separate containers tied together by the user id, so removing a user has to clear all three.
 */
#include "AccountRoutes.h"

#include <QCryptographicHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QRegularExpression>

#include <algorithm>

#include "StandinHttp.h"

namespace {

using Standin::fieldError;
using Standin::Status;
using Standin::writeError;
using Standin::writeJson;

const QString UsersPath = QStringLiteral("/api/collections/users/");

struct FormPart
{
    QByteArray name;
    QByteArray fileName;
    QByteArray contentType;
    QByteArray data;
};

// The parameter has to start the text or follow a semicolon, which keeps "name" from matching
// inside "filename". From form-data; name="avatar"; filename="me.png" the key "name" gives avatar.
// A missing parameter gives an empty value. The key goes into the pattern unescaped, so it must be
// plain letters.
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
    // Skips the nine characters of "boundary=" and then cuts off any parameter that follows a
    // semicolon.
    QByteArray boundary = contentType.mid(at + 9);
    if (const qsizetype end = boundary.indexOf(';'); end >= 0)
        boundary.truncate(end);
    boundary = boundary.trimmed();
    // The header may quote the boundary, but the body never repeats the quotes, so they have to go
    // before the delimiter is built.
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;

    QList<FormPart> parts;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        // Two dashes right after a delimiter mark the end of the whole body.
        if (body.mid(pos, 2) == "--")
            break;
        // The line break before a delimiter belongs to the delimiter and not to the data, so it is
        // part of the search text. Without it every part's data would end in two extra bytes.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
        // A part with no closing delimiter, or with no blank line before the next one, ends the
        // parsing. The parts read before it are still returned.
        if (next < 0 || headerEnd < 0 || headerEnd > next)
            break;
        FormPart part;
        // Splitting at the newline leaves a carriage return on each line, which trimmed() removes.
        // The first piece is just the rest of the delimiter's line and matches neither key.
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
        // The four bytes are the blank line that ends the headers. With headerEnd at 100 and next
        // at 150, the data is the 46 bytes from 104 up to 150.
        part.data = body.mid(headerEnd + 4, next - headerEnd - 4);
        parts.append(part);
        // Steps over the line break only, so that pos is again at the start of a delimiter, as the
        // top of the loop expects.
        pos = next + 2;
    }
    return parts;
}

} // namespace

// The handlers capture this object, so it has to outlive the server's use of these routes. Every
// route calls note() before its handler, which is why refused requests appear in the log too.
void AccountRoutes::registerRoutes(QHttpServer &server)
{
    using Method = QHttpServerRequest::Method;
    // Fits the handlers that take just a request and a responder. The three routes below that
    // differ, by path arguments or by needing no request, have lambdas of their own and must call
    // note() themselves.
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
    // The enum key is in mixed case, such as "Post", so it is raised to give entries like "POST
    // /api/collections/users/records". A query string is not part of the entry.
    const QByteArray method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    const QString entry = QString::fromLatin1(method.toUpper()) + QLatin1Char(' ') + request.url().path();
    m_log.append(entry);
    if (!request.value("Authorization").isEmpty())
        m_logWithToken.append(entry);
}

// Does not look for an existing account with the same address; signUp() does that before calling.
// Color, picture and join policy start empty.
QString AccountRoutes::addUser(const QString &email, const QString &password, const QString &name)
{
    const User user{Standin::newId(), email, password, name, {}, {}, {}};
    m_users.append(user);
    return user.id;
}

bool AccountRoutes::removeUser(const QString &userId)
{
    const qsizetype index = std::distance(m_users.cbegin(), std::find_if(m_users.cbegin(), m_users.cend(),
                                                                         [&](const User &user) {
                                                                             return user.id == userId;
                                                                         }));
    // find_if() gives the end when no account matches, which makes the distance equal to the
    // list's size.
    if (index == m_users.size())
        return false;
    m_users.removeAt(index);
    m_tokens.removeIf([&](const auto &session) { return session.value().userId == userId; });
    // The slash is part of the prefix so that an id which is the beginning of a longer one can't
    // match the other user's files.
    m_files.removeIf([&](const auto &file) { return file.key().startsWith(userId + QLatin1Char('/')); });
    return true;
}

void AccountRoutes::expireSessions()
{
    m_tokens.clear();
}

// Takes the token with or without a "Bearer " prefix, in any letter case. An expired token is
// refused here but stays in the map until its user is removed or expireSessions() runs.
QString AccountRoutes::userForRequest(const QHttpServerRequest &request) const
{
    QString token = QString::fromUtf8(request.value("Authorization")).trimmed();
    if (token.startsWith(QLatin1String("Bearer "), Qt::CaseInsensitive))
        token = token.mid(7).trimmed();
    if (token.isEmpty())
        return {};
    const auto session = m_tokens.constFind(token);
    if (session == m_tokens.cend() || session->expires.hasExpired())
        return {};
    // A token counts only as long as its account exists.
    return findById(session->userId) ? session->userId : QString();
}

// An empty id matches nobody, so callers can pass on the result of userForRequest() or
// userIdByAddress() unchecked. The pointer goes into m_users and must not be kept across an
// addUser() or removeUser(), which can move the elements.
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
    // The cast is valid because this method is not const, so the list it points into isn't either.
    // It saves a second copy of the search.
    return const_cast<User *>(findById(id));
}

// SHA-256 gives 32 bytes, which become 43 characters of base64url once the padding sign is left
// out.
QString AccountRoutes::codeChallenge(const QString &verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString AccountRoutes::userIdByAddress(const QString &email) const
{
    for (const User &user : m_users) {
        if (!email.isEmpty() && user.email.compare(email, Qt::CaseInsensitive) == 0)
            return user.id;
    }
    return {};
}

// Adds a session beside those the user already has; an unknown id gives an empty object and no
// token.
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

// Builds the one form in which a user leaves these routes, whether from sign-up, sign-in, refresh,
// an update or recordFor(). The stored password is not in it; even the optional passwordHash is
// made from the id.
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
                       {QStringLiteral("avatar"), user.avatar},
                       {QStringLiteral("join_policy"), user.joinPolicy}};
    if (m_leakSecrets) {
        record.insert(QStringLiteral("tokenKey"), QStringLiteral("tk-") + user.id);
        record.insert(QStringLiteral("passwordHash"), QStringLiteral("$2a$10$") + user.id);
    }
    return record;
}

QJsonObject AccountRoutes::authAnswer(const User &user)
{
    const QString token = QStringLiteral("tok-") + Standin::newId(40);
    // The deadline starts now and is stored with the token, so a later setTokenLifetime() leaves
    // this session as it is. Earlier tokens of the same user also go on working.
    m_tokens.insert(token, {user.id, QDeadlineTimer(m_tokenLifetime)});
    return {{QStringLiteral("token"), token}, {QStringLiteral("record"), recordOf(user)}};
}

void AccountRoutes::signUp(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    Standin::RequestBody body(request);
    const QString email = body.text(QStringLiteral("email"));
    const QString password = body.text(QStringLiteral("password"));
    const QString confirmation = body.text(QStringLiteral("passwordConfirm"));
    const QString name = body.text(QStringLiteral("name"), false);
    if (!body.accept(responder))
        return;

    // Problems with the field values are gathered and answered together, so a short password and a
    // bad address appear in one reply. An address gets one error at most: uniqueness is checked
    // only when its form is right.
    QJsonObject invalid;
    if (!Standin::looksLikeEmail(email))
        invalid.insert(QStringLiteral("email"),
                       fieldError(QStringLiteral("validation_is_email"), QStringLiteral("Must be a valid email address.")));
    else if (!userIdByAddress(email).isEmpty())
        invalid.insert(QStringLiteral("email"),
                       fieldError(QStringLiteral("validation_not_unique"), QStringLiteral("Value must be unique.")));
    // Seven characters are refused and eight pass, counted in UTF-16 units.
    if (password.size() < 8)
        invalid.insert(QStringLiteral("password"), fieldError(QStringLiteral("validation_length_out_of_range"),
                                                              QStringLiteral("Must be at least 8 character(s).")));
    if (confirmation != password)
        invalid.insert(QStringLiteral("passwordConfirm"),
                       fieldError(QStringLiteral("validation_values_mismatch"), QStringLiteral("Values don't match.")));
    if (!invalid.isEmpty()) {
        writeError(responder, Status::BadRequest, QStringLiteral("Failed to create record."), invalid);
        return;
    }
    const QString id = addUser(email, password, name);
    // The lookup can't fail here, because addUser() has just appended this id.
    writeJson(responder, recordOf(*findById(id)));
}

void AccountRoutes::signIn(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    Standin::RequestBody body(request);
    const QString identity = body.text(QStringLiteral("identity"));
    const QString password = body.text(QStringLiteral("password"));
    if (!body.accept(responder))
        return;
    // Recorded before the check, so failed attempts are in the list as well.
    m_identities.append(identity);
    const User *user = findByEmail(identity);
    // An unknown identity and a wrong password get the same answer.
    if (!user || user->password != password) {
        writeError(responder, Status::BadRequest, QStringLiteral("Failed to authenticate."));
        return;
    }
    writeJson(responder, authAnswer(*user));
}

// Issues a further token for the same user and does not withdraw the one sent with the request. An
// expired token can't be refreshed, since userForRequest() gives no id for it.
void AccountRoutes::refresh(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const User *user = findById(userForRequest(request));
    if (!user) {
        Standin::writeUnauthorized(responder);
        return;
    }
    writeJson(responder, authAnswer(*user));
}

void AccountRoutes::requestPasswordReset(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    Standin::RequestBody body(request);
    const QString email = body.text(QStringLiteral("email"));
    if (body.has(QStringLiteral("email")) && !Standin::looksLikeEmail(email))
        body.refuse(QStringLiteral("email"), QStringLiteral("validation_is_email"),
                    QStringLiteral("Must be a valid email address."));
    if (!body.accept(responder))
        return;
    // Like the real server, the answer never tells whether the account exists.
    const User *user = findById(userIdByAddress(email));
    // No mail is sent; the address is only noted, in the spelling the account was created with.
    if (user)
        m_resetMails.append(user->email);
    responder.write(Status::NoContent);
}

// State and verifier are new on each call and are not kept here. The caller gets the verifier
// beside a URL that carries only its challenge.
QJsonArray AccountRoutes::providerArray() const
{
    QJsonArray providers;
    for (const Provider &provider : m_providers) {
        const QString state = Standin::newId(20);
        const QString verifier = Standin::newId(64);
        // The query is appended with its own question mark, so a configured endpoint must not
        // already have one. The finished URL ends in an empty redirect_uri for the client to
        // complete.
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

// The checks run in a fixed order: 401 without a valid token, 404 for an unknown record, 403 for
// someone else's, and only then the body. A multipart body can change just the picture, a JSON
// body the name, color and join policy.
void AccountRoutes::updateRecord(const QString &id, const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QString caller = userForRequest(request);
    if (caller.isEmpty()) {
        Standin::writeUnauthorized(responder);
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
        // Starts as an error so that a body without an avatar file is refused. storeAvatar()
        // replaces it with an empty text when it succeeds.
        QString refused = QStringLiteral("Missing file.");
        for (const FormPart &part : formParts(contentType, request.body())) {
            if (part.name == "avatar" && !part.fileName.isEmpty())
                refused = storeAvatar(*user, part.data);
        }
        if (!refused.isEmpty()) {
            writeError(responder, Status::BadRequest, QStringLiteral("Failed to update record."),
                       {{QStringLiteral("avatar"), fieldError(QStringLiteral("validation_invalid_file"), refused)}});
            return;
        }
        writeJson(responder, recordOf(*user));
        return;
    }

    Standin::RequestBody body(request);
    // All three fields are assigned below whether or not the request named them, so each read gets
    // the present value as its fallback.
    const QString name = body.text(QStringLiteral("name"), false, user->name);
    const QString color = body.text(QStringLiteral("color"), false, user->color);
    const QString joinPolicy = body.text(QStringLiteral("join_policy"), false, user->joinPolicy);
    // The empty text has to be allowed because it is the value of a user who never chose a policy;
    // without it such a user couldn't change a name or color.
    static const QStringList Policies{QString(), QStringLiteral("auto"), QStringLiteral("review")};
    if (!Policies.contains(joinPolicy))
        body.refuse(QStringLiteral("join_policy"), QStringLiteral("validation_invalid_value"),
                    QStringLiteral("Must be \"auto\" or \"review\"."));
    // Looks at whether the field was sent and not at its value, so repeating the current policy is
    // refused too.
    if (m_joinPolicyLocked && body.has(QStringLiteral("join_policy")))
        body.refuse(QStringLiteral("join_policy"), QStringLiteral("validation_locked"),
                    QStringLiteral("This field can't be changed."));
    if (!body.accept(responder))
        return;
    // Nothing is assigned until the body has been accepted, so a refused request leaves the record
    // as it was.
    user->name = name;
    user->color = color;
    user->joinPolicy = joinPolicy;
    writeJson(responder, recordOf(*user));
}

namespace {

struct ImageType
{
    QByteArray contentType;
    QLatin1String extension;
};

// The picture's type from its own first bytes; an empty type for anything that is not an accepted image.
ImageType sniffImage(const QByteArray &data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return {QByteArrayLiteral("image/png"), QLatin1String("png")};
    if (data.startsWith("\xff\xd8\xff"))
        return {QByteArrayLiteral("image/jpeg"), QLatin1String("jpg")};
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return {QByteArrayLiteral("image/gif"), QLatin1String("gif")};
    // A WebP file has a four-byte size between the two marks, so "WEBP" is looked for at offset 8.
    if (data.startsWith("RIFF") && data.mid(8, 4) == "WEBP")
        return {QByteArrayLiteral("image/webp"), QLatin1String("webp")};
    return {};
}

} // namespace

// Keeps at most one picture per user, under a new name each time, so the address of a replaced
// picture answers 404. A refused file leaves the old picture in place.
QString AccountRoutes::storeAvatar(User &user, const QByteArray &body)
{
    // The stored name and type come from the bytes, never from the names and headers the client sent.
    const ImageType type = sniffImage(body);
    if (type.contentType.isEmpty())
        return QStringLiteral("The file must be an image.");
    const QString fileName = QStringLiteral("avatar_%1.%2").arg(Standin::newId(10), type.extension);
    // Must run while user.avatar still holds the old name. For a user without a picture the key
    // ends in the slash and matches no stored file.
    m_files.remove(user.id + QLatin1Char('/') + user.avatar);
    m_files.insert(user.id + QLatin1Char('/') + fileName, {type.contentType, body});
    user.avatar = fileName;
    return {};
}

void AccountRoutes::serveFile(const QString &collection, const QString &recordId, const QString &fileName,
                              QHttpServerResponder &&responder) const
{
    const auto file = m_files.constFind(recordId + QLatin1Char('/') + fileName);
    // Records carry both the collection's name and its id, so a file address may be built from
    // either.
    const bool usersCollection = collection == QLatin1String("users") || collection == QLatin1String("_pb_users_auth_");
    if (!usersCollection || file == m_files.constEnd()) {
        writeError(responder, Status::NotFound, QStringLiteral("The requested resource wasn't found."));
        return;
    }
    responder.write(file->data, file->contentType);
}
