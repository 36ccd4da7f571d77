#pragma once
// The mark out of 20 of a running average (0 to 1), in the window's and the
// result dialog's formats, the picture that goes with it, and the result
// sentence. Marks use "." as decimal point whatever the locale, in the
// window as in the results file, which copies the window's text.
#include <QString>
#include <optional>

namespace exercise {

namespace Marks {

// 20 × average with the pattern "00.0" (05.0, 17.5, 00.0): the window and the records.
QString WindowMark(double moyenne);
// 20 × average with the pattern "##.0" (5.0, 17.5, .0): the result dialog.
QString DialogMark(double moyenne);

enum class Picture { Herisson, SuperGuy, SmileyVictory, Smiley1015, Smiley510, SmileyLooser };
// The picture of an average: each band excludes its lower bound and holds
// its upper one; nothing outside 0 to 1 (the well keeps its picture).
std::optional<Picture> PictureFor(double moyenne);

// The pieces of the result sentence in the current language.
struct SentenceTexts {
    QString start, one, several;
};
// start + the count + (one for a count below 2, else several) + the dialog
// mark + "/20".
QString ResultSentence(const SentenceTexts& texts, qint32 nbrOps, double moyenne);

} // namespace Marks

} // namespace exercise
