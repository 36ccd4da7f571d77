#pragma once
// What the benches share of their figures: a median, and the milliseconds
// a timer has run.
#include <QElapsedTimer>
#include <QList>

#include <algorithm>

namespace Timing {

// The median of values (their middle one once sorted; the upper of the two
// middle ones of an even count).
inline double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double MsSince(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

} // namespace Timing
