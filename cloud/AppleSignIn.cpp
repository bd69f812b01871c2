/*
 * Stands in where the native service is absent: start answers with failed at once, and
 * checkCredential reports a credential as valid without looking at it.
 */
#include "AppleSignIn.h"

AppleSignIn::AppleSignIn(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<AppleSignIn::Result>();
}

AppleSignIn::~AppleSignIn() = default;

bool AppleSignIn::isAvailable()
{
    return false;
}

void AppleSignIn::start()
{
    emit failed(tr("Sign in with Apple is only available on iPhone and iPad."));
}

void AppleSignIn::checkCredential(const QString &userId, const std::function<void(bool)> &done)
{
    Q_UNUSED(userId)
    if (done)
        done(true);
}
