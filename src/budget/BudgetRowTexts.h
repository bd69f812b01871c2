#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>

class BudgetEntryModel;

// The texts a budget list's detail shows for one entry, built once in C++ so that scrolling makes no strings in
// JavaScript. Translations keep the context of the component that shows them.
struct BudgetRowTexts
{
    Q_DECLARE_TR_FUNCTIONS(BudgetEntryRow)

public:
    // Who paid, when, how it is split and its state, as styled text: every piece escaped, only the overdue
    // piece in `negative`.
    QString detail;
    QString amount;
    // "€3.33 each" for an equal split over more than one person, else empty.
    QString each;
    // "Next: Tomorrow · Every 3 weeks" for a recurring entry, else empty.
    QString repeat;
    // The Upcoming line's "Tomorrow · Every 3 weeks".
    QString schedule;

    // The texts of `entries`' row `row`; `payerName` is empty when the entry has no payer to show, and a payer who
    // is the user is worded to them ("Paid by you").
    [[nodiscard]] static BudgetRowTexts of(const BudgetEntryModel &entries, int row, const QString &payerName,
                                           bool payerIsUser, const QColor &negative);
    // "Every week", "Every 3 months"…; empty for a word that is no rhythm.
    [[nodiscard]] static QString everyText(const QString &repeat, int count);

private:
    // "not split", "split 3 ways", "split by %"…
    [[nodiscard]] static QString splitText(int count, const QString &mode);
};
