#include "foundation/IsoDate.h"

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QDate parseIsoDate(const QString &text)
{
    if (text.size() != 10)
        return {};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? text.at(i) != QLatin1Char('-') : !isAsciiDigit(text.at(i)))
            return {};
    }
    // QDate refuses days the month does not have, and the year 0.
    return QDate(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
}

QString isoDateText(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}
