/*
 * Turns a series' operation records into the review window's label texts and graph geometry. Marks
 * out of 20 become shares of the full mark, and shares become y positions. Operation numbers
 * become x positions across equal columns, which the grid, the segments and the marker all share.
 */
#include "statistics/ReviewGraph.h"

#include "core/ClassLib.h"
#include "core/ResultsFile.h"

#include <algorithm>
#include <cmath>

namespace statistics {

namespace ReviewGraph {

namespace {

namespace Record = ResultsFile::Record;

// Field of record n (from 1) of records; empty for a missing record.
QString field(const QStringList& records, int n, Record::Field which)
{
    // Records are numbered from 1; out of range, every field is empty, so Describe gives blank
    // operands and a "?" answer.
    return n >= 1 && n <= records.size() ? ResultsFile::Field(records[n - 1], which).toString() : QString();
}

// The share of the full mark that record n's mark out of 20 is.
double share(const QStringList& records, int n) { return ClassLib::Val(field(records, n, Record::Mark)) * 0.05; }

// The height of a share of the full mark, kept inside the canvas.
int heightOf(double share, int height)
{
    const int y = ClassLib::ToInt32((1 - share) * height);
    // A share of 1 lands on y 0, and a share of 0 on height, pulled up by kPen so the pen stays
    // inside. Height 200 with a mark of 10 gives share 0.5 and y 100.
    return y >= height ? height - kPen : y;
}

// x of the end of column i of count over width.
int columnEnd(int i, int count, int width) { return ClassLib::ToInt32(double(qint64(i) * width) / count); }

} // namespace

Operation Describe(const QStringList& records, int n, const QString& fullName, const Texts& texts)
{
    Operation op;
    op.question = field(records, n, Record::Arg1) + field(records, n, Record::Op) + field(records, n, Record::Arg2)
                  + QStringLiteral(" =");
    // Any nonzero verdict counts as right.
    op.good = ClassLib::Val(field(records, n, Record::Verdict)) != 0;
    const QString answer = field(records, n, Record::Answer);
    op.answer = (answer.isEmpty() ? QStringLiteral("?") : answer) + QStringLiteral("    ")
                + (op.good ? texts.good : texts.bad) + QStringLiteral("  (") + field(records, n, Record::Mark)
                + QLatin1Char(')');
    op.fullName = fullName + texts.question + QString::number(n) + texts.numberOfTries + QLatin1Char(' ')
                  + field(records, n, Record::Tries);
    return op;
}

QList<int> VerticalLines(int count, int width)
{
    QList<int> xs;
    for (int i = 1; i < count; ++i)
        xs.append(ClassLib::ToInt32(std::fabs(double(i) / count - 1) * width));
    return xs;
}

QList<int> HorizontalLines(int height)
{
    QList<int> ys;
    const double step = height / 20.0;
    if (step <= 0)
        return ys;
    // Each floor drops the fraction, with at least one pixel per step: height 50 gives step 2.5
    // but lines every 2 pixels, from 0 to 50.
    for (double y = 0; y <= height; y = std::max(y + 1, std::floor(y + step)))
        ys.append(int(y));
    return ys;
}

QList<QLine> Segments(const QStringList& records, int count, int width, int height)
{
    QList<QLine> segments;
    double before = 0;
    for (int i = 1; i <= count; ++i) {
        const double after = share(records, i);
        if (i == 1)
            before = after;
        // Segment i spans column i: count 4 and width 200 give x 50 to 100 for i 2.
        segments.append(QLine(columnEnd(i - 1, count, width), heightOf(before, height), columnEnd(i, count, width),
                              heightOf(after, height)));
        before = after;
    }
    return segments;
}

int MarkerLeft(int n, int count, int canvasLeft, int canvasWidth, int markerWidth)
{
    const double end = count > 0 ? double(qint64(n) * canvasWidth) / count : 0.0;
    return ClassLib::ToInt32(canvasLeft + end - markerWidth / 2.0);
}

} // namespace ReviewGraph

} // namespace statistics
