#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>

// Native "Sign in with Apple". This platform has no such service: it reports itself unavailable, a start fails
// at once, and a credential is always taken as still valid.
class AppleSignIn final : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        QString userId;
        QString authorizationCode;
        QString identityToken;
        QString email;
        QString fullName;
    };

    explicit AppleSignIn(QObject *parent);
    ~AppleSignIn() override;

    [[nodiscard]] static bool isAvailable();
    // The outcome comes through finished or failed; here failed, before this returns.
    void start();
    void checkCredential(const QString &userId, const std::function<void(bool stillValid)> &done);

signals:
    void finished(const AppleSignIn::Result &result);
    void failed(const QString &reason);

private:
    // The native service's state; there is none on this platform.
    void *m_platform = nullptr;
};

Q_DECLARE_METATYPE(AppleSignIn::Result)
