#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The settings page's sync wordings: how long ago the last sync ended and what the sync state means, in the
// page's translation context. Time is read from Clock, so tests pin it.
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
};
