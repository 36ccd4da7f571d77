#include "exercise/Marks.h"

#include "core/ClassLib.h"

namespace exercise {

namespace Marks {

QString WindowMark(double moyenne) { return ClassLib::Format(moyenne * 20.0, QStringLiteral("00.0")); }

QString DialogMark(double moyenne) { return ClassLib::Format(moyenne * 20.0, QStringLiteral("##.0")); }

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
    if (m >= 0.0 && m <= 0.25)
        return Picture::SmileyLooser;
    return std::nullopt;
}

QString ResultSentence(const SentenceTexts& texts, qint32 nbrOps, double moyenne)
{
    return texts.start + QString::number(nbrOps) + (nbrOps < 2 ? texts.one : texts.several) + DialogMark(moyenne)
           + QStringLiteral("/20");
}

} // namespace Marks

} // namespace exercise
