#pragma once

namespace statistics {

// The statistics program's preferences file, "MacPrefsPendraquolix.txt" in
// the folder "Koravendel" of the user's configuration folder; its lines are
// PreferencesFile.h's, the reading and writing PreferencesStore.h's.
namespace Preferences {

// Sets the file's name, folder (made when missing) and path.
void Locate();
// Start-up's read: a missing file is written from the settings in force; a
// file that cannot be read is reported, then written anew.
void Read();
// Writes the whole file at once, the main window's position with it; a
// failure is reported and leaves the former file as it was. False then.
bool Write();

} // namespace Preferences

} // namespace statistics
