/*
 * Draws a round on/off lamp with QPainter and keeps the widget's accessible description in step
 * with its state, so that assistive tools can tell what the colour shows.
 */
#include "testing/uirelayindicator.h"

#include <QCoreApplication>
#include <QPainter>

namespace {
const QColor outline(0, 100, 0);
const QColor fill(0, 230, 0);

QString stateText(bool on)
{
    return on ? QCoreApplication::translate("RelayIndicator", "on")
              : QCoreApplication::translate("RelayIndicator", "off");
}
} // namespace

RelayIndicator::RelayIndicator(QWidget *parent)
    : QWidget(parent)
{
    // setFilled() returns early when the value is unchanged, so the text for the initial off state
    // has to be set here.
    setAccessibleDescription(stateText(false));
}

void RelayIndicator::setFilled(bool filled)
{
    if (m_filled == filled)
        return;
    m_filled = filled;
    setAccessibleDescription(stateText(filled));
    update();
}

void RelayIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 3 pixels held back leave room for the 2-pixel outline, half of which lies outside the
    // circle: a 32 x 32 widget gets a circle of 29, starting at 1.5.
    const qreal side = qMin(width(), height()) - 3.0;
    const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);

    painter.setPen(QPen(outline, 2.0));
    painter.setBrush(m_filled ? QBrush(fill) : Qt::NoBrush);
    painter.drawEllipse(circle);

    // The highlight: a small white oval towards the upper left, bright on the
    // lit indicator, faint on the dark one.
    const QRectF glow(circle.left() + side * 0.22, circle.top() + side * 0.16, side * 0.30, side * 0.20);
    QColor white(255, 255, 255, m_filled ? 230 : 120);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white);
    painter.drawEllipse(glow);
}
