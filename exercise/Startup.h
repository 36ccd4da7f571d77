#pragma once

namespace exercise {

// The start-up of the exercise program: the process start-up (program
// module, file types, the main window with its menu bar and bound handlers,
// hidden) and the open event, which brings every text, setting and window to
// the state the teacher first sees: the splash window in front, the main
// window centred behind it in training mode, shown when the splash goes away.
namespace Startup {

// Registers the language routines of the library modules the program uses.
void RegisterLanguageRoutines();
// The built-in settings: the maxima of the four operations at the three
// levels, ten operations a series, the page values, no competition.
void Defaults();
// Program module, file types, the main window (hidden) with its menu bar and
// bound handlers.
void ProcessStart();
// The open event: texts in the system's language, the preferences file over
// the defaults, texts in the stored language, the splash window shown, the
// network data, the update framework, passwords and the main window in
// training mode, centred and hidden.
void Event_Open();
// Starts the program: process start-up, the open event, and the desktop's
// logging out routed to the one quit.
void Run();

} // namespace Startup

} // namespace exercise
