#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// End-to-end cryptography of the group sync: X25519 device keys, XChaCha20-Poly1305 sealed "e1." payloads,
// key boxes that carry a group key from one device to another, and the safety code of a group's devices.
// Keys are raw 32-byte arrays; failures are empty results or false.
namespace GroupCrypto {

struct KeyPair
{
    QByteArray secret;
    QByteArray publicKey;
};

[[nodiscard]] QByteArray randomBytes(int count);
[[nodiscard]] QByteArray randomKey();
[[nodiscard]] KeyPair generateKeyPair();
[[nodiscard]] QByteArray publicKeyFor(const QByteArray &secret);

// base64url without padding, and its strict inverse (empty on any decoding error).
[[nodiscard]] QString encodeKey(const QByteArray &bytes);
[[nodiscard]] QByteArray decodeKey(const QString &text);

[[nodiscard]] QString sealBox(const QByteArray &key, const QByteArray &plaintext, const QByteArray &associatedData);
[[nodiscard]] bool openBox(const QByteArray &key, const QString &text, const QByteArray &associatedData,
                           QByteArray *plaintext = nullptr);

[[nodiscard]] QByteArray deriveBoxKey(const QByteArray &mySecret, const QByteArray &theirPublic,
                                      const QByteArray &senderPublic, const QByteArray &recipientPublic,
                                      const QString &context);
[[nodiscard]] QString sealGroupKey(const QByteArray &groupKey, const KeyPair &mine,
                                   const QByteArray &recipientPublic, const QString &context);
[[nodiscard]] bool openGroupKey(const QString &box, const KeyPair &mine, const QByteArray &senderPublic,
                                const QString &context, QByteArray *groupKey = nullptr);

// "dddd dddd dddd", the same for any order or repetition of the same keys.
[[nodiscard]] QString safetyCode(QList<QByteArray> publicKeys);

} // namespace GroupCrypto
