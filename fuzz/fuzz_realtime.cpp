// The realtime channel's event-stream parser: PocketBaseRealtime reading a server-sent event stream that arrives
// in pieces cut anywhere, compared with the stream read as the whole text it is, event by event.
//
// Input: 1 byte that is "L" when an event larger than 1 MiB follows the stream (rare, as it is slow), 8 bytes of
// cut positions, then the stream.

#include <QCoreApplication>
#include <QJsonObject>
#include <QStringList>

#include "FakeNetwork.h"
#include "FuzzSupport.h"
#include "PocketBaseRealtime.h"

namespace {

constexpr const char *Name = "realtime";
constexpr qsizetype MaxEventBytes = 1024 * 1024;
const QString TooLarge = QStringLiteral("The server sent an event that is too large.");
const QString Closed = QStringLiteral("The server closed the connection.");

// What the channel reported, one line per signal.
QStringList signalsOf(const QList<QByteArray> &pieces, QString *clientIdAfter)
{
    Fuzz::PushedNetwork network;
    PocketBaseRealtime channel(&network, nullptr);
    channel.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:8090"));
    QStringList seen;
    QObject::connect(&channel, &PocketBaseRealtime::connected, [&](const QString &id) { seen << QStringLiteral("connected ") + id; });
    QObject::connect(&channel, &PocketBaseRealtime::message, [&](const QString &topic, const QJsonObject &object) {
        seen << QStringLiteral("message %1 %2").arg(topic, Fuzz::jsonText(object));
    });
    QObject::connect(&channel, &PocketBaseRealtime::disconnected, [&](const QString &reason) { seen << QStringLiteral("disconnected ") + reason; });
    channel.connect();
    QPointer<Fuzz::PushedReply> stream = network.lastReply();
    for (const QByteArray &piece : pieces) {
        if (!stream)
            break;
        stream->push(piece);
    }
    if (stream)
        stream->finish(QNetworkReply::NoError, 200);
    *clientIdAfter = channel.clientId;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seen;
}

// The stream read as one text: CR LF made LF, blocks ended by a blank line, "event:" and "data:" lines.
QStringList expectedSignals(QByteArray stream)
{
    stream.replace("\r\n", "\n");
    QStringList seen;
    qsizetype start = 0;
    for (qsizetype end = stream.indexOf("\n\n"); end >= 0; end = stream.indexOf("\n\n", start)) {
        const QByteArray block = stream.mid(start, end - start);
        start = end + 2;
        QString event;
        QByteArray data;
        for (const QByteArray &line : block.split('\n')) {
            if (line.startsWith("event:"))
                event = QString::fromUtf8(line.mid(6).trimmed());
            else if (line.startsWith("data:"))
                data += line.mid(5).trimmed();
        }
        if (event.isEmpty())
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(data);
        const QJsonObject object = document.isObject() ? document.object() : QJsonObject();
        if (event == QLatin1String("PB_CONNECT")) {
            const QString id = object.value(QStringLiteral("clientId")).toString();
            if (!id.isEmpty())
                seen << QStringLiteral("connected ") + id;
        } else {
            seen << QStringLiteral("message %1 %2").arg(event, Fuzz::jsonText(object));
        }
    }
    return seen;
}

} // namespace

QUILLHAVEN_FUZZ_TARGET(realtime)
{
    Fuzz::start();
    Fuzz::Input input(data, size);
    const bool oversized = input.take<quint8>() == 'L';
    const quint64 cuts = input.take<quint64>();
    QByteArray stream = input.takeBytes(64 * 1024);

    // Cut the stream into pieces at positions the fuzzer chose: 8 cuts, each 0..255 bytes after the last.
    QList<QByteArray> pieces;
    qsizetype at = 0;
    for (int i = 0; i < 8 && at < stream.size(); ++i) {
        const qsizetype length = qsizetype((cuts >> (8 * i)) & 0xFF);
        pieces.append(stream.mid(at, length));
        at += length;
    }
    pieces.append(stream.mid(at));

    // One event far past the limit after the stream: the channel drops the stream, says why and parses nothing
    // of that event. The events before it are small and must all arrive.
    // (Made once and pushed as views of it: allocating or copying it for every input would take most of the run's
    // time.)
    static const QByteArray large = "event: large\ndata: " + QByteArray(MaxEventBytes + 4096, 'x') + "\n\n";
    if (oversized) {
        const qsizetype half = large.size() / 2;
        pieces.append(QByteArray::fromRawData(large.constData(), half));
        pieces.append(QByteArray::fromRawData(large.constData() + half, large.size() - half));
    }
    const QStringList expected = expectedSignals(stream)
        << QStringLiteral("disconnected ") + (oversized ? TooLarge : Closed);

    QString clientId;
    const QStringList cut = signalsOf(pieces, &clientId);
    FUZZ_CHECK(Name, clientId.isEmpty(), QStringLiteral("the client id outlived its stream"));
    if (!oversized) {
        const QStringList whole = signalsOf({stream}, &clientId);
        FUZZ_CHECK(Name, cut == whole, QStringLiteral("cut into pieces the stream reads\n%1\nwhole it reads\n%2")
                                           .arg(cut.join(QLatin1Char('\n')), whole.join(QLatin1Char('\n'))));
    }
    FUZZ_CHECK(Name, cut == expected, QStringLiteral("the stream reads\n%1\nbut is\n%2")
                                          .arg(cut.join(QLatin1Char('\n')), expected.join(QLatin1Char('\n'))));
    return 0;
}
