#pragma once
// The lines of the statistics program's preferences file, format version 3,
// one item a line, read strictly by position (PreferenceReader.h); they are
// the lines every program's file begins with (ShellPreferences.h) and no
// more:
//
//   PrefsVersion / 3 / Ref Length / Longueur ("###.00000") / Units / Unit /
//   Langage / Langage / Orientation / Orientation / Old MW position / top /
//   left / NbrRecents / n / n paths / index / CheckAtStart / true|false /
//   1|0 (automatic language)
//
// A file of version 2 or less ends at the update check pair: the automatic
// choice stays as it was. A language Langages does not know falls back to
// the system's, a unit other than 0 or 1 to millimetres, an orientation
// other than 1 or 2 to portrait. The window's top is raised to 100, its left
// to the tool palette's width; nothing moves the window to them.
// No widgets and no file here: Preferences.h reads and writes the file.
#include <QStringList>

namespace statistics {

namespace PreferencesFile {

// The lines for the settings in force, the main window at top and left.
QStringList Lines(qint32 top, qint32 left);
// Takes the settings from lines; paletteWidth is the least left kept.
// Returns how many lines it took.
qsizetype ReadLines(const QStringList& lines, qint32 paletteWidth);

} // namespace PreferencesFile

} // namespace statistics
