#pragma once
// The least start-up of the exercise program: the program module, its file
// types and texts, the built-in settings, the passwords and the main window
// in its first state, training mode.
namespace Startup {

// Registers the language routines of the library modules the program uses.
void RegisterLanguageRoutines();
// The built-in settings: the maxima of the four operations at the three
// levels, ten operations a series, no list password in force.
void Defaults();
// Everything the program does at start before it shows its main window.
void Prepare();
// Prepares and shows the main window.
void Run();

} // namespace Startup
