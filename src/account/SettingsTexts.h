#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The settings area's rules with cases: the sync wordings, the share popup's address check and the name it makes
// of an address, and the archive's days left. Time is read from Clock, so tests pin it.
class SettingsTexts final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SettingsTexts(QObject *parent = nullptr);

    // "Last synced …", rounded step by step (seconds to minutes, hours, days); "Not synced yet" for an invalid
    // moment or one before 2000.
    Q_INVOKABLE [[nodiscard]] static QString syncAgo(const QDateTime &when);
    // The words for a state name of SyncManager ("offline", "syncing", …), offline with its pending count.
    Q_INVOKABLE [[nodiscard]] static QString syncStateText(const QString &state, int pendingChanges);

    // Complete enough to look up: a first "@" after at least one character, and a "." at least two places after
    // it. Nothing else is checked.
    Q_INVOKABLE [[nodiscard]] static bool validEmail(const QString &email);
    // A person's name from an address: the local part's words split at dots, underscores and hyphens, each
    // capitalised; the whole address when no word is left.
    Q_INVOKABLE [[nodiscard]] static QString personNameFrom(const QString &email);
    // The whole days an item archived at `iso` (ISO 8601) has left of its 30, counted from the archiving moment,
    // never below 0; a text that does not parse counts as archived just now.
    Q_INVOKABLE [[nodiscard]] static int daysLeft(const QString &iso);
    // "Deleted automatically in …" with daysLeft(iso).
    Q_INVOKABLE [[nodiscard]] static QString leftText(const QString &iso);
    // The Qt the program was built with, for the About card.
    Q_INVOKABLE [[nodiscard]] static QString qtVersion();
};
