/*
 * Reads dotted decimal version numbers into fields and orders two of them field by field.
 */
#include "services/SUVersion.h"

#include <QStringList>

namespace SUVersion {

namespace {
constexpr int kMaxFields = 8;
constexpr int kMaxDigits = 9;
} // namespace

std::optional<Fields> Parse(const QString& text)
{
    // Trimmed first, so " 2.1 " is accepted. An empty text splits into one empty part and is
    // refused.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() > kMaxFields)
        return std::nullopt;
    Fields fields;
    for (const QString& part : parts) {
        // At most 9 digits keeps each field below 4294967295. "2.1." fails on its empty last part
        // and "v2" fails on its letter.
        if (part.isEmpty() || part.size() > kMaxDigits)
            return std::nullopt;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        fields.append(part.toUInt());
    }
    return fields;
}

int Compare(const Fields& a, const Fields& b)
{
    // Missing fields count as zero: 2.1 equals 2.1.0, and 2.10 is above 2.9 because 10 > 9.
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const quint32 x = i < a.size() ? a[i] : 0;
        const quint32 y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace SUVersion
