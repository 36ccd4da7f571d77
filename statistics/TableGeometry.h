#pragma once
// The geometry of the results table, as plain arithmetic: the column under
// the mouse, whose help is shown, and the table's width in its window.
#include <QList>
#include <optional>

namespace statistics {

namespace TableGeometry {

// The column (from 1, at most columns) strictly inside which x lies, the
// columns having widths from x = 0 on; nothing on a border, over a column of
// width 0 or right of the last.
std::optional<int> ColumnAt(int x, const QList<int>& widths, int columns);

// The table's width in a window: the window's width less the help column's
// and the three 20-pixel margins, at most widthMax, never below 0.
int TableWidth(int windowWidth, int helpWidth, int widthMax);

} // namespace TableGeometry

} // namespace statistics
