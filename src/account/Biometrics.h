#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Unlocking with the platform's biometric check; this platform has none, so it reports itself unavailable.
class Biometrics final : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

public:
    explicit Biometrics(QObject *parent);

    [[nodiscard]] QString kind() const { return QStringLiteral("windows-hello"); }
    [[nodiscard]] bool available() const { return false; }

signals:
    void availableChanged();
};
