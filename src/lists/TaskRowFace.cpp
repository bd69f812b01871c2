#include "lists/TaskRowFace.h"

#include "foundation/EmojiImages.h"
#include "foundation/LanguageChange.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QtMath>

namespace {

// The tick box's and the badge's side, and the buttons' (the row's items for them take these sizes).
constexpr qreal faceBoxSize = 22;
constexpr qreal faceButtonSize = 28;
constexpr qreal faceBoxRadius = 7;
constexpr qreal faceBoxBorder = 2;
constexpr qreal faceSpacing = 10;
// The title's gap on either side of the box: the pieces never start closer than this to the box.
constexpr qreal faceTitleGap = 10;
constexpr qreal facePillHeight = 22;
constexpr qreal facePillPadding = 8;
// A small box is easy to miss: a click reaches it from 6 pixels past every edge.
constexpr qreal faceCheckSlack = 6;
// The fill fades in 150 ms; the tick springs out over 200.
constexpr int faceFadeMs = 150;
constexpr int faceSpringMs = 200;

// The tick of the vector icon "check", in its 24-unit box, drawn 16 wide with lines 3 units thick.
constexpr qreal faceTickSize = 16;
constexpr qreal faceTickLine = 3;

} // namespace

TaskRowFace::TaskRowFace(QQuickItem *parent)
    : FaceItem(parent)
{
}

int TaskRowFace::partAt(qreal x, qreal y) const
{
    const auto over = [x, y](qreal left, qreal top, qreal side, qreal slack) {
        return x >= left - slack && x < left + side + slack && y >= top - slack && y < top + side + slack;
    };
    if (over(0, centred(height(), faceBoxSize), faceBoxSize, faceCheckSlack))
        return CheckPart;
    const qreal buttonTop = centred(height(), faceButtonSize);
    if (over(m_editX, buttonTop, faceButtonSize, 0))
        return EditPart;
    return over(m_deleteX, buttonTop, faceButtonSize, 0) ? DeletePart : NoPart;
}

bool TaskRowFace::holdsAt(const QPointF &point) const
{
    return tokens().holdEdits && partAt(point.x(), point.y()) == NoPart;
}

void TaskRowFace::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    update();
    Q_EMIT titleChanged();
}

void TaskRowFace::setDone(bool done)
{
    if (m_done == done)
        return;
    m_done = done;
    // A box made checked shows its face at once; a later check in view fades it in.
    if (isComponentComplete() && window() && isVisible()) {
        animateCheck();
    } else {
        if (m_animation)
            m_animation->stop();
        m_fill = m_tickScale = done ? 1 : 0;
    }
    update();
    Q_EMIT doneChanged();
}

void TaskRowFace::setRowStyle(TaskRowStyle *style)
{
    if (m_style == style)
        return;
    // The pill's text size moves the pieces.
    followStyle(m_style, style);
    Q_EMIT rowStyleChanged();
}

void TaskRowFace::setMembers(MemberModel *members)
{
    if (m_members == members)
        return;
    if (m_members)
        m_members->disconnect(this);
    m_members = members;
    // Renames and new colours of people reach the badge.
    if (members)
        connect(members, &MemberModel::revisionChanged, this, &TaskRowFace::reword);
    reword();
    Q_EMIT membersChanged();
}

void TaskRowFace::setAssigneeId(int id)
{
    if (m_assigneeId == id)
        return;
    m_assigneeId = id;
    reword();
    Q_EMIT assigneeIdChanged();
}

void TaskRowFace::setDueText(const QString &text)
{
    if (m_dueText == text)
        return;
    m_dueText = text;
    if (!text.isEmpty() && !m_followsLanguage) {
        m_followsLanguage = true;
        LanguageChange::follow(this, [this] { reword(); });
    }
    reword();
    Q_EMIT dueTextChanged();
}

void TaskRowFace::setIsOverdue(bool overdue)
{
    if (m_overdue == overdue)
        return;
    m_overdue = overdue;
    reword();
    Q_EMIT isOverdueChanged();
}

void TaskRowFace::setEditGlyph(const QString &glyph)
{
    if (m_editGlyph == glyph)
        return;
    m_editGlyph = glyph;
    update();
    Q_EMIT glyphsChanged();
}

void TaskRowFace::setDeleteGlyph(const QString &glyph)
{
    if (m_deleteGlyph == glyph)
        return;
    m_deleteGlyph = glyph;
    update();
    Q_EMIT glyphsChanged();
}

void TaskRowFace::reword()
{
    if (!isComponentComplete())
        return;
    const bool badge = m_members && m_assigneeId >= 0;
    const QString initials = badge ? m_members->initialsOf(m_assigneeId) : QString();
    const QColor tint = badge ? m_members->colorOf(m_assigneeId) : QColor();
    const QString label = m_dueText.isEmpty() ? QString()
        : m_overdue ? QCoreApplication::translate("TaskRow", "Overdue \u00B7 %1").arg(m_dueText)
                    : QCoreApplication::translate("TaskRow", "Due %1").arg(m_dueText);
    if (initials == m_initials && tint == m_tint && label == m_dueLabel)
        return;
    const bool moves = initials.isEmpty() != m_initials.isEmpty() || label != m_dueLabel;
    m_initials = initials;
    m_tint = tint;
    m_dueLabel = label;
    if (moves)
        place();
    update();
    Q_EMIT wordingChanged();
}

const TaskRowStyle &TaskRowFace::tokens() const
{
    return tokensOf(m_style);
}

void TaskRowFace::componentComplete()
{
    FaceItem::componentComplete();
    reword();
}

// As a positioner lays out what shows: badge, pill, edit and delete buttons at the right end, 10 apart; in a row
// too narrow for them they keep their size and run past the right edge rather than over the title.
void TaskRowFace::place()
{
    if (!isComponentComplete())
        return;
    const qreal pill = m_dueLabel.isEmpty()
        ? 0
        : qCeil(QFontMetricsF(font(tokens().pillPixelSize, QFont::Medium)).horizontalAdvance(m_dueLabel)
                + 2 * facePillPadding);
    qreal trailing = 2 * faceButtonSize + faceSpacing;
    if (!m_initials.isEmpty())
        trailing += faceBoxSize + faceSpacing;
    if (pill > 0)
        trailing += pill + faceSpacing;
    const qreal start = qMax(faceBoxSize + 2 * faceTitleGap, width() - trailing);
    qreal edit = start;
    if (!m_initials.isEmpty())
        edit += faceBoxSize + faceSpacing;
    if (pill > 0)
        edit += pill + faceSpacing;
    if (start == m_trailingX && edit == m_editX && pill == m_pillWidth)
        return;
    m_trailingX = start;
    m_editX = edit;
    m_deleteX = edit + faceButtonSize + faceSpacing;
    m_pillWidth = pill;
    update();
    Q_EMIT placesChanged();
}

void TaskRowFace::paint(QPainter *painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paintBox(painter, QRectF(0, centred(height(), faceBoxSize), faceBoxSize, faceBoxSize));
    paintTitle(painter);
    qreal x = m_trailingX;
    if (!m_initials.isEmpty()) {
        paintBadge(painter, QRectF(x, centred(height(), faceBoxSize), faceBoxSize, faceBoxSize));
        x += faceBoxSize + faceSpacing;
    }
    const TaskRowStyle &style = tokens();
    if (m_pillWidth > 0) {
        drawPill(painter, QRectF(x, centred(height(), facePillHeight), m_pillWidth, facePillHeight),
                 m_overdue ? style.overdueFill : style.dueFill, m_overdue ? style.overdueText : style.dueText,
                 font(style.pillPixelSize, QFont::Medium), m_dueLabel, facePillPadding);
    }
    const qreal buttonTop = centred(height(), faceButtonSize);
    drawPicture(painter, EmojiImages::picture(m_editGlyph, style.glyphPixelSize),
                QRectF(m_editX, buttonTop, faceButtonSize, faceButtonSize));
    drawPicture(painter, EmojiImages::picture(m_deleteGlyph, style.glyphPixelSize),
                QRectF(m_deleteX, buttonTop, faceButtonSize, faceButtonSize));
}

namespace {

// The tick box with its outline in `outline`, its checked face of `fill` at opacity `faded` and the tick at
// `tickScale`.
void faceDrawBox(QPainter *painter, const QRectF &box, const QColor &outline, const QColor &fill, qreal faded,
                 qreal tickScale)
{
    // The outline inside the box's edge, as a bordered rectangle draws it; the checked face covers it.
    const qreal half = faceBoxBorder / 2;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(outline, faceBoxBorder));
    painter->drawRoundedRect(box.adjusted(half, half, -half, -half), faceBoxRadius - half, faceBoxRadius - half);
    if (faded <= 0 && tickScale <= 0)
        return;
    painter->save();
    painter->setOpacity(qBound<qreal>(0, faded, 1));
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(box, faceBoxRadius, faceBoxRadius);
    if (tickScale > 0) {
        const qreal unit = faceTickSize / 24;
        painter->translate(box.center());
        painter->scale(tickScale * unit, tickScale * unit);
        painter->translate(-12, -12);
        QPainterPath tick(QPointF(5.5, 12.5));
        tick.lineTo(10, 17);
        tick.lineTo(18.5, 7.5);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::white, faceTickLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(tick);
    }
    painter->restore();
}

} // namespace

void TaskRowFace::paintBox(QPainter *painter, const QRectF &box) const
{
    const TaskRowStyle &style = tokens();
    const QColor outline = m_done ? style.checkColor : style.boxColor;
    // A box at rest, open or checked, is one picture per look and painting thread, as every row shows it;
    // only a box fading in or out is drawn as it goes.
    const bool atRest = (m_fill <= 0 && m_tickScale <= 0) || (m_fill >= 1 && m_tickScale == 1);
    if (!atRest) {
        faceDrawBox(painter, box, outline, style.checkColor, m_fill, m_tickScale);
        return;
    }
    const qreal shown = m_fill >= 1 ? 1 : 0;
    const QColor fill = style.checkColor;
    const QImage picture = pictureOf(QStringLiteral("box/%1/%2/%3").arg(outline.rgba()).arg(fill.rgba()).arg(shown),
                                     QSizeF(faceBoxSize, faceBoxSize), [&](QPainter *painter) {
                                         faceDrawBox(painter, QRectF(0, 0, faceBoxSize, faceBoxSize), outline, fill,
                                                     shown, shown);
                                     });
    painter->drawImage(box, picture);
}

void TaskRowFace::paintTitle(QPainter *painter) const
{
    const TaskRowStyle &style = tokens();
    QFont titleFont = font(style.titlePixelSize);
    titleFont.setStrikeOut(m_done);
    const qreal left = faceBoxSize + faceTitleGap;
    drawLine(painter, titleFont, m_done ? style.doneTitleColor : style.titleColor, left, 0, height(), m_title,
             qMax<qreal>(0, m_trailingX - faceTitleGap - left));
}

void TaskRowFace::paintBadge(QPainter *painter, const QRectF &box) const
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_tint);
    painter->drawEllipse(box);
    // 0.42 of the size, the fraction cut off, so that the initials always fit the circle.
    const QFont initialsFont = font(qFloor(faceBoxSize * 42 / 100), QFont::DemiBold);
    const qreal textWidth = QFontMetricsF(initialsFont).horizontalAdvance(m_initials);
    drawLine(painter, initialsFont, Qt::white, box.x() + centred(box.width(), textWidth), box.y(), box.height(),
             m_initials);
}

void TaskRowFace::animateCheck()
{
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        m_animation->setDuration(faceSpringMs);
    }
    m_animation->stop();
    m_animation->disconnect(this);
    const qreal fillFrom = m_fill;
    const qreal tickFrom = m_tickScale;
    const qreal to = m_done ? 1 : 0;
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this, fillFrom, tickFrom, to](const QVariant &value) {
        const qreal t = value.toReal();
        const qreal fade = qMin<qreal>(1, t * faceSpringMs / faceFadeMs);
        m_fill = fillFrom + (to - fillFrom) * fade;
        m_tickScale = tickFrom + (to - tickFrom) * QEasingCurve(QEasingCurve::OutBack).valueForProgress(t);
        update();
    });
    m_animation->start();
}
