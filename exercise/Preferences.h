#pragma once
// The exercise program's preferences file, "MacPrefsQuimbalestradon.txt" in
// the folder "Koravendel" of the user's configuration folder: its lines are
// PreferencesFile.h's, its place, reading and writing ProgramPreferences.h's
// (its main window's left edge kept as stored).
#include "services/ProgramPreferences.h"

namespace exercise {

extern const ProgramPreferences::File kPreferencesFile;
// Preferences::Locate, Read and Write.
using Preferences = ProgramPreferences::Of<kPreferencesFile>;

} // namespace exercise
