#include "exercise/MaximaChain.h"

#include <algorithm>
#include <limits>

namespace exercise {

namespace MaximaChain {

namespace {
// Sums are taken in 64 bits: a maximum read from a preferences file may be anything.
qint32 atMost(qint64 value, qint64 bound) { return qint32(std::min(value, bound)); }
} // namespace

qint32 CheckUpST(qint32 value, qint32 lower) { return atMost(std::max<qint64>(value, qint64(lower) + kGap), kHighest); }

Chain Up(Chain chain, int level)
{
    chain[size_t(level)] = atMost(qint64(chain[size_t(level)]) + 1, kHighest);
    for (int above = level + 1; above < 3; ++above)
        chain[size_t(above)] = CheckUpST(chain[size_t(above)], chain[size_t(above - 1)]);
    return chain;
}

Chain Down(Chain chain, int level)
{
    qint64 value = std::max<qint64>(qint64(chain[size_t(level)]) - 1, kLowest);
    if (level > 0)
        value = std::max<qint64>(value, qint64(chain[size_t(level - 1)]) + kGap);
    chain[size_t(level)] = qint32(std::min<qint64>(value, std::numeric_limits<qint32>::max()));
    return chain;
}

} // namespace MaximaChain

} // namespace exercise
