#pragma once
// Small helpers that give the programs the text, number and date behaviour
// their file formats and dialogs were designed around.
#include <QDateTime>
#include <QString>
#include <stdexcept>

namespace ClassLib {

// Raised where an object the code relies on does not exist (a cipher that was
// never keyed, a field that was never enciphered). Caught only where a
// command says that such an error ends it.
class NilObjectError : public std::runtime_error {
public:
    explicit NilObjectError(const char* what) : std::runtime_error(what) {}
};

// Text equality without regard to letter case (passwords, the marker, search).
bool TextEquals(const QString& a, const QString& b);

// 1-based position of find in s from start (1-based), ignoring case; 0 when absent.
int InStr(int start, const QString& s, const QString& find);
// 1-based substring: len < 0 takes the rest of the text.
QString Mid(const QString& s, int start, int len = -1);

// Lenient conversion: the number a text begins with (after leading blanks), else 0.
double Val(QStringView s);
// A real converted to a 32-bit integer: fraction dropped, clamped to the range.
qint32 ToInt32(double x);
// True when the whole text (blanks around it allowed) reads as a decimal number.
bool IsNumeric(const QString& s);

// Formats x by a mask of '#' (digit shown when significant), '0' (digit always
// shown) and '.' (decimal point): "###.0" gives 50.0, 0.5 gives ".5". Any
// finite x is written with all its whole digits, and what Val reads back from
// the text formats to the same text.
QString Format(double x, const QString& mask);

// numerator / denominator (denominator > 0) as a whole number, rounded half
// away from zero on the exact quotient: the one rule of the numbers shown
// that are quotients of whole numbers (a mark in tenths, a mean time in
// hundredths), where the binary quotient of an exact half may fall on either
// side of it (8700 / 40 is 217.5, but 87 / 40 × 100 is 217.49999999999997).
// Format then only lays the digits out.
qint64 RoundedQuotient(qint64 numerator, qint64 denominator);

// A number written into a file: "." as decimal separator whatever the locale.
QString FileNumber(double x);

// Dates as total seconds: local wall-clock seconds since 1904-01-01 00:00,
// with no time-zone step.
qint64 TotalSeconds(const QDateTime& t);
QDateTime FromTotalSeconds(qint64 seconds);

} // namespace ClassLib
