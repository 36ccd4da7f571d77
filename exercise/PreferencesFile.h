#pragma once
// The lines of the exercise program's preferences file, format version 6, one
// item a line, read strictly by position (PreferenceReader.h):
//
//   PrefsVersion / 6 / Ref Length / Longueur ("###.00000") / Units / Unit /
//   Langage / Langage / Orientation / Orientation / Old MW position / top /
//   left / NbrRecents / n / n paths / index / CheckAtStart / true|false /
//   1|0 (automatic language) / OkForCompetition / 1|0 / Nombre de questions /
//   operations / Difficulty parameters / twelve maxima (addition,
//   subtraction, multiplication, division of level 0, then of 1, then of 2)
//
// Files of versions 1 to 5 are read as far as they go: the automatic line
// from 3, the competition flag from 4, the operations from 5, the maxima
// from 6. A value out of its range falls back to its default: operations
// outside 1 to 50, a maximum outside 10 to 99, a language Langages does not
// know (the system's then), an orientation other than 1 or 2, a unit other
// than 0 or 1, a reference length of 0 or less (or too small for the five
// decimals it is written with). The window's top is raised to 100, its left
// kept. No widgets and no file here: Preferences.h reads and writes the file.
#include <QStringList>

namespace exercise {

namespace PreferencesFile {

// The lines for the settings in force, the main window at top and left.
QStringList Lines(qint32 top, qint32 left);
// Takes the settings from lines; returns how many lines it took.
qsizetype ReadLines(const QStringList& lines);

} // namespace PreferencesFile

} // namespace exercise
