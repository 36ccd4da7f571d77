/*
 * Shrinks a font one pixel size at a time until a text fits a width and a number of lines,
 * measured against the height of that many lines of "M".
 */
#include "statistics/TextFit.h"

#include <QFontMetrics>
#include <QRect>
#include <QStringList>
#include <algorithm>

namespace statistics {

namespace TextFit {

int Flags(Qt::Alignment alignment, int lines)
{
    return int(alignment) | (lines > 1 ? Qt::TextWordWrap : Qt::TextSingleLine);
}

int Height(const QFont& font, int lines)
{
    // Measured as the text is laid out: lines lines of one letter.
    const QString letters = QStringList(std::max(lines, 1), QStringLiteral("M")).join(QLatin1Char('\n'));
    return QFontMetrics(font).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft, letters).height();
}

bool Fits(const QString& text, const QFont& font, int width, int lines)
{
    // With no width, only an empty text fits.
    if (width <= 0)
        return text.isEmpty();
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Flags(Qt::AlignLeft, lines), text);
    return needed.width() <= width && needed.height() <= Height(font, lines);
}

QFont Fitted(const QString& text, QFont font, int width, int lines)
{
    // A font sized in points has pixelSize −1, so its metric height stands in as the starting
    // size.
    const int own = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    for (int size = own; size > kSmallest; --size) {
        font.setPixelSize(size);
        if (Fits(text, font, width, lines))
            return font;
    }
    // When nothing larger fits, the size is kSmallest, unless the font started smaller.
    font.setPixelSize(std::min(own, kSmallest));
    return font;
}

} // namespace TextFit

} // namespace statistics
