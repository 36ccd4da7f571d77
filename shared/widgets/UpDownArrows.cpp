/*
 * Paints a rounded two-part button with a triangle in each half. A left press becomes the Up or
 * Down signal, depending on which half it lands in.
 */
#include "widgets/UpDownArrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void UpDownArrows::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the one-pixel pen falls on whole pixels.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(palette().color(QPalette::Button));
    p.drawRoundedRect(r, 3, 3);
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Mid));
    const qreal cx = r.center().x();
    const qreal h = r.height() / 2;
    QPainterPath up;
    // Each triangle spans 30% to 75% of a half and is 6 pixels wide. At the hinted height of 23, r
    // is 22 high and h is 11, so the up triangle runs from y 3.3 to 8.25.
    up.moveTo(cx, h * 0.3);
    up.lineTo(cx + 3, h * 0.75);
    up.lineTo(cx - 3, h * 0.75);
    up.closeSubpath();
    QPainterPath down;
    down.moveTo(cx, h + h * 0.75);
    down.lineTo(cx + 3, h + h * 0.3);
    down.lineTo(cx - 3, h + h * 0.3);
    down.closeSubpath();
    p.drawPath(up);
    p.drawPath(down);
}

void UpDownArrows::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // The exact middle counts as Down; e.g. at a height of 23, y 11.5 emits Down.
    if (e->position().y() < height() / 2.0)
        emit Up();
    else
        emit Down();
}
