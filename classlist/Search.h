#pragma once
// Search and replace over the pupil table, from the search cursor.
#include <QString>

namespace AListModule {

void SearchNext(const QString& find, const QString& replace, bool doReplace, bool all);

} // namespace AListModule
