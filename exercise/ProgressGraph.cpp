#include "exercise/ProgressGraph.h"

#include "exercise/Graph.h"

#include <QPainter>
#include <QPen>

namespace exercise {

namespace {
const QColor kGrid(191, 191, 191);
const QColor kFrame(0, 0, 255);
const QColor kProgress(255, 0, 0);
} // namespace

ProgressGraph::ProgressGraph(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ProgressGraph::InitCanvas(qint32 columns)
{
    m_columns = columns;
    m_steps.clear();
    update();
}

void ProgressGraph::AddSegment(const Series::Step& step)
{
    m_steps.append(step);
    update();
}

void ProgressGraph::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.fillRect(0, 0, w, h, Qt::white);
    p.setPen(QPen(kGrid, 1));
    for (const qint32 x : Graph::ColumnLines(m_columns, w))
        p.drawLine(x, 0, x, h);
    for (const qint32 y : Graph::RowLines(h))
        p.drawLine(0, y, w, y);
    p.setPen(QPen(kFrame, 1));
    p.drawRect(0, 0, w - 1, h - 1);
    const qint32 middle = Graph::MiddleLine(h);
    p.drawLine(0, middle, w, middle);
    p.setPen(QPen(kProgress, 2));
    for (const Series::Step& s : m_steps)
        p.drawLine(Graph::Segment(s.column, s.from, s.to, m_columns, w, h));
}

} // namespace exercise
