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

#include <optional>

#include "foundation/JsonTextCache.h"
#include "money/CentsTotals.h"

class QJsonValue;

// One member's part of what was paid for a row, in cents of the row's currency. The budgets share it.
struct Payer
{
    int memberId = 0;
    qint64 amount = 0;

    friend bool operator==(const Payer &, const Payer &) = default;
};

// One row of a space's ledger: an expense, or a payment between members recorded by settle-up.
struct Expense
{
    int id = 0;
    QString title;
    QString category;
    int payerId = 0;
    qint64 amount = 0;      // cents of `currency`
    QString currency;       // empty means the base currency
    qint64 rate = 1000000;  // base units per unit of `currency`, times 1,000,000
    QString mode;
    QList<qint64> shares;   // cents owed, indexed by member id
    QList<Payer> payers;
    QDate date;
    bool settlement = false;
    // Derived, never stored: false for a row whose amounts would take a total of the ledger beyond the
    // 64-bit range. Such a row is kept and saved as it is, but counts in no total.
    bool inTotals = true;

    friend bool operator==(const Expense &, const Expense &) = default;
};

// The shared expenses of one space: rows newest first, the group spend and the split calculator.
class ExpenseModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qlonglong totalSpend READ totalSpend NOTIFY totalsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString baseCurrency READ baseCurrency NOTIFY baseCurrencyChanged)

public:
    enum Role {
        ExpenseIdRole = Qt::UserRole + 1,
        TitleRole,
        CategoryRole,
        PayerIdRole,
        PayerIdsRole,
        AmountRole,
        DateTextRole,
        SplitModeRole,
        UserShareRole,
        UserDeltaRole,
        IsSettlementRole,
        CurrencyRole,
        RateRole,
        BaseAmountRole,
    };
    Q_ENUM(Role)

    explicit ExpenseModel(QObject *parent = nullptr, bool seed = true);
    ~ExpenseModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] qlonglong totalSpend() const;
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] QString baseCurrency() const { return m_baseCurrency; }
    [[nodiscard]] int nextId() const { return m_nextId; }
    [[nodiscard]] const QList<Expense> &expenses() const { return m_rows; }
    // Each member's net in the base currency over the rows that count, by member id.
    [[nodiscard]] QMap<int, qint64> memberNets() const;
    // Each member's net per currency (rows in their own currency), by member id and currency code.
    [[nodiscard]] QMap<std::pair<int, QString>, qint64> currencyNets() const;

    Q_INVOKABLE [[nodiscard]] qlonglong baseAmount(int row) const;
    Q_INVOKABLE [[nodiscard]] QVariantList previewSplit(qlonglong amount, const QString &mode,
                                                        const QVariantList &params) const;
    Q_INVOKABLE bool addExpense(const QString &title, const QString &category, qlonglong amount, int payerId,
                                const QString &mode, const QVariantList &shareCents,
                                const QVariantList &payerShares = {}, const QString &paidIso = {},
                                const QString &currency = {}, qlonglong rateMicros = 0);
    Q_INVOKABLE bool addSettlement(int fromId, int toId, qlonglong amount, const QString &title,
                                   const QString &currency = {}, qlonglong rateMicros = 0);
    Q_INVOKABLE bool updateExpense(int row, const QString &title, const QString &category, qlonglong amount,
                                   int payerId, const QString &mode, const QVariantList &shareCents,
                                   const QVariantList &payerShares = {}, const QString &paidIso = {},
                                   const QString &currency = {}, qlonglong rateMicros = 0);
    Q_INVOKABLE bool removeExpense(int row);
    Q_INVOKABLE QVariantMap takeExpense(int row);
    Q_INVOKABLE void restoreExpense(const QVariantMap &snapshot);
    Q_INVOKABLE [[nodiscard]] QVariantMap expenseAt(int row) const;
    // The id of a row and back, -1 when there is none: forms keep an expense by its id while rows move.
    Q_INVOKABLE [[nodiscard]] int idAt(int row) const;
    Q_INVOKABLE [[nodiscard]] int rowOfId(int expenseId) const;

    void loadJson(const QJsonArray &array);
    // The rows of `array` in place of the current ones, row by row (no reset), read as loadJson() reads them;
    // true when any row changed.
    bool reloadJson(const QJsonArray &array);
    [[nodiscard]] QJsonArray toJson() const;
    // The stored text of toJson(); only the items changed since the last call are serialised again.
    [[nodiscard]] QString toJsonText() const;
    // Stored text that could not be read, written back unchanged until the items change.
    void keepStoredText(const QString &text) { m_jsonText.keep(text); }
    void setBaseCurrency(const QString &code);
    bool insertExpense(const QString &title, const QString &category, qint64 amount, int payerId,
                       const QString &mode, const QList<qint64> &shareCents, const QDate &date,
                       const QVariantList &payerShares = {}, const QString &currency = {}, qint64 rateMicros = 0);

    // Splits an amount over members (positions are member ids); all zeros when it cannot be split.
    [[nodiscard]] static QList<qint64> splitAmount(qint64 amount, const QString &mode, const QList<qint64> &params);
    // The payers of a new or edited row; nothing when they are invalid or do not add up to the amount.
    [[nodiscard]] static std::optional<QList<Payer>> parsePayers(const QVariantList &payerShares, int payerId,
                                                                 qint64 amount);

    // A row in base-currency cents. A row whose conversion leaves the 64-bit range counts 0 and has no payers
    // or shares; the model's own operations never create such a row.
    [[nodiscard]] qint64 baseAmountOf(const Expense &expense) const;
    [[nodiscard]] QList<Payer> payersInBase(const Expense &expense) const;
    [[nodiscard]] QList<qint64> sharesInBase(const Expense &expense) const;

signals:
    void totalsChanged();
    void countChanged();
    void baseCurrencyChanged();

private:
    // The rows stored in `array`, with ids given to those without; `nextId` becomes the next free id.
    [[nodiscard]] QList<Expense> expensesFromJson(const QJsonArray &array, int &nextId) const;
    // A row converted to the base currency, the payers and shares forced to add up to its amount.
    struct BaseView
    {
        qint64 amount = 0;
        QList<Payer> payers;
        QList<qint64> shares;
    };

    [[nodiscard]] bool inBaseCurrency(const Expense &expense) const;
    [[nodiscard]] std::optional<qint64> toBase(const Expense &expense, qint64 cents) const;
    [[nodiscard]] std::optional<BaseView> baseView(const Expense &expense) const;
    // Adds what the row brings to each total; false for a row whose base figures leave 64 bits.
    bool addParts(const Expense &expense, CentsParts &parts) const;
    // Whether the ledger, with `expense` inserted at or replacing `row`, counts it and every row it counts now.
    [[nodiscard]] bool fitsTotals(int row, const Expense &expense, bool inserting) const;
    // The totals of `rows`, marking which of them count.
    [[nodiscard]] CentsTotals totalsOf(QList<Expense> &rows) const;
    // Recomputes the totals and which rows count in them.
    void recount();
    // Brings the totals up to date after one row changed: `leaving` is the row as it was (null for a row added),
    // `comingAt` where the row is now (-1 for a row removed).
    void countChange(const Expense *leaving, int comingAt);
    [[nodiscard]] QString normalizedCurrency(const QString &currency) const;
    [[nodiscard]] qint64 effectiveRate(const QString &currency, qint64 rateMicros) const;
    [[nodiscard]] bool validRow(int row) const { return row >= 0 && row < m_rows.size(); }
    void insertRow(int row, const Expense &expense);
    void appendSample(const QString &title, const QString &category, int payerId, qint64 amount,
                      const QString &mode, const QList<qint64> &params, const QDate &date);

    QList<Expense> m_rows;
    CentsTotals m_totals;
    int m_nextId = 1;
    QString m_baseCurrency;
    [[nodiscard]] QJsonValue rowJson(int row) const;

    JsonTextCache m_jsonText{this, [this](int row) { return rowJson(row); }};

    friend struct RowUpdate;
};
