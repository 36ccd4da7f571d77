#pragma once

namespace statistics {

// The preferences command: the dialog (PrefsDlg.h) shown with the settings
// in force; OK takes its settings, the page values again for the orientation
// and writes the preferences file; Cancel brings back the language in force
// before and its automatic choice, and writes nothing.
namespace App {

void DoPrefs();

} // namespace App

} // namespace statistics
