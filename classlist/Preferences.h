#pragma once

namespace classlist {

// The class-list program's preferences file, "MacPrefsOrvantelline.txt" in
// the folder "Koravendel" of the user's configuration folder; its lines are
// PreferencesFile.h's.
namespace Preferences {

// Sets the file's name, folder (made when missing) and path.
void Locate();
// Start-up's read: a missing file is written from the settings in force; a
// file that cannot be read is reported, then written anew; a folder that
// cannot be had is reported and nothing is read or written.
void Read();
// Writes the whole file at once, the main window's position with it; a
// failure is reported and leaves the former file as it was. False then.
bool Write();

} // namespace Preferences

} // namespace classlist
