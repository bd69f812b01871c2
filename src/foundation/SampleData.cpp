/*
 * Reads 1, true, on or yes, in any letter case, as on; anything else, unset included, is off.
 */
#include "foundation/SampleData.h"

#include <QByteArray>
#include <QtGlobal>

bool sampleDataEnabled()
{
    const QByteArray value = qgetenv("QUILLHAVEN_SAMPLE_DATA").trimmed().toLower();
    return value == "1" || value == "true" || value == "on" || value == "yes";
}
