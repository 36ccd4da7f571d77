#include "statistics/ReviewCanvas.h"

#include "statistics/ReviewGraph.h"
#include "widgets/GraphPaper.h"

#include <QKeyEvent>
#include <QPainter>

namespace statistics {

ReviewCanvas::ReviewCanvas(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ReviewCanvas::SetGraph(const QList<int>& columns, const QList<int>& rows, const QList<QLine>& segments)
{
    m_columns = columns;
    m_rows = rows;
    m_segments = segments;
    update();
}

bool ReviewCanvas::event(QEvent* e)
{
    // The keys step, and go on to their usual handling (a tab moves the focus on).
    if (e->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Tab: emit StepForward(); break;
        case Qt::Key_Down:
        case Qt::Key_Left: emit StepBack(); break;
        default: break;
        }
    }
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
        update();
    return QWidget::event(e);
}

void ReviewCanvas::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    GraphPaper::Draw(p, size(), m_columns, m_rows, h / 2);
    // The focus ring: the keys step through the operations while it shows.
    // The graph goes over it, so that a mark of 20 on the top edge shows.
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(1, 1, w - 2, h - 2));
    }
    // The pen covers the pixels right of and below the points it passes
    // through: a mark of 20 (y 0) and one of 0 (y height less the pen) lie
    // whole inside the canvas.
    p.translate(ReviewGraph::kPen / 2.0, ReviewGraph::kPen / 2.0);
    p.setPen(QPen(GraphPaper::kMark, ReviewGraph::kPen, Qt::SolidLine, Qt::SquareCap));
    for (const QLine& segment : m_segments)
        p.drawLine(segment);
}

} // namespace statistics
