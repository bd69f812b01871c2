#pragma once

#include <QAbstractListModel>
#include <QPointer>

#include <functional>
#include <QtQml/qqmlregistration.h>

#include "account/MemberModel.h"
#include "budget/BudgetManager.h"

// The budget history as a list model: every entry of the active lists (or of one), newest first, as they were when
// load() read them, narrowed to those added by the user ("me"), by others ("others") or not at all ("all"). A
// heavy user's lists hold thousands of entries, so the rows are read once per opening, their texts only as a view
// shows them, and a deletion or an Undo changes one row in place. Rows act on their list through its id, which
// outlives a reload of the lists. The texts a row shows are worded here, so scrolling makes no strings in
// JavaScript; they keep the context of the page that shows them.
class BudgetHistoryRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // A QObject, as QML holds the manager in a plain property.
    Q_PROPERTY(QObject *manager READ manager WRITE setManager NOTIFY managerChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int currentUserId READ currentUserId WRITE setCurrentUserId NOTIFY currentUserIdChanged)
    // Whose names the row texts show.
    Q_PROPERTY(MemberModel *members READ members WRITE setMembers NOTIFY membersChanged)
    // Rows that pass the filter, and rows read.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY countChanged)

public:
    enum Roles {
        TitleRole = Qt::UserRole + 1,
        SettlementRole,
        ListTitleRole,
        ListIdRole,
        EntriesRole,
        // "You added “Dinner”", "Alex recorded a payment".
        HeadlineRole,
        // "Flat · paid by Alex · Yesterday": the list's title only when every list is read.
        DetailRole,
        AmountTextRole,
        // The delete button's name for a screen reader.
        DeleteNameRole,
        CreatorInitialsRole,
        CreatorColorRole,
    };
    Q_ENUM(Roles)

    explicit BudgetHistoryRows(QObject *parent = nullptr);

    [[nodiscard]] BudgetManager *manager() const { return m_manager; }
    void setManager(QObject *manager);
    [[nodiscard]] QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    [[nodiscard]] int currentUserId() const { return m_me; }
    void setCurrentUserId(int id);
    [[nodiscard]] MemberModel *members() const { return m_members; }
    void setMembers(MemberModel *members);
    [[nodiscard]] int count() const { return int(m_shown.size()); }
    [[nodiscard]] int totalCount() const { return int(m_all.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Reads the rows of the list whose entries are `scope`, or of every active list for null; a scope that is no
    // active list gives none.
    Q_INVOKABLE void load(BudgetEntryModel *scope);
    // Removes the row's entry from its list and the row from here; the list's undo snapshot, or an empty map when
    // the list or the entry has gone (the row then stays).
    Q_INVOKABLE QVariantMap removeAt(int row);
    // Puts a removed entry back into the list with id `listId` and its row back in its place; false when the list
    // has gone or refuses the snapshot.
    Q_INVOKABLE bool restore(int listId, const QVariantMap &snapshot);
    // Who paid: "Alex €15.00 + Sam €5.00" when several paid, else the one payer's name; `payers` as the
    // entries give them ({memberId, amount}), `payerId` when none paid a part.
    Q_INVOKABLE [[nodiscard]] QString payerSummary(const QVariantList &payers, int payerId,
                                                   const QString &currency) const;

signals:
    void managerChanged();
    void filterChanged();
    void currentUserIdChanged();
    void membersChanged();
    void countChanged();

private:
    struct List
    {
        int id = -1;
        QString title;
    };
    struct Row
    {
        int list = 0; // index into m_lists, which keep the manager's order
        int entryId = 0;
        QString title;
        qint64 amount = 0;
        QString currency;
        int payerId = -1;
        QList<Payer> payers;
        QVariantList memberIds;
        bool settlement = false;
        qint64 createdAt = 0;
        int createdBy = 0;
    };

    [[nodiscard]] static Row rowOf(int list, const BudgetEntry &entry);
    [[nodiscard]] QString nameOf(int memberId) const;
    [[nodiscard]] QString payerSummary(const QList<Payer> &payers, int payerId, const QString &currency) const;
    [[nodiscard]] QString headlineOf(const Row &row) const;
    [[nodiscard]] QString detailOf(const Row &row) const;
    // Every row again for the texts that name people.
    void announceTexts();
    [[nodiscard]] bool passes(const Row &row) const;
    // Where `row` goes among the rows read: newest first, on a tie the lists' order, first within its list.
    [[nodiscard]] qsizetype placeOf(const Row &row) const;
    // Empties the rows, runs `change` on what was read, and shows what passes the filter.
    void replaceRows(const std::function<void()> &change);
    void refilter();

    QPointer<BudgetManager> m_manager;
    QPointer<MemberModel> m_members;
    // Read for one list: its rows leave out the list's title.
    bool m_scoped = false;
    QString m_filter = QStringLiteral("all");
    int m_me = 0;
    QList<List> m_lists;
    QList<Row> m_all;
    // Indices into m_all of the rows that pass the filter, ascending.
    QList<qsizetype> m_shown;
};
