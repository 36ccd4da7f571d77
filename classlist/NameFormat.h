#pragma once
// Name formatting of every name and first name the teacher enters.
#include <QString>

namespace classlist {

namespace AListModule {

QString FormatField(const QString& text);

} // namespace AListModule

} // namespace classlist
