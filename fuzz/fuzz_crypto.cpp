// Envelope and key-box opening: GroupCrypto::openBox and GroupCrypto::openGroupKey of texts that were sealed and
// then changed anywhere (text, key, associated data, context, sender), and of texts made up whole.
// An envelope that opens was sealed with that key and that associated data, and gives back what was sealed.
//
// Input: 1 byte choosing the case, 1 byte of a position, then the rest cut into a plaintext, associated data and
// an edit (up to NULs).

#include "FuzzSupport.h"
#include "GroupCrypto.h"

namespace {

constexpr const char *Name = "crypto";

QByteArray fixedBytes(char seed)
{
    QByteArray bytes(32, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(seed * 31 + i * 7);
    return bytes;
}

GroupCrypto::KeyPair pairFrom(char seed)
{
    GroupCrypto::KeyPair pair;
    pair.secret = fixedBytes(seed);
    pair.publicKey = GroupCrypto::publicKeyFor(pair.secret);
    return pair;
}

QByteArray rawOf(const QString &envelope)
{
    return envelope.startsWith(QLatin1String("e1.")) ? GroupCrypto::decodeKey(envelope.mid(3)) : QByteArray();
}

// The text with an edit at `position`: replaced, inserted or removed characters.
QString edited(const QString &text, quint8 position, const QByteArray &edit, quint8 mode)
{
    const qsizetype at = text.isEmpty() ? 0 : position % (text.size() + 1);
    QString result = text;
    switch (mode % 3) {
    case 0:
        return result.replace(at, edit.size(), QString::fromLatin1(edit));
    case 1:
        return result.insert(at, QString::fromLatin1(edit));
    default:
        return result.remove(at, std::max<qsizetype>(1, edit.size()));
    }
}

void checkEnvelope(const QByteArray &plaintext, const QByteArray &associated, quint8 position, const QByteArray &edit,
                   quint8 mode)
{
    const QByteArray key = fixedBytes(1);
    const QString sealed = GroupCrypto::sealBox(key, plaintext, associated);
    FUZZ_CHECK(Name, sealed.size() == 3 + ((40 + plaintext.size()) * 4 + 2) / 3, QStringLiteral("an envelope of length %1").arg(sealed.size()));
    QByteArray opened;
    FUZZ_CHECK(Name, GroupCrypto::openBox(key, sealed, associated, &opened) && opened == plaintext,
               QStringLiteral("a sealed envelope does not open"));
    FUZZ_CHECK(Name, !GroupCrypto::openBox(fixedBytes(2), sealed, associated), QStringLiteral("opened with another key"));
    if (associated != plaintext)
        FUZZ_CHECK(Name, !GroupCrypto::openBox(key, sealed, plaintext), QStringLiteral("opened with other associated data"));

    // Changed text: it opens only when it still decodes to the very bytes that were sealed.
    const QString changed = edited(sealed, position, edit, mode);
    QByteArray fromChanged = "untouched";
    if (GroupCrypto::openBox(key, changed, associated, &fromChanged)) {
        FUZZ_CHECK(Name, rawOf(changed) == rawOf(sealed),
                   QStringLiteral("the changed envelope %1 opens").arg(changed));
        FUZZ_CHECK(Name, fromChanged == plaintext, QStringLiteral("an envelope opened to other bytes"));
    } else {
        FUZZ_CHECK(Name, fromChanged == "untouched", QStringLiteral("a failed opening wrote its output"));
    }
    // Changed associated data opens nothing.
    const QByteArray otherData = edited(QString::fromLatin1(associated), position, edit, mode).toLatin1();
    if (otherData != associated)
        FUZZ_CHECK(Name, !GroupCrypto::openBox(key, sealed, otherData), QStringLiteral("opened with changed associated data"));
}

void checkKeyBox(const QByteArray &contextBytes, quint8 position, const QByteArray &edit, quint8 mode)
{
    const GroupCrypto::KeyPair sender = pairFrom(3);
    const GroupCrypto::KeyPair recipient = pairFrom(4);
    const QByteArray groupKey = fixedBytes(5);
    const QString context = QString::fromUtf8(contextBytes);
    const QString box = GroupCrypto::sealGroupKey(groupKey, sender, recipient.publicKey, context);
    QByteArray opened;
    FUZZ_CHECK(Name, GroupCrypto::openGroupKey(box, recipient, sender.publicKey, context, &opened) && opened == groupKey,
               QStringLiteral("a key box does not open for its recipient"));
    FUZZ_CHECK(Name, !GroupCrypto::openGroupKey(box, pairFrom(6), sender.publicKey, context),
               QStringLiteral("a key box opens for someone else"));

    // A changed box, context or sender opens nothing, unless the change left the same bytes.
    const QString changedBox = edited(box, position, edit, mode);
    if (GroupCrypto::openGroupKey(changedBox, recipient, sender.publicKey, context, &opened))
        FUZZ_CHECK(Name, rawOf(changedBox) == rawOf(box) && opened == groupKey,
                   QStringLiteral("the changed key box %1 opens").arg(changedBox));
    const QString changedContext = edited(context, position, edit, mode);
    if (changedContext.toUtf8() != context.toUtf8())
        FUZZ_CHECK(Name, !GroupCrypto::openGroupKey(box, recipient, sender.publicKey, changedContext),
                   QStringLiteral("a key box opens in another context"));
    QByteArray changedSender = sender.publicKey;
    changedSender[position % 32] = char(changedSender.at(position % 32) ^ (edit.isEmpty() ? 1 : (edit.at(0) | 1)));
    FUZZ_CHECK(Name, !GroupCrypto::openGroupKey(box, recipient, changedSender, context),
               QStringLiteral("a key box opens with another sender"));
}

// Made-up texts under fixed keys: nothing of this kind was ever sealed with them.
void checkMadeUp(const QByteArray &text, const QByteArray &associated)
{
    const QString envelope = QString::fromUtf8(text);
    FUZZ_CHECK(Name, !GroupCrypto::openBox(fixedBytes(1), envelope, associated),
               QStringLiteral("the made-up envelope %1 opens").arg(envelope));
    FUZZ_CHECK(Name, !GroupCrypto::openGroupKey(envelope, pairFrom(4), pairFrom(3).publicKey, QString::fromUtf8(associated)),
               QStringLiteral("the made-up key box %1 opens").arg(envelope));
    // Strict decoding: what decodes encodes back to a text that decodes the same.
    const QByteArray decoded = GroupCrypto::decodeKey(envelope);
    if (!decoded.isEmpty())
        FUZZ_CHECK(Name, GroupCrypto::decodeKey(GroupCrypto::encodeKey(decoded)) == decoded,
                   QStringLiteral("%1 does not encode back").arg(envelope));
    QList<QByteArray> keys{text, associated, text};
    const QString code = GroupCrypto::safetyCode(keys);
    std::reverse(keys.begin(), keys.end());
    FUZZ_CHECK(Name, GroupCrypto::safetyCode(keys) == code && code.size() == 14, QStringLiteral("safety code %1").arg(code));
    (void)GroupCrypto::deriveBoxKey(fixedBytes(3), text.left(32), text, associated, envelope);
}

} // namespace

QUILLHAVEN_FUZZ_TARGET(crypto)
{
    Fuzz::start();
    Fuzz::Input input(data, size);
    const quint8 mode = input.take<quint8>();
    const quint8 position = input.take<quint8>();
    const QByteArray first = input.takeLine(4096);
    const QByteArray second = input.takeLine(4096);
    const QByteArray edit = input.takeLine(64);

    switch (mode % 3) {
    case 0:
        checkEnvelope(first, second, position, edit, mode / 3);
        break;
    case 1:
        checkKeyBox(first, position, edit, mode / 3);
        break;
    default:
        checkMadeUp(first, second);
        break;
    }
    return 0;
}
