#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The money rules of the expense forms, in whole cents and micros: what several payers pay when some fields are
// left blank, how a budget entry is split by percent, shares or price, the two-decimal texts of the fields,
// exchange rates typed or looked up, the converted total and the payment that settle-up proposes.
// Payer amounts and split values travel as maps from the member id's text to a number, as QML objects hold them.
class SplitMath final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SplitMath(QObject *parent = nullptr);

    // A rate is taken only in this range of micros: above 0 once rounded, and small enough that the largest
    // amount a form accepts still converts within 64 bits.
    static constexpr qint64 MinRateMicros = 1;
    static constexpr qint64 MaxRateMicros = 1'000'000'000'000;
    // A typed share count is held below this, so that the largest amount times every share stays in 64 bits.
    static constexpr qint64 MaxShares = 1'000'000;

    // Cents of a typed amount; an unreadable or negative text is 0.
    Q_INVOKABLE [[nodiscard]] static qlonglong typedCents(const QString &text);
    // The sum of a list of cents; 0 when it leaves the 64-bit range.
    Q_INVOKABLE [[nodiscard]] static qlonglong sum(const QVariantList &values);
    // Cents as "12.34": two decimals and a point, no symbol or grouping.
    Q_INVOKABLE [[nodiscard]] static QString centsText(qlonglong cents);

    // What each payer of `payerIds` pays of `amount`: a typed amount as typed, and what is left shared out
    // evenly over the blank fields, the odd cents to the blanks chosen first.
    Q_INVOKABLE [[nodiscard]] static QVariantMap payerEffectiveValues(qlonglong amount, const QVariantList &payerIds,
                                                                     const QVariantMap &payerValues);
    Q_INVOKABLE [[nodiscard]] static qlonglong payerSum(qlonglong amount, const QVariantList &payerIds,
                                                        const QVariantMap &payerValues);
    // {memberId, amount} of every payer who pays more than 0, in the order of `payerIds`.
    Q_INVOKABLE [[nodiscard]] static QVariantList payerShares(qlonglong amount, const QVariantList &payerIds,
                                                              const QVariantMap &payerValues);
    // The typed amount of a payer as "12.34", or "" for a blank field.
    Q_INVOKABLE [[nodiscard]] static QString payerAmountText(const QVariantMap &payerValues, int memberId);
    // The grey hint of a blank payer field: what it will pay; "" once an amount is typed.
    Q_INVOKABLE [[nodiscard]] static QString payerPlaceholder(qlonglong amount, const QVariantList &payerIds,
                                                              const QVariantMap &payerValues, int memberId);

    // The rate in micros read from typed text (a comma may stand for the point), or `current` when the text is
    // no rate in range.
    Q_INVOKABLE [[nodiscard]] static qlonglong rateFromText(const QString &text, qlonglong current);
    // A looked-up rate (CurrencyRates::rate) in micros, or `current` when it is no rate in range.
    Q_INVOKABLE [[nodiscard]] static qlonglong rateFromLookup(double rate, qlonglong current);
    // The rate as shown: four decimals, six below 0.01 so that a small rate never reads as zero.
    Q_INVOKABLE [[nodiscard]] static QString rateText(qlonglong micros);
    // `amount` in the base currency at `rateMicros`, halves away from zero; 0 when it cannot be held.
    Q_INVOKABLE [[nodiscard]] static qlonglong baseTotal(qlonglong amount, qlonglong rateMicros);

    // What each of `count` people pays of an equal split, as money text in `code`: halves rounded up (towards
    // positive infinity). A display figure: the stored split gives the odd cents to the first members.
    Q_INVOKABLE [[nodiscard]] static QString equalShareText(qlonglong amount, int count, const QString &code);
    // The split of a budget entry, by mode: "equal", "percent" (whole percents), "shares" (whole shares) or
    // "price" (cents). A split member without a value is blank: one share, or an even part of what the typed
    // values leave of 100 or of `amount`, the odd unit to the first blanks. "equal" uses no values.
    Q_INVOKABLE [[nodiscard]] static QVariantMap splitEffectiveValues(const QString &mode, qlonglong amount,
                                                                     const QVariantList &splitIds,
                                                                     const QVariantMap &splitValues);
    // One whole number per id of `ids`, as an entry stores them: percents held within 0…100, the others at
    // least 0, and 0 throughout in "equal".
    Q_INVOKABLE [[nodiscard]] static QVariantList splitParams(const QString &mode, qlonglong amount,
                                                              const QVariantList &ids, const QVariantList &splitIds,
                                                              const QVariantMap &splitValues);
    Q_INVOKABLE [[nodiscard]] static qlonglong splitSum(const QString &mode, qlonglong amount,
                                                        const QVariantList &splitIds, const QVariantMap &splitValues);
    // Percents add up to 100, shares to at least 1, prices to an amount above 0; always so for "equal" or nobody.
    Q_INVOKABLE [[nodiscard]] static bool splitValid(const QString &mode, qlonglong amount,
                                                     const QVariantList &splitIds, const QVariantMap &splitValues);
    // The values a mode starts from: even percents (the odd points to the first), one share each, or all blank.
    Q_INVOKABLE [[nodiscard]] static QVariantMap splitStartValues(const QString &mode, const QVariantList &splitIds);
    // The values for a changed member list: kept where a member had one; a newcomer gets 1 share or 0 percent,
    // or stays blank for a price.
    Q_INVOKABLE [[nodiscard]] static QVariantMap splitKeptValues(const QString &mode, const QVariantList &splitIds,
                                                                 const QVariantMap &splitValues);
    // The values of a stored entry: its params by each member's place in its stored members (1 share, 0 percent
    // or 0 cents where it has none), or the mode's start when those add up to nothing.
    Q_INVOKABLE [[nodiscard]] static QVariantMap splitStoredValues(const QString &mode, const QVariantList &splitIds,
                                                                   const QVariantList &storedIds,
                                                                   const QVariantList &storedParams);
    // The text of a member's value field: "" when blank, "12.50" for a price, digits otherwise.
    Q_INVOKABLE [[nodiscard]] static QString splitValueText(const QString &mode, const QVariantMap &splitValues,
                                                            int memberId);
    // The grey hint of a blank value field: what it counts for; "" once a value is typed.
    Q_INVOKABLE [[nodiscard]] static QString splitPlaceholder(const QString &mode, qlonglong amount,
                                                              const QVariantList &splitIds,
                                                              const QVariantMap &splitValues, int memberId);
    // A typed value: cents for a price; else a plain decimal (a comma may stand for the point) rounded half up,
    // percents held within 0…100 and shares below MaxShares. Anything else (signs, exponents, words) is 0.
    Q_INVOKABLE [[nodiscard]] static qlonglong splitValueFromText(const QString &mode, const QString &text);

    // The distinct currencies in which `userId` or `personId` has a net other than 0, in the order of `nets`
    // (rows {memberId, currency, net}).
    Q_INVOKABLE [[nodiscard]] static QStringList settleCurrencies(const QVariantList &nets, int userId, int personId);
    // The payment settle-up proposes from the user's and the person's nets in one currency: {youPay, amount};
    // the amount is 0 when neither owes the other.
    Q_INVOKABLE [[nodiscard]] static QVariantMap settleProposal(qlonglong mine, qlonglong theirs);

    // `value` as a whole percentage of `total`, halves rounded up ("33%"); "" while the total is not above 0.
    Q_INVOKABLE [[nodiscard]] static QString percentText(qlonglong value, qlonglong total);
};
