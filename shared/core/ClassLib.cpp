#include "core/ClassLib.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ClassLib {

bool TextEquals(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int InStr(int start, const QString& s, const QString& find)
{
    if (start < 1 || find.isEmpty())
        return 0;
    const qsizetype at = s.indexOf(find, start - 1, Qt::CaseInsensitive);
    return at < 0 ? 0 : int(at) + 1;
}

QString Mid(const QString& s, int start, int len)
{
    if (start < 1)
        start = 1;
    return s.mid(start - 1, len);
}

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The extent of the decimal number at the start of s (after blanks):
// [sign] digits [. digits] [e [sign] digits], at least one digit.
struct NumberSpan {
    qsizetype start = 0;
    qsizetype end = 0;
    bool found = false;
};

NumberSpan leadingNumber(QStringView s)
{
    NumberSpan span;
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    span.start = i;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return span;
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    span.end = i;
    span.found = true;
    return span;
}

} // namespace

double Val(QStringView s)
{
    const NumberSpan span = leadingNumber(s);
    if (!span.found)
        return 0.0;
    // The span is plain ASCII; from_chars reads it whatever the locale.
    const QByteArray number = s.mid(span.start, span.end - span.start).toLatin1();
    const char* first = number.constData();
    const char* const last = first + number.size();
    if (*first == '+')
        ++first;
    double value = 0.0;
    std::from_chars(first, last, value);
    return value;
}

qint32 ToInt32(double x)
{
    if (std::isnan(x))
        return 0;
    return qint32(
        std::clamp(x, double(std::numeric_limits<qint32>::min()), double(std::numeric_limits<qint32>::max())));
}

bool IsNumeric(const QString& s)
{
    const NumberSpan span = leadingNumber(s);
    return span.found && QStringView(s).mid(span.end).trimmed().isEmpty();
}

QString Format(double x, const QString& mask)
{
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const QString intMask = point < 0 ? mask : mask.left(point);
    const QString fracMask = point < 0 ? QString() : mask.mid(point + 1);
    const int decimals = int(fracMask.size());
    const int fracRequired = int(fracMask.lastIndexOf(QLatin1Char('0')) + 1);
    const int intRequired = int(intMask.count(QLatin1Char('0')));

    // Round half away from zero at the mask's precision. From 2^52 up a
    // scaled number holds no fraction to round: scaling it there and back
    // would only move it (and past the largest double make it infinite), so
    // the digits are x's own, rounded by the conversion.
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::fabs(x) * scale;
    const double rounded = scaled < 0x1p52 ? std::round(scaled) / scale : std::fabs(x);
    QString digits = QString::number(rounded, 'f', decimals);
    QString intPart = digits;
    QString fracPart;
    if (decimals > 0) {
        intPart = digits.left(digits.size() - decimals - 1);
        fracPart = digits.right(decimals);
    }
    if (intPart == QLatin1String("0"))
        intPart.clear();
    while (intPart.size() < intRequired)
        intPart.prepend(QLatin1Char('0'));
    while (fracPart.size() > fracRequired && fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);

    QString out = intPart;
    if (!fracPart.isEmpty())
        out += QLatin1Char('.') + fracPart;
    if (out.isEmpty())
        out = intRequired > 0 ? QStringLiteral("0") : QString();
    if (rounded != 0.0 && x < 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

qint64 RoundedQuotient(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    // The remainder takes the numerator's sign: half the denominator or more
    // either way goes one further from zero.
    const qint64 remainder = numerator % denominator;
    const qint64 left = remainder < 0 ? -remainder : remainder;
    if (left < denominator - left)
        return quotient;
    return numerator < 0 ? quotient - 1 : quotient + 1;
}

QString FileNumber(double x) { return QString::number(x, 'g', 15); }

namespace {
const QDateTime& epoch1904()
{
    static const QDateTime e(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC);
    return e;
}
} // namespace

qint64 TotalSeconds(const QDateTime& t)
{
    // Wall-clock fields taken as they read, without a time-zone step.
    const QDateTime wall(t.date(), t.time(), Qt::UTC);
    return epoch1904().secsTo(wall);
}

QDateTime FromTotalSeconds(qint64 seconds)
{
    const QDateTime wall = epoch1904().addSecs(seconds);
    return QDateTime(wall.date(), wall.time(), Qt::LocalTime);
}

} // namespace ClassLib
