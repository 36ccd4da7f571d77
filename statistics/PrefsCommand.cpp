/*
 * Runs the shared preferences command with the program's single dialog and shell state.
 */
#include "statistics/PrefsCommand.h"

#include "statistics/App.h"
#include "statistics/PrefsDlg.h"

namespace statistics {

namespace App {

void DoPrefs() { Shell::DoPrefs(PrefsDlg::Instance(), state()); }

} // namespace App

} // namespace statistics
