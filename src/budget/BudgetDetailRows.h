#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "account/MemberModel.h"
#include "budget/BudgetEntryModel.h"
#include "budget/BudgetRowTexts.h"

// The rows of a budget list's detail over its entry model, in the order the detail shows them: the recurring
// entries (section "upcoming"), then the expenses ("expense"), then, while `settledOpen`, the settlement
// payments ("settlement"). A recurring entry is in two sections. Each row carries its section, whether it opens
// it ("sectionStart", announced when a row comes or goes above it), the entry's row in the entry model
// ("entryRow") and every role of that entry; a change of the entries changes only the rows
// it touches, so a view of an 800-entry list makes only the delegates that show. The texts a row shows
// (BudgetRowTexts) are roles too, built once per entry and again when it, a name or the theme changes.
class BudgetDetailRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BudgetEntryModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool settledOpen READ settledOpen WRITE setSettledOpen NOTIFY settledOpenChanged)
    // Where the payers' names come from.
    Q_PROPERTY(MemberModel *members READ members WRITE setMembers NOTIFY membersChanged)
    // The colour of an overdue piece of the detail text.
    Q_PROPERTY(QColor negativeColor READ negativeColor WRITE setNegativeColor NOTIFY negativeColorChanged)

public:
    enum Section { Upcoming, Expense, Settlement };
    // Beyond the entry model's roles, whose numbers the rows keep.
    enum Roles {
        SectionRole = Qt::UserRole + 1000,
        SectionStartRole,
        EntryRowRole,
        DetailTextRole,
        AmountTextRole,
        EachTextRole,
        RepeatTextRole,
        ScheduleTextRole
    };
    Q_ENUM(Roles)

    explicit BudgetDetailRows(QObject *parent = nullptr);

    [[nodiscard]] BudgetEntryModel *source() const { return m_source; }
    void setSource(BudgetEntryModel *source);
    [[nodiscard]] bool settledOpen() const { return m_settledOpen; }
    void setSettledOpen(bool open);
    [[nodiscard]] MemberModel *members() const { return m_members; }
    void setMembers(MemberModel *members);
    [[nodiscard]] QColor negativeColor() const { return m_negativeColor; }
    void setNegativeColor(const QColor &color);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void settledOpenChanged();
    void membersChanged();
    void negativeColorChanged();

private:
    struct Row
    {
        Section section = Expense;
        int entryRow = 0;
        int entryId = 0;

        friend bool operator==(const Row &, const Row &) = default;
    };

    // The sections an entry row belongs to, settlements whether or not their section is open.
    [[nodiscard]] QList<Section> sectionsOf(int entryRow) const;
    [[nodiscard]] bool shows(Section section) const { return section != Settlement || m_settledOpen; }
    // Every row, from the entry model.
    [[nodiscard]] QList<Row> allRows() const;
    // Where a row of `section` for `entryRow` is or would go.
    [[nodiscard]] qsizetype positionOf(Section section, int entryRow) const;
    [[nodiscard]] bool startsSection(qsizetype at) const;
    void addRow(Section section, int entryRow);
    void removeRowAt(qsizetype at);
    // Moves the entry rows from `first` on by `by`, announcing the rows whose entryRow changed.
    void shiftFrom(int first, int by);
    void entriesInserted(int first, int last);
    void entriesRemoved(int first, int last);
    void entriesChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void entriesMoved();
    void reset();
    [[nodiscard]] const BudgetRowTexts &textsOf(const Row &row) const;
    // Drops every row's texts and announces the detail text, the one that reads names and colours.
    void forgetDetailTexts();

    QPointer<BudgetEntryModel> m_source;
    QList<Row> m_rows;
    bool m_settledOpen = false;
    QPointer<MemberModel> m_members;
    QColor m_negativeColor;
    // By entry id: a recurring entry's two rows share them.
    mutable QHash<int, BudgetRowTexts> m_texts;

    friend struct RowUpdate;
};
