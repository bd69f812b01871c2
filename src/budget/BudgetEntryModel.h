#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <utility>

#include "foundation/JsonTextCache.h"
#include "money/CentsTotals.h"
#include "spaces/ExpenseModel.h"

// One bill, shared expense or settlement of a budget list. Amounts are cents of `currency`.
struct BudgetEntry
{
    int id = 0;
    QString title;
    qint64 amount = 0;
    QString currency;
    qint64 rate = 1000000;          // base units per unit of `currency`, times 1,000,000
    int payerId = 0;                // below 0: nobody recorded as payer
    QList<Payer> payers;
    QVariantList memberIds;         // positions matter: split parameters and breakdown follow them
    QDate date;                     // due date; invalid: none
    QDate paidDate;                 // anchor of the repeat rule
    bool done = false;
    bool settlement = false;
    QString splitMode;
    QVariantList splitParams;
    QList<qint64> splitBreakdown;   // derived from amount, members and split; never stored
    QString category = QStringLiteral("other");
    qint64 createdAt = 0;           // ms since the epoch
    int createdBy = 0;
    QString repeat;                 // "", "weekly", "monthly" or "yearly"
    int repeatEvery = 1;
    QDate repeatUntil;
    QDate next;
    int recurringFrom = 0;          // id of the entry an occurrence was generated from
    // Derived, never stored: false for an entry whose amounts would take a total of the list beyond the
    // 64-bit range. Such an entry is kept and saved as it is, but counts in no total or balance.
    bool inTotals = true;

    friend bool operator==(const BudgetEntry &, const BudgetEntry &) = default;
};

// Payer shares from the interface or the stored JSON: valid ones merged by member and rescaled to the amount.
[[nodiscard]] QList<Payer> normalizedPayers(const QVariantList &shares, int payerId, qint64 amount);
// The same for shares already read; a member id below 0 marks a share that could not be read.
[[nodiscard]] QList<Payer> normalizedPayers(const QList<Payer> &shares, int payerId, qint64 amount);
// "weekly", "monthly", "yearly" or "".
[[nodiscard]] QString normalizedRepeat(const QString &word);
[[nodiscard]] QVariantList payersToVariantList(const QList<Payer> &payers);
// First occurrence of the entry's rule strictly after `after`, counted from its paid date; invalid when none.
[[nodiscard]] QDate nextOccurrence(const BudgetEntry &entry, const QDate &after);

// The entries of one budget list: rows newest first, the entry operations of the budget page, splits,
// balances, settle-up and spending summaries. The list manager owns it, sets its base currency and stores
// its entries (toJson / loadJson) whenever it emits countsChanged.
class BudgetEntryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countsChanged)
    Q_PROPERTY(int expenseCount READ expenseCount NOTIFY countsChanged)
    Q_PROPERTY(int settlementCount READ settlementCount NOTIFY countsChanged)
    Q_PROPERTY(qlonglong totalAmount READ totalAmount NOTIFY countsChanged)
    Q_PROPERTY(qlonglong doneAmount READ doneAmount NOTIFY countsChanged)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY countsChanged)
    Q_PROPERTY(int dueSoonCount READ dueSoonCount NOTIFY countsChanged)
    Q_PROPERTY(qlonglong dueSoonAmount READ dueSoonAmount NOTIFY countsChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY countsChanged)
    Q_PROPERTY(int recurringCount READ recurringCount NOTIFY countsChanged)
    Q_PROPERTY(QString firstTitle READ firstTitle NOTIFY countsChanged)
    Q_PROPERTY(QString baseCurrency READ baseCurrency NOTIFY baseCurrencyChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        AmountRole,
        PayerIdRole,
        MemberIdsRole,
        SplitCountRole,
        SplitModeRole,
        SplitParamsRole,
        SplitBreakdownRole,
        DateTextRole,
        DateIsoRole,
        HasDateRole,
        DoneRole,
        SettlementRole,
        IsDueSoonRole,
        IsOverdueRole,
        CategoryRole,
        PaidTextRole,
        PaidIsoRole,
        PayersRole,
        PayerIdsRole,
        PayerAmountsRole,
        PayerCountRole,
        CurrencyRole,
        RateRole,
        BaseAmountRole,
        RepeatRole,
        RepeatEveryRole,
        RepeatUntilRole,
        NextIsoRole,
        NextTextRole,
        IsRecurringRole,
        RecurringFromRole,
    };

    enum SplitMode { EqualMode = 0, PercentMode = 1, SharesMode = 2, PriceMode = 3 };
    Q_ENUM(SplitMode)

    // Nets per (member id, currency code), unconverted; above 0 the member is owed.
    using MemberCurrencyNets = QMap<std::pair<int, QString>, qint64>;

    explicit BudgetEntryModel(QObject *parent = nullptr);
    ~BudgetEntryModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_entries.size()); }
    [[nodiscard]] int expenseCount() const { return count() - settlementCount(); }
    [[nodiscard]] int settlementCount() const;
    [[nodiscard]] qlonglong totalAmount() const;
    [[nodiscard]] qlonglong doneAmount() const;
    [[nodiscard]] int doneCount() const;
    [[nodiscard]] bool isEmpty() const { return expenseCount() == 0; }
    [[nodiscard]] QString firstTitle() const;
    [[nodiscard]] QString baseCurrency() const { return m_baseCurrency; }
    // The entries in row order, for views that read many of them at once.
    [[nodiscard]] const QList<BudgetEntry> &entryList() const { return m_entries; }

    // Entry operations of the budget page. An add gives the new entry's id, 0 when it was refused (a blank title, no
    // amount, a total past 64 bits, no id left); an edit says whether it was saved.
    Q_INVOKABLE int addEntry(const QString &title, qlonglong amount, int payerId, const QVariantList &memberIds,
                             const QString &dateIso, bool done = false,
                             const QString &splitMode = QStringLiteral("equal"),
                             const QVariantList &splitParams = {}, const QString &paidIso = {},
                             const QVariantList &payerShares = {}, const QString &currency = {},
                             qlonglong rateMicros = 0, const QString &repeat = {}, int repeatEvery = 1,
                             const QString &repeatUntil = {});
    Q_INVOKABLE bool updateEntry(int row, const QString &title, qlonglong amount, int payerId,
                                 const QVariantList &memberIds, const QString &dateIso,
                                 const QString &splitMode = QStringLiteral("equal"),
                                 const QVariantList &splitParams = {}, const QString &paidIso = {},
                                 const QVariantList &payerShares = {}, const QString &currency = {},
                                 qlonglong rateMicros = 0, const QString &repeat = QStringLiteral("keep"),
                                 int repeatEvery = 1, const QString &repeatUntil = {});
    // Undo snapshot of the removed entry; empty when nothing was removed.
    Q_INVOKABLE QVariantMap removeEntry(int row);
    Q_INVOKABLE QVariantMap removeEntryById(int id);
    // False when nothing was restored: a blank snapshot, or its entry is present already.
    Q_INVOKABLE bool restoreEntry(const QVariantMap &snapshot);
    Q_INVOKABLE [[nodiscard]] QVariantMap entryAt(int row) const;
    Q_INVOKABLE void setDone(int entryId, bool done);
    Q_INVOKABLE void setCategory(int row, const QString &category);
    Q_INVOKABLE [[nodiscard]] int rowOfId(int entryId) const;

    // Splits and base amounts.
    Q_INVOKABLE [[nodiscard]] QVariantList previewSplit(qlonglong amount, const QVariantList &memberIds,
                                                        const QString &splitMode,
                                                        const QVariantList &splitParams) const;
    Q_INVOKABLE [[nodiscard]] qlonglong baseAmount(int row) const;

    // Balances and settle-up.
    Q_INVOKABLE [[nodiscard]] QVariantList netBalances() const;
    Q_INVOKABLE [[nodiscard]] QVariantList netBalancesByCurrency() const;
    // netBalances() with 0 for every member who has no non-zero net in any currency.
    Q_INVOKABLE [[nodiscard]] QVariantList openNetBalances() const;
    Q_INVOKABLE [[nodiscard]] QVariantList simplifiedSettlements() const;
    Q_INVOKABLE bool addSettlement(int fromId, int toId, qlonglong amount, const QString &title,
                                   const QString &currency = {}, qlonglong rateMicros = 0);
    Q_INVOKABLE void clearSettlements();

    // Spending summaries, settlements left out.
    Q_INVOKABLE [[nodiscard]] QVariantList categoryTotals() const;
    Q_INVOKABLE [[nodiscard]] QVariantList memberSpending() const;

    // For the list manager: the stored entry JSON, the base currency and the day refresh.
    void loadJson(const QJsonArray &entries);
    // The entries of `entries` in place of the current ones, row by row (no reset), read as loadJson() reads
    // them; true when any entry changed.
    bool reloadJson(const QJsonArray &entries);
    [[nodiscard]] QJsonArray toJson() const;
    // The stored text of toJson(); only the items changed since the last call are serialised again.
    [[nodiscard]] QString toJsonText() const;
    // Stored text that could not be read, written back unchanged until the items change.
    void keepStoredText(const QString &text) { m_jsonText.keep(text); }
    void setBaseCurrency(const QString &code);
    void refreshDates();

    // Sets the repeat rule from editor arguments on an entry whose settlement flag and paid date are final.
    void applyRepeat(BudgetEntry &entry, const QString &repeat, int repeatEvery, const QString &repeatUntil,
                     const QDate &after) const;

    // The entry's amount in the base currency, halves away from zero.
    [[nodiscard]] qint64 entryBaseAmount(const BudgetEntry &entry) const;
    // What each payer paid, in the base currency; always adds up to the base amount.
    [[nodiscard]] QList<Payer> payerCredits(const BudgetEntry &entry) const;
    // The split in the base currency, same order; adds up to the base amount unless empty.
    [[nodiscard]] QList<qint64> baseShares(const BudgetEntry &entry) const;
    [[nodiscard]] MemberCurrencyNets currencyNets() const;
    // Marks the open expenses done when every per-currency net is 0; their ids go to `settledIds`.
    bool applyAutoDone(QList<int> *settledIds);

    // Recurring entries and bill reminders (BudgetEntryModelRecurrence.cpp).
    [[nodiscard]] int recurringCount() const;
    [[nodiscard]] int dueSoonCount() const;
    [[nodiscard]] qlonglong dueSoonAmount() const;
    // Copies every occurrence of the recurring entries due on or before `today`; returns how many were made.
    Q_INVOKABLE int generateDue(const QDate &today);
    Q_INVOKABLE int generateDue();
    Q_INVOKABLE void stopRepeating(int entryId);
    Q_INVOKABLE [[nodiscard]] QVariantList billReminders(int days, const QDate &today) const;
    Q_INVOKABLE [[nodiscard]] QVariantList billReminders(int days) const;
    // The same reminders naming their list, each with its day (Julian) for a merge across lists that orders them
    // without reading the records again.
    [[nodiscard]] QList<std::pair<qint64, QVariant>> datedBillReminders(int days, const QDate &today,
                                                                        const QString &listTitle) const;

    // Activity history, newest first (BudgetEntryModelHistory.cpp).
    Q_INVOKABLE [[nodiscard]] QVariantList history() const;
    // The history of only the entries that `take` accepts: what is left out costs no record.
    [[nodiscard]] QVariantList historyOf(const std::function<bool(const BudgetEntry &)> &take) const;
    // When an entry was made, as the history shows it: "Today, 14:30", "Yesterday, 09:05", "Mar 3, 18:00"; ""
    // for no time. `today` is passed in: reading it converts to local time, once per history is enough.
    [[nodiscard]] static QString whenText(qint64 createdAt, const QDate &today);
    // Gives sample entries creation times on their due dates, so their history reads like past days.
    void backdateEntries();

signals:
    void countsChanged();
    void baseCurrencyChanged();

private:
    // The totals a list keeps over its counted entries, in the base currency unless named otherwise.
    enum Figure {
        DatedBaseAmount, // the entries with a due date, settlements included: bounds the due-soon amount of any day
        Spend,           // the expenses
        MemberNet,       // what a member paid minus the member's shares, settlements included
        MemberPaid,      // what a member paid towards the expenses
        MemberShare,     // a member's shares of the expenses
        CurrencyNet,     // a member's net in one currency, unconverted
    };

    // The entries stored in `entries`, with ids given to those without; `nextId` becomes the next free id.
    [[nodiscard]] QList<BudgetEntry> entriesFromJson(const QJsonArray &entries, int &nextId) const;
    [[nodiscard]] bool validRow(int row) const { return row >= 0 && row < m_entries.size(); }
    // Trimmed, upper-cased code; the base currency when that is empty.
    [[nodiscard]] QString currencyCode(const QString &code) const;
    // The stored rate: 1,000,000 for the base currency or a rate below 1.
    [[nodiscard]] qint64 rateFor(const QString &currency, qint64 rateMicros) const;
    // Currency, rate, payers, members and split of an entry whose amount is set, as the editor gives them.
    void setMoneyFields(BudgetEntry &entry, int payerId, const QVariantList &payerShares,
                        const QVariantList &memberIds, const QString &currency, qint64 rateMicros,
                        const QString &splitMode, const QVariantList &splitParams) const;
    [[nodiscard]] static QString isoText(const QDate &date);
    [[nodiscard]] static QDate isoDate(const QString &text);
    // Cents of the entry's currency in the base currency; nothing when the product leaves 64 bits.
    [[nodiscard]] std::optional<qint64> toBase(const BudgetEntry &entry, qint64 cents) const;
    // Parts of the entry's amount converted one by one, the last taking the difference to the base amount;
    // nothing when any of them leaves 64 bits.
    [[nodiscard]] std::optional<QList<qint64>> baseParts(const BudgetEntry &entry, const QList<qint64> &parts) const;
    // Whether every base figure of the entry fits in 64 bits; an entry whose figures do not counts in no total.
    [[nodiscard]] bool convertible(const BudgetEntry &entry) const;
    // Calls `visit(record, day)` for each bill reminder, in the entries' order.
    template<typename Visit>
    void forEachBillReminder(int days, const QDate &today, Visit &&visit) const;
    // The entry's base amount, payer credits and shares, each converted once; nothing unless convertible.
    struct BaseFigures
    {
        qint64 amount = 0;
        QList<Payer> credits;
        QList<qint64> shares;
    };
    [[nodiscard]] std::optional<BaseFigures> baseFigures(const BudgetEntry &entry) const;
    // Adds what the entry brings to each total; false for an entry whose base figures leave 64 bits.
    bool addParts(const BudgetEntry &entry, CentsParts &parts) const;
    // Whether the list, with `entry` inserted at or replacing `row`, counts it and every entry it counts now.
    [[nodiscard]] bool fitsTotals(int row, const BudgetEntry &entry, bool inserting) const;
    // Recomputes the totals and which entries count in them.
    void recount();
    // Brings the totals up to date after one entry changed: `leaving` is the entry as it was (null for an entry
    // added), `comingAt` its row now (-1 for an entry removed).
    void countChange(const BudgetEntry *leaving, int comingAt);
    // The sum of the base amounts of the counted entries that `take` accepts: expenses only, or dated entries only.
    [[nodiscard]] qint64 baseSum(const std::function<bool(const BudgetEntry &)> &take) const;
    static void recomputeSplit(BudgetEntry &entry);
    [[nodiscard]] static QVariantMap commonMap(const BudgetEntry &entry);
    [[nodiscard]] BudgetEntry entryFromJson(const QJsonObject &object) const;
    [[nodiscard]] static QJsonObject entryToJson(const BudgetEntry &entry);
    void emitRowChanged(int row, const QList<int> &roles);

    QList<BudgetEntry> m_entries;
    CentsTotals m_totals;
    int m_nextId = 1;
    QString m_baseCurrency = QStringLiteral("EUR");
    JsonTextCache m_jsonText{this, [this](int row) { return QJsonValue(entryToJson(m_entries.at(row))); },
                             {IsDueSoonRole, IsOverdueRole, DateTextRole, PaidTextRole, NextTextRole}};

    friend struct RowUpdate;
};
