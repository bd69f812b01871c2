/*
 * Stores, looks up and clears credentials through libsecret's blocking calls. All three operations
 * build the same target from targetName() and match on it, so a secret is found again only under
 * the service name in force when it was written; set that name before the first access.
 */
#include "SecureStore.h"

#include <QCoreApplication>
#include <QLoggingCategory>

// glib names struct members "signals", which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace SecureStore {

namespace {

QString &storedServiceName()
{
    static QString name;
    return name;
}

// One fixed schema; its single attribute holds the whole target.
const SecretSchema *schema()
{
    // The schema name and the attribute are both part of what a lookup matches, so changing either
    // would leave stored credentials unreachable.
    static const SecretSchema credentialSchema = {
        "com.quillhaven.Orvelkit.Credential",
        SECRET_SCHEMA_NONE,
        {
            {"target", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SecretSchemaAttributeType(0)},
        },
        // libsecret's reserved fields, zero as its own schemas leave them.
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &credentialSchema;
}

// Takes the error; logs why the first failed write failed, so a missing secret service shows once in the log.
void noteWriteFailure(GError *error)
{
    static bool logged = false;
    if (!logged) {
        logged = true;
        qWarning().noquote() << "Orvelkit: the secret service did not store a credential:"
                             << (error ? QString::fromUtf8(error->message) : QStringLiteral("no answer"));
    }
    // The error is null when the store failed without giving a reason.
    if (error)
        g_error_free(error);
}

} // namespace

void setServiceName(const QString &name)
{
    storedServiceName() = name;
}

QString serviceName()
{
    return storedServiceName();
}

QString targetName(const QString &key)
{
    // Resolved on every call: with no service set, application "Demo" and key "token" give
    // "Demo/token".
    const QString service =
        storedServiceName().isEmpty() ? QCoreApplication::applicationName() : storedServiceName();
    return service + QLatin1Char('/') + key;
}

bool writeSecret(const QString &key, const QString &value)
{
    const QByteArray target = targetName(key).toUtf8();
    const QByteArray secret = value.toUtf8();
    GError *error = nullptr;
    // The target is passed twice, first as the item's label and then as the attribute to match;
    // the last nullptr ends the attribute list.
    const gboolean stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, target.constData(),
                                                       secret.constData(), nullptr, &error, "target",
                                                       target.constData(), nullptr);
    if (!stored || error) {
        noteWriteFailure(error);
        return false;
    }
    return true;
}

QString readSecret(const QString &key)
{
    const QByteArray target = targetName(key).toUtf8();
    GError *error = nullptr;
    gchar *secret = secret_password_lookup_sync(schema(), nullptr, &error, "target", target.constData(), nullptr);
    // A failed lookup is not logged and ends up like an absent secret, as an empty string.
    if (error)
        g_error_free(error);
    if (!secret)
        return {};
    const QString value = QString::fromUtf8(secret);
    // The text was copied above; libsecret's own free function also wipes the buffer before
    // releasing it.
    secret_password_free(secret);
    return value;
}

void removeSecret(const QString &key)
{
    const QByteArray target = targetName(key).toUtf8();
    GError *error = nullptr;
    // The result is dropped, so callers cannot tell a removed secret from one that was absent or
    // could not be cleared.
    secret_password_clear_sync(schema(), nullptr, &error, "target", target.constData(), nullptr);
    if (error)
        g_error_free(error);
}

} // namespace SecureStore
