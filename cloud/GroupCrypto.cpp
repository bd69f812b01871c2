/*
 * Seals data with a shared 32-byte key and passes such group keys between members. sealGroupKey
 * and openGroupKey each derive the same one-purpose key through deriveBoxKey, then hand it to
 * sealBox or openBox, which encrypt and authenticate with XChaCha20-Poly1305. safetyCode turns a
 * set of public keys into digits that people can compare. Failures come back as an empty value or
 * false, so callers have to check results before use.
 */
#include "GroupCrypto.h"

#include <QRandomGenerator64>

#include <sodium.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace GroupCrypto {

namespace {

constexpr int KeySize = 32;
constexpr int NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr int TagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
const QByteArray EnvelopePrefix = QByteArrayLiteral("e1.");

// Both ends of a key box and every member comparing a code must use these exact texts.
const QByteArray BoxKeyLabel = QByteArrayLiteral("quillhaven-box-key-v1");
// Separate labels keep the two uses of the hash apart.
const QByteArray SafetyCodeLabel = QByteArrayLiteral("quillhaven-safety-code-v1");

// KeySize serves as the cipher key, the secret scalar and the public key alike, so the build has
// to stop if libsodium's sizes ever differ.
static_assert(KeySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(KeySize == crypto_scalarmult_BYTES && KeySize == crypto_scalarmult_SCALARBYTES);

bool sodiumReady()
{
    // sodium_init returns 1 when the library was already initialised, so only a negative result is
    // a failure. The static runs it once, even with several threads.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char *bytes(const QByteArray &array)
{
    return reinterpret_cast<const unsigned char *>(array.constData());
}

// data() detaches a shared array, so writing through this pointer leaves other copies alone. The
// array must already have its full size.
unsigned char *bytes(QByteArray &array)
{
    return reinterpret_cast<unsigned char *>(array.data());
}

void wipe(QByteArray &array)
{
    // A shared array is detached by data() first, and then the other copy keeps its content; wipe
    // arrays that nothing else shares.
    if (!array.isEmpty())
        sodium_memzero(array.data(), size_t(array.size()));
}

QByteArray blake2b256(const QByteArray &input)
{
    QByteArray hash(KeySize, Qt::Uninitialized);
    crypto_generichash(bytes(hash), KeySize, bytes(input), quint64(input.size()), nullptr, 0);
    return hash;
}

} // namespace

QByteArray randomBytes(int count)
{
    if (count < 1)
        return {};
    // Whole 32-bit words come first, then single bytes: a count of 10 takes 2 words and 2 bytes, a
    // count of 24 takes 6 words.
    QRandomGenerator64 *generator = QRandomGenerator64::system();
    std::vector<quint32> words(size_t(count / 4));
    generator->fillRange(words.data(), qsizetype(words.size()));
    QByteArray out(reinterpret_cast<const char *>(words.data()), qsizetype(words.size() * sizeof(quint32)));
    std::fill(words.begin(), words.end(), 0u);
    while (out.size() < count)
        out.append(char(generator->generate() & 0xFF));
    return out;
}

QByteArray randomKey()
{
    return randomBytes(KeySize);
}

// If libsodium can't start, publicKey is empty although secret is filled.
KeyPair generateKeyPair()
{
    KeyPair pair;
    pair.secret = randomBytes(KeySize);
    pair.publicKey = publicKeyFor(pair.secret);
    return pair;
}

QByteArray publicKeyFor(const QByteArray &secret)
{
    if (secret.size() != KeySize || !sodiumReady())
        return {};
    QByteArray publicKey(KeySize, Qt::Uninitialized);
    crypto_scalarmult_base(bytes(publicKey), bytes(secret));
    return publicKey;
}

QString encodeKey(const QByteArray &data)
{
    return QString::fromLatin1(data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Malformed text and empty text both give an empty array, so callers tell a usable key by its
// size.
QByteArray decodeKey(const QString &text)
{
    const auto decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? decoded.decoded : QByteArray();
}

// The result is "e1." and the base64url form of nonce, tag and ciphertext. A 32-byte plaintext
// gives 24 + 16 + 32 = 72 raw bytes, 96 characters, 99 with the prefix. The associated data is
// authenticated but not included, so the opener must supply the same bytes.
QString sealBox(const QByteArray &key, const QByteArray &plaintext, const QByteArray &associatedData)
{
    if (key.size() != KeySize || !sodiumReady())
        return {};
    QByteArray raw(NonceSize + TagSize + plaintext.size(), Qt::Uninitialized);
    // A nonce must not repeat under one key; 24 random bytes make that negligible without keeping
    // a counter.
    const QByteArray nonce = randomBytes(NonceSize);
    std::copy(nonce.cbegin(), nonce.cend(), raw.begin());
    unsigned char *tag = bytes(raw) + NonceSize;
    unsigned char *ciphertext = tag + TagSize;
    crypto_aead_xchacha20poly1305_ietf_encrypt_detached(ciphertext, tag, nullptr, bytes(plaintext),
                                                        quint64(plaintext.size()), bytes(associatedData),
                                                        quint64(associatedData.size()), nullptr, bytes(nonce),
                                                        bytes(key));
    return QString::fromLatin1(EnvelopePrefix
                               + raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

bool openBox(const QByteArray &key, const QString &text, const QByteArray &associatedData, QByteArray *plaintext)
{
    if (key.size() != KeySize || !text.startsWith(QLatin1String(EnvelopePrefix)) || !sodiumReady())
        return false;
    const QByteArray raw = decodeKey(text.mid(EnvelopePrefix.size()));
    // Also catches text that failed to decode. Exactly 40 bytes is valid and opens to an empty
    // plaintext.
    if (raw.size() < NonceSize + TagSize)
        return false;
    const unsigned char *nonce = bytes(raw);
    const unsigned char *tag = nonce + NonceSize;
    const unsigned char *ciphertext = tag + TagSize;
    const qsizetype length = raw.size() - NonceSize - TagSize;
    QByteArray opened(length, Qt::Uninitialized);
    if (crypto_aead_xchacha20poly1305_ietf_decrypt_detached(bytes(opened), nullptr, ciphertext, quint64(length),
                                                            tag, bytes(associatedData),
                                                            quint64(associatedData.size()), nonce, bytes(key))
        != 0) {
        // The tag didn't match the key, ciphertext or associated data; the caller's plaintext is
        // left untouched.
        return false;
    }
    if (plaintext)
        *plaintext = opened;
    return true;
}

// Both ends compute the same shared secret from opposite halves, then hash it with the sender's
// key before the recipient's. For a box from A to B both use A, B; a box from B to A gets another
// key because the order is reversed.
QByteArray deriveBoxKey(const QByteArray &mySecret, const QByteArray &theirPublic, const QByteArray &senderPublic,
                        const QByteArray &recipientPublic, const QString &context)
{
    if (mySecret.size() != KeySize || theirPublic.size() != KeySize || !sodiumReady())
        return {};
    QByteArray shared(KeySize, Qt::Uninitialized);
    // libsodium already refuses an all-zero result (a low-order public key); check it anyway, it is the rule.
    if (crypto_scalarmult(bytes(shared), bytes(mySecret), bytes(theirPublic)) != 0
        || sodium_is_zero(bytes(shared), KeySize)) {
        wipe(shared);
        return {};
    }
    // Assembled in one buffer so no stray copy of the shared secret is left unwiped.
    QByteArray input;
    // A UTF-16 unit needs at most 3 bytes in UTF-8, so with 32-byte keys the buffer doesn't grow,
    // which would leave an old copy of the secret behind.
    input.reserve(3 * KeySize + BoxKeyLabel.size() + context.size() * 3);
    input.append(shared).append(senderPublic).append(recipientPublic).append(BoxKeyLabel).append(context.toUtf8());
    const QByteArray boxKey = blake2b256(input);
    wipe(shared);
    wipe(input);
    return boxKey;
}

// The context goes into both the derived key and the associated data, so the box opens only under
// the same context.
QString sealGroupKey(const QByteArray &groupKey, const KeyPair &mine, const QByteArray &recipientPublic,
                     const QString &context)
{
    if (groupKey.size() != KeySize)
        return {};
    QByteArray boxKey = deriveBoxKey(mine.secret, recipientPublic, mine.publicKey, recipientPublic, context);
    if (boxKey.isEmpty())
        return {};
    const QString box = sealBox(boxKey, groupKey, context.toUtf8());
    wipe(boxKey);
    return box;
}

bool openGroupKey(const QString &box, const KeyPair &mine, const QByteArray &senderPublic, const QString &context,
                  QByteArray *groupKey)
{
    // The sender's key is both the other half of the exchange and first in the order, mirroring
    // sealGroupKey.
    QByteArray boxKey = deriveBoxKey(mine.secret, senderPublic, senderPublic, mine.publicKey, context);
    if (boxKey.isEmpty())
        return false;
    QByteArray opened;
    const bool ok = openBox(boxKey, box, context.toUtf8(), &opened) && opened.size() == KeySize;
    wipe(boxKey);
    if (ok && groupKey)
        *groupKey = QByteArray(opened.constData(), opened.size());
    wipe(opened);
    return ok;
}

QString safetyCode(QList<QByteArray> publicKeys)
{
    // Sorting and dropping duplicates make the code independent of the order and repetition in
    // which a member lists the keys.
    std::sort(publicKeys.begin(), publicKeys.end());
    publicKeys.erase(std::unique(publicKeys.begin(), publicKeys.end()), publicKeys.end());

    QByteArray input = SafetyCodeLabel;
    for (const QByteArray &key : std::as_const(publicKeys))
        input += key;
    if (!sodiumReady())
        return {};
    const QByteArray hash = blake2b256(input);

    quint64 number = 0;
    // Reads the first 8 hash bytes with the highest first. The cast to quint8 stops a negative
    // char from setting the upper bits.
    for (int i = 0; i < 8; ++i)
        number = (number << 8) | quint8(hash.at(i));
    // Keeps the last 12 decimal digits, padded with zeros: a remainder of 42017 becomes
    // "000000042017" and is shown as "0000 0004 2017".
    const QString digits = QStringLiteral("%1").arg(number % 1000000000000ULL, 12, 10, QLatin1Char('0'));
    return QStringLiteral("%1 %2 %3").arg(digits.left(4), digits.mid(4, 4), digits.mid(8, 4));
}

} // namespace GroupCrypto
