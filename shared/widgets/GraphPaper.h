#pragma once
// The sheet the programs draw a pupil's running mark on: white, the grid's
// lines grey, the frame and the line of the mark 10 blue; the mark's
// segments go over it in red.
#include <QColor>
#include <QList>
#include <QSize>

class QPainter;

namespace GraphPaper {

// The colour of the mark's segments.
inline const QColor kMark(255, 0, 0);

// The sheet of size, with a vertical grid line at each x of columns, a
// horizontal one at each y of rows, the frame, and the line of the mark 10 at y middle.
void Draw(QPainter& painter, QSize size, const QList<int>& columns, const QList<int>& rows, int middle);

} // namespace GraphPaper
