/*
 * Compares lower-cased text with a needle prepared once by needleOf(); contains() does not
 * lower-case the needle again.
 */
#include "foundation/TextSearch.h"

#include <QLocale>

TextSearch::TextSearch(QObject *parent) : QObject(parent) {}

QString TextSearch::needleOf(const QString &query)
{
    return QLocale().toLower(query.trimmed());
}

bool TextSearch::contains(const QString &text, const QString &needle)
{
    return needle.isEmpty() || QLocale().toLower(text).contains(needle);
}

bool TextSearch::anyContains(const QVariantList &candidates, const QString &needle)
{
    // An empty needle matches the first candidate that is neither undefined nor null, so a list
    // without one gives false even then.
    for (const QVariant &candidate : candidates) {
        // undefined arrives as an invalid variant, null as a null one.
        if (!candidate.isValid() || candidate.isNull())
            continue;
        if (contains(candidate.toString(), needle))
            return true;
    }
    return false;
}
