/*
 * Checks the sealing of messages and group keys against published vectors, against libsodium
 * called directly and by round trips. An envelope is the prefix "e1." followed by base64url text
 * of nonce, tag and ciphertext, and the cases hold the code to that layout and to refusing text
 * that departs from it. A group key travels in the same kind of envelope, sealed under a box key
 * that two devices derive from their X25519 key pairs and a context string. Refusals show as false
 * or an empty result.
 */
#include "GroupCrypto.h"

#include <QRegularExpression>
#include <QTest>

#include <sodium.h>

namespace {

// This and the next five constants belong together as one XChaCha20-Poly1305 vector with a 32-byte
// key, a 24-byte nonce and 12 bytes of associated data. Altering the key, nonce, associated data,
// ciphertext or tag alone makes the authentication fail.
const QByteArray VectorKey = QByteArray::fromHex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f");
const QByteArray VectorNonce = QByteArray::fromHex("404142434445464748494a4b4c4d4e4f5051525354555657");
const QByteArray VectorAad = QByteArray::fromHex("50515253c0c1c2c3c4c5c6c7");
const QByteArray VectorPlaintext = QByteArrayLiteral(
    "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the future, "
    "sunscreen would be it.");
const QByteArray VectorCiphertext = QByteArray::fromHex(
    "bd6d179d3e83d43b9576579493c0e939572a1700252bfaccbed2902c21396cbb731c7f1b0b4aa6440bf3a82f4eda7e39ae64c670"
    "8c54c216cb96b72e1213b4522f8c9ba40db5d945b11b69b982c1bb9e3f3fac2bc369488f76b2383565d3fff921f9664c97637da9"
    "768812f615c68b13b52e");
const QByteArray VectorTag = QByteArray::fromHex("c0875924c1c7987947deafd8780acf49");

// The two X25519 key pairs of RFC 7748 and their shared secret, which comes out the same from
// either secret combined with the other side's public key.
const QByteArray AliceSecret =
    QByteArray::fromHex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
const QByteArray AlicePublic =
    QByteArray::fromHex("8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
const QByteArray BobSecret = QByteArray::fromHex("5dafade0eaed6963904de9d7bc9a6208e7f665b912b9747ce6c2049c571ebee6");
const QByteArray BobPublic = QByteArray::fromHex("de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
const QByteArray SharedSecret =
    QByteArray::fromHex("4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742");

// Builds an envelope without calling GroupCrypto, so a layout mistake made in both sealBox and
// openBox would still show up.
QString envelope(const QByteArray &raw, QByteArray::Base64Options padding = QByteArray::OmitTrailingEquals)
{
    return QStringLiteral("e1.") + QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | padding));
}

QByteArray blake2b256(const QByteArray &input)
{
    QByteArray hash(32, Qt::Uninitialized);
    // A 32-byte BLAKE2b hash without a key, taken straight from libsodium so that the expected box
    // key does not depend on the code under test.
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), 32,
                       reinterpret_cast<const unsigned char *>(input.constData()), quint64(input.size()), nullptr,
                       0);
    return hash;
}

} // namespace

class GroupCryptoTest final : public QObject
{
    Q_OBJECT

private slots:
    void publishedXChaChaVectorOpens();
    void sealedBoxMatchesLibsodium();
    void x25519MatchesRfc7748();
    void sealBoxShape();
    void envelopesThatMustNotOpen_data();
    void envelopesThatMustNotOpen();
    void decodeKeyIsStrict_data();
    void decodeKeyIsStrict();
    void keyBoxTravelsBetweenDevices();
    void lowOrderKeyIsRefused();
    void keyBoxMustHoldAKey();
    void safetyCodeIgnoresOrderAndRepeats();
};

void GroupCryptoTest::publishedXChaChaVectorOpens()
{
    // sealBox takes no nonce from its caller, so the published vector can be checked by opening it
    // but not by sealing.
    const QString text = envelope(VectorNonce + VectorTag + VectorCiphertext);
    QByteArray plaintext;
    QVERIFY(GroupCrypto::openBox(VectorKey, text, VectorAad, &plaintext));
    QCOMPARE(plaintext, VectorPlaintext);
}

void GroupCryptoTest::sealedBoxMatchesLibsodium()
{
    const QByteArray key = GroupCrypto::randomKey();
    const QByteArray aad = QByteArrayLiteral("group-1/record-9");
    const QByteArray message = QByteArrayLiteral("{\"r\":\"todos\",\"seq\":3}");

    // Our envelope opens with libsodium itself, laid out as nonce, tag, ciphertext.
    const QString text = GroupCrypto::sealBox(key, message, aad);
    // mid(3) drops the "e1." prefix. decodeKey serves here as a plain base64url decoder and is not
    // limited to 32 bytes.
    const QByteArray raw = GroupCrypto::decodeKey(text.mid(3));
    QCOMPARE(raw.size(), 24 + 16 + message.size());
    QByteArray opened(message.size(), Qt::Uninitialized);
    const auto *data = reinterpret_cast<const unsigned char *>(raw.constData());
    // The nonce lies at offset 0, the tag at 24 and the ciphertext at 40. The call returns 0 when
    // the tag matches the ciphertext and the associated data.
    QCOMPARE(crypto_aead_xchacha20poly1305_ietf_decrypt_detached(
                 reinterpret_cast<unsigned char *>(opened.data()), nullptr, data + 40, quint64(message.size()),
                 data + 24, reinterpret_cast<const unsigned char *>(aad.constData()), quint64(aad.size()), data,
                 reinterpret_cast<const unsigned char *>(key.constData())),
             0);
    QCOMPARE(opened, message);
}

void GroupCryptoTest::x25519MatchesRfc7748()
{
    QCOMPARE(GroupCrypto::publicKeyFor(AliceSecret), AlicePublic);
    QCOMPARE(GroupCrypto::publicKeyFor(BobSecret), BobPublic);
    // A secret one byte short gives an empty key.
    QVERIFY(GroupCrypto::publicKeyFor(AliceSecret.left(31)).isEmpty());
    // One round of the iterated test of section 5.2: k = u = 9.
    QByteArray nine(32, '\0');
    // X25519 numbers are little-endian, so the 9 goes into the first byte. The base point is also
    // 9, so publicKeyFor on this value computes the round with k = u = 9.
    nine[0] = 9;
    QCOMPARE(GroupCrypto::publicKeyFor(nine),
             QByteArray::fromHex("422c8e7a6227d7bca1350b3e2bb7279f7897b87bb6854b783c60e80311ae3079"));

    // The box key hashes the published shared secret, both public keys, the label and the context.
    const QString context = QStringLiteral("group-7");
    // The order is fixed: shared secret, sender's public key, recipient's public key, label,
    // context. Changing the order or the label gives a different box key, and boxes sealed under
    // the old one would no longer open.
    const QByteArray expected = blake2b256(SharedSecret + AlicePublic + BobPublic
                                           + QByteArrayLiteral("quillhaven-box-key-v1") + context.toUtf8());
    // Each side passes its own secret and the other's public key first, but the last two keys stay
    // in the same order on both sides; swapping them on one side would make the results differ.
    QCOMPARE(GroupCrypto::deriveBoxKey(AliceSecret, BobPublic, AlicePublic, BobPublic, context), expected);
    QCOMPARE(GroupCrypto::deriveBoxKey(BobSecret, AlicePublic, AlicePublic, BobPublic, context), expected);
}

void GroupCryptoTest::sealBoxShape()
{
    const QByteArray key = GroupCrypto::randomKey();
    QCOMPARE(key.size(), 32);
    // The key must be exactly 32 bytes: both 31 and 33 are refused with an empty envelope.
    QVERIFY(GroupCrypto::sealBox(key.left(31), "x", {}).isEmpty());
    QVERIFY(GroupCrypto::sealBox(key + 'x', "x", {}).isEmpty());

    const QString empty = GroupCrypto::sealBox(key, {}, {});
    // An empty message still carries 24 bytes of nonce and 16 of tag. Those 40 bytes become 54
    // base64 characters without padding, and the prefix adds 3.
    QCOMPARE(empty.size(), 57);
    QVERIFY(empty.startsWith(QLatin1String("e1.")));
    // The buffer starts with text in it, so finding it empty afterwards proves that opening an
    // empty message overwrites the output.
    QByteArray plaintext = "untouched";
    QVERIFY(GroupCrypto::openBox(key, empty, {}, &plaintext));
    QVERIFY(plaintext.isEmpty());

    const QString first = GroupCrypto::sealBox(key, "same", "ad");
    const QString second = GroupCrypto::sealBox(key, "same", "ad");
    // The same key, message and associated data must give different envelopes, since repeating a
    // nonce under one key breaks the cipher's secrecy. Both still open to the same text.
    QVERIFY(first != second);
    QByteArray a;
    QByteArray b;
    QVERIFY(GroupCrypto::openBox(key, first, "ad", &a));
    QVERIFY(GroupCrypto::openBox(key, second, "ad", &b));
    QCOMPARE(a, QByteArray("same"));
    QCOMPARE(b, QByteArray("same"));
}

void GroupCryptoTest::envelopesThatMustNotOpen_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("aad");
    QTest::addColumn<bool>("opens");

    const QByteArray raw = VectorNonce + VectorTag + VectorCiphertext;
    const QString good = envelope(raw);
    QString changed = good;
    // Swaps one character for another of the same alphabet, choosing B if it is already A so that
    // it really differs. The text still decodes, and it is the tag check that has to refuse it.
    changed[20] = changed[20] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');

    QTest::addRow("intact") << VectorKey << good << VectorAad << true;
    // The raw envelope has 154 bytes, one more than 51 groups of three, so the padded form ends in
    // two equal signs. Padding is optional and must not stop it from opening.
    QTest::addRow("padded base64url") << VectorKey << envelope(raw, QByteArray::KeepTrailingEquals) << VectorAad
                                      << true;
    QTest::addRow("other key") << GroupCrypto::randomKey() << good << VectorAad << false;
    QTest::addRow("other associated data") << VectorKey << good << QByteArray("other") << false;
    QTest::addRow("changed character") << VectorKey << changed << VectorAad << false;
    QTest::addRow("upper-case prefix") << VectorKey << QString(good).replace(0, 1, QStringLiteral("E"))
                                       << VectorAad << false;
    QTest::addRow("no prefix") << VectorKey << good.mid(3) << VectorAad << false;
    // The plus sign is written in by hand, so the case does not depend on the vector's bytes
    // producing one.
    QTest::addRow("standard alphabet") << VectorKey
                                       << QStringLiteral("e1.") + QString::fromLatin1(raw.toBase64()).replace(4, 1, '+')
                                       << VectorAad << false;
    QTest::addRow("slash") << VectorKey << QString(good).replace(10, 1, QLatin1Char('/')) << VectorAad << false;
    // Nonce and tag alone take 40 bytes, so 39 cannot hold an envelope even for an empty message.
    QTest::addRow("39 bytes") << VectorKey << envelope(raw.left(39)) << VectorAad << false;
    QTest::addRow("short key") << VectorKey.left(31) << good << VectorAad << false;
}

void GroupCryptoTest::envelopesThatMustNotOpen()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, text);
    QFETCH(QByteArray, aad);
    QFETCH(bool, opens);

    // The marker text shows that a refused envelope leaves the caller's buffer as it was.
    QByteArray output = "untouched";
    QCOMPARE(GroupCrypto::openBox(key, text, aad, &output), opens);
    QCOMPARE(output, opens ? VectorPlaintext : QByteArray("untouched"));
}

void GroupCryptoTest::decodeKeyIsStrict_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray key = AlicePublic;
    QTest::addRow("encoded key") << GroupCrypto::encodeKey(key) << key;
    QTest::addRow("unpadded") << "YWJj" << QByteArray("abc");
    // Three characters carry 18 bits, of which two whole bytes are used, so the missing equal sign
    // can be worked out.
    QTest::addRow("unpadded short") << "YWI" << QByteArray("ab");
    QTest::addRow("complete padding") << "YWI=" << QByteArray("ab");
    QTest::addRow("space") << "YW I=" << QByteArray();
    QTest::addRow("padding in the middle") << "YW=I" << QByteArray();
    // Two complete pieces joined together: equal signs are accepted at the end of the text but not
    // between characters.
    QTest::addRow("padding on a short input") << "YWI=YWI=" << QByteArray();
    QTest::addRow("outside latin-1") << QStringLiteral("YWJ€") << QByteArray();
}

void GroupCryptoTest::decodeKeyIsStrict()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(GroupCrypto::decodeKey(text), expected);
    // 32 bytes are ten groups of three, giving 40 characters, plus two bytes that take 3 more,
    // with no padding.
    QCOMPARE(GroupCrypto::encodeKey(AlicePublic).size(), 43);
}

void GroupCryptoTest::keyBoxTravelsBetweenDevices()
{
    const GroupCrypto::KeyPair deviceA = GroupCrypto::generateKeyPair();
    const GroupCrypto::KeyPair deviceB = GroupCrypto::generateKeyPair();
    QCOMPARE(deviceA.publicKey, GroupCrypto::publicKeyFor(deviceA.secret));
    const QByteArray groupKey = GroupCrypto::randomKey();

    const QString box = GroupCrypto::sealGroupKey(groupKey, deviceA, deviceB.publicKey, QStringLiteral("g1"));
    QVERIFY(box.startsWith(QLatin1String("e1.")));
    QByteArray received;
    QVERIFY(GroupCrypto::openGroupKey(box, deviceB, deviceA.publicKey, QStringLiteral("g1"), &received));
    QCOMPARE(received, groupKey);

    QByteArray untouched = "untouched";
    // The context is part of the box key, so a box made for one group does not open under another
    // group's name.
    QVERIFY(!GroupCrypto::openGroupKey(box, deviceB, deviceA.publicKey, QStringLiteral("g2"), &untouched));
    // The sender cannot open its own box by swapping the roles: the shared secret is the same, but
    // the public keys are hashed in sender and recipient order, which gives another key.
    QVERIFY(!GroupCrypto::openGroupKey(box, deviceA, deviceB.publicKey, QStringLiteral("g1"), &untouched));
    QCOMPARE(untouched, QByteArray("untouched"));
    QVERIFY(GroupCrypto::sealGroupKey(groupKey.left(31), deviceA, deviceB.publicKey, QStringLiteral("g1")).isEmpty());
}

void GroupCryptoTest::lowOrderKeyIsRefused()
{
    const GroupCrypto::KeyPair device = GroupCrypto::generateKeyPair();
    const QByteArray zero(32, '\0');
    // A low-order public key gives the same shared secret whatever the private key is, so the
    // device's own secret would add nothing to the box key. Derivation must return an empty key.
    QVERIFY(GroupCrypto::deriveBoxKey(device.secret, zero, device.publicKey, zero, QStringLiteral("g")).isEmpty());
    QVERIFY(GroupCrypto::deriveBoxKey(device.secret.left(31), AlicePublic, device.publicKey, AlicePublic,
                                      QStringLiteral("g"))
                .isEmpty());
    QVERIFY(GroupCrypto::sealGroupKey(GroupCrypto::randomKey(), device, zero, QStringLiteral("g")).isEmpty());
    const QString box = GroupCrypto::sealGroupKey(GroupCrypto::randomKey(), device, AlicePublic, QStringLiteral("g"));
    QVERIFY(!GroupCrypto::openGroupKey(box, device, zero, QStringLiteral("g")));
}

void GroupCryptoTest::keyBoxMustHoldAKey()
{
    const GroupCrypto::KeyPair sender = GroupCrypto::generateKeyPair();
    const GroupCrypto::KeyPair recipient = GroupCrypto::generateKeyPair();
    const QString context = QStringLiteral("g1");
    // The box key is derived by hand because sealGroupKey refuses a group key of the wrong length,
    // and this case needs a box holding one.
    const QByteArray boxKey =
        GroupCrypto::deriveBoxKey(sender.secret, recipient.publicKey, sender.publicKey, recipient.publicKey, context);
    const QString shortBox = GroupCrypto::sealBox(boxKey, GroupCrypto::randomBytes(31), context.toUtf8());
    // The box opens as an ordinary message, which shows that its key and associated data are
    // right; openGroupKey must then refuse it for holding 31 bytes instead of 32.
    QVERIFY(GroupCrypto::openBox(boxKey, shortBox, context.toUtf8()));
    QVERIFY(!GroupCrypto::openGroupKey(shortBox, recipient, sender.publicKey, context));
}

void GroupCryptoTest::safetyCodeIgnoresOrderAndRepeats()
{
    // This key is new on each run, so codes that include it are checked for their shape and
    // against each other, not against fixed digits.
    const QByteArray third = GroupCrypto::generateKeyPair().publicKey;
    const QString code = GroupCrypto::safetyCode({AlicePublic, BobPublic, third});
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4} \\d{4} \\d{4}$")).match(code).hasMatch());
    QCOMPARE(GroupCrypto::safetyCode({third, BobPublic, AlicePublic, BobPublic}), code);
    QVERIFY(GroupCrypto::safetyCode({AlicePublic, BobPublic}) != code);
    // Pinned: every device must compute the same digits from the same keys.
    QCOMPARE(GroupCrypto::safetyCode({BobPublic, AlicePublic}), QStringLiteral("0029 1901 6405"));
}

QUILLHAVEN_TEST_GUILESS_MAIN(GroupCryptoTest)
#include "TestMain.h"
#include "tst_groupcrypto.moc"
