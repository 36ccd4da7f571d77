/*
 * Binds the preferences file name to the program's shell state, its main window, and
 * PreferencesFile's line writer and reader.
 */
#include "statistics/Preferences.h"

#include "statistics/App.h"
#include "statistics/MW.h"
#include "statistics/PreferencesFile.h"

namespace statistics {

const ProgramPreferences::File kPreferencesFile{"MacPrefsPendraquolix.txt", &Shell::StateOf<&App::state>,
                                                &Shell::WindowOf<MW>,       PreferencesFile::Lines,
                                                PreferencesFile::ReadLines, true};

} // namespace statistics
