/*
 * Fills the sheet white and draws grey grid lines at the given columns and rows. The blue frame
 * and the middle line are drawn last, so they lie over the grid.
 */
#include "widgets/GraphPaper.h"

#include <QPainter>
#include <QPen>

namespace GraphPaper {

namespace {
const QColor kGrid(191, 191, 191);
const QColor kFrame(0, 0, 255);
} // namespace

void Draw(QPainter& painter, QSize size, const QList<int>& columns, const QList<int>& rows, int middle)
{
    const int w = size.width();
    const int h = size.height();
    painter.fillRect(0, 0, w, h, Qt::white);
    painter.setPen(QPen(kGrid, 1));
    for (const int x : columns)
        painter.drawLine(x, 0, x, h);
    for (const int y : rows)
        painter.drawLine(0, y, w, y);
    painter.setPen(QPen(kFrame, 1));
    // Drawing to w - 1 and h - 1 keeps the frame's right and bottom edges inside the sheet.
    painter.drawRect(0, 0, w - 1, h - 1);
    painter.drawLine(0, middle, w, middle);
}

} // namespace GraphPaper
