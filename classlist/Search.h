#pragma once
// Search and replace over the pupil table, from the search cursor.
#include <QString>

class QTableWidget;

namespace classlist {

namespace AListModule {

// The columns a search examines.
enum class SearchColumns { Names, FirstNames, Both };

// One search: the text to find, its replacement, whether to replace the
// text found, whether to go on to every following hit, and the columns.
struct SearchRequest {
    QString find{};
    QString replace{};
    bool doReplace = false;
    bool all = false;
    SearchColumns columns = SearchColumns::Both;
};

void SearchNext(QTableWidget& table, const SearchRequest& request);

} // namespace AListModule

} // namespace classlist
