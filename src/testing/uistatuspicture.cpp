/*
 * Paints one of three pictures, chosen by the stored kind, into the largest centred square the
 * widget offers. setKind() only stores the value and asks for a repaint; the drawing happens later
 * in paintEvent(), which hands the painter and the square to one helper. The helpers place
 * everything as fractions of that square, so the pictures scale with the widget, and each sets the
 * pens and brushes it needs.
 */
#include "testing/uistatuspicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

void drawHourglass(QPainter &p, const QRectF &r)
{
    const QColor frame(110, 70, 20);
    const QColor glass(255, 248, 230);
    const QColor sand(225, 160, 40);
    const qreal w = r.width();
    const qreal h = r.height();
    const QRectF top(r.left() + w * 0.15, r.top() + h * 0.04, w * 0.70, h * 0.10);
    const QRectF bottom(r.left() + w * 0.15, r.bottom() - h * 0.14, w * 0.70, h * 0.10);

    // One closed outline makes both bulbs: down the right side, through a neck a tenth of the
    // width wide, and back up the left.
    QPainterPath bulbs;
    bulbs.moveTo(r.left() + w * 0.24, top.bottom());
    bulbs.lineTo(r.right() - w * 0.24, top.bottom());
    bulbs.lineTo(r.center().x() + w * 0.05, r.center().y());
    bulbs.lineTo(r.right() - w * 0.24, bottom.top());
    bulbs.lineTo(r.left() + w * 0.24, bottom.top());
    bulbs.lineTo(r.center().x() - w * 0.05, r.center().y());
    bulbs.closeSubpath();
    p.setPen(QPen(frame, 1.5));
    p.setBrush(glass);
    p.drawPath(bulbs);

    // Sand: a little left above, a heap below and the falling thread.
    QPainterPath upper;
    // The sand must stay inside the slanting glass: at 0.30 of the height the glass begins at
    // about 0.33 of the width, the sand at 0.36.
    upper.moveTo(r.left() + w * 0.36, r.top() + h * 0.30);
    upper.lineTo(r.right() - w * 0.36, r.top() + h * 0.30);
    upper.lineTo(r.center().x(), r.center().y() - h * 0.02);
    upper.closeSubpath();
    QPainterPath lower;
    lower.moveTo(r.left() + w * 0.27, bottom.top());
    lower.lineTo(r.right() - w * 0.27, bottom.top());
    lower.lineTo(r.center().x(), r.bottom() - h * 0.34);
    lower.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(sand);
    p.drawPath(upper);
    p.drawPath(lower);
    p.setPen(QPen(sand, 1.5));
    p.drawLine(QPointF(r.center().x(), r.center().y()), QPointF(r.center().x(), r.bottom() - h * 0.34));

    // The end bars come last, so that they cover the part of the glass outline that runs into
    // them.
    p.setPen(QPen(frame, 1.0));
    p.setBrush(frame);
    p.drawRoundedRect(top, 2, 2);
    p.drawRoundedRect(bottom, 2, 2);
}

// Draws with the pen and brush the caller has set. The drop hangs below its tip and is 1.3 times
// size high and size wide.
void drawDrop(QPainter &p, const QPointF &tip, qreal size)
{
    QPainterPath drop;
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(size * 0.15, size * 0.35), tip + QPointF(size * 0.5, size * 0.55),
        tip + QPointF(size * 0.5, size * 0.8));
    // The arc starts at the right of its circle, where the curve before it ended, and the negative
    // sweep takes it clockwise through the bottom to the left side.
    drop.arcTo(QRectF(tip.x() - size * 0.5, tip.y() + size * 0.3, size, size), 0, -180);
    drop.cubicTo(tip + QPointF(-size * 0.5, size * 0.55), tip + QPointF(-size * 0.15, size * 0.35), tip);
    p.drawPath(drop);
}

void drawRain(QPainter &p, const QRectF &r)
{
    const QColor cloud(120, 130, 145);
    const QColor water(30, 110, 220);
    const qreal w = r.width();
    const qreal h = r.height();

    p.setPen(Qt::NoPen);
    p.setBrush(cloud);
    p.drawEllipse(QRectF(r.left() + w * 0.08, r.top() + h * 0.16, w * 0.40, h * 0.28));
    p.drawEllipse(QRectF(r.left() + w * 0.28, r.top() + h * 0.04, w * 0.44, h * 0.36));
    p.drawEllipse(QRectF(r.left() + w * 0.52, r.top() + h * 0.16, w * 0.40, h * 0.28));
    // Fills the gaps between the three ovals and gives the cloud a flat base at 0.44 of the
    // height, level with the two outer ovals.
    p.drawRect(QRectF(r.left() + w * 0.22, r.top() + h * 0.26, w * 0.56, h * 0.18));

    p.setPen(QPen(water.darker(130), 1.0));
    p.setBrush(water);
    const qreal size = w * 0.22;
    drawDrop(p, QPointF(r.left() + w * 0.25, r.top() + h * 0.50), size);
    drawDrop(p, QPointF(r.left() + w * 0.52, r.top() + h * 0.56), size);
    drawDrop(p, QPointF(r.left() + w * 0.78, r.top() + h * 0.48), size);
}

void drawSun(QPainter &p, const QRectF &r)
{
    const QColor ray(235, 150, 0);
    const QColor body(255, 205, 30);
    const QPointF c = r.center();
    const qreal radius = r.width() * 0.22;

    // The round caps add half the pen width: rays ending at 0.46 of the width reach 0.49, just
    // inside the square's edge at 0.5.
    p.setPen(QPen(ray, qMax(1.5, r.width() * 0.06), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(45.0 * i);
        const QPointF dir(qCos(a), qSin(a));
        p.drawLine(c + dir * radius * 1.35, c + dir * r.width() * 0.46);
    }
    p.setPen(QPen(ray, 1.5));
    p.setBrush(body);
    p.drawEllipse(c, radius, radius);
}

} // namespace

StatusPicture::StatusPicture(QWidget *parent)
    : QWidget(parent)
{
}

void StatusPicture::setKind(Kind kind)
{
    m_kind = kind;
    update();
}

StatusPicture::Kind StatusPicture::kind() const
{
    return m_kind;
}

void StatusPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height()) - 2.0;
    const QRectF r((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    // There is no default case: a new Kind needs its own case here, or the widget stays blank.
    switch (kind()) {
    case Kind::Busy:
        drawHourglass(painter, r);
        break;
    case Kind::Wet:
        drawRain(painter, r);
        break;
    case Kind::Dry:
        drawSun(painter, r);
        break;
    }
}
