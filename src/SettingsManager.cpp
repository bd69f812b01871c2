/*
 * Moves the preferences between memory and the settings table. Loading passes stored text through
 * the public setters, so it gets the same clean-up as a value from QML; each real change sets
 * m_dirty, and saveIfDirty then writes both rows in one transaction.
 */
#include "SettingsManager.h"

#include <QSqlError>
#include <QSqlQuery>

#include "DatabaseManager.h"

SettingsManager::SettingsManager(QObject *parent)
    : QObject(parent)
{
}

void SettingsManager::load()
{
    if (!m_database || !m_database->ready())
        return;
    QSqlQuery query(m_database->database());
    if (!query.exec(QStringLiteral("SELECT key, value FROM settings")))
        return;
    while (query.next()) {
        const QString key = query.value(0).toString();
        const QString value = query.value(1).toString();
        if (key == QLatin1String("language"))
            setLanguage(value);
        else if (key == QLatin1String("joinPolicy"))
            setJoinPolicy(value);
    }
    // The setters above mark a change, but what was just read is already stored and needs no
    // writing back.
    m_dirty = false;
}

void SettingsManager::saveIfDirty()
{
    if (m_dirty)
        save();
}

bool SettingsManager::save()
{
    if (!m_database || !m_database->ready()) {
        m_dirty = false;
        return false;
    }
    QSqlDatabase db = m_database->database();
    if (!db.transaction())
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"));
    const std::pair<QString, QString> rows[] = {{QStringLiteral("joinPolicy"), m_joinPolicy},
                                                {QStringLiteral("language"), m_language}};
    for (const auto &[key, value] : rows) {
        query.addBindValue(key);
        // Qt binds a null QString as SQL NULL, not as empty text.
        query.addBindValue(nonNullText(value));
        if (!query.exec()) {
            qWarning() << "save failed:" << query.lastError().text();
            // Neither row is kept if one fails. m_dirty stays set, so the next saveIfDirty tries
            // again.
            db.rollback();
            return false;
        }
    }
    db.commit();
    m_dirty = false;
    return true;
}

void SettingsManager::setLanguage(const QString &language)
{
    // Blank text means "system", and " de " is stored as "de".
    const QString word = language.trimmed().isEmpty() ? QStringLiteral("system") : language.trimmed();
    if (word == m_language)
        return;
    m_language = word;
    m_dirty = true;
    emit languageChanged();
}

void SettingsManager::setJoinPolicy(const QString &policy)
{
    // Anything but the exact word "auto" becomes "review", including "AUTO" and empty text.
    const QString word = policy.trimmed() == QLatin1String("auto") ? QStringLiteral("auto") : QStringLiteral("review");
    if (word == m_joinPolicy)
        return;
    m_joinPolicy = word;
    m_dirty = true;
    emit joinPolicyChanged();
}
