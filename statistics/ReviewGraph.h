#pragma once
// The review of one series, operation by operation, as plain arithmetic: the
// texts shown for an operation, the graph's grid and its segments of the
// running mark, and the place of the marker above the graph. No widgets here.
#include <QLine>
#include <QList>
#include <QString>
#include <QStringList>

namespace statistics {

namespace ReviewGraph {

// The canvas of the graph and its pen.
inline constexpr int kPen = 2;

// What the labels show for one operation.
struct Operation {
    // Operand, symbol, operand, " =".
    QString question;
    // The answer ("?" for none), four blanks, the verdict, two blanks and the mark in parentheses.
    QString answer;
    // Right (blue) or wrong (red).
    bool good = false;
    // The pupil, the operation's number and its tries.
    QString fullName;
};

struct Texts {
    QString question;
    QString numberOfTries;
    QString good;
    QString bad;
};

// Operation n (from 1) of records; a missing record reads as empty fields.
Operation Describe(const QStringList& records, int n, const QString& fullName, const Texts& texts);

// The grid of a canvas width x height for count operations: a vertical line
// between two operations' columns, a horizontal one every height / 20 pixels
// (rounded down as it goes).
QList<int> VerticalLines(int count, int width);
QList<int> HorizontalLines(int height);

// The running mark of the first count records: one segment per operation,
// from the mark before it to the mark after it (the first one level), a mark
// of 20 on the top edge, 0 on the bottom one.
QList<QLine> Segments(const QStringList& records, int count, int width, int height);

// The left edge of the marker of operation n, centred over the right end of
// its segment: canvasLeft + n × canvasWidth / count − markerWidth / 2; over
// the canvas's left edge when there is no operation.
int MarkerLeft(int n, int count, int canvasLeft, int canvasWidth, int markerWidth);

} // namespace ReviewGraph

} // namespace statistics
