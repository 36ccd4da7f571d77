#include "core/Placement.h"

#include <algorithm>

namespace Placement {

namespace {
int half(double x) { return int(x / 2.0); }
} // namespace

QRect FirstPlacement(const QRect& available, const QSize& window, int barHeight)
{
    return {available.left() + half(available.width() - window.width()),
            available.top() + barHeight + half(available.height() - window.height()), window.width(), window.height()};
}

QRect FinalPlacement(const QRect& available, const QSize& window, int barHeight)
{
    const QSize fitted(std::min(available.width() - 100, window.width()),
                       std::min(available.height() - 2 * barHeight, window.height()));
    return FirstPlacement(available, fitted, barHeight);
}

QPoint KeepClear(const QRect& window, const QRect& row, const QRect& screen)
{
    if (!window.intersects(row))
        return window.topLeft();
    constexpr int kGap = 8;
    const int below = row.bottom() + 1 + kGap;
    if (screen.isEmpty() || below + window.height() <= screen.bottom() + 1)
        return {window.left(), below};
    return {window.left(), std::max(screen.top(), row.top() - kGap - window.height())};
}

} // namespace Placement
