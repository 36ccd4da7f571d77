#pragma once
// Version numbers of the update framework: a version is numbers separated by
// "." (1.10.0), compared field by field as numbers, a missing field counting
// as 0 (1.2 is 1.2.0), so that 1.10.0 is above 1.9.3.
#include <QList>
#include <QString>
#include <optional>

namespace SUVersion {

using Fields = QList<quint32>;

// The fields of text, or nothing when it is no version: empty, a field that is
// not all digits, a field above 999999999, or more than 8 fields.
std::optional<Fields> Parse(const QString& text);

// Negative when a is below b, 0 when they are equal, positive when a is above b.
int Compare(const Fields& a, const Fields& b);

} // namespace SUVersion
