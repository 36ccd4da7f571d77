/*
 * Keeps the column count and the settled segments of a series, and redraws the paper and every
 * kept segment from them on each repaint. InitCanvas empties the segments for a new series and
 * AddSegment appends one; each asks for a repaint.
 */
#include "exercise/ProgressGraph.h"

#include "exercise/Graph.h"
#include "widgets/GraphPaper.h"

#include <QPainter>
#include <QPen>

namespace exercise {

ProgressGraph::ProgressGraph(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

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
    GraphPaper::Draw(p, size(), Graph::ColumnLines(m_columns, w), Graph::RowLines(h), Graph::MiddleLine(h));
    // The segments are drawn after the paper, so they lie over its lines.
    p.setPen(QPen(GraphPaper::kMark, 2));
    for (const Series::Step& s : m_steps)
        p.drawLine(Graph::Segment(s.column, s.from, s.to, m_columns, w, h));
}

} // namespace exercise
