/*
 * Answers two requests about the calling account: one stores a device with its public key, the
 * other gathers the account's details, groups and invitations into a single JSON object. Both
 * first resolve the caller and stop when that yields no user id. Registration checks the whole
 * body before it touches the store, while the status request only reads. Account details come from
 * m_accounts, the rest from m_store.
 */
#include "DeviceRoutes.h"

#include <QJsonArray>
#include <QRegularExpression>

#include "AccountRoutes.h"
#include "StandinHttp.h"

namespace {

constexpr qsizetype MaxNameLength = 200;

bool isDeviceId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._:{}-]{1,128}$"));
    return pattern.match(id).hasMatch();
}

// The decoder has to abort on errors, because by default it skips characters outside the alphabet
// and a damaged key could still come out at 32 bytes. An unpadded key has 43 characters: 43 * 6 =
// 258 bits, which hold 32 whole bytes.
bool isPublicKey(const QString &key)
{
    const auto decoded = QByteArray::fromBase64Encoding(
        key.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    return decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok && decoded.decoded.size() == 32;
}

} // namespace

void DeviceRoutes::registerRoutes(QHttpServer &server)
{
    add(server, QStringLiteral("/devices"), Method::Post, &DeviceRoutes::registerDevice);
    add(server, QStringLiteral("/status"), Method::Get, &DeviceRoutes::status);
}

void DeviceRoutes::registerDevice(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QString userId = caller(request, responder);
    // Nothing is written on this return, so the answer to a refused caller has to come from
    // caller() itself.
    if (userId.isEmpty())
        return;
    Standin::RequestBody body(request);
    const QString deviceId = body.text(QStringLiteral("deviceId"));
    // The name is optional and trimmed first, so surrounding blanks don't count towards
    // MaxNameLength.
    const QString name = body.text(QStringLiteral("name"), false).trimmed();
    const QString publicKey = body.text(QStringLiteral("publicKey"));
    // The format is judged only when the field is there, so a missing id isn't also reported as
    // malformed.
    if (body.has(QStringLiteral("deviceId")) && !isDeviceId(deviceId))
        body.refuse(QStringLiteral("deviceId"), QStringLiteral("validation_invalid_format"),
                    QStringLiteral("Must be 1 to 128 letters, digits or -._:{}."));
    if (name.size() > MaxNameLength)
        body.refuse(QStringLiteral("name"), QStringLiteral("validation_length_out_of_range"),
                    QStringLiteral("Must be at most 200 characters."));
    if (body.has(QStringLiteral("publicKey")) && !isPublicKey(publicKey))
        body.refuse(QStringLiteral("publicKey"), QStringLiteral("validation_invalid_format"),
                    QStringLiteral("Must be a 32-byte key in base64url."));
    if (!body.accept(responder))
        return;

    // Reached only after accept(), so a refused body leaves the store as it was. The answer is
    // built from the record the store returns, not from the request.
    const ProgramStore::Device &device = m_store.registerDevice(userId, deviceId, name, publicKey);
    Standin::writeJson(responder, {{QStringLiteral("device"),
                                    QJsonObject{{QStringLiteral("deviceId"), device.deviceId},
                                                {QStringLiteral("name"), device.name},
                                                {QStringLiteral("publicKey"), device.publicKey},
                                                {QStringLiteral("created"), Standin::serverTime(device.registered)}}}});
}

void DeviceRoutes::status(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const QString userId = caller(request, responder);
    if (userId.isEmpty())
        return;
    const QJsonObject record = m_accounts.recordFor(userId);
    QJsonArray groups;
    for (const ProgramStore::Group *group : m_store.groupsOf(userId))
        groups.append(groupView(*group, userId));
    QJsonArray incoming;
    for (const ProgramStore::Invite &invite : m_store.invitesTo(userId))
        incoming.append(incomingView(invite));
    QJsonArray outgoing;
    for (const ProgramStore::Invite &invite : m_store.invitesFrom(userId))
        outgoing.append(outgoingView(invite));

    // A key the account record lacks yields an undefined value, which QJsonObject leaves out, so
    // "email", "name" or "color" can be absent from "me".
    Standin::writeJson(responder,
                       {{QStringLiteral("me"), QJsonObject{{QStringLiteral("id"), userId},
                                                           {QStringLiteral("email"), record.value(QStringLiteral("email"))},
                                                           {QStringLiteral("name"), record.value(QStringLiteral("name"))},
                                                           {QStringLiteral("color"), record.value(QStringLiteral("color"))}}},
                        {QStringLiteral("personalGroup"), m_store.personalGroupId(userId)},
                        {QStringLiteral("groups"), groups},
                        {QStringLiteral("incoming"), incoming},
                        {QStringLiteral("outgoing"), outgoing}});
}
