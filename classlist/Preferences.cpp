/*
 * Describes the preferences file: its name, the App state and main window it saves, and
 * PreferencesFile's writer and reader of its lines.
 */
#include "classlist/Preferences.h"

#include "classlist/App.h"
#include "classlist/MW.h"
#include "classlist/PreferencesFile.h"

namespace classlist {

const ProgramPreferences::File kPreferencesFile{"MacPrefsOrvantelline.txt", &Shell::StateOf<&App::state>,
                                                &Shell::WindowOf<MW>,       PreferencesFile::Lines,
                                                PreferencesFile::ReadLines, true};

} // namespace classlist
