#pragma once
// The statistics program's preferences file, "MacPrefsPendraquolix.txt" in
// the folder "Koravendel" of the user's configuration folder: its lines are
// PreferencesFile.h's, its place, reading and writing ProgramPreferences.h's
// (its main window kept clear of the tool palette).
#include "services/ProgramPreferences.h"

namespace statistics {

extern const ProgramPreferences::File kPreferencesFile;
// Preferences::Locate, Read and Write.
using Preferences = ProgramPreferences::Of<kPreferencesFile>;

} // namespace statistics
