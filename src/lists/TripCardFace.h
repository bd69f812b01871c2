#pragma once

#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "foundation/FaceItem.h"

// What activity cards take from the style, set once for every card: the design's tokens their faces paint with,
// and the colour and emoji of each kind of activity. Bound card by card, they cost more than the painting.
class TripCardStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor border MEMBER border NOTIFY changed)
    Q_PROPERTY(QColor card MEMBER card NOTIFY changed)
    Q_PROPERTY(QColor cardAlt MEMBER cardAlt NOTIFY changed)
    Q_PROPERTY(QColor textPrimary MEMBER textPrimary NOTIFY changed)
    Q_PROPERTY(QColor textSecondary MEMBER textSecondary NOTIFY changed)
    Q_PROPERTY(QColor textMuted MEMBER textMuted NOTIFY changed)
    // The booking pill's fill and text.
    Q_PROPERTY(QColor pillFill MEMBER pillFill NOTIFY changed)
    Q_PROPERTY(QColor pillText MEMBER pillText NOTIFY changed)
    // The kinds' colours: flights and anything unknown, hotels, activities, trains, food, other transport.
    Q_PROPERTY(QColor flightColor MEMBER flightColor NOTIFY changed)
    Q_PROPERTY(QColor hotelColor MEMBER hotelColor NOTIFY changed)
    Q_PROPERTY(QColor activityColor MEMBER activityColor NOTIFY changed)
    Q_PROPERTY(QColor trainColor MEMBER trainColor NOTIFY changed)
    Q_PROPERTY(QColor foodColor MEMBER foodColor NOTIFY changed)
    Q_PROPERTY(QColor transportColor MEMBER transportColor NOTIFY changed)
    // Text sizes: the time, the pill, the title, the place, and the kind's emoji.
    Q_PROPERTY(int timePixelSize MEMBER timePixelSize NOTIFY changed)
    Q_PROPERTY(int pillPixelSize MEMBER pillPixelSize NOTIFY changed)
    Q_PROPERTY(int titlePixelSize MEMBER titlePixelSize NOTIFY changed)
    Q_PROPERTY(int subtitlePixelSize MEMBER subtitlePixelSize NOTIFY changed)
    Q_PROPERTY(int glyphPixelSize MEMBER glyphPixelSize NOTIFY changed)
    // The itinerary card's day pills: the chosen day's and the others' fill and text, and their text size.
    Q_PROPERTY(QColor dayChosenFill MEMBER dayChosenFill NOTIFY changed)
    Q_PROPERTY(QColor dayChosenText MEMBER dayChosenText NOTIFY changed)
    Q_PROPERTY(QColor dayFill MEMBER dayFill NOTIFY changed)
    Q_PROPERTY(QColor dayText MEMBER dayText NOTIFY changed)
    Q_PROPERTY(int dayPixelSize MEMBER dayPixelSize NOTIFY changed)
    // The space between pills, across and down.
    Q_PROPERTY(int daySpacing MEMBER daySpacing NOTIFY changed)

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] QColor kindColor(const QString &kind) const;
    Q_INVOKABLE [[nodiscard]] static QString kindIcon(const QString &kind);

    QColor border;
    QColor card;
    QColor cardAlt;
    QColor textPrimary;
    QColor textSecondary;
    QColor textMuted;
    QColor pillFill;
    QColor pillText;
    QColor flightColor;
    QColor hotelColor;
    QColor activityColor;
    QColor trainColor;
    QColor foodColor;
    QColor transportColor;
    int timePixelSize = 12;
    int pillPixelSize = 11;
    int titlePixelSize = 14;
    int subtitlePixelSize = 12;
    int glyphPixelSize = 16;
    QColor dayChosenFill;
    QColor dayChosenText;
    QColor dayFill;
    QColor dayText;
    int dayPixelSize = 13;
    int daySpacing = 8;

Q_SIGNALS:
    void changed();
};

// The itinerary card's row of day pills, "Day 1" to the trip's last day, wrapped as a flow and drawn as one
// picture: as rounded rectangles with labels they were a fifth of what the card cost to make. A click on a pill
// reaches its day (the part is the day's number, 0 between pills); the card adds the keyboard's stops.
class DayPillsFace : public FaceItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int dayCount READ dayCount WRITE setDayCount NOTIFY dayCountChanged)
    Q_PROPERTY(int selectedDay READ selectedDay WRITE setSelectedDay NOTIFY selectedDayChanged)
    Q_PROPERTY(TripCardStyle *cardStyle READ cardStyle WRITE setCardStyle NOTIFY cardStyleChanged)
    // Counts the pills' placings: the keyboard's stops follow it to pillRect().
    Q_PROPERTY(int placing READ placing NOTIFY placesChanged)

public:
    explicit DayPillsFace(QQuickItem *parent = nullptr);

    [[nodiscard]] int dayCount() const { return m_dayCount; }
    void setDayCount(int count);
    [[nodiscard]] int selectedDay() const { return m_selectedDay; }
    void setSelectedDay(int day);
    [[nodiscard]] TripCardStyle *cardStyle() const { return m_style; }
    void setCardStyle(TripCardStyle *style);

    [[nodiscard]] int placing() const { return m_placing; }
    // Where day `day` (from 1) has its pill; an empty rectangle for a day the row has not.
    Q_INVOKABLE [[nodiscard]] QRectF pillRect(int day) const;
    // The pill's text, "Day %1".
    Q_INVOKABLE [[nodiscard]] static QString label(int day);

    [[nodiscard]] int partAt(qreal x, qreal y) const override;
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void dayCountChanged();
    void selectedDayChanged();
    void cardStyleChanged();
    // The pills moved: a new count, width, language or text size.
    void placesChanged();

private:
    void place() override;
    [[nodiscard]] const TripCardStyle &tokens() const;

    int m_dayCount = 0;
    int m_selectedDay = 1;
    QPointer<TripCardStyle> m_style;
    QList<QRectF> m_pills;
    int m_placing = 0;
};

// An activity card's own item: a face (its own click area and focus scope) that draws the stop on the day's
// timeline as one picture: the rail and the dot in the kind's colour, the card with the kind's tile, the time, the
// booking pill, the "more options" dots, the title and the place. The card adds items only for its unfolding notes
// and for what the keyboard and assistive technology reach (the card and its menu chip), placed where this face
// draws them. Its inputs carry the activity's role names, so a view sets them directly.
class TripCardFace : public FaceItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    // "" for an activity of the whole day.
    Q_PROPERTY(QString time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString subtitle READ subtitle WRITE setSubtitle NOTIFY subtitleChanged)
    Q_PROPERTY(QString booking READ booking WRITE setBooking NOTIFY bookingChanged)
    // The rail starts at the first stop's dot and ends at the last one's.
    Q_PROPERTY(bool isFirstOfDay READ isFirstOfDay WRITE setIsFirstOfDay NOTIFY isFirstOfDayChanged)
    Q_PROPERTY(bool isLastOfDay READ isLastOfDay WRITE setIsLastOfDay NOTIFY isLastOfDayChanged)
    Q_PROPERTY(bool showMenu READ showMenu WRITE setShowMenu NOTIFY showMenuChanged)
    // The unfolded notes' height, under the card's head.
    Q_PROPERTY(qreal notesHeight READ notesHeight WRITE setNotesHeight NOTIFY notesHeightChanged)
    Q_PROPERTY(TripCardStyle *cardStyle READ cardStyle WRITE setCardStyle NOTIFY cardStyleChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY accentChanged)
    // The head's height (the tile, or the time, title and place), and where the menu chip stands.
    Q_PROPERTY(qreal headHeight READ headHeight NOTIFY placesChanged)
    Q_PROPERTY(qreal moreX READ moreX NOTIFY placesChanged)
    Q_PROPERTY(qreal moreY READ moreY NOTIFY placesChanged)
    // The booking pill's width; 0 without one.
    Q_PROPERTY(qreal pillWidth READ pillWidth NOTIFY placesChanged)

public:
    // What a click reaches.
    enum Part { NoPart, MorePart, CardPart };
    Q_ENUM(Part)

    explicit TripCardFace(QQuickItem *parent = nullptr);

    [[nodiscard]] QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    [[nodiscard]] QString time() const { return m_time; }
    void setTime(const QString &time);
    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString &title);
    [[nodiscard]] QString subtitle() const { return m_subtitle; }
    void setSubtitle(const QString &subtitle);
    [[nodiscard]] QString booking() const { return m_booking; }
    void setBooking(const QString &booking);
    [[nodiscard]] bool isFirstOfDay() const { return m_first; }
    void setIsFirstOfDay(bool first);
    [[nodiscard]] bool isLastOfDay() const { return m_last; }
    void setIsLastOfDay(bool last);
    [[nodiscard]] bool showMenu() const { return m_showMenu; }
    void setShowMenu(bool show);
    [[nodiscard]] qreal notesHeight() const { return m_notesHeight; }
    void setNotesHeight(qreal height);
    [[nodiscard]] TripCardStyle *cardStyle() const { return m_style; }
    void setCardStyle(TripCardStyle *style);

    [[nodiscard]] QColor accent() const;
    [[nodiscard]] qreal headHeight() const { return m_headHeight; }
    [[nodiscard]] qreal moreX() const { return m_moreX; }
    [[nodiscard]] qreal moreY() const { return m_moreY; }
    [[nodiscard]] qreal pillWidth() const { return m_pillWidth; }

    // The menu chip while it shows, else the card.
    [[nodiscard]] int partAt(qreal x, qreal y) const override;
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void kindChanged();
    void timeChanged();
    void titleChanged();
    void subtitleChanged();
    void bookingChanged();
    void isFirstOfDayChanged();
    void isLastOfDayChanged();
    void showMenuChanged();
    void notesHeightChanged();
    void cardStyleChanged();
    void accentChanged();
    void placesChanged();

private:
    // Where the head's pieces stand: once the card is complete, as a view sets the inputs one by one.
    void place() override;
    [[nodiscard]] const TripCardStyle &tokens() const;
    [[nodiscard]] QString timeLabel() const;
    [[nodiscard]] QFont timeFont() const;
    [[nodiscard]] QRectF innerRect() const;

    QString m_kind;
    QString m_time;
    QString m_title;
    QString m_subtitle;
    QString m_booking;
    bool m_first = false;
    bool m_last = false;
    bool m_showMenu = false;
    bool m_followsLanguage = false;
    qreal m_notesHeight = 0;
    QPointer<TripCardStyle> m_style;

    qreal m_headHeight = 32;
    qreal m_middleY = 0;
    qreal m_firstLine = 0;
    qreal m_titleHeight = 0;
    qreal m_moreX = 0;
    qreal m_moreY = 0;
    qreal m_pillWidth = 0;
};
