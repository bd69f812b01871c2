#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "budget/BudgetHistoryRows.h"

// One row of a BudgetHistoryRows as a view's delegate shows it: the row's texts as properties, read again when the
// delegate is given another row or the model changes. The delegate binds its texts here instead of taking them as
// role properties of its own: those are strings on the JavaScript heap, made anew for every row that scrolls into
// view, and collecting them cost a frame every few dozen while a long history scrolled.
class BudgetHistoryRow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BudgetHistoryRows *rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(bool settlement READ settlement NOTIFY textsChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY textsChanged)
    Q_PROPERTY(QString detail READ detail NOTIFY textsChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY textsChanged)
    Q_PROPERTY(QString deleteName READ deleteName NOTIFY textsChanged)
    Q_PROPERTY(QString creatorInitials READ creatorInitials NOTIFY textsChanged)
    Q_PROPERTY(QColor creatorColor READ creatorColor NOTIFY textsChanged)

public:
    explicit BudgetHistoryRow(QObject *parent = nullptr);

    [[nodiscard]] BudgetHistoryRows *rows() const { return m_rows; }
    void setRows(BudgetHistoryRows *rows);
    [[nodiscard]] int row() const { return m_row; }
    void setRow(int row);

    [[nodiscard]] bool settlement() const { return m_settlement; }
    [[nodiscard]] QString headline() const { return m_headline; }
    [[nodiscard]] QString detail() const { return m_detail; }
    [[nodiscard]] QString amountText() const { return m_amountText; }
    [[nodiscard]] QString deleteName() const { return m_deleteName; }
    [[nodiscard]] QString creatorInitials() const { return m_creatorInitials; }
    [[nodiscard]] QColor creatorColor() const { return m_creatorColor; }

signals:
    void rowsChanged();
    void rowChanged();
    void textsChanged();

private:
    // Reads the row's texts; empty ones for a row the model does not hold.
    void read();
    void readIfShown(const QModelIndex &first, const QModelIndex &last);

    QPointer<BudgetHistoryRows> m_rows;
    int m_row = -1;
    bool m_settlement = false;
    QString m_headline;
    QString m_detail;
    QString m_amountText;
    QString m_deleteName;
    QString m_creatorInitials;
    QColor m_creatorColor;
};
