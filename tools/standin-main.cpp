/*
 * Starts a local HTTP server from the command line and runs it until the process ends. Arguments
 * are checked first, then a token lifetime is handed to the account routes, then the port is
 * opened. A bad command line exits with 2, a port that can't be opened with 1.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <chrono>

#include "AccountRoutes.h"
#include "StandinServer.h"

namespace {

// A whole number in [0, limit]; false when the text is anything else.
bool parseNumber(const QString &text, qulonglong limit, qulonglong *value)
{
    // Text that isn't a number, or overflows, leaves ok false; 70000 against a limit of 65535
    // parses but fails the comparison.
    bool ok = false;
    *value = text.toULongLong(&ok);
    return ok && *value <= limit;
}

} // namespace

// Runs the stand-in server on 127.0.0.1 until interrupted: "quillhaven-standin [port] [--token-lifetime S]".
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for Quillhaven's sync, account and rate servers."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (8090 when left out)."));
    const QCommandLineOption lifetime(QStringLiteral("token-lifetime"),
                                      QStringLiteral("Seconds a session token stays valid (default 14 days)."),
                                      QStringLiteral("seconds"));
    parser.addOption(lifetime);
    parser.process(app);

    qulonglong port = 8090;
    const QStringList arguments = parser.positionalArguments();
    // With no argument the default stays and first() isn't reached. The limit of 65535 is what
    // makes the later cast to quint16 lossless.
    if (arguments.size() > 1 || (!arguments.isEmpty() && !parseNumber(arguments.first(), 65535, &port))) {
        err << "usage: quillhaven-standin [port] [--token-lifetime seconds]\n";
        return 2;
    }

    StandinServer server;
    if (parser.isSet(lifetime)) {
        qulonglong seconds = 0;
        if (!parseNumber(parser.value(lifetime), 10ULL * 365 * 24 * 3600, &seconds)) {
            err << "quillhaven-standin: --token-lifetime takes a number of seconds\n";
            return 2;
        }
        // Set before listen(), because a lifetime applies only to tokens issued after it.
        server.accounts().setTokenLifetime(std::chrono::seconds(seconds));
    }
    if (!server.listen(static_cast<quint16>(port))) {
        err << QStringLiteral("quillhaven-standin: cannot listen on 127.0.0.1:%1\n").arg(port);
        return 1;
    }
    // Printed only once listening has succeeded, so a script that waits for this line can connect.
    QTextStream(stdout) << QStringLiteral("quillhaven-standin: serving %1\n").arg(server.baseUrl().toString())
                        << Qt::flush;
    return QCoreApplication::exec();
}
