#pragma once

#include <QDateTime>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class QHttpServerRequest;

// What every route group of the stand-in answers with, in the shape of a PocketBase server: JSON bodies, errors
// as {"code", "message", "data"} with one {"code", "message"} per refused field under "data".
namespace Standin {

using Status = QHttpServerResponder::StatusCode;

// Larger request bodies are refused with 413 before any route sees them.
constexpr qsizetype MaxBodyBytes = 16 * 1024 * 1024;

void writeJson(QHttpServerResponder &responder, const QJsonObject &body, Status status = Status::Ok);
void writeError(QHttpServerResponder &responder, Status status, const QString &message,
                const QJsonObject &data = {});
void writeUnauthorized(QHttpServerResponder &responder);
[[nodiscard]] QJsonObject fieldError(const QString &code, const QString &message);

// A new record id as the server makes them: lower-case letters and digits.
[[nodiscard]] QString newId(int length = 15);
// A server time text: "yyyy-MM-dd HH:mm:ss.zzzZ" in UTC.
[[nodiscard]] QString serverTime(const QDateTime &time);
[[nodiscard]] bool looksLikeEmail(const QString &email);

// The fields of a JSON request body, read with their types checked. Every wrongly typed or missing required
// field is collected, so one answer names them all; a body that is not a JSON object is refused as a whole.
class RequestBody
{
public:
    // Reads the body; an empty body counts as an empty object.
    explicit RequestBody(const QHttpServerRequest &request);

    // False when the body is malformed or a field was refused; the 400 answer is then written.
    [[nodiscard]] bool accept(QHttpServerResponder &responder) const;

    // A text field; absent gives `fallback` (and a refusal when `required`), another type is refused.
    [[nodiscard]] QString text(const QString &key, bool required = true, const QString &fallback = {});
    [[nodiscard]] bool flag(const QString &key);
    [[nodiscard]] QJsonArray array(const QString &key);
    [[nodiscard]] bool has(const QString &key) const { return m_object.contains(key); }
    [[nodiscard]] const QJsonObject &object() const { return m_object; }
    // Refuses a field for a rule of the route's own.
    void refuse(const QString &key, const QString &code, const QString &message);

private:
    QJsonObject m_object;
    QJsonObject m_refused;
    bool m_malformed = false;
};

} // namespace Standin
