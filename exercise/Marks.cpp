/*
 * Computes a series mark as whole tenths out of 20 and lays it out in two patterns. It also picks
 * a band picture for an average and builds the result sentence.
 */
#include "exercise/Marks.h"

#include "core/ClassLib.h"

#include <cmath>

namespace exercise {

namespace Marks {

qint64 Tenths(double points, qint32 ops)
{
    if (ops <= 0)
        return 0;
    // Example: 2 points over 3 operations gives llround(20.0) = 20, then 20 × 20 = 400, and 400 /
    // 3 = 133.3, rounded to 133 tenths, shown as 13.3.
    return ClassLib::RoundedQuotient(20 * std::llround(points * 10.0), ops);
}

// The tenths given are the mark's digits: the pattern only lays them out.
QString WindowMark(double points, qint32 ops)
{
    return ClassLib::Format(double(Tenths(points, ops)) / 10.0, QStringLiteral("00.0"));
}

QString DialogMark(double points, qint32 ops)
{
    return ClassLib::Format(double(Tenths(points, ops)) / 10.0, QStringLiteral("##.0"));
}

std::optional<Picture> PictureFor(double m)
{
    struct Band {
        double above;
        double upTo;
        Picture picture;
    };
    static constexpr Band kBands[] = {
        {0.875, 1.0, Picture::SuperGuy},
        {0.75, 0.875, Picture::SmileyVictory},
        {0.5, 0.75, Picture::Smiley1015},
        {0.25, 0.5, Picture::Smiley510},
    };
    for (const Band& band : kBands)
        if (m > band.above && m <= band.upTo)
            return band.picture;
    // Zero lands here and not in any band of the loop, because each band excludes its lower bound.
    if (m >= 0.0 && m <= 0.25)
        return Picture::SmileyLooser;
    return std::nullopt;
}

QString ResultSentence(const SentenceTexts& texts, qint32 nbrOps, double points)
{
    return texts.start + QString::number(nbrOps) + (nbrOps < 2 ? texts.one : texts.several) + DialogMark(points, nbrOps)
           + QStringLiteral("/20");
}

} // namespace Marks

} // namespace exercise
