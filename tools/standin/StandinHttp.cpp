/*
 * Reads JSON request bodies and writes JSON answers for the route groups. A handler builds a
 * RequestBody, reads its fields, and then calls accept() once; the readers never answer themselves
 * but note refusals in m_refused, which accept() turns into a single 400. Values read before
 * accept() returned true may be mere fallbacks. The free functions build on each other, with
 * writeError() wrapping its fields for writeJson().
 */
#include "StandinHttp.h"

#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace Standin {

void writeJson(QHttpServerResponder &responder, const QJsonObject &body, Status status)
{
    responder.write(QJsonDocument(body).toJson(QJsonDocument::Compact), QByteArrayLiteral("application/json"), status);
}

void writeError(QHttpServerResponder &responder, Status status, const QString &message, const QJsonObject &data)
{
    // The status goes out twice, as the HTTP status and as the number under "code", so a 404 also
    // carries "code":404.
    writeJson(responder,
              {{QStringLiteral("code"), int(status)}, {QStringLiteral("message"), message},
               {QStringLiteral("data"), data}},
              status);
}

void writeUnauthorized(QHttpServerResponder &responder)
{
    writeError(responder, Status::Unauthorized, QStringLiteral("The request requires valid record authorization token."));
}

QJsonObject fieldError(const QString &code, const QString &message)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
}

QString newId(int length)
{
    static const QLatin1String Alphabet("abcdefghijklmnopqrstuvwxyz0123456789");
    QString id;
    id.reserve(length);
    // bounded() excludes its limit, so with 36 characters the index runs from 0 to 35.
    for (int i = 0; i < length; ++i)
        id.append(QChar(Alphabet[QRandomGenerator::system()->bounded(int(Alphabet.size()))]));
    return id;
}

QString serverTime(const QDateTime &time)
{
    // Converted to UTC first because the "Z" is merely appended: 14:30 at +02:00 becomes
    // "12:30:00.000Z".
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char('Z');
}

bool looksLikeEmail(const QString &email)
{
    const qsizetype at = email.indexOf(QLatin1Char('@'));
    // Needs text on both sides of the first "@": "a@b" passes, while "@b" (position 0), "a@"
    // (position 1 of size 2) and a text without "@" (position -1) fail.
    return at > 0 && at < email.size() - 1 && !email.contains(QLatin1Char(' '));
}

RequestBody::RequestBody(const QHttpServerRequest &request)
{
    const QByteArray bytes = request.body();
    if (bytes.trimmed().isEmpty())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Valid JSON such as a list is malformed here too. m_object is then empty, so the field
    // readers still work.
    m_malformed = error.error != QJsonParseError::NoError || !document.isObject();
    m_object = document.object();
}

bool RequestBody::accept(QHttpServerResponder &responder) const
{
    // Checked first, because required fields of a malformed body were also noted as missing and
    // would hide the real cause.
    if (m_malformed) {
        writeError(responder, Status::BadRequest, QStringLiteral("The request body is not a JSON object."));
        return false;
    }
    if (!m_refused.isEmpty()) {
        writeError(responder, Status::BadRequest, QStringLiteral("An error occurred while validating the submitted data."),
                   m_refused);
        return false;
    }
    return true;
}

void RequestBody::refuse(const QString &key, const QString &code, const QString &message)
{
    // The first refusal of a field wins; later ones for the same key are dropped.
    if (!m_refused.contains(key))
        m_refused.insert(key, fieldError(code, message));
}

QString RequestBody::text(const QString &key, bool required, const QString &fallback)
{
    const QJsonValue value = m_object.value(key);
    // An explicit null counts as absent, unlike in flag() and array(), where it is a wrong type.
    if (value.isUndefined() || value.isNull()) {
        if (required)
            refuse(key, QStringLiteral("validation_required"), QStringLiteral("Missing required value."));
        return fallback;
    }
    if (!value.isString()) {
        refuse(key, QStringLiteral("validation_invalid_type"), QStringLiteral("Must be a text."));
        return fallback;
    }
    return value.toString();
}

bool RequestBody::flag(const QString &key)
{
    const QJsonValue value = m_object.value(key);
    if (!value.isBool()) {
        // There is no optional form: an absent flag is refused as required, and the false returned
        // then is no answer from the client.
        refuse(key, value.isUndefined() ? QStringLiteral("validation_required") : QStringLiteral("validation_invalid_type"),
               QStringLiteral("Must be true or false."));
        return false;
    }
    return value.toBool();
}

QJsonArray RequestBody::array(const QString &key)
{
    const QJsonValue value = m_object.value(key);
    if (!value.isArray()) {
        refuse(key, value.isUndefined() ? QStringLiteral("validation_required") : QStringLiteral("validation_invalid_type"),
               QStringLiteral("Must be a list."));
        return {};
    }
    return value.toArray();
}

} // namespace Standin
