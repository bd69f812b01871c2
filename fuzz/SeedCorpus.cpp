// Writes the seed corpora of the fuzz targets from the project's own fixtures: the sample data exported as a
// backup and cut into the columns each reader takes, the sync store's change records of that data, sealed copies
// of them, the stand-in server's real answers and event stream, and the money texts of the sample amounts.
// Run by `scripts/fuzz --seeds`; its output is what fuzz/corpus/ holds.
//
// Usage: fuzz_seeds <corpus folder>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <cstdio>

#include "FuzzSupport.h"
#include "GroupCrypto.h"
#include "StandinServer.h"
#include "app/AppManager.h"
#include "money/Money.h"
#include "sync/SyncStore.h"

namespace {

// Corpus folder, set once by main from its argument before the first writer runs; writeSeed builds
// each path from it, so a seed written earlier would land under "/".
QString root;

// One folder per target, one file per seed. A file of the same name is replaced, so names must
// differ within a target. A failure ends the program with status 1, which is why callers get no
// result to check.
void writeSeed(const QString &target, const QString &name, const QByteArray &bytes)
{
    // Creates missing parents and accepts a folder that is already there. Its result is not looked
    // at, because a folder that could not be made shows up as a failed open.
    QDir().mkpath(root + QLatin1Char('/') + target);
    QFile file(root + QLatin1Char('/') + target + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

QByteArray compact(const QJsonValue &value)
{
    return Fuzz::jsonText(value).toUtf8();
}

// Uses the byte order of Fuzz::Input::take, which shifts earlier bytes up, so a target taking the
// same type gets the value back: quint16(400) is 0x0190, written as 01 90, read as (0x01 << 8) |
// 0x90 = 400. Negative values survive too, since the low bytes of the widened value are their own
// bytes.
template <typename T>
QByteArray bigEndian(T value)
{
    QByteArray bytes;
    // Starts at the top byte: shift 56 for a qint64, and 0 for a quint8, which gives a single
    // pass.
    for (int shift = int(sizeof(T) * 8) - 8; shift >= 0; shift -= 8)
        bytes.append(char((quint64(value) >> shift) & 0xFF));
    return bytes;
}

// The sample data: the whole backup, and each column of each row for the reader of that column.
QJsonObject writeBackupSeeds(AppManager &hub)
{
    // The column, notes and money seeds are all cut from this one document, so an export that
    // cannot be opened ends the run.
    QFile exported(QDir::fromNativeSeparators(hub.exportBackup()));
    if (!exported.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the sample data cannot be exported\n");
        std::exit(1);
    }
    const QByteArray backup = exported.readAll();
    writeSeed(QStringLiteral("backup"), QStringLiteral("sample-data.json"), backup);
    writeSeed(QStringLiteral("backup"), QStringLiteral("notes-only.json"),
              R"({"app":"Quillhaven","format":1,"tables":{"notes":[{"id":1,"title":"Plans","body":"text","updated_at":0}]}})");
    writeSeed(QStringLiteral("backup"), QStringLiteral("settings-only.json"),
              R"({"app":"Quillhaven","format":1,"tables":{"settings":[{"key":"theme","value":"dark"},{"key":"lockPin","value":"x"}]}})");
    // A text that does not parse gives an empty object, and the loops over its tables then find no
    // rows.
    const QJsonObject tables = QJsonDocument::fromJson(backup).object().value(QLatin1String("tables")).toObject();

    // Table, column, and the target whose folder receives the text. Several rows share a target
    // (member_ids comes from four tables), so the file name has to carry the table as well.
    const QList<std::tuple<QString, QString, QString>> columns{
        {QStringLiteral("spaces"), QStringLiteral("blocks"), QStringLiteral("blocks")},
        {QStringLiteral("spaces"), QStringLiteral("expenses"), QStringLiteral("expenses")},
        {QStringLiteral("spaces"), QStringLiteral("tasks"), QStringLiteral("tasks")},
        {QStringLiteral("todo_lists"), QStringLiteral("tasks"), QStringLiteral("tasks")},
        {QStringLiteral("budget_lists"), QStringLiteral("entries"), QStringLiteral("budget_entries")},
        {QStringLiteral("trips"), QStringLiteral("itinerary"), QStringLiteral("itinerary")},
        {QStringLiteral("spaces"), QStringLiteral("member_ids"), QStringLiteral("member_ids")},
        {QStringLiteral("trips"), QStringLiteral("member_ids"), QStringLiteral("member_ids")},
        {QStringLiteral("budget_lists"), QStringLiteral("member_ids"), QStringLiteral("member_ids")},
        {QStringLiteral("todo_lists"), QStringLiteral("member_ids"), QStringLiteral("member_ids")},
    };
    for (const auto &[table, column, target] : columns) {
        for (const QJsonValue &row : tables.value(table).toArray()) {
            // The column is itself JSON held in a string, and that string is the seed. An absent
            // or non-string value becomes an empty text, which passes the check below and gives an
            // empty file.
            const QString text = row.toObject().value(column).toString();
            // Rows with an empty list would all give the same seed, so they are left out; the
            // comparison is on the exact text. The itinerary of trip 3 is written as
            // trips-itinerary-3.json.
            if (text != QLatin1String("[]"))
                writeSeed(target, QStringLiteral("%1-%2-%3.json").arg(table, column).arg(row.toObject().value(QLatin1String("id")).toInt()),
                          text.toUtf8());
        }
    }
    writeSeed(QStringLiteral("notes"), QStringLiteral("sample-notes.json"), compact(tables.value(QLatin1String("notes"))));
    return tables;
}

// Amounts of the sample data as typed texts, with the rates and currencies they come with.
void writeMoneySeeds(const QJsonObject &tables)
{
    QList<std::tuple<qint64, qint64, QString>> amounts;
    for (const QString &table : {QStringLiteral("spaces"), QStringLiteral("budget_lists")}) {
        for (const QJsonValue &row : tables.value(table).toArray()) {
            const QString column = table == QLatin1String("spaces") ? QStringLiteral("expenses") : QStringLiteral("entries");
            // The list is JSON text inside the row, hence the second parse. array() returns by
            // value, so the loop keeps its own copy after the temporary document is gone.
            for (const QJsonValue &item : QJsonDocument::fromJson(row.toObject().value(column).toString().toUtf8()).array()) {
                const QJsonObject object = item.toObject();
                amounts.append({jsonToInt64(object.value(QLatin1String("amount"))),
                                jsonToInt64(object.value(QLatin1String("rate"))),
                                object.value(QLatin1String("currency")).toString()});
            }
        }
    }
    // Point and comma in either role, currency marks before and after the number, a leading
    // separator, and the minus sign U+2212 beside the ASCII one.
    const QStringList typed{QStringLiteral("12"),         QStringLiteral("12.5"),     QStringLiteral("1,234.56"),
                            QStringLiteral("1.234,56"),   QStringLiteral("1 234,56"), QStringLiteral("€ -3.10"),
                            QStringLiteral("USD 12"),     QStringLiteral("12 kr"),    QStringLiteral("R$ 5,00"),
                            QStringLiteral("\u22125"),    QStringLiteral(",500"),     QStringLiteral("+5")};
    // Runs on through both loops: after 40 sample amounts the first typed text is typed-040.bin.
    int n = 0;
    for (const auto &[cents, rate, currency] : amounts) {
        // Position of the currency in the symbol table; one that is not listed gives the row
        // count, one past the last index. The iterators come from three separate calls, so
        // symbolRows must return the same container each time.
        const int index = int(std::distance(Money::symbolRows().cbegin(),
                                            std::find_if(Money::symbolRows().cbegin(), Money::symbolRows().cend(),
                                                         [&currency](const auto &row) { return row.first == currency; })));
        // Three 8-byte numbers and two single bytes, 26 in all, with the text after them. The last
        // byte alternates between 0 and 1 from one amount to the next.
        const QByteArray header = bigEndian(cents) + bigEndian(rate) + bigEndian(qint64(100)) + bigEndian(quint8(index)) + bigEndian(quint8(n % 2));
        writeSeed(QStringLiteral("money"), QStringLiteral("sample-%1.bin").arg(n, 3, 10, QLatin1Char('0')),
                  header + Money::formatIn(cents, currency).toUtf8());
        ++n;
    }
    for (const QString &text : typed) {
        // The 26 zero bytes stand in the place of the header built above; if its layout changes,
        // this length must change with it.
        writeSeed(QStringLiteral("money"), QStringLiteral("typed-%1.bin").arg(n, 3, 10, QLatin1Char('0')),
                  QByteArray(26, '\0') + text.toUtf8());
        ++n;
    }
}

// The sync store's change records of the sample data, named by uids "<table>-<id>" as the fixture of the
// sync_apply target does; and sealed copies of them for the crypto target.
void writeSyncSeeds(AppManager &hub)
{
    SyncStore store(hub.database());
    store.open();
    store.setAccount(QStringLiteral("me"));
    QJsonArray all;
    int n = 0;
    for (const SyncChange &change : store.collectForPush(QStringLiteral("g-personal"))) {
        // Each step is written alone and also gathered in `all`, so the target gets single objects
        // as well as one array of them.
        const QJsonObject step{{QStringLiteral("g"), QStringLiteral("g-personal")},
                               {QStringLiteral("u"), QStringLiteral("%1-%2").arg(change.table).arg(change.localId)},
                               {QStringLiteral("c"), change.record}};
        all.append(step);
        writeSeed(QStringLiteral("sync_apply"), QStringLiteral("%1-%2.json").arg(change.table).arg(change.localId), compact(step));
        const QByteArray record = compact(change.record);
        const QByteArray associated = "g-personal/" + step.value(QLatin1String("u")).toString().toUtf8();
        // Two leading bytes that vary with n (record 5 gets 15 and 35), then texts ended by NUL,
        // the terminator takeLine consumes. JSON writes control characters as escapes, so the
        // record cannot contain a raw NUL that would end it early.
        writeSeed(QStringLiteral("crypto"), QStringLiteral("envelope-%1.bin").arg(n),
                  QByteArray(1, char(3 * n)) + QByteArray(1, char(n * 7)) + record + '\0' + associated + '\0' + "Zz");
        ++n;
    }
    writeSeed(QStringLiteral("sync_apply"), QStringLiteral("whole-pull.json"), compact(all));
    writeSeed(QStringLiteral("sync_apply"), QStringLiteral("deletion.json"),
              R"({"g":"g-personal","u":"notes-1","c":{"t":"notes","del":true,"ts":1795000000000}})");
    writeSeed(QStringLiteral("sync_apply"), QStringLiteral("other-group.json"),
              R"({"g":"g-other","u":"spaces-1","d":"peer","c":{"t":"spaces","v":{"name":"Taken"},"ts":1795000000000}})");
    // The two NUL bytes in a row leave an empty text between the group name and the final "A".
    writeSeed(QStringLiteral("crypto"), QStringLiteral("key-box.bin"),
              QByteArray("\x01\x05", 2) + "g-personal" + '\0' + '\0' + "A");
    // Only the public half of the receiver's pair is used and the rest is dropped, so nothing here
    // can open the box afterwards.
    GroupCrypto::KeyPair sender = GroupCrypto::generateKeyPair();
    const QString box = GroupCrypto::sealGroupKey(GroupCrypto::randomKey(), sender, GroupCrypto::generateKeyPair().publicKey,
                                                  QStringLiteral("g-personal"));
    // The length is given because the second byte is NUL; without it the prefix would stop after
    // one byte.
    writeSeed(QStringLiteral("crypto"), QStringLiteral("made-up-box.bin"), QByteArray("\x02\x00", 2) + box.toLatin1() + '\0' + "g-personal");
    writeSeed(QStringLiteral("crypto"), QStringLiteral("made-up-envelope.bin"),
              QByteArray("\x02\x00", 2) + GroupCrypto::sealBox(GroupCrypto::randomKey(), "{}", "g/u").toLatin1() + '\0' + "g/u");
}

// Status stays 0 when no HTTP response came, as the missing attribute converts to 0.
struct Answer
{
    int status = 0;
    QByteArray body;
};

// Makes the asynchronous request look like a plain call by running a local event loop until the
// reply finishes or ten seconds pass. The loop keeps events flowing, which a server living in this
// thread needs to answer. After a timeout the result is whatever had arrived by then.
Answer ask(QNetworkAccessManager &network, const QByteArray &method, const QUrl &url, const QByteArray &body,
           const QByteArray &token = {})
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", token);
    QNetworkReply *reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop is the timer's context, so a timer still pending when this function returns is
    // dropped with it.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    reply->deleteLater();
    return answer;
}

// The stand-in's real answers to the account calls, and the first bytes of its event stream.
void writeStandinSeeds()
{
    StandinServer server;
    if (!server.listen()) {
        std::fprintf(stderr, "the stand-in cannot listen\n");
        std::exit(1);
    }
    QNetworkAccessManager network;
    const QUrl base = server.baseUrl();
    // Joined as text so that a query such as "/latest?from=EUR" is parsed as one; set as a path,
    // its question mark would be escaped.
    const auto url = [&base](const QString &path) { return QUrl(base.toString() + path); };
    const QByteArray account = R"({"email":"ada@example.com","password":"correct horse","passwordConfirm":"correct horse","name":"Ada"})";
    struct Call
    {
        const char *name;
        QByteArray method;
        QString path;
        QByteArray body;
    };
    // Order matters: the sign-in needs the account made by the sign-up, and the calls after it are
    // stored with the token it returned.
    const QList<Call> calls{
        {"sign-up", "POST", QStringLiteral("/api/collections/users/records"), account},
        {"sign-in", "POST", QStringLiteral("/api/collections/users/auth-with-password"),
         R"({"identity":"ada@example.com","password":"correct horse"})"},
        {"wrong-password", "POST", QStringLiteral("/api/collections/users/auth-with-password"),
         R"({"identity":"ada@example.com","password":"wrong"})"},
        {"refresh-without-token", "POST", QStringLiteral("/api/collections/users/auth-refresh"), "{}"},
        {"auth-methods", "GET", QStringLiteral("/api/collections/users/auth-methods"), {}},
        {"password-reset", "POST", QStringLiteral("/api/collections/users/request-password-reset"), R"({"email":"ada@example.com"})"},
        {"rates", "GET", QStringLiteral("/latest?from=EUR"), {}},
        {"rates-refused", "GET", QStringLiteral("/latest?from=USD"), {}},
        {"unknown-route", "GET", QStringLiteral("/api/nothing"), {}},
    };
    // Empty until the sign-in has been answered. It goes into the seeds only; the requests
    // themselves are sent without it.
    QByteArray token;
    for (const Call &call : calls) {
        const Answer answer = ask(network, call.method, url(call.path), call.body);
        if (QByteArray(call.name) == "sign-in")
            token = QJsonDocument::fromJson(answer.body).object().value(QLatin1String("token")).toString().toUtf8();
        const quint8 error = answer.status >= 400 ? 7 : 0;
        // Two bytes of status, one for the error, one for the method (0 for GET), then path, token
        // and body parted by NUL. A POST answered with 400 starts 01 90 07 01.
        writeSeed(QStringLiteral("replies"), QString::fromLatin1(call.name),
                  bigEndian(quint16(answer.status)) + bigEndian(error) + bigEndian(quint8(call.method == "GET" ? 0 : 1))
                      + call.path.toUtf8() + '\0' + token + '\0' + answer.body);
    }
    // Same layout with status 0 and no token. The length is explicit because the text begins with
    // NUL and would otherwise count as empty.
    writeSeed(QStringLiteral("replies"), QStringLiteral("no-answer"), QByteArray("\0\0\x01\x01/api/x\0\0", 13));
    writeSeed(QStringLiteral("replies"), QStringLiteral("time-out"), QByteArray("\0\0\x03\x00/api/x\0\0", 13));

    // The stream: its first event as the stand-in writes it, and the provider sign-in message it relays.
    QNetworkRequest request(url(QStringLiteral("/api/realtime")));
    request.setRawHeader("Accept", "text/event-stream");
    QNetworkReply *stream = network.get(request);
    QEventLoop loop;
    // An event stream stays open, so the wait is for the first bytes instead of the end of the
    // reply. If none come within ten seconds, `first` is empty and the seeds are written without
    // it.
    QObject::connect(stream, &QNetworkReply::readyRead, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray first = stream->readAll();
    stream->abort();
    stream->deleteLater();
    const QByteArray message = "event:@oauth2\ndata:{\"state\":\"s1\",\"code\":\"c1\"}\n\n";
    // The realtime seeds all start with nine bytes, one single byte and an 8-byte number, before
    // the stream text; here all nine are zero.
    writeSeed(QStringLiteral("realtime"), QStringLiteral("connect"), QByteArray(9, '\0') + first);
    writeSeed(QStringLiteral("realtime"), QStringLiteral("connect-and-message"), QByteArray(1, '\0') + bigEndian(quint64(0x0305070B0D111317)) + first + message);
    QByteArray crlf = first + message;
    // Expects bare line feeds in the stream: an existing CR LF would turn into CR CR LF.
    crlf.replace("\n", "\r\n");
    writeSeed(QStringLiteral("realtime"), QStringLiteral("crlf"), QByteArray(1, '\0') + bigEndian(quint64(0x0101010101010101)) + crlf);
    // Differs from the "connect" seed in its first byte alone.
    writeSeed(QStringLiteral("realtime"), QStringLiteral("oversized"), QByteArray(1, 'L') + bigEndian(quint64(0)) + first);
}

} // namespace

// Exit status 2 means wrong usage, 1 a seed that could not be made or written.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    root = QString::fromLocal8Bit(argv[1]);
    // Has to come before the hub is built, so that the hub finds the private home and the pinned
    // clock instead of the user's own.
    Fuzz::start();
    AppManager::setRestartFunction([] { return true; });
    AppManager::setQuitFunction([] {});
    // Set just for the construction of the hub and removed right after, so nothing created later
    // sees it.
    qputenv("QUILLHAVEN_SAMPLE_DATA", "1");
    AppManager hub;
    qunsetenv("QUILLHAVEN_SAMPLE_DATA");
    hub.stopLoop();

    // The inner call runs first: it writes the backup seeds and hands its parsed tables to the
    // money seeds.
    writeMoneySeeds(writeBackupSeeds(hub));
    writeSyncSeeds(hub);
    writeStandinSeeds();
    std::printf("seeds written to %s\n", qPrintable(root));
    return 0;
}
