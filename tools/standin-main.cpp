#include <QCoreApplication>
#include <QTextStream>

#include "StandinServer.h"

// Runs the stand-in server on the port given as the only argument (8090 without one) until interrupted.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);

    quint16 port = 8090;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!arguments.isEmpty()) {
        bool ok = false;
        const uint value = arguments.first().toUInt(&ok);
        if (!ok || value > 65535) {
            err << "usage: quillhaven-standin [port]\n";
            return 2;
        }
        port = static_cast<quint16>(value);
    }

    StandinServer server;
    if (!server.listen(port)) {
        err << QStringLiteral("quillhaven-standin: cannot listen on 127.0.0.1:%1\n").arg(port);
        return 1;
    }
    QTextStream(stdout) << QStringLiteral("quillhaven-standin: serving %1\n").arg(server.baseUrl().toString())
                        << Qt::flush;
    return QCoreApplication::exec();
}
