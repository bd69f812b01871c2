#include "AccountRoutes.h"
#include "RealtimeRoutes.h"
#include "StandinServer.h"
#include "TelemetryRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <chrono>

namespace {

// Prefix of the program's own routes. Account, file and realtime routes lie outside it, so tests
// reach those without call().
const QString ApiPrefix = QStringLiteral("/api/quillhaven/v1");

// A device key as the program sends it: 32 bytes in base64url without padding.
QString publicKey(char fill)
{
    // 32 bytes encode to 43 characters once the single padding sign is left off. The same letter
    // gives the same key, so publicKey('g') stands for grace's phone key in each test that needs
    // it.
    return QString::fromLatin1(QByteArray(32, fill).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The numbers become text so that a whole page can be compared with a table row at once. A missing
// or wrongly typed seq turns up as "0", which no row expects.
QStringList seqsOf(const QJsonArray &changes)
{
    QStringList seqs;
    for (const QJsonValue &change : changes)
        seqs.append(QString::number(change.toObject().value(QStringLiteral("seq")).toInteger()));
    return seqs;
}

// A blank stands where ISO 8601 has its T, and the milliseconds and the Z are required.
const QRegularExpression ServerTime(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"));
// At least one character is required, so an answer without an id does not match either.
const QRegularExpression RecordId(QStringLiteral("^[a-z0-9]+$"));

} // namespace

// The stand-in's program routes as the sync manager meets them: who may do what, the shapes of the answers,
// paging, group creation and key boxes, invitations, and the server rules behind every route.
class StandinProgramTest final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestRules_data();
    void requestRules();
    void changesComeInPages_data();
    void changesComeInPages();
    void personalGroupMadeTwice();
    void newSharedGroupComesWithoutKeys();
    void changedKeyDropsItsBoxes();
    void boxFromOutsideTheGroupServesNobody();
    void invitationAnswersRepeat();
    void joinPolicyAutoJoinsAtOnce();
    void accountDeletionForgetsTheAccount();
    void lookupIgnoresLetterCase();
    void telemetryAddsUp();
    void realtimeWatchesOnlyOwnTopics_data();
    void realtimeWatchesOnlyOwnTopics();
    void closedStreamsAreForgotten();
    void avatarNameComesFromTheBytes();

private:
    // What came back from one request. status stays -1 when no answer arrived in time, which
    // equals no HTTP code. body is empty for answers that are not a JSON object, such as a 204,
    // while raw keeps the bytes for failure messages.
    struct Reply
    {
        int status = -1;
        QJsonObject body;
        QByteArray raw;
    };

    // An empty token means signed out. The default content type suits the JSON routes; the avatar
    // uploads pass their own.
    Reply send(const QByteArray &method, const QString &path, const QString &token, const QByteArray &body = {},
               const QByteArray &contentType = QByteArrayLiteral("application/json"));
    // A program route as one of the test's people ("ada", "grace", "tom").
    Reply call(const QByteArray &method, const QString &route, const QString &who, const QJsonObject &body = {});
    void registerDevice(const QString &who, const QString &deviceId, const QString &key);
    [[nodiscard]] QString createGroup(const QString &who, const QString &kind);
    [[nodiscard]] QJsonObject groupInStatus(const QString &who, const QString &groupId);
    // Hands the open reply out through the pointer; the caller has to abort it and delete it.
    [[nodiscard]] QString openStream(QNetworkReply **stream);

    std::unique_ptr<StandinServer> m_server;
    // Outlives the servers: init replaces the server for each test, while this manager serves them
    // all.
    QNetworkAccessManager m_network;
    // Account id by short name, and next to it the session token by the same name. A name in
    // neither map, such as "none", gives empty text and so a request without a session.
    QHash<QString, QString> m_users;
    QHash<QString, QString> m_tokens;
    QString m_personal;
    QString m_shared;
    QString m_tomInvite;
    // Comes from a session that was really started and then ran out. It is kept apart from
    // m_tokens so that call() does not pick it up.
    QString m_expiredToken;
};

// The order matters: sessions come before devices, because registering needs a token, and groups
// before invitations. Qt Test calls this before each row of a table too, so rows cannot influence
// one another.
void StandinProgramTest::init()
{
    m_server = std::make_unique<StandinServer>();
    QVERIFY(m_server->listen());
    AccountRoutes &accounts = m_server->accounts();
    for (const QString &who : {QStringLiteral("ada"), QStringLiteral("grace"), QStringLiteral("tom")}) {
        // The display name is the short name with a capital, such as "Grace", which the lookup
        // test expects back.
        m_users.insert(who, accounts.addUser(who + QStringLiteral("@example.com"), QStringLiteral("password-") + who,
                                             who.left(1).toUpper() + who.mid(1)));
        m_tokens.insert(who, accounts.startSession(m_users.value(who)).value(QStringLiteral("token")).toString());
    }
    // A lifetime of zero applies to the one session started next. It is set back right after, so
    // the expired rows count on a session keeping the lifetime it began with.
    accounts.setTokenLifetime(std::chrono::milliseconds(0));
    m_expiredToken = accounts.startSession(m_users.value(QStringLiteral("ada"))).value(QStringLiteral("token")).toString();
    accounts.setTokenLifetime(std::chrono::hours(24));

    registerDevice(QStringLiteral("ada"), QStringLiteral("ada-laptop"), publicKey('a'));
    registerDevice(QStringLiteral("grace"), QStringLiteral("grace-phone"), publicKey('g'));
    // Only ada gets a personal group here; the test that creates one twice relies on grace having
    // none yet.
    m_personal = createGroup(QStringLiteral("ada"), QStringLiteral("personal"));
    m_shared = createGroup(QStringLiteral("ada"), QStringLiteral("space"));
    const Reply invited = call("POST", "/groups/" + m_shared + "/invite", QStringLiteral("ada"),
                               {{QStringLiteral("email"), QStringLiteral("grace@example.com")}});
    QCOMPARE(invited.status, 200);
    const QString graceInvite = invited.body.value("invite").toObject().value("id").toString();
    // Accepting makes grace a member, so tests can use her as someone inside the group who is not
    // its owner.
    QCOMPARE(call("POST", "/invites/" + graceInvite + "/respond", QStringLiteral("grace"), {{"accept", true}}).status, 200);
    // Tom's invitation is left open on purpose: he is known to the group but must not get at it
    // yet.
    const Reply tomInvited =
        call("POST", "/groups/" + m_shared + "/invite", QStringLiteral("ada"), {{"email", "tom@example.com"}});
    m_tomInvite = tomInvited.body.value("invite").toObject().value("id").toString();
    // The id goes into request paths, and an empty one would send tests to a different route.
    QVERIFY(!m_tomInvite.isEmpty());
}

// Runs after a failed test as well, so a server does not live on into the next one.
void StandinProgramTest::cleanup()
{
    m_server.reset();
    m_users.clear();
    m_tokens.clear();
}

StandinProgramTest::Reply StandinProgramTest::send(const QByteArray &method, const QString &path, const QString &token,
                                                   const QByteArray &body, const QByteArray &contentType)
{
    // The path begins with a slash and so replaces the path of the base URL, keeping host and
    // port. A query after the question mark is carried along.
    QNetworkRequest request(m_server->baseUrl().resolved(QUrl(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // The token is sent bare, without a scheme word in front. For an empty one the header is left
    // out altogether, which is the signed-out case.
    if (!token.isEmpty())
        request.setRawHeader("Authorization", token.toUtf8());
    // One call covers all verbs, including PATCH, for which the manager has no method of its own.
    QNetworkReply *reply = m_network.sendCustomRequest(request, method, body);
    // The reply cannot finish before the event loop runs, so a spy set up here does not miss the
    // signal.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    Reply answer;
    if (!finished.wait(20000))
        return answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.raw = reply->readAll();
    // Bytes that are not JSON give an empty object rather than an error, so tests look at the
    // status first or compare a field that must be there.
    answer.body = QJsonDocument::fromJson(answer.raw).object();
    // Without this the reply would stay with the manager until the whole test program ends.
    reply->deleteLater();
    return answer;
}

StandinProgramTest::Reply StandinProgramTest::call(const QByteArray &method, const QString &route, const QString &who,
                                                   const QJsonObject &body)
{
    // A GET goes out without a body. Other methods send at least "{}", so routes that take no
    // arguments still receive valid JSON.
    return send(method, ApiPrefix + route, m_tokens.value(who), method == "GET" ? QByteArray() : json(body));
}

// Registering an id the person already has is how tests give a device a new key. The middle dot
// puts a character outside ASCII into each registration.
void StandinProgramTest::registerDevice(const QString &who, const QString &deviceId, const QString &key)
{
    const Reply reply = call("POST", QStringLiteral("/devices"), who,
                             {{"deviceId", deviceId}, {"name", who + " · Debian"}, {"publicKey", key}});
    // A failing QCOMPARE returns from this helper, not from the test that called it; the failure
    // is still recorded.
    QCOMPARE(reply.status, 200);
}

QString StandinProgramTest::createGroup(const QString &who, const QString &kind)
{
    const Reply reply = call("POST", QStringLiteral("/groups"), who, {{"kind", kind}, {"keyBoxes", QJsonArray()}});
    // Empty text stands for a refused request, and a caller that goes on with it will see its next
    // request fail.
    return reply.status == 200 ? reply.body.value("group").toObject().value("id").toString() : QString();
}

// Reads the group as this person sees it, since the status answer is made per account. A group the
// person is not in gives an empty object whose fields all read as empty, so a check that something
// is present also shows membership.
QJsonObject StandinProgramTest::groupInStatus(const QString &who, const QString &groupId)
{
    const Reply status = call("GET", QStringLiteral("/status"), who);
    for (const QJsonValue &group : status.body.value("groups").toArray()) {
        if (group.toObject().value("id").toString() == groupId)
            return group.toObject();
    }
    return {};
}

// Names in braces stand for ids, because this runs once, before init has built the server for the
// first row. requestRules() puts the real ids in. Statuses follow a pattern: 401 without a valid
// session, 403 for a known thing that is not the caller's, 404 for an unknown one, 400 for a body
// or query that does not fit.
void StandinProgramTest::requestRules_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");

    // Names grace's phone as the sender, so the same body is accepted from grace, refused for ada
    // because the device is not hers, and refused for tom because he is no member.
    const QByteArray push = R"({"deviceId":"grace-phone","changes":[{"r":"r1","p":"e1.sealed"}]})";
    const QByteArray telemetry = R"({"version":"1.0","platform":"linux","events":[{"name":"app_start","count":2}]})";

    QTest::addRow("own status") << "ada" << QByteArray("GET") << "/status" << QByteArray() << 200;
    QTest::addRow("no token") << "none" << QByteArray("GET") << "/status" << QByteArray() << 401;
    QTest::addRow("forged token") << "forged" << QByteArray("GET") << "/status" << QByteArray() << 401;
    QTest::addRow("expired token") << "expired" << QByteArray("GET") << "/status" << QByteArray() << 401;
    QTest::addRow("member pushes") << "grace" << QByteArray("POST") << "/groups/{shared}/changes" << push << 200;
    // An open invitation gives no access: tom is held off like a stranger until he accepts.
    QTest::addRow("non-member reads a group") << "tom" << QByteArray("GET") << "/groups/{shared}/changes"
                                              << QByteArray() << 403;
    // The body also names a device that is not tom's, which alone would be a 400. The 403 shows
    // that membership is decided first.
    QTest::addRow("non-member writes a group") << "tom" << QByteArray("POST") << "/groups/{shared}/changes" << push
                                               << 403;
    QTest::addRow("another account's personal group") << "grace" << QByteArray("GET") << "/groups/{personal}/changes"
                                                      << QByteArray() << 403;
    // A group that does not exist is told apart from one that belongs to somebody else, which
    // gives 403.
    QTest::addRow("unknown group") << "ada" << QByteArray("GET") << "/groups/nosuchgroup/changes" << QByteArray()
                                   << 404;
    QTest::addRow("push from another's device") << "ada" << QByteArray("POST") << "/groups/{shared}/changes" << push
                                                << 400;
    QTest::addRow("malformed JSON") << "ada" << QByteArray("POST") << "/groups/{shared}/changes"
                                    << QByteArray("{\"deviceId\": ") << 400;
    QTest::addRow("wrongly typed changes") << "ada" << QByteArray("POST") << "/groups/{shared}/changes"
                                           << QByteArray(R"({"deviceId":"ada-laptop","changes":"many"})") << 400;
    // A push without changes is refused; it does not pass as a request with nothing to do.
    QTest::addRow("empty push") << "ada" << QByteArray("POST") << "/groups/{shared}/changes"
                                << QByteArray(R"({"deviceId":"ada-laptop","changes":[]})") << 400;
    QTest::addRow("page cursor not a number") << "ada" << QByteArray("GET") << "/groups/{shared}/changes?after=x"
                                              << QByteArray() << 400;
    // Ada sends the box but names grace's key as the sealing one. The key in fromPublicKey has to
    // belong to a device of the caller.
    QTest::addRow("key box under another's key")
        << "ada" << QByteArray("POST") << "/groups/{shared}/keys"
        << json({{"keyBoxes", QJsonArray{QJsonObject{
                                  {"deviceId", "grace-phone"}, {"fromPublicKey", publicKey('g')}, {"box", "e1.x"}}}}})
        << 400;
    // "abc" decodes to two bytes, so the text is readable but the key has the wrong length.
    QTest::addRow("device key not 32 bytes") << "ada" << QByteArray("POST") << "/devices"
                                             << QByteArray(R"({"deviceId":"d2","name":"x","publicKey":"abc"})") << 400;
    QTest::addRow("unknown group kind") << "ada" << QByteArray("POST") << "/groups"
                                        << QByteArray(R"({"kind":"folder","keyBoxes":[]})") << 400;
    // Grace is a member, but removing others takes the owner. The id is filled in from the braces
    // at run time.
    QTest::addRow("non-owner removes") << "grace" << QByteArray("POST") << "/groups/{shared}/remove"
                                       << json({{"userId", "{ada}"}}) << 403;
    // Tom has an account and an invitation, yet he is not a member, so there is nobody to remove.
    QTest::addRow("owner removes a stranger") << "ada" << QByteArray("POST") << "/groups/{shared}/remove"
                                              << json({{"userId", "{tom}"}}) << 404;
    QTest::addRow("leave the personal group") << "ada" << QByteArray("POST") << "/groups/{personal}/leave"
                                              << QByteArray("{}") << 403;
    // The invitation fails with 404 for an address without an account, whereas the lookup route
    // answers such an address with found set to false.
    QTest::addRow("invite an unknown address") << "ada" << QByteArray("POST") << "/groups/{shared}/invite"
                                               << QByteArray(R"({"email":"nobody@example.com"})") << 404;
    QTest::addRow("invite into the personal group") << "ada" << QByteArray("POST") << "/groups/{personal}/invite"
                                                    << QByteArray(R"({"email":"grace@example.com"})") << 403;
    QTest::addRow("answer another's invitation") << "grace" << QByteArray("POST") << "/invites/{tomInvite}/respond"
                                                 << QByteArray(R"({"accept":true})") << 403;
    QTest::addRow("answer an unknown invitation") << "tom" << QByteArray("POST") << "/invites/nosuchinvite/respond"
                                                  << QByteArray(R"({"accept":true})") << 404;
    QTest::addRow("answer typed as text") << "tom" << QByteArray("POST") << "/invites/{tomInvite}/respond"
                                          << QByteArray(R"({"accept":"yes"})") << 400;
    // Being a member of the group the invitation leads to is not enough to withdraw it.
    QTest::addRow("withdraw another's invitation") << "grace" << QByteArray("POST") << "/invites/{tomInvite}/cancel"
                                                   << QByteArray("{}") << 403;
    QTest::addRow("lookup needs a session") << "none" << QByteArray("GET") << "/accounts/lookup?email=ada%40example.com"
                                            << QByteArray() << 401;
    QTest::addRow("deletion needs a session") << "none" << QByteArray("POST") << "/account/delete" << QByteArray("{}")
                                              << 401;
    // A report without a token is accepted and answered with no content.
    QTest::addRow("telemetry needs no session") << "none" << QByteArray("POST") << "/telemetry" << telemetry << 204;
    QTest::addRow("telemetry count typed as text")
        << "none" << QByteArray("POST") << "/telemetry"
        << QByteArray(R"({"version":"1.0","platform":"linux","events":[{"name":"app_start","count":"2"}]})") << 400;
    // 17 MiB of blanks is not JSON either, so the 413 in place of a 400 shows that size is judged
    // before content.
    QTest::addRow("body over the limit") << "ada" << QByteArray("POST") << "/groups/{shared}/changes"
                                         << QByteArray(17 * 1024 * 1024, ' ') << 413;
    // The leading "!" marks a path that is used without the program's prefix. The address differs
    // from ada's in letter case alone and counts as taken.
    QTest::addRow("sign-up with an address in other letters")
        << "none" << QByteArray("POST") << "!/api/collections/users/records"
        << QByteArray(R"({"email":"ADA@example.com","password":"12345678","passwordConfirm":"12345678"})") << 400;
    // The password is a real one but tom's, so it has to be checked against the account named in
    // identity.
    QTest::addRow("wrong password") << "none" << QByteArray("POST") << "!/api/collections/users/auth-with-password"
                                    << QByteArray(R"({"identity":"ada@example.com","password":"password-tom"})") << 400;
    QTest::addRow("password typed as a number") << "none" << QByteArray("POST")
                                                << "!/api/collections/users/auth-with-password"
                                                << QByteArray(R"({"identity":"ada@example.com","password":5})") << 400;
    QTest::addRow("join policy out of range") << "ada" << QByteArray("PATCH") << "!/api/collections/users/records/{ada}"
                                              << QByteArray(R"({"join_policy":"always"})") << 400;
}

void StandinProgramTest::requestRules()
{
    QFETCH(QString, who);
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    // Takes the text by value so that it can be changed in place. Besides the fixed names it
    // replaces each person's name in braces with the account id, such as {ada}.
    const auto fill = [this](QString text) {
        text.replace(QLatin1String("{shared}"), m_shared);
        text.replace(QLatin1String("{personal}"), m_personal);
        text.replace(QLatin1String("{tomInvite}"), m_tomInvite);
        for (auto it = m_users.cbegin(); it != m_users.cend(); ++it)
            text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
        return text;
    };
    // "none", "forged" and "expired" are not in the map and start out empty. The last two get
    // their token below, and "none" stays signed out.
    QString token = m_tokens.value(who);
    // A made-up token for which no session was ever started.
    if (who == QLatin1String("forged"))
        token = QStringLiteral("tok-") + QString(40, QLatin1Char('x'));
    else if (who == QLatin1String("expired"))
        token = m_expiredToken;
    // Paths with "!" are the server's own account routes, the rest are the program's.
    const QString target = path.startsWith(QLatin1Char('!')) ? path.mid(1) : ApiPrefix + path;
    // A body without a brace is passed on as it is, which spares the 17 MiB row a search. JSON's
    // own braces survive the filling, because a placeholder has a known name directly between its
    // braces.
    const Reply reply = send(method, fill(target), token, QString::fromUtf8(body).contains(QLatin1Char('{'))
                                                              ? fill(QString::fromUtf8(body)).toUtf8()
                                                              : body);
    QCOMPARE(reply.status, status);
    // Refusals of all routes in the table must carry a message, since the status alone would leave
    // a client nothing to show. The raw answer is printed when it is missing.
    if (status >= 400)
        QVERIFY2(!reply.body.value("message").toString().isEmpty(), reply.raw.constData());
}

// after is the last number already seen and is not sent again: after 2 with limit 2 gives 3 and 4.
// more tells whether anything is left behind the page, so it is true after 4 and false once 5 has
// been sent.
void StandinProgramTest::changesComeInPages_data()
{
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QStringList>("seqs");
    QTest::addColumn<bool>("more");
    QTest::addRow("first page") << 0 << "2" << QStringList{"1", "2"} << true;
    QTest::addRow("middle page") << 2 << "2" << QStringList{"3", "4"} << true;
    QTest::addRow("last page") << 4 << "2" << QStringList{"5"} << false;
    QTest::addRow("nothing newer") << 5 << "2" << QStringList() << false;
    QTest::addRow("everything") << 0 << "200" << QStringList{"1", "2", "3", "4", "5"} << false;
    // Empty text here means that the limit is left out of the request, not sent empty.
    QTest::addRow("default size") << 0 << "" << QStringList{"1", "2", "3", "4", "5"} << false;
    // A limit far past any real page is answered normally and not refused with a 400.
    QTest::addRow("oversized limit is capped") << 3 << "100000" << QStringList{"4", "5"} << false;
    QTest::addRow("one at a time") << 3 << "1" << QStringList{"4"} << true;
}

void StandinProgramTest::changesComeInPages()
{
    QFETCH(int, after);
    QFETCH(QString, limit);
    QFETCH(QStringList, seqs);
    QFETCH(bool, more);
    // The payload is derived from the record name, so the checks below can tell when the two have
    // been mixed up between changes.
    const auto change = [](const QString &record) { return QJsonObject{{"r", record}, {"p", "e1." + record}}; };
    Reply pushed = call("POST", "/groups/" + m_shared + "/changes", QStringLiteral("ada"),
                        {{"deviceId", "ada-laptop"}, {"changes", QJsonArray{change("a"), change("b"), change("c")}}});
    // Numbering starts at 1 in each row because init has made a new group on a new server.
    QCOMPARE(pushed.body.value("lastSeq").toInteger(), 3);
    // The second push comes from another account and device, yet goes on with 4 and 5: the numbers
    // belong to the group, not to the sender.
    pushed = call("POST", "/groups/" + m_shared + "/changes", QStringLiteral("grace"),
                  {{"deviceId", "grace-phone"}, {"changes", QJsonArray{change("d"), change("e")}}});
    QCOMPARE(pushed.body.value("lastSeq").toInteger(), 5);

    QString route = QStringLiteral("/groups/%1/changes?after=%2").arg(m_shared).arg(after);
    if (!limit.isEmpty())
        route += QStringLiteral("&limit=") + limit;
    const Reply page = call("GET", route, QStringLiteral("grace"));
    QCOMPARE(page.status, 200);
    const QJsonArray changes = page.body.value("changes").toArray();
    QCOMPARE(seqsOf(changes), seqs);
    QCOMPARE(page.body.value("more").toBool(), more);
    for (const QJsonValue &value : changes) {
        const QJsonObject item = value.toObject();
        const qint64 seq = item.value("seq").toInteger();
        // Records were pushed as a to e, so number 4 has to be 'a' + 3, which is d.
        QCOMPARE(item.value("r").toString(), QString(QChar(char16_t(u'a' + seq - 1))));
        QCOMPARE(item.value("p").toString(), "e1." + item.value("r").toString());
        // The first three changes came from ada's laptop, the last two from grace's phone.
        QCOMPARE(item.value("device").toString(), seq <= 3 ? QStringLiteral("ada-laptop") : QStringLiteral("grace-phone"));
    }
}

void StandinProgramTest::personalGroupMadeTwice()
{
    const Reply first = call("POST", "/groups", QStringLiteral("grace"), {{"kind", "personal"}, {"keyBoxes", QJsonArray()}});
    const QJsonObject made = first.body.value("group").toObject();
    const QString id = made.value("id").toString();
    QVERIFY(RecordId.match(id).hasMatch());
    QCOMPARE(made.value("kind").toString(), QStringLiteral("personal"));
    // The answer to a first creation lists no devices, although grace's phone is registered; the
    // full picture comes with later answers.
    QVERIFY(made.value("devices").toArray().isEmpty());
    QVERIFY(made.value("keyBoxes").toArray().isEmpty());
    QVERIFY(ServerTime.match(made.value("created").toString()).hasMatch());

    // Grace's phone seals the box for itself, so the sealing key belongs to the caller as the keys
    // route demands.
    const QJsonObject box{{"deviceId", "grace-phone"}, {"fromPublicKey", publicKey('g')}, {"box", "e1.key"}};
    QCOMPARE(call("POST", "/groups/" + id + "/keys", QStringLiteral("grace"), {{"keyBoxes", QJsonArray{box}}}).status, 200);
    registerDevice(QStringLiteral("grace"), QStringLiteral("grace-tablet"), publicKey('t'));

    // The second device asks again: it gets the group that exists, with the box it must wait for.
    const QJsonObject again =
        call("POST", "/groups", QStringLiteral("grace"), {{"kind", "personal"}, {"keyBoxes", QJsonArray()}})
            .body.value("group")
            .toObject();
    QCOMPARE(again.value("id").toString(), id);
    // The box is compared as a whole object, so it must come back unchanged and without further
    // fields.
    QCOMPARE(again.value("keyBoxes").toArray(), QJsonArray{box});
    QCOMPARE(again.value("devices").toArray().size(), 2);
    // missingKeys names the devices that have no usable box yet. The phone has its own, and the
    // tablet was registered after it was stored.
    QCOMPARE(again.value("missingKeys").toArray(), QJsonArray{"grace-tablet"});

    const Reply status = call("GET", "/status", QStringLiteral("grace"));
    QCOMPARE(status.body.value("personalGroup").toString(), id);
    QCOMPARE(status.body.value("me").toObject().value("id").toString(), m_users.value("grace"));
}

void StandinProgramTest::newSharedGroupComesWithoutKeys()
{
    // A second device before the group is made lets the status answer show more than the creation
    // answer does.
    registerDevice(QStringLiteral("ada"), QStringLiteral("ada-phone"), publicKey('p'));
    const QJsonObject made =
        call("POST", "/groups", QStringLiteral("ada"), {{"kind", "trip"}, {"keyBoxes", QJsonArray()}}).body.value("group").toObject();
    // The creation answer may name one device at the most; the status answer below is where both
    // must appear.
    QVERIFY(made.value("devices").toArray().size() <= 1);
    QVERIFY(made.value("keyBoxes").toArray().isEmpty());
    QCOMPARE(made.value("role").toString(), QStringLiteral("owner"));

    const QJsonObject listed = groupInStatus(QStringLiteral("ada"), made.value("id").toString());
    QCOMPARE(listed.value("devices").toArray().size(), 2);
    // Neither device has a box, so both are missing. Comparing arrays also fixes their order.
    QCOMPARE(listed.value("missingKeys").toArray(), (QJsonArray{"ada-laptop", "ada-phone"}));
    const QJsonObject member = listed.value("members").toArray().first().toObject();
    QCOMPARE(member.value("userId").toString(), m_users.value("ada"));
    QCOMPARE(member.value("email").toString(), QStringLiteral("ada@example.com"));
    QVERIFY(ServerTime.match(member.value("joinedAt").toString()).hasMatch());
}

void StandinProgramTest::changedKeyDropsItsBoxes()
{
    // Sealed by ada's laptop for grace's phone, so the sealing and the receiving device belong to
    // different accounts.
    const QJsonObject box{{"deviceId", "grace-phone"}, {"fromPublicKey", publicKey('a')}, {"box", "e1.key"}};
    QCOMPARE(call("POST", "/groups/" + m_shared + "/keys", QStringLiteral("ada"), {{"keyBoxes", QJsonArray{box}}}).status, 200);
    QCOMPARE(groupInStatus(QStringLiteral("grace"), m_shared).value("keyBoxes").toArray().size(), 1);
    // Each member sees only the boxes sealed for its own devices.
    QVERIFY(groupInStatus(QStringLiteral("ada"), m_shared).value("keyBoxes").toArray().isEmpty());

    // Registering again with the same key must change nothing, or a device that merely repeats its
    // registration would lose its access.
    registerDevice(QStringLiteral("grace"), QStringLiteral("grace-phone"), publicKey('g'));
    QCOMPARE(groupInStatus(QStringLiteral("grace"), m_shared).value("keyBoxes").toArray().size(), 1);

    // A box is sealed for one particular key. After the change the phone could no longer open the
    // old one, so it is dropped and the phone is listed as missing until another box is made.
    registerDevice(QStringLiteral("grace"), QStringLiteral("grace-phone"), publicKey('n'));
    const QJsonObject group = groupInStatus(QStringLiteral("grace"), m_shared);
    QVERIFY(group.value("keyBoxes").toArray().isEmpty());
    QVERIFY(group.value("missingKeys").toArray().contains(QJsonValue("grace-phone")));
}

// The counterpart of the previous test: here the key of the sealing device changes, not that of
// the receiving one.
void StandinProgramTest::boxFromOutsideTheGroupServesNobody()
{
    const QJsonObject box{{"deviceId", "grace-phone"}, {"fromPublicKey", publicKey('a')}, {"box", "e1.key"}};
    QCOMPARE(call("POST", "/groups/" + m_shared + "/keys", QStringLiteral("ada"), {{"keyBoxes", QJsonArray{box}}}).status, 200);
    // Checked before the change too, so that the phone's return to the list below is known to come
    // from the new key.
    QVERIFY(!groupInStatus(QStringLiteral("grace"), m_shared).value("missingKeys").toArray().contains(QJsonValue("grace-phone")));

    // The sealing laptop takes a new key: the box stays, but no device of the group sealed it any more.
    registerDevice(QStringLiteral("ada"), QStringLiteral("ada-laptop"), publicKey('b'));
    const QJsonObject group = groupInStatus(QStringLiteral("grace"), m_shared);
    QCOMPARE(group.value("keyBoxes").toArray(), QJsonArray{box});
    // Whether a box counts depends on the keys registered at the moment of asking, so the same
    // stored box can stop serving without being touched.
    QVERIFY(group.value("missingKeys").toArray().contains(QJsonValue("grace-phone")));
}

void StandinProgramTest::invitationAnswersRepeat()
{
    // Blanks around the address and the letter case are ignored. Inviting someone who is already
    // invited returns the open invitation and makes no second one.
    const Reply again = call("POST", "/groups/" + m_shared + "/invite", QStringLiteral("ada"), {{"email", " TOM@example.com"}});
    QCOMPARE(again.status, 200);
    QCOMPARE(again.body.value("joined").toBool(), false);
    QCOMPARE(again.body.value("invite").toObject().value("id").toString(), m_tomInvite);

    const QJsonArray incoming = call("GET", "/status", QStringLiteral("tom")).body.value("incoming").toArray();
    QCOMPARE(incoming.size(), 1);
    const QJsonObject invite = incoming.first().toObject();
    QCOMPARE(invite.value("groupId").toString(), m_shared);
    QCOMPARE(invite.value("kind").toString(), QStringLiteral("space"));
    QCOMPARE(invite.value("from").toObject().value("email").toString(), QStringLiteral("ada@example.com"));
    const QJsonObject outgoing = call("GET", "/status", QStringLiteral("ada")).body.value("outgoing").toArray().first().toObject();
    QCOMPARE(outgoing.value("to").toObject().value("email").toString(), QStringLiteral("tom@example.com"));
    QCOMPARE(outgoing.value("status").toString(), QStringLiteral("pending"));

    // The same answer given twice succeeds twice, so a client that lost the first reply can simply
    // send it again.
    for (int round = 0; round < 2; ++round)
        QCOMPARE(call("POST", "/invites/" + m_tomInvite + "/respond", QStringLiteral("tom"), {{"accept", true}}).status, 200);
    QCOMPARE(groupInStatus(QStringLiteral("tom"), m_shared).value("role").toString(), QStringLiteral("member"));
    // Going back on an accepted invitation is a conflict, and so is withdrawing it, because tom is
    // already a member.
    QCOMPARE(call("POST", "/invites/" + m_tomInvite + "/respond", QStringLiteral("tom"), {{"accept", false}}).status, 409);
    QCOMPARE(call("POST", "/invites/" + m_tomInvite + "/cancel", QStringLiteral("ada"), {}).status, 409);
    QVERIFY(call("GET", "/status", QStringLiteral("tom")).body.value("incoming").toArray().isEmpty());

    // A declined invitation stays in the inviter's list; a withdrawn one leaves it.
    const QString trip = createGroup(QStringLiteral("ada"), QStringLiteral("trip"));
    const QString declined = call("POST", "/groups/" + trip + "/invite", QStringLiteral("ada"), {{"email", "grace@example.com"}})
                                 .body.value("invite").toObject().value("id").toString();
    QCOMPARE(call("POST", "/invites/" + declined + "/respond", QStringLiteral("grace"), {{"accept", false}}).status, 200);
    const QString note = createGroup(QStringLiteral("ada"), QStringLiteral("note"));
    const QString withdrawn = call("POST", "/groups/" + note + "/invite", QStringLiteral("ada"), {{"email", "grace@example.com"}})
                                  .body.value("invite").toObject().value("id").toString();
    // Withdrawing can be repeated as well, with the same result.
    for (int round = 0; round < 2; ++round)
        QCOMPARE(call("POST", "/invites/" + withdrawn + "/cancel", QStringLiteral("ada"), {}).status, 200);
    // For grace a withdrawn invitation no longer exists, hence 404 and not the 409 of an answered
    // one.
    QCOMPARE(call("POST", "/invites/" + withdrawn + "/respond", QStringLiteral("grace"), {{"accept", true}}).status, 404);
    QStringList statuses;
    for (const QJsonValue &sent : call("GET", "/status", QStringLiteral("ada")).body.value("outgoing").toArray())
        statuses.append(sent.toObject().value("groupId").toString() + ':' + sent.toObject().value("status").toString());
    // The accepted invitations of grace and tom to the shared group are gone from the list too, so
    // the declined one is all that remains.
    QCOMPARE(statuses, QStringList{trip + QStringLiteral(":declined")});
}

void StandinProgramTest::joinPolicyAutoJoinsAtOnce()
{
    // Tom changes his own account record, which is an account route without the program's prefix,
    // so send() is used directly.
    const Reply patched = send("PATCH", "/api/collections/users/records/" + m_users.value("tom"), m_tokens.value("tom"),
                               R"({"join_policy":"auto"})");
    QCOMPARE(patched.body.value("join_policy").toString(), QStringLiteral("auto"));
    const QString trip = createGroup(QStringLiteral("ada"), QStringLiteral("trip"));
    const Reply invited = call("POST", "/groups/" + trip + "/invite", QStringLiteral("ada"), {{"email", "tom@example.com"}});
    // joined is true in the answer to the invitation itself: tom becomes a member without having
    // to respond.
    QCOMPARE(invited.body.value("joined").toBool(), true);
    QCOMPARE(groupInStatus(QStringLiteral("tom"), trip).value("role").toString(), QStringLiteral("member"));
    // The one left is the invitation from init. The new policy does not answer invitations that
    // were already open, and the trip adds none.
    QCOMPARE(call("GET", "/status", QStringLiteral("tom")).body.value("incoming").toArray().size(), 1);
}

void StandinProgramTest::accountDeletionForgetsTheAccount()
{
    QCOMPARE(call("POST", "/account/delete", QStringLiteral("grace"), {}).status, 204);
    // The token is still in m_tokens but its session went with the account.
    QCOMPARE(call("GET", "/status", QStringLiteral("grace")).status, 401);
    const QJsonArray members = groupInStatus(QStringLiteral("ada"), m_shared).value("members").toArray();
    // Ada alone is left, as tom was invited but never joined.
    QCOMPARE(members.size(), 1);
    QCOMPARE(call("GET", "/accounts/lookup?email=grace%40example.com", QStringLiteral("ada")).body.value("found").toBool(), false);
    // The owner leaving hands the group on; the last one out removes it.
    QCOMPARE(call("POST", "/groups/" + m_shared + "/leave", QStringLiteral("ada"), {}).status, 200);
    // After grace's deletion ada is the last member. Tom's open invitation does not keep the group
    // alive, so it is gone rather than forbidden.
    QCOMPARE(call("GET", "/groups/" + m_shared + "/changes", QStringLiteral("ada")).status, 404);
}

void StandinProgramTest::lookupIgnoresLetterCase()
{
    const Reply found = call("GET", "/accounts/lookup?email=GRACE%40Example.com", QStringLiteral("ada"));
    // The whole body is compared, so a further field, such as the account's id or address, would
    // fail the test. The colour is empty because none was set.
    QCOMPARE(found.body, (QJsonObject{{"found", true}, {"name", "Grace"}, {"color", ""}}));
    const Reply missing = call("GET", "/accounts/lookup?email=nobody%40example.com", QStringLiteral("ada"));
    QCOMPARE(missing.body.value("found").toBool(), false);
    // Text that is no address is an error, unlike a proper address without an account.
    QCOMPARE(call("GET", "/accounts/lookup?email=not-an-address", QStringLiteral("ada")).status, 400);
}

void StandinProgramTest::telemetryAddsUp()
{
    const QByteArray report =
        R"({"version":"1.0","platform":"linux","events":[{"name":"page_open","page":"budget","count":3},{"name":"app_start","count":1}]})";
    QCOMPARE(send("POST", ApiPrefix + "/telemetry", QString(), report).status, 204);
    QCOMPARE(send("POST", ApiPrefix + "/telemetry", QString(), report).status, 204);
    QCOMPARE(m_server->telemetry().requestCount(), 2);
    // Counts are kept per event name, with the page appended when there is one: 3 opened twice
    // over gives 6 under page_open:budget. app_start has no page and stands under its bare name.
    QCOMPARE(m_server->telemetry().counts().value(QStringLiteral("page_open:budget")), 6);
    QCOMPARE(m_server->telemetry().counts().value(QStringLiteral("app_start")), 2);
}

// An event stream stays open and does not finish, so send() would wait in vain. Instead this waits
// until the server lists a client and takes the id from there. It expects exactly one stream, so a
// test must not open a second one through it.
QString StandinProgramTest::openStream(QNetworkReply **stream)
{
    *stream = m_network.get(QNetworkRequest(m_server->baseUrl().resolved(QUrl(QStringLiteral("/api/realtime")))));
    if (!QTest::qWaitFor([this] { return m_server->realtime().clientIds().size() == 1; }, 10000))
        return {};
    return m_server->realtime().clientIds().first();
}

// Without a session just the sign-in topic may be watched; with one, the account's own record as
// well. Wildcards and other accounts are refused.
void StandinProgramTest::realtimeWatchesOnlyOwnTopics_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("who");
    QTest::addColumn<int>("status");
    QTest::addRow("provider sign-in, signed out") << "@oauth2" << "none" << 204;
    QTest::addRow("own record") << "users/{ada}" << "ada" << 204;
    // The part after the question mark does not affect whose record it is, and the expected list
    // keeps it as part of the topic.
    QTest::addRow("own record with options") << "users/{ada}?options=%7B%7D" << "ada" << 204;
    QTest::addRow("own record without a session") << "users/{ada}" << "none" << 403;
    QTest::addRow("another account's record") << "users/{grace}" << "ada" << 403;
    QTest::addRow("every record") << "users/*" << "ada" << 403;
    QTest::addRow("the program's groups") << "groups/*" << "ada" << 403;
}

void StandinProgramTest::realtimeWatchesOnlyOwnTopics()
{
    QFETCH(QString, topic);
    QFETCH(QString, who);
    QFETCH(int, status);
    topic.replace(QLatin1String("{ada}"), m_users.value("ada"));
    topic.replace(QLatin1String("{grace}"), m_users.value("grace"));
    QNetworkReply *stream = nullptr;
    const QString clientId = openStream(&stream);
    QVERIFY(!clientId.isEmpty());
    const Reply reply = send("POST", QStringLiteral("/api/realtime"), m_tokens.value(who),
                             json({{"clientId", clientId}, {"subscriptions", QJsonArray{"@oauth2", topic}}}));
    QCOMPARE(reply.status, status);
    // After a refusal nothing may be subscribed, not even the allowed topic, so a request counts
    // as a whole. In the first row the topic is "@oauth2" itself, and both copies are kept.
    const QStringList expected = status == 204 ? QStringList{QStringLiteral("@oauth2"), topic} : QStringList();
    QCOMPARE(m_server->realtime().subscriptions(clientId), expected);
    stream->abort();
    stream->deleteLater();
}

void StandinProgramTest::closedStreamsAreForgotten()
{
    QNetworkReply *stream = nullptr;
    QVERIFY(!openStream(&stream).isEmpty());
    QCOMPARE(m_server->realtime().heldStreams(), 1);
    stream->abort();
    stream->deleteLater();
    // The server learns that the stream is closed through its event loop, some time after abort(),
    // so the count is polled instead of read once.
    QTRY_COMPARE(m_server->realtime().heldStreams(), 0);
    QVERIFY(m_server->realtime().clientIds().isEmpty());
}

void StandinProgramTest::avatarNameComesFromTheBytes()
{
    // The text holds zero bytes. QByteArrayLiteral takes its length from the literal, so they are
    // kept; a plain C string would end at the first one. It opens with the PNG signature.
    const QByteArray png = QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR picture bytes");
    // Both the file name and the content type sent here contradict the bytes, so the checks below
    // show which of them the server goes by.
    const QByteArray body = "--edge\r\nContent-Disposition: form-data; name=\"avatar\"; filename=\"../../page.html\"\r\n"
                            "Content-Type: text/html\r\n\r\n"
                            + png + "\r\n--edge--\r\n";
    const Reply saved = send("PATCH", "/api/collections/users/records/" + m_users.value("ada"), m_tokens.value("ada"),
                             body, "multipart/form-data; boundary=edge");
    QCOMPARE(saved.status, 200);
    const QString name = saved.body.value("avatar").toString();
    // The stored name takes nothing from the one sent: avatar, ten random-looking characters and
    // the ending that fits the bytes.
    QVERIFY2(QRegularExpression(QStringLiteral("^avatar_[a-z0-9]{10}\\.png$")).match(name).hasMatch(), qPrintable(name));

    // Fetched without send(), because Reply does not keep headers and the content type has to be
    // checked. The request carries no token.
    QNetworkReply *file = m_network.get(QNetworkRequest(
        m_server->baseUrl().resolved(QUrl("/api/files/users/" + m_users.value("ada") + '/' + name))));
    QSignalSpy finished(file, &QNetworkReply::finished);
    QVERIFY(finished.wait());
    QCOMPARE(file->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("image/png"));
    QCOMPARE(file->readAll(), png);
    file->deleteLater();

    // The reverse case: name and type claim a PNG, but the bytes are no picture, so the upload is
    // refused.
    const QByteArray script = "--edge\r\nContent-Disposition: form-data; name=\"avatar\"; filename=\"me.png\"\r\n"
                              "Content-Type: image/png\r\n\r\n<script>alert(1)</script>\r\n--edge--\r\n";
    const Reply refused = send("PATCH", "/api/collections/users/records/" + m_users.value("ada"), m_tokens.value("ada"),
                               script, "multipart/form-data; boundary=edge");
    QCOMPARE(refused.status, 400);
}

QUILLHAVEN_TEST_GUILESS_MAIN(StandinProgramTest)
#include "TestMain.h"
#include "tst_standinprogram.moc"
