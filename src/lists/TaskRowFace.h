#pragma once

#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "account/MemberModel.h"
#include "foundation/FaceItem.h"

class QVariantAnimation;

// What task rows take from the style, set once for every row: the design's tokens their faces paint with and
// whether a press-and-hold edits (phones). Bound row by row, they cost more than the painting.
class TaskRowStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor boxColor MEMBER boxColor NOTIFY changed)
    Q_PROPERTY(QColor checkColor MEMBER checkColor NOTIFY changed)
    // The due pill's fill and text, due and overdue.
    Q_PROPERTY(QColor dueFill MEMBER dueFill NOTIFY changed)
    Q_PROPERTY(QColor dueText MEMBER dueText NOTIFY changed)
    Q_PROPERTY(QColor overdueFill MEMBER overdueFill NOTIFY changed)
    Q_PROPERTY(QColor overdueText MEMBER overdueText NOTIFY changed)
    Q_PROPERTY(int pillPixelSize MEMBER pillPixelSize NOTIFY changed)
    // The title, open and done (struck out), and its size.
    Q_PROPERTY(QColor titleColor MEMBER titleColor NOTIFY changed)
    Q_PROPERTY(QColor doneTitleColor MEMBER doneTitleColor NOTIFY changed)
    Q_PROPERTY(int titlePixelSize MEMBER titlePixelSize NOTIFY changed)
    // The buttons' emoji size.
    Q_PROPERTY(int glyphPixelSize MEMBER glyphPixelSize NOTIFY changed)
    Q_PROPERTY(bool holdEdits MEMBER holdEdits NOTIFY changed)

public:
    using QObject::QObject;

    QColor boxColor;
    QColor checkColor;
    QColor dueFill;
    QColor dueText;
    QColor overdueFill;
    QColor overdueText;
    int pillPixelSize = 12;
    QColor titleColor;
    QColor doneTitleColor;
    int titlePixelSize = 14;
    int glyphPixelSize = 13;
    bool holdEdits = false;

Q_SIGNALS:
    void changed();
};

// A task row's own item: a face (its own click area and focus scope) that draws what the row shows as one picture, the tick box, the title, the
// assignee's badge, the due pill and the pictures of the edit and delete buttons. As items these were most of
// what a row cost to make, and a card or page makes a row for every task in view; the row adds items only for
// what the keyboard and assistive technology reach (the tick box and the two buttons), placed where this face
// draws them. Its inputs carry the task's role names, so a view sets them directly.
class TaskRowFace : public FaceItem
{
    Q_OBJECT
    QML_ELEMENT
    // Shown whole or cut off with an ellipsis before the pieces at the right end.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool done READ done WRITE setDone NOTIFY doneChanged)
    Q_PROPERTY(TaskRowStyle *rowStyle READ rowStyle WRITE setRowStyle NOTIFY rowStyleChanged)
    // The assignee's badge, from the person list; none for -1, without a list or for someone it no longer has.
    Q_PROPERTY(MemberModel *members READ members WRITE setMembers NOTIFY membersChanged)
    Q_PROPERTY(int assigneeId READ assigneeId WRITE setAssigneeId NOTIFY assigneeIdChanged)
    // The task's due date as the model words it ("Today", "Dec 18"); no pill while empty.
    Q_PROPERTY(QString dueText READ dueText WRITE setDueText NOTIFY dueTextChanged)
    Q_PROPERTY(bool isOverdue READ isOverdue WRITE setIsOverdue NOTIFY isOverdueChanged)
    // What the badge and the pill say, worded here: as a row's bindings they cost more than the painting.
    Q_PROPERTY(QString initials READ initials NOTIFY wordingChanged)
    Q_PROPERTY(QString dueLabel READ dueLabel NOTIFY wordingChanged)
    // The buttons' emoji.
    Q_PROPERTY(QString editGlyph READ editGlyph WRITE setEditGlyph NOTIFY glyphsChanged)
    Q_PROPERTY(QString deleteGlyph READ deleteGlyph WRITE setDeleteGlyph NOTIFY glyphsChanged)
    // Where the pieces at the right end start: the badge or pill, the edit button, the delete button.
    Q_PROPERTY(qreal trailingX READ trailingX NOTIFY placesChanged)
    Q_PROPERTY(qreal editX READ editX NOTIFY placesChanged)
    Q_PROPERTY(qreal deleteX READ deleteX NOTIFY placesChanged)
    // The due pill's width; 0 without one.
    Q_PROPERTY(qreal pillWidth READ pillWidth NOTIFY placesChanged)

public:
    // What a click reaches.
    enum Part { NoPart, CheckPart, EditPart, DeletePart };
    Q_ENUM(Part)

    explicit TaskRowFace(QQuickItem *parent = nullptr);

    // The tick box (with the 6 pixels around it that a small box needs) or the button under a point of the row.
    [[nodiscard]] int partAt(qreal x, qreal y) const override;

    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString &title);
    [[nodiscard]] bool done() const { return m_done; }
    void setDone(bool done);
    [[nodiscard]] TaskRowStyle *rowStyle() const { return m_style; }
    void setRowStyle(TaskRowStyle *style);
    [[nodiscard]] MemberModel *members() const { return m_members; }
    void setMembers(MemberModel *members);
    [[nodiscard]] int assigneeId() const { return m_assigneeId; }
    void setAssigneeId(int id);
    [[nodiscard]] QString dueText() const { return m_dueText; }
    void setDueText(const QString &text);
    [[nodiscard]] bool isOverdue() const { return m_overdue; }
    void setIsOverdue(bool overdue);
    [[nodiscard]] QString initials() const { return m_initials; }
    [[nodiscard]] QString dueLabel() const { return m_dueLabel; }
    [[nodiscard]] QString editGlyph() const { return m_editGlyph; }
    void setEditGlyph(const QString &glyph);
    [[nodiscard]] QString deleteGlyph() const { return m_deleteGlyph; }
    void setDeleteGlyph(const QString &glyph);

    [[nodiscard]] qreal trailingX() const { return m_trailingX; }
    [[nodiscard]] qreal editX() const { return m_editX; }
    [[nodiscard]] qreal deleteX() const { return m_deleteX; }
    [[nodiscard]] qreal pillWidth() const { return m_pillWidth; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void titleChanged();
    void doneChanged();
    void rowStyleChanged();
    void membersChanged();
    void assigneeIdChanged();
    void dueTextChanged();
    void isOverdueChanged();
    void wordingChanged();
    void glyphsChanged();
    void placesChanged();

protected:
    void componentComplete() override;
    // Off the buttons, where the style has a press-and-hold (phones).
    [[nodiscard]] bool holdsAt(const QPointF &point) const override;

private:
    // Words the badge and the pill again from the inputs, and places the pieces when that moves them. Both wait
    // for the row to be complete: a view sets the inputs one by one as it makes the row.
    void reword();
    void place() override;
    // The style's tokens, or the defaults without a style.
    [[nodiscard]] const TaskRowStyle &tokens() const;
    void paintBox(QPainter *painter, const QRectF &box) const;
    void paintTitle(QPainter *painter) const;
    void paintBadge(QPainter *painter, const QRectF &box) const;
    // The checked face's fade and its tick's spring, from where they stand to the new state.
    void animateCheck();

    QString m_title;
    bool m_done = false;
    QPointer<TaskRowStyle> m_style;
    QPointer<MemberModel> m_members;
    int m_assigneeId = -1;
    QString m_dueText;
    bool m_overdue = false;
    bool m_followsLanguage = false;
    QString m_initials;
    QColor m_tint;
    QString m_dueLabel;
    QString m_editGlyph;
    QString m_deleteGlyph;

    qreal m_trailingX = 0;
    qreal m_editX = 0;
    qreal m_deleteX = 0;
    qreal m_pillWidth = 0;

    // The checked face's opacity and its tick's scale, 0 to 1; animated by a check made in view.
    qreal m_fill = 0;
    qreal m_tickScale = 0;
    QPointer<QVariantAnimation> m_animation;
};
