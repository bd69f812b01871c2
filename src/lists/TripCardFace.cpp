/*
 * Paints two items directly with QPainter: the card of one trip stop with its timeline, and a
 * wrapping row of day pills. A setter stores its value, calls place() where the layout depends on
 * it, then asks for a repaint and signals. place() measures the text and stores positions, which
 * paint() and partAt() both read, so what is drawn and what is hit stay in step. Colours and text
 * sizes come from a TripCardStyle through tokens(). Neither item is laid out before its component
 * is complete.
 */
#include "lists/TripCardFace.h"

#include "foundation/EmojiImages.h"
#include "foundation/LanguageChange.h"
#include "foundation/MoreDots.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

// The timeline's rail and dot, left of the card.
constexpr qreal tripFaceRailX = 15;
constexpr qreal tripFaceRailWidth = 2;
// The dot's centre, 8 + 16 / 2 = 16, is also the rail's, 15 + 2 / 2. Moving or resizing one means
// adjusting the other.
constexpr qreal tripFaceDotX = 8;
// Together with the dot's size this gives tripFaceRailEnd: 16 + 16 / 2 = 24.
constexpr qreal tripFaceDotY = 16;
constexpr qreal tripFaceDotSize = 16;
constexpr qreal tripFaceDotRing = 3;
// The rail of a day's first and last stop ends at the middle of its dot.
constexpr qreal tripFaceRailEnd = 24;
// The card, and its content inside a 12-pixel inset.
constexpr qreal tripFaceCardX = 44;
constexpr qreal tripFaceCardRadius = 10;
constexpr qreal tripFaceInset = 12;
// tripFaceTextX is built on this size, 32 + 10 = 42, and has to follow if it changes.
constexpr qreal tripFaceTileSize = 32;
constexpr qreal tripFaceTileRadius = 8;
constexpr qreal tripFaceTileTint = 0.15;
// The text column starts 10 past the tile; a card without a menu keeps room for its fold's chevron.
constexpr qreal tripFaceTextX = 42;
constexpr qreal tripFaceChevronRoom = 24;
constexpr qreal tripFaceMoreSize = 26;
constexpr qreal tripFacePillHeight = 20;
constexpr qreal tripFacePillPadding = 8;
constexpr qreal tripFacePillGap = 8;
constexpr qreal tripFaceLineGap = 1;
constexpr qreal tripFaceDayHeight = 30;
constexpr qreal tripFaceDayPadding = 12;

} // namespace

// Flights need no test of their own, as the fallback is their colour; an unknown or empty kind
// therefore looks like a flight here.
QColor TripCardStyle::kindColor(const QString &kind) const
{
    if (kind == u"hotel")
        return hotelColor;
    if (kind == u"activity")
        return activityColor;
    if (kind == u"train")
        return trainColor;
    if (kind == u"food")
        return foodColor;
    if (kind == u"transport")
        return transportColor;
    return flightColor;
}

QString TripCardStyle::kindIcon(const QString &kind)
{
    if (kind == u"flight")
        return QStringLiteral("\u2708\uFE0F");
    if (kind == u"hotel")
        return QStringLiteral("\U0001F3E8");
    if (kind == u"activity")
        return QStringLiteral("\U0001F4CD");
    if (kind == u"train")
        return QStringLiteral("\U0001F686");
    if (kind == u"food")
        return QStringLiteral("\U0001F35C");
    if (kind == u"transport")
        return QStringLiteral("\U0001F695");
    return QStringLiteral("\U0001F4CC");
}

TripCardFace::TripCardFace(QQuickItem *parent)
    : FaceItem(parent)
{
}

// Each input is drawn; those that change the head's lines or pieces place them again.
#define TRIP_FACE_SETTER(Setter, Type, member, signal, moves)                                                     \
    void TripCardFace::Setter(Type value)                                                                          \
    {                                                                                                              \
        if (member == value)                                                                                       \
            return;                                                                                                \
        member = value;                                                                                            \
        if (moves)                                                                                                 \
            place();                                                                                               \
        update();                                                                                                  \
        Q_EMIT signal();                                                                                           \
    }

// The last argument says whether the layout moves. The title does not move it, as its line's
// height comes from the font alone and is reserved even when empty; first and last affect just the
// rail, and the notes' height just innerRect(). Subtitle, booking and menu add or remove a line,
// pill or chip. Kind and time have setters written out because they do more.
TRIP_FACE_SETTER(setTitle, const QString &, m_title, titleChanged, false)
TRIP_FACE_SETTER(setSubtitle, const QString &, m_subtitle, subtitleChanged, true)
TRIP_FACE_SETTER(setBooking, const QString &, m_booking, bookingChanged, true)
TRIP_FACE_SETTER(setIsFirstOfDay, bool, m_first, isFirstOfDayChanged, false)
TRIP_FACE_SETTER(setIsLastOfDay, bool, m_last, isLastOfDayChanged, false)
TRIP_FACE_SETTER(setShowMenu, bool, m_showMenu, showMenuChanged, true)
TRIP_FACE_SETTER(setNotesHeight, qreal, m_notesHeight, notesHeightChanged, false)

#undef TRIP_FACE_SETTER

void TripCardFace::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    // The kind changes the colour and the icon but no sizes, so nothing is placed again.
    update();
    Q_EMIT kindChanged();
    Q_EMIT accentChanged();
}

void TripCardFace::setTime(const QString &time)
{
    if (m_time == time)
        return;
    m_time = time;
    // "All day" is worded here: it follows the interface language.
    if (time.isEmpty() && !m_followsLanguage) {
        // The flag keeps a second connection from being made when the time is emptied again. A
        // repaint is enough on a language change, since place() uses the height of the time's line
        // and not the width of its words.
        m_followsLanguage = true;
        LanguageChange::follow(this, [this] { update(); });
    }
    // Going between a set and an empty time switches the weight in timeFont(), which can alter the
    // line's height.
    place();
    update();
    Q_EMIT timeChanged();
}

void TripCardFace::setCardStyle(TripCardStyle *style)
{
    if (m_style == style)
        return;
    // The text sizes move the pieces.
    followStyle(m_style, style);
    // The kinds' colours are the style's.
    if (style)
        connect(style, &TripCardStyle::changed, this, &TripCardFace::accentChanged);
    // The new style may colour the same kind differently, so the accent is announced at once and
    // not just when the style itself next changes.
    Q_EMIT accentChanged();
    Q_EMIT cardStyleChanged();
}

const TripCardStyle &TripCardFace::tokens() const
{
    return tokensOf(m_style);
}

QColor TripCardFace::accent() const
{
    return tokens().kindColor(m_kind);
}

QString TripCardFace::timeLabel() const
{
    // Translations are looked up by the context "TripCard", which is not this class's name;
    // renaming it here alone would lose them.
    return m_time.isEmpty() ? QCoreApplication::translate("TripCard", "All day") : m_time;
}

// Both place() and paint() take the font from here, so the height measured is that of the text
// drawn.
QFont TripCardFace::timeFont() const
{
    return font(tokens().timePixelSize, m_time.isEmpty() ? QFont::Normal : QFont::DemiBold);
}

// The card's outline, right of the timeline: with a head of 40 and notes of 20 it is 40 + 20 + 2 *
// 12 = 84 high. The width stays at 0 while the item is narrower than the timeline's 44. The head's
// height is the one place() last stored.
QRectF TripCardFace::innerRect() const
{
    return QRectF(tripFaceCardX, 0, qMax<qreal>(0, width() - tripFaceCardX),
                  m_headHeight + m_notesHeight + 2 * tripFaceInset);
}

// As the card's column lays out its head: the tile at the top left, and beside it, centred on the tile, the
// line of the time with the booking pill and the menu chip at its right end, then the title and the place.
void TripCardFace::place()
{
    // Properties are set one after another while QML builds the item; measuring waits until they
    // are all in.
    if (!isComponentComplete())
        return;
    const TripCardStyle &style = tokens();
    const qreal contentWidth = qMax<qreal>(0, width() - tripFaceCardX - 2 * tripFaceInset);
    // At a width of 300 the content is 300 - 44 - 24 = 232 wide, leaving 232 - 42 = 190 for text
    // with a menu and 166 without, where the chevron takes 24.
    const qreal textWidth = qMax<qreal>(0, contentWidth - (m_showMenu ? 0 : tripFaceChevronRoom) - tripFaceTextX);
    // As high as the tallest thing on it: the time's text, the pill at 20 if there is a booking,
    // the chip at 26 if there is a menu.
    const qreal firstLine = std::max<qreal>({lineHeight(timeFont()), m_booking.isEmpty() ? 0 : tripFacePillHeight,
                                  m_showMenu ? tripFaceMoreSize : 0});
    const qreal titleHeight = lineHeight(font(style.titlePixelSize, QFont::DemiBold));
    qreal middle = firstLine + tripFaceLineGap + titleHeight;
    if (!m_subtitle.isEmpty())
        middle += tripFaceLineGap + lineHeight(font(style.subtitlePixelSize));
    // The head is never lower than the tile, so a short block of lines is centred beside it; a
    // taller block sets the height itself.
    const qreal head = qMax(tripFaceTileSize, middle);
    const qreal middleY = tripFaceInset + centred(head, middle);
    const qreal textRight = tripFaceCardX + tripFaceInset + tripFaceTextX + textWidth;
    // Worked out without a menu too, because paint() gets the right end of the text column back by
    // adding the chip's size to it.
    const qreal moreX = textRight - tripFaceMoreSize;
    // The pill takes at most half the content, 116 of 232, so a long booking code leaves room for
    // the time. The font and the "# " prefix must be those paint() uses, or the text would not fit
    // its pill.
    const qreal pill = m_booking.isEmpty()
        ? 0
        : qMin(qCeil(QFontMetricsF(font(style.pillPixelSize, QFont::Medium))
                         .horizontalAdvance(QStringLiteral("# ") + m_booking))
                   + 2 * tripFacePillPadding,
               contentWidth / 2);
    // Stored ahead of the early return: a smaller title in a head still held at the tile's 32
    // changes these while the values compared below can stay equal.
    m_middleY = middleY;
    m_firstLine = firstLine;
    m_titleHeight = titleHeight;
    if (head == m_headHeight && moreX == m_moreX && pill == m_pillWidth
        && middleY + centred(firstLine, tripFaceMoreSize) == m_moreY)
        return;
    m_headHeight = head;
    m_moreX = moreX;
    m_moreY = middleY + centred(firstLine, tripFaceMoreSize);
    m_pillWidth = pill;
    update();
    // Sent after all positions are stored, so a listener reads a consistent set.
    Q_EMIT placesChanged();
}

// The chip lies inside the card, so it is tested first. m_showMenu is needed because m_moreX stays
// set without a menu. Points on the timeline, left of 44, belong to no part.
int TripCardFace::partAt(qreal x, qreal y) const
{
    if (m_showMenu && QRectF(m_moreX, m_moreY, tripFaceMoreSize, tripFaceMoreSize).contains(x, y))
        return MorePart;
    return innerRect().contains(x, y) ? CardPart : NoPart;
}

void TripCardFace::paint(QPainter *painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const TripCardStyle &style = tokens();
    const QColor kindColor = accent();

    // The rail, then the dot over it: the kind's colour in a ring of the card's.
    const qreal railTop = m_first ? tripFaceRailEnd : 0;
    const qreal railBottom = m_last ? tripFaceRailEnd : height();
    painter->setPen(Qt::NoPen);
    // The only stop of a day has both ends at 24, which leaves no rail to draw.
    if (railBottom > railTop) {
        painter->setBrush(style.border);
        painter->drawRect(QRectF(tripFaceRailX, railTop, tripFaceRailWidth, railBottom - railTop));
    }
    const QRectF dot(tripFaceDotX, tripFaceDotY, tripFaceDotSize, tripFaceDotSize);
    painter->setBrush(style.card);
    painter->drawEllipse(dot);
    painter->setBrush(kindColor);
    // A ring of 3 on each side leaves a coloured disc 10 across.
    painter->drawEllipse(dot.adjusted(tripFaceDotRing, tripFaceDotRing, -tripFaceDotRing, -tripFaceDotRing));

    // The card, with its 1-pixel border.
    const QRectF inner = innerRect();
    drawPanel(painter, inner, tripFaceCardRadius, style.cardAlt, style.border);

    const qreal left = tripFaceCardX + tripFaceInset;
    const QRectF tile(left, tripFaceInset, tripFaceTileSize, tripFaceTileSize);
    // The tint is a copy, so the time below is still written in the full colour.
    QColor tint = kindColor;
    tint.setAlphaF(tripFaceTileTint);
    painter->setPen(Qt::NoPen);
    painter->setBrush(tint);
    painter->drawRoundedRect(tile, tripFaceTileRadius, tripFaceTileRadius);
    drawPicture(painter, EmojiImages::picture(TripCardStyle::kindIcon(m_kind), style.glyphPixelSize), tile);

    const qreal textX = left + tripFaceTextX;
    // The text column ends where the menu chip does (or the chevron's room begins).
    const qreal textWidth = qMax<qreal>(0, m_moreX + tripFaceMoreSize - textX);
    drawLine(painter, timeFont(), m_time.isEmpty() ? style.textMuted : kindColor, textX, m_middleY, m_firstLine,
             timeLabel());
    if (m_pillWidth > 0) {
        // With a menu the pill ends 8 before the chip, at 262 - 8 = 254 for a width of 300;
        // without one it ends with the text column, at 264.
        const qreal pillRight = m_showMenu ? m_moreX - tripFacePillGap : textX + textWidth;
        drawPill(painter,
                 QRectF(pillRight - m_pillWidth, m_middleY + centred(m_firstLine, tripFacePillHeight), m_pillWidth,
                        tripFacePillHeight),
                 style.pillFill, style.pillText, font(style.pillPixelSize, QFont::Medium),
                 QStringLiteral("# ") + m_booking, tripFacePillPadding);
    }
    if (m_showMenu) {
        drawPicture(painter, MoreDots::picture(style.textSecondary),
                    QRectF(m_moreX, m_moreY, tripFaceMoreSize, tripFaceMoreSize));
    }
    // Repeats the sums by which place() found the block's height. A gap or line changed in one
    // must change in the other, or the text leaves the space reserved for it.
    const qreal titleY = m_middleY + m_firstLine + tripFaceLineGap;
    drawLine(painter, font(style.titlePixelSize, QFont::DemiBold), style.textPrimary, textX, titleY, m_titleHeight,
             m_title, textWidth);
    if (!m_subtitle.isEmpty()) {
        const QFont placeFont = font(style.subtitlePixelSize);
        drawLine(painter, placeFont, style.textSecondary, textX, titleY + m_titleHeight + tripFaceLineGap,
                 lineHeight(placeFont), m_subtitle, textWidth);
    }
}

DayPillsFace::DayPillsFace(QQuickItem *parent)
    : FaceItem(parent)
{
    // "Day %1" is worded here: the pills follow the interface language.
    LanguageChange::follow(this, [this] {
        // A translated label can be wider or narrower, so the pills are placed anew before the
        // repaint.
        place();
        update();
    });
}

void DayPillsFace::setDayCount(int count)
{
    if (m_dayCount == count)
        return;
    // A count of 0 or below leaves no pills, as the loop in place() then does not run.
    m_dayCount = count;
    place();
    update();
    Q_EMIT dayCountChanged();
}

void DayPillsFace::setSelectedDay(int day)
{
    if (m_selectedDay == day)
        return;
    // The chosen pill differs in colours alone, so nothing moves. A day without a pill simply
    // leaves none highlighted.
    m_selectedDay = day;
    update();
    Q_EMIT selectedDayChanged();
}

void DayPillsFace::setCardStyle(TripCardStyle *style)
{
    if (m_style == style)
        return;
    // The text sizes move the pieces.
    followStyle(m_style, style);
    Q_EMIT cardStyleChanged();
}

const TripCardStyle &DayPillsFace::tokens() const
{
    return tokensOf(m_style);
}

QString DayPillsFace::label(int day)
{
    return QCoreApplication::translate("TripBlock", "Day %1").arg(day);
}

// Days count from 1 and the list from 0. A day with no pill gives an empty rectangle, as does any
// day before the first placing.
QRectF DayPillsFace::pillRect(int day) const
{
    return day >= 1 && day <= m_pills.size() ? m_pills.at(day - 1) : QRectF();
}

// As a flow lays out its pills: left to right, a new line where the next pill would pass the right edge.
void DayPillsFace::place()
{
    if (!isComponentComplete())
        return;
    const TripCardStyle &style = tokens();
    const QFontMetricsF metrics(font(style.dayPixelSize, QFont::Medium));
    QList<QRectF> pills;
    qreal x = 0;
    qreal y = 0;
    for (int day = 1; day <= m_dayCount; ++day) {
        const qreal pillWidth = qCeil(metrics.horizontalAdvance(label(day))) + 2 * tripFaceDayPadding;
        // With x > 0, a pill wider than the whole item stays on its line instead of leaving an
        // empty one above. For pills 60 wide, a spacing of 8 and a width of 200, the third starts
        // at 136 and ends at 196; the fourth would end at 264, so it starts the next line at y =
        // 30 + 8 = 38.
        if (x > 0 && x + pillWidth > width()) {
            x = 0;
            y += tripFaceDayHeight + style.daySpacing;
        }
        pills.append(QRectF(x, y, pillWidth, tripFaceDayHeight));
        x += pillWidth + style.daySpacing;
    }
    // Lines run downwards, so the last pill's bottom is the height of the whole: 38 + 30 = 68 for
    // two lines in that example.
    setImplicitHeight(pills.isEmpty() ? 0 : pills.constLast().bottom());
    if (pills == m_pills)
        return;
    m_pills = pills;
    // Goes up only when the rectangles differ, and before the signal, so a listener already sees
    // the new value.
    ++m_placing;
    update();
    Q_EMIT placesChanged();
}

// Returns the day itself; 0 is free to mean the gaps and the space beyond the pills, since days
// start at 1.
int DayPillsFace::partAt(qreal x, qreal y) const
{
    for (int day = 1; day <= m_pills.size(); ++day) {
        if (m_pills.at(day - 1).contains(x, y))
            return day;
    }
    return 0;
}

void DayPillsFace::paint(QPainter *painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const TripCardStyle &style = tokens();
    const QFont dayFont = font(style.dayPixelSize, QFont::Medium);
    // Goes by the placed pills and not by m_dayCount, which can be ahead of them until the item is
    // complete. Font and padding match those measured in place().
    for (int day = 1; day <= m_pills.size(); ++day) {
        const bool chosen = day == m_selectedDay;
        drawPill(painter, m_pills.at(day - 1), chosen ? style.dayChosenFill : style.dayFill,
                 chosen ? style.dayChosenText : style.dayText, dayFont, label(day), tripFaceDayPadding);
    }
}
