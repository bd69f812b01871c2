#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The money rules of the expense forms, in whole cents and micros: what several payers pay when some fields are
// left blank, the two-decimal texts of the fields, exchange rates typed or looked up, and the converted total.
// Payer amounts travel as a map from the member id's text to cents, as QML objects hold them.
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
};
