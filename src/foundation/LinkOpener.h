#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The one way the program opens a link from user or synced text in the system's browser or mail program: only
// http and https addresses with a host and mailto addresses go out; anything else is refused and logged.
class LinkOpener final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LinkOpener(QObject *parent = nullptr);

    // Whether a link may leave the program: http or https with a host, or mailto with an address.
    [[nodiscard]] static bool allows(const QUrl &url);
    // Hands an allowed link to the desktop; false, with a log line, for a refused one or when nothing opened it.
    Q_INVOKABLE static bool open(const QString &link);
};
