#pragma once

#include <QJsonArray>
#include <QObject>
#include <QSqlDatabase>
#include <QVariantList>

#include <functional>
#include <optional>

// Owns the one SQLite connection: opens "quillhaven.db" in the application data folder, creates and migrates the
// schema, and hands the connection to every manager, which runs its own statements and transactions on it.
class DatabaseManager final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready CONSTANT)
    Q_PROPERTY(QString path READ path CONSTANT)

public:
    explicit DatabaseManager(QObject *parent = nullptr);
    ~DatabaseManager() override;

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] QSqlDatabase database() const;

    bool openDatabase();
    // Runs `read` on a read-only connection of its own to the database file, made, opened, closed and removed in
    // the calling thread: a connection serves only the thread that made it, so each worker needs one. False,
    // without running `read`, when the database is not ready or the connection cannot open.
    bool readOnOwnConnection(const std::function<void(const QSqlDatabase &)> &read) const;
    bool createSchema(QSqlDatabase &db);
    void addColumnIfMissing(QSqlDatabase &db, const QString &table, const QString &column, const QString &definition);

    // A stored JSON array; an empty or blank text is an empty array, any other text that is no array is nothing.
    [[nodiscard]] static std::optional<QJsonArray> readJsonArray(const QString &text);
    // As readJsonArray, with an empty array for a text that is none.
    [[nodiscard]] static QJsonArray parseJsonArray(const QString &text);
    [[nodiscard]] static QVariantList parseIdList(const QString &text);
    [[nodiscard]] static QString toJsonText(const QJsonArray &array);
    [[nodiscard]] static QString idListToJson(const QVariantList &ids);

private:
    QString m_connectionName;
    QString m_path;
    bool m_ready = false;
};

// A NOT NULL text column bound with a null QString would store NULL; this gives '' instead.
[[nodiscard]] QString nonNullText(const QString &text);
