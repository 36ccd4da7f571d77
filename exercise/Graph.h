#pragma once
// The coordinates of the progress graph: one column per operation of the
// series, one row per point of the mark out of 20, and the segment of each
// settled operation across its column. A real coordinate becomes a pixel by
// the program's conversion to whole numbers (Whole, Series.h), the same for
// the grid and the segments.
#include <QLine>
#include <QList>

namespace exercise {

namespace Graph {

// A real coordinate as a whole pixel.
qint32 Pixel(double x);

// x of the N − 1 inner column lines of a canvas W wide: W × (i / N).
QList<qint32> ColumnLines(qint32 n, qint32 width);
// y of the row lines of a canvas H high, 0 to H by steps of H / 20.
QList<qint32> RowLines(qint32 height);
// y of the line of the mark 10.
qint32 MiddleLine(qint32 height);

// The height of an average: (1 − average) × H, kept inside the canvas (an
// average of 0 draws at H − 2, the pen being 2 high).
qint32 Height(double moyenne, qint32 height);
// The segment of the operation settled in column (from 1): from the
// average before it to the average after it, across its column of N.
QLine Segment(qint32 column, double from, double to, qint32 n, qint32 width, qint32 height);

} // namespace Graph

} // namespace exercise
