#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The plain case-insensitive substring search of the list pages' search bars and the member picker: the query's
// two ends are trimmed, both sides are lower-cased by the locale's rules, and nothing else is folded.
class TextSearch final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TextSearch(QObject *parent = nullptr);

    // What a query searches for: its ends trimmed, lower-cased; "" means there is no search.
    Q_INVOKABLE [[nodiscard]] static QString needleOf(const QString &query);
    // Whether a text, lower-cased, contains the needle (a needleOf result); every text contains "".
    Q_INVOKABLE [[nodiscard]] static bool contains(const QString &text, const QString &needle);
    // Whether any candidate, in its text form, contains the needle; undefined and null candidates are skipped,
    // and no candidate at all is no match.
    Q_INVOKABLE [[nodiscard]] static bool anyContains(const QVariantList &candidates, const QString &needle);
};
