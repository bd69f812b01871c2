#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSortFilterProxyModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "foundation/ListCore.h"
#include "foundation/Manager.h"

class DatabaseManager;

// One free-text note.
struct Note
{
    int id = 0;
    QString title;
    QString body;
    qint64 updatedAt = 0;
    QString updatedText; // cached relative text, not stored
    QString archivedAt;

    friend bool operator==(const Note &, const Note &) = default;
};

// The notes page's view of the notes: filtered by the search text (title or body) and sorted by the sort mode.
class NotesFilterModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit NotesFilterModel(QObject *parent);

    void setSearchText(const QString &text);

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    [[nodiscard]] bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_searchText;
};

// The user's notes: the active ones as a list model, the archived ones beside them, table "notes", a search
// and sort view for the notes page, and the relative "updated" texts that the heartbeat keeps current.
class NotesManager final : public QAbstractListModel, public Manager
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY visibleCountChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchQueryChanged)
    Q_PROPERTY(int sortMode READ sortMode WRITE setSortMode NOTIFY sortModeChanged)
    Q_PROPERTY(QVariantList archivedItems READ archivedItems NOTIFY archiveChanged)
    Q_PROPERTY(QAbstractItemModel *visible READ visible CONSTANT)

public:
    enum SortMode { RecentSort = 0, TitleSort = 1, OldestSort = 2 };
    Q_ENUM(SortMode)

    enum Roles {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        BodyRole,
        PreviewRole,
        UpdatedRole,
        UpdatedTextRole,
        // The start of the body, as much as a folded card shows, and the body's whole length: a feed of
        // thousands of long notes hands its rows these instead of every body.
        BodyHeadRole,
        BodyLengthRole,
    };
    Q_ENUM(Roles)

    explicit NotesManager(QObject *parent);
    ~NotesManager() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void cycle() override;
    [[nodiscard]] const char *name() const override { return "notes"; }

    void setDatabase(DatabaseManager *database) { m_core.setDatabase(database); }
    void load();
    // The table as load() reads it, read on `db` (a connection of the calling thread's own; see ListStore::fetch),
    // and the load of a table fetched so.
    [[nodiscard]] ListStore::Fetched fetch(const QSqlDatabase &db) const { return m_core.fetch(db); }
    void load(const ListStore::Fetched &table);
    void flush();
    [[nodiscard]] bool isDirty() const { return m_core.isDirty(); }
    // While on, loads take rows that remote changes wrote and mark nothing for saving.
    void setApplyingRemote(bool on) { m_core.setApplyingRemote(on); }

    [[nodiscard]] int count() const { return m_core.count(); }
    [[nodiscard]] int visibleCount() const;
    [[nodiscard]] QString searchQuery() const { return m_searchQuery; }
    void setSearchQuery(const QString &query);
    [[nodiscard]] int sortMode() const { return m_core.sortMode(); }
    void setSortMode(int mode);
    [[nodiscard]] QVariantList archivedItems() const;
    [[nodiscard]] QAbstractItemModel *visible() const { return m_filter; }

    Q_INVOKABLE int addNote(const QString &title, const QString &body);
    // False when there is no active note with that id (archived or deleted meanwhile): nothing is written.
    Q_INVOKABLE bool updateNote(int id, const QString &title, const QString &body);
    Q_INVOKABLE bool archiveNote(int id);
    Q_INVOKABLE bool restoreNote(int id);
    Q_INVOKABLE bool deleteNoteForever(int id);
    Q_INVOKABLE [[nodiscard]] bool hasNote(int id) const;
    Q_INVOKABLE [[nodiscard]] QString titleOf(int id) const;
    Q_INVOKABLE [[nodiscard]] QString bodyOf(int id) const;

    // One line of at most 220 characters from the body.
    [[nodiscard]] static QString previewOf(const QString &body);
    // "Just now", "%1 min ago" … or the date, for an edit at `updatedAtMs`.
    [[nodiscard]] static QString updatedTextFor(qint64 updatedAtMs);

signals:
    void countChanged();
    void visibleCountChanged();
    void searchQueryChanged();
    void sortModeChanged();
    void archiveChanged();

private:
    void applySort();
    void seedSampleNotes();

    friend struct RowUpdate;

    ListCore<NotesManager, Note> m_core;
    NotesFilterModel *m_filter = nullptr;
    QString m_searchQuery;
};
