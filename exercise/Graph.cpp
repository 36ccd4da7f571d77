/*
 * Turns averages and operation counts into canvas pixels for the progress graph. Every coordinate
 * goes through Pixel, so grid lines and segments land on the same pixels.
 */
#include "exercise/Graph.h"

#include "exercise/Series.h"

#include <algorithm>

namespace exercise {

namespace Graph {

namespace {
constexpr qint32 kPen = 2;
}

qint32 Pixel(double x) { return Whole(x); }

QList<qint32> ColumnLines(qint32 n, qint32 width)
{
    QList<qint32> lines;
    for (qint32 i = 1; i < n; ++i)
        lines.append(Pixel(width * (double(i) / n)));
    return lines;
}

QList<qint32> RowLines(qint32 height)
{
    // A canvas lower than 20 pixels still steps down by one at least.
    const double step = std::max(1.0, height / 20.0);
    QList<qint32> lines;
    // A canvas 100 high steps by 5: 0, 5, …, 100, which is 21 lines.
    for (qint32 y = 0; y <= height; y = Pixel(y + step))
        lines.append(y);
    return lines;
}

qint32 MiddleLine(qint32 height) { return Pixel(height / 2.0); }

qint32 Height(double moyenne, qint32 height)
{
    const qint32 y = Pixel((1.0 - moyenne) * height);
    return y >= height ? height - kPen : y;
}

QLine Segment(qint32 column, double from, double to, qint32 n, qint32 width, qint32 height)
{
    // The product k × width is taken in 64 bits before the division, so a wide canvas cannot
    // overflow it.
    const auto x = [&](qint32 k) { return Pixel(double(qint64(k) * width) / n); };
    return QLine(x(column - 1), Height(from, height), x(column), Height(to, height));
}

} // namespace Graph

} // namespace exercise
