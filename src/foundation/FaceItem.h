#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

// A painted item that is its own click area and focus scope: the base of the rows and cards that draw their parts
// as one picture, where items for each part cost most of what a list's row or card took to make. A click reaches
// the part under it (a subclass says where its parts are, 0 for none), a right click anywhere asks for the menu,
// and a left press where the subclass allows it may be held. A press that a list takes over for its flick is none
// of these. The painting helpers place text and pictures as the design's items do.
class FaceItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit FaceItem(QQuickItem *parent = nullptr);

    // The part under a point of the item; 0 for none.
    Q_INVOKABLE [[nodiscard]] virtual int partAt(qreal x, qreal y) const;

Q_SIGNALS:
    void clicked(int part);
    void menuRequested(qreal x, qreal y);
    void held();

protected:
    // Whether a left press at `point` starts a press-and-hold; none by default.
    [[nodiscard]] virtual bool holdsAt(const QPointF &point) const;
    // Places the face's parts again: once it is complete, when its width or its style changes, and when an input
    // of the subclass's moves them. A view sets a face's inputs one by one as it makes it, so a subclass places
    // nothing before the face is complete.
    virtual void place() {}

    // Takes `style` (an object with a changed() signal) in place of `member`'s, and places and draws the face
    // again now and on every change of it.
    template<typename Style>
    void followStyle(QPointer<Style> &member, Style *style)
    {
        if (member)
            member->disconnect(this);
        member = style;
        if (style)
            connect(style, &Style::changed, this, &FaceItem::restyle);
        restyle();
    }

    // The style's tokens, or a default-made style's without one.
    template<typename Style>
    [[nodiscard]] static const Style &tokensOf(const QPointer<Style> &style)
    {
        static const Style defaults;
        return style ? *style : defaults;
    }

    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void timerEvent(QTimerEvent *event) override;

    // The application font at a pixel size and weight, as a Text of that size has it.
    [[nodiscard]] static QFont font(int pixelSize, QFont::Weight weight = QFont::Normal);
    // The height of a line of text in `font`, as a Text item's line box has it: whole pixels.
    [[nodiscard]] static qreal lineHeight(const QFont &font);
    // Whole-pixel centring of a box of `size` in `room`, as anchors centre an item.
    [[nodiscard]] static qreal centred(qreal room, qreal size);
    // One line of text from `x`, centred in the line box of `top` and `height`; cut off with an ellipsis past
    // `width` when that is given.
    static void drawLine(QPainter *painter, const QFont &font, const QColor &color, qreal x, qreal top, qreal height,
                         const QString &text, qreal width = -1);
    // A capsule of `fill` with `text` centred in it, cut off with an ellipsis where the capsule is too short.
    static void drawPill(QPainter *painter, const QRectF &box, const QColor &fill, const QColor &textColor,
                         const QFont &font, const QString &text, qreal padding);
    // A rounded rectangle of `fill` with a 1-pixel `border` inside its edge, as a bordered Rectangle draws it, on
    // whole pixels: its corners from one picture per look and its straight parts as plain rectangles, for the
    // raster engine's antialiased outline of a card's size cost more than the rest of the card.
    static void drawPanel(QPainter *painter, const QRectF &box, int radius, const QColor &fill, const QColor &border);
    // A picture `size` pixels large at the most device pixels any screen has, drawn by `draw` the first time `key`
    // asks for it on the painting thread and kept: the parts every row or card shows alike.
    [[nodiscard]] static QImage pictureOf(const QString &key, const QSizeF &size,
                                          const std::function<void(QPainter *)> &draw);
    // A picture drawn at the most device pixels any screen has, centred in `box` at its own size.
    static void drawPicture(QPainter *painter, const QImage &picture, const QRectF &box);

private:
    void restyle();

    // The button pressed, none once the press has ended, been held or been taken away.
    Qt::MouseButton m_pressed = Qt::NoButton;
    QBasicTimer m_hold;
};
