#pragma once
// The lines of the class-list program's preferences file, one item a line,
// read strictly by position: label lines are skipped unread, a line past the
// end reads as empty, and a value line gives the number it begins with.
//
//   PrefsVersion / 1 / Ref Length / Longueur ("###.00000", the user's decimal
//   separator) / Units / Unit / Langage / Langage / Orientation / Orientation /
//   Old MW position / top / left / NbrRecents / n / n paths / index /
//   CheckAtStart / true|false / 1|0 (automatic language) / FormattedNames /
//   1|0 / PrintSize / PrintSize
//
// Values are taken as they come (a language Langages does not know, a print
// size of 0); the code that uses them guards them. Only the window position
// is raised: its top to 100 at least, its left to the tool palette's width.
// No widgets and no file here: Preferences.h reads and writes the file.
#include <QStringList>

namespace classlist {

namespace PreferencesFile {

// The lines for the settings in force, the main window at top and left.
QStringList Lines(qint32 top, qint32 left);
// Takes the settings from lines; paletteWidth: the least left edge kept.
// Returns how many lines it took.
qsizetype ReadLines(const QStringList& lines, qint32 paletteWidth);

} // namespace PreferencesFile

} // namespace classlist
