#pragma once

namespace statistics {

// The start-up of the statistics program: the process start-up (program
// module, file types, the main window with its menu bar and bound handlers,
// hidden) and the open event, which brings every text, setting and window to
// the state the teacher first sees: the splash window in front, the main
// window sized to the table and centred behind it, shown when the splash
// goes away.
namespace Startup {

// Registers the language routines of the library modules the program uses.
void RegisterLanguageRoutines();
// Program module, file types, the main window (hidden) with its menu bar and
// bound handlers.
void ProcessStart();
// The open event: texts in the system's language, the preferences file over
// the defaults, texts in the stored language, the splash window shown, the
// page values, the network data, the update framework, the passwords, and
// the main window titled, sized and placed, still hidden.
void Event_Open();
// Starts the program: process start-up, the open event, and the desktop's
// logging out routed to the one quit.
void Run();

} // namespace Startup

} // namespace statistics
