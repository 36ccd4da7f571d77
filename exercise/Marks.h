#pragma once
// The mark out of 20 of a series, in the window's and the result dialog's
// formats, the picture of a running average (0 to 1), and the result
// sentence. Marks use "." as decimal point whatever the locale, in the
// window as in the results file, which copies the window's text.
#include <QString>
#include <optional>

namespace exercise {

namespace Marks {

// The mark of points over ops operations, in tenths of a point out of 20,
// rounded half away from zero on the exact value: points are kept to one
// decimal (Series), so the mark is 20 × (points in tenths) / ops tenths, a
// quotient of whole numbers (ClassLib::RoundedQuotient). One mark gives one
// text: 2.2 points over 16 and 6.6 over 48 are both 2.75, 28 tenths once
// rounded, though 6.6 / 48 × 20 is 2.7499999999999996 in binary. Every text
// of a mark comes from it; no operation yet gives 0.
qint64 Tenths(double points, qint32 ops);
// The mark with the pattern "00.0" (05.0, 17.5, 00.0): the window and the records.
QString WindowMark(double points, qint32 ops);
// The mark with the pattern "##.0" (5.0, 17.5, .0): the result dialog.
QString DialogMark(double points, qint32 ops);

enum class Picture { Herisson, SuperGuy, SmileyVictory, Smiley1015, Smiley510, SmileyLooser };
// The picture of an average: each band excludes its lower bound and holds
// its upper one; nothing outside 0 to 1 (the well keeps its picture).
std::optional<Picture> PictureFor(double moyenne);

// The pieces of the result sentence in the current language.
struct SentenceTexts {
    QString start, one, several;
};
// start + the count + (one for a count below 2, else several) + the dialog
// mark of points over the count + "/20".
QString ResultSentence(const SentenceTexts& texts, qint32 nbrOps, double points);

} // namespace Marks

} // namespace exercise
