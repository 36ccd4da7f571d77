#pragma once
// The rows of the results table, made from the results files read: one row
// of text cells per series (Cell: date and time, name, first name, level,
// mark out of 20, number of operations, weak points, mean time per
// operation, then the hidden cells, the index of the row's series text and
// the moment of the series in seconds), with its series text, the operation
// records each followed by "@". No widgets here.
#include "core/ResultsFile.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace statistics {

namespace ResultsRows {

// The cells of a row, the table's columns: the visible ones, then the hidden
// ones from SeriesIndex on. The tables of the columns (headings, help texts,
// widths) are checked against these counts when they are built.
enum Cell { Date, Name, FirstName, Level, Mark, Operations, WeakPoints, MeanTime, SeriesIndex, Seconds };
inline constexpr int kCells = Seconds + 1;
inline constexpr int kVisibleCells = SeriesIndex;

struct Row {
    std::array<QString, kCells> cells;
    // The moment of the series in total seconds: the date's sort key.
    qint64 seconds = 0;
    // The level of the series, a row of ResultsFile::kLevelCaptions, the
    // level's sort key; -1 when the row has none.
    qint32 level = -1;
};

} // namespace ResultsRows
} // namespace statistics

// Rows move in memory as their bytes (lists of thousands grow without copies).
Q_DECLARE_TYPEINFO(statistics::ResultsRows::Row, Q_RELOCATABLE_TYPE);

namespace statistics {
namespace ResultsRows {

// The texts a row is made with, in the language of the moment.
struct Texts {
    // Between the date and the time.
    QString at;
    // The level captions, by level.
    std::array<QString, ResultsFile::kLevelCaptions.size()> levels;
    // The weak points of an enciphered file without a wrong answer.
    QString noWeakPoints;
};

struct Made {
    Row row;
    // The series text: the operation records read, each followed by "@".
    QString series;
};

// The date and time of a moment in total seconds: the short date (two-digit
// year), at, the time with its seconds, in locale's formats.
QString DateText(qint64 seconds, const QString& at, const QLocale& locale);
// The locale's long time format without the time zone (the stored seconds
// are wall-clock time): the time of DateText, as the locale writes it.
QString TimeFormat(const QLocale& locale);

// The operator symbols of the wrong operations of records (verdict 0), each
// once, in the order of their first wrong occurrence.
QString FindWeakPoints(const QStringList& records);

// The mean time per operation: the seconds of the last record read over
// count, "00.00". The exercise program counts whole seconds: their mean is
// worked out in hundredths on the exact quotient, an exact half going away
// from zero as a mark's does (ClassLib::RoundedQuotient: 87 s over 40 is
// 02.18, as 85 s is 02.13). Seconds no writer makes (a fraction, or more
// than some million years) are divided as they read.
QString MeanTimeText(const QString& lastRecord, qint32 count);

// The row of a results file whose reading gave at least its identity line,
// added as row index; nothing for a file that gave none. The row is filled as
// far as the file was read: a level without a caption
// (ResultsFile::kLevelCaptions) stops it after the identity cells, and the
// mark and the "none" of the weak points come only with a whole file. Every
// row knows its series from the start.
std::optional<Made> Make(const ResultsFile::Reading& reading, qint32 index, const Texts& texts,
                         const QLocale& locale = QLocale::system());

// The number a cell sorts by in the number columns (mark, operations, mean
// time): its value, or nothing for an empty cell, which sorts first. (The
// date sorts by its seconds and the level by its rank, which the row holds.)
std::optional<double> NumberKey(int cell, const QString& text);

// The records of a series text.
QStringList Records(const QString& series);

} // namespace ResultsRows

} // namespace statistics
