#include "Biometrics.h"

Biometrics::Biometrics(QObject *parent)
    : QObject(parent)
{
}
