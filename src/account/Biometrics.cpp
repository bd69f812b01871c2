#include "account/Biometrics.h"

Biometrics::Biometrics(QObject *parent)
    : QObject(parent)
{
}
