/*
 * Finds the column under a mouse x by summing widths from 0, and sizes the table within the
 * window's room.
 */
#include "statistics/TableGeometry.h"

#include <algorithm>

namespace statistics {

namespace TableGeometry {

namespace {
constexpr int kMargins = 60;
}

std::optional<int> ColumnAt(int x, const QList<int>& widths, int columns)
{
    int left = 0;
    for (int k = 1; k <= columns && k <= widths.size(); ++k) {
        const int right = left + widths[k - 1];
        if (left < x && x < right)
            return k;
        left = right;
    }
    return std::nullopt;
}

int TableWidth(int windowWidth, int helpWidth, int widthMax)
{
    // A negative widthMax counts as 0, so clamp's bounds stay ordered.
    return std::clamp(windowWidth - helpWidth - kMargins, 0, std::max(widthMax, 0));
}

} // namespace TableGeometry

} // namespace statistics
