#include "exercise/Preferences.h"

#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/PreferencesFile.h"

namespace exercise {

// No tool palette: the lines keep the left edge as stored.
const ProgramPreferences::File kPreferencesFile{
    "MacPrefsQuimbalestradon.txt",
    &Shell::StateOf<&App::state>,
    &Shell::WindowOf<MW>,
    PreferencesFile::Lines,
    [](const QStringList& lines, qint32) { return PreferencesFile::ReadLines(lines); },
    false};

} // namespace exercise
