#pragma once
#include "services/ShellStartup.h"

namespace exercise {

// The start-up of the exercise program: the library's (ShellStartup) with
// this program's own steps, which bring every text, setting and window to
// the state the teacher first sees: the splash window in front, the main
// window centred behind it in training mode, shown when the splash goes away.
namespace Startup {

// What the library's start-up runs for this program: its defaults (the
// maxima of the four operations at the three levels, ten operations a
// series, no competition) and, last, the main window in training mode,
// centred and hidden.
ShellStartup::Program Program();

} // namespace Startup

} // namespace exercise
