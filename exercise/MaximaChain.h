#pragma once
// The rules of the settings dialog's difficulty arrows: a maximum steps by 1
// within 10 to 99, and the three levels of one operation kind stay at least 5
// apart, a rising level pushing the higher ones up; the bound 99 prevails
// over the gap.
#include <QtGlobal>
#include <array>

namespace exercise {

namespace MaximaChain {

// The maxima of one operation kind at levels 0, 1 and 2.
using Chain = std::array<qint32, 3>;

inline constexpr qint32 kLowest = 10;
inline constexpr qint32 kHighest = 99;
inline constexpr qint32 kGap = 5;

// The push: at least lower + 5, then at most 99.
qint32 CheckUpST(qint32 value, qint32 lower);
// The up and down arrows of level (0 to 2).
Chain Up(Chain chain, int level);
Chain Down(Chain chain, int level);

} // namespace MaximaChain

} // namespace exercise
