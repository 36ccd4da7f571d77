#pragma once
// Texts that must read whole in a width the layout fixes (the table's
// headings and dates, the review's line about the pupil): the largest font
// size at which they do, broken at blanks onto the lines they may take. No
// widgets here.
#include <QFont>
#include <QString>

namespace statistics {

namespace TextFit {

// The smallest size, in pixels, a text is made to read at.
inline constexpr int kSmallest = 10;

// The layout flags of a text on lines lines: broken at blanks when it may
// take more than one.
int Flags(Qt::Alignment alignment, int lines);

// The height lines lines of text take in font.
int Height(const QFont& font, int lines);

// text in font, broken at blanks onto at most lines lines, reads whole within width.
bool Fits(const QString& text, const QFont& font, int width, int lines);

// font at the largest pixel size, from its own down to kSmallest, at which
// text fits width on at most lines lines; at kSmallest when none does.
QFont Fitted(const QString& text, QFont font, int width, int lines = 1);

} // namespace TextFit

} // namespace statistics
