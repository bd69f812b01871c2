#pragma once

#include <QHash>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <compare>
#include <functional>
#include <optional>

// A running sum of cents kept in 128 bits, so that no order of additions wraps around; its value can be read
// only while it lies within the 64-bit range.
class CentsSum
{
public:
    CentsSum() = default;
    explicit CentsSum(qint64 cents)
        : m_total(cents)
    {
    }

    CentsSum &operator+=(qint64 cents)
    {
        m_total += cents;
        return *this;
    }
    CentsSum &operator-=(qint64 cents)
    {
        m_total -= cents;
        return *this;
    }
    CentsSum &operator+=(const CentsSum &other)
    {
        m_total += other.m_total;
        return *this;
    }
    CentsSum &operator-=(const CentsSum &other)
    {
        m_total -= other.m_total;
        return *this;
    }

    // The sum without its sign.
    [[nodiscard]] CentsSum magnitude() const
    {
        CentsSum result;
        result.m_total = m_total < 0 ? -m_total : m_total;
        return result;
    }

    // The sum, or std::nullopt when it lies outside the 64-bit range.
    [[nodiscard]] std::optional<qint64> value() const;
    // Adds only when the sum stays within the 64-bit range; false leaves it as it was.
    bool tryAdd(qint64 cents);

    friend std::strong_ordering operator<=>(const CentsSum &sum, qint64 cents) { return sum.m_total <=> cents; }
    friend bool operator==(const CentsSum &sum, qint64 cents) { return sum.m_total == cents; }

private:
    __int128 m_total = 0;
};

// A 64-bit integer read from a JSON number, truncated toward zero; anything else, or a number outside the
// 64-bit range, reads 0.
[[nodiscard]] qint64 jsonToInt64(const QJsonValue &value);

// A 64-bit integer as the JSON number (a double) the stored rows carry. Values so near 2^63 that their double
// would be 2^63 itself, which jsonToInt64 reads as 0, become the largest double below it.
[[nodiscard]] double int64ToJsonNumber(qint64 value);

// A 64-bit integer from a value handed over by the interface; a number outside the 64-bit range reads 0.
[[nodiscard]] qint64 variantToInt64(const QVariant &value);

// Amounts of money as text and back, and the currency symbols the interface shows. Amounts are signed 64-bit
// integers of cents, shown with two decimals in every currency; no floating point is ever used for them.
// The operations are static so the back end calls them without an instance; QML reaches the same functions
// through the singleton.
class Money final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Money(QObject *parent = nullptr);

    // Text of the amount with the current symbol.
    Q_INVOKABLE [[nodiscard]] static QString format(qlonglong cents, bool signedValue = false);
    // Text of the amount with the symbol of `code` ("" means the current symbol).
    Q_INVOKABLE [[nodiscard]] static QString formatIn(qlonglong cents, const QString &code, bool signedValue = false);
    // Cents read from typed text; 0 when the text cannot be read.
    Q_INVOKABLE [[nodiscard]] static qlonglong parse(const QString &text);
    Q_INVOKABLE [[nodiscard]] static QString currencySymbol();
    Q_INVOKABLE [[nodiscard]] static QString codeToSymbol(const QString &code);

    // The settings store keeps the current symbol in step with its currency; an empty text is ignored.
    static void setCurrentSymbol(const QString &symbol);
    [[nodiscard]] static QString formatAmount(qlonglong cents, const QString &symbol, bool signedValue);

    // Upper-case code to symbol, in the declared order of the table (trailing blanks are part of a symbol).
    [[nodiscard]] static const QList<std::pair<QString, QString>> &symbolRows();
    [[nodiscard]] static const QHash<QString, QString> &symbolTable();
    // Every code and trimmed symbol once, longest first: what parse strips from typed text.
    [[nodiscard]] static const QStringList &symbolsLongestFirst();

    // Checked arithmetic for money products (amount × rate, amount × share / total): computed in 128 bits,
    // std::nullopt when the result leaves the 64-bit range or the divisor is 0.
    enum class Rounding { TowardZero, HalfAwayFromZero };
    [[nodiscard]] static std::optional<qint64> checkedMultiply(qint64 a, qint64 b);
    [[nodiscard]] static std::optional<qint64> checkedMulDiv(qint64 a, qint64 b, qint64 divisor, Rounding rounding);
    // Cents in the base currency for cents at a rate in micros (base units per unit × 1,000,000); a rate
    // below 1 counts as 1,000,000; halves round away from zero.
    [[nodiscard]] static std::optional<qint64> convertAtRate(qint64 cents, qint64 rateMicros);
    // The sum of `cents(item)` over a range, or std::nullopt when it leaves the 64-bit range.
    template<typename Range, typename Cents = std::identity>
    [[nodiscard]] static std::optional<qint64> checkedSum(const Range &range, Cents cents = {})
    {
        CentsSum sum;
        for (const auto &item : range)
            sum += cents(item);
        return sum.value();
    }
};
