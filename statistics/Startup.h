#pragma once
#include "services/ShellStartup.h"

namespace statistics {

// The start-up of the statistics program: the library's (ShellStartup) with
// this program's own steps, which bring every text, setting and window to
// the state the teacher first sees: the splash window in front, the main
// window sized to the table and centred behind it, shown when the splash
// goes away.
namespace Startup {

// What the library's start-up runs for this program: last, the main window
// sized to the table and placed, still hidden.
ShellStartup::Program Program();

} // namespace Startup

} // namespace statistics
