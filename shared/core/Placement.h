#pragma once
// Where a program puts its main window on the screen's available area (the
// screen less its panels), free of widgets. Halves are computed in floating
// point and cut to whole pixels.
#include <QRect>
#include <QSize>

namespace Placement {

// First placement, before the preferences are read: centred across the
// available area, and below a title bar of barHeight in its height; the size
// is kept.
QRect FirstPlacement(const QRect& available, const QSize& window, int barHeight);
// Final placement: narrowed to at most the available width less 100, lowered
// to at most the available height less two title bars, then centred as above.
// The window only ever shrinks.
QRect FinalPlacement(const QRect& available, const QSize& window, int barHeight);

// Where a window at window goes so that it leaves clear the row it lies
// over: just below the row, or just above it when the screen has no room
// below; where it is when it covers nothing of the row.
QPoint KeepClear(const QRect& window, const QRect& row, const QRect& screen);

} // namespace Placement
