/*
 * Holds the preferences that QML binds to and writes them back when the manager is cycled. Setters
 * only change memory and mark it dirty, so several edits between two cycles cost one save.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "Manager.h"

class DatabaseManager;

// Every preference of the program, kept as one text row per key in table "settings".
class SettingsManager final : public QObject, public Manager
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString joinPolicy READ joinPolicy WRITE setJoinPolicy NOTIFY joinPolicyChanged)

public:
    explicit SettingsManager(QObject *parent);

    void setDatabase(DatabaseManager *database) { m_database = database; }
    void load();
    void saveIfDirty();
    void cycle() override { saveIfDirty(); }
    [[nodiscard]] const char *name() const override { return "settings"; }

    [[nodiscard]] QString language() const { return m_language; }
    void setLanguage(const QString &language);
    [[nodiscard]] QString joinPolicy() const { return m_joinPolicy; }
    void setJoinPolicy(const QString &policy);

signals:
    void languageChanged();
    void joinPolicyChanged();

private:
    bool save();

    // These defaults stand until load finds a stored row, and equal what the setters make of blank
    // text.
    QString m_language = QStringLiteral("system");
    QString m_joinPolicy = QStringLiteral("review");
    DatabaseManager *m_database = nullptr;
    // Set by a setter that changed a value; saveIfDirty does nothing while it is false.
    bool m_dirty = false;
};
