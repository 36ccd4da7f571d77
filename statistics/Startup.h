#pragma once
// The least start-up of the statistics program: the program module, its
// file types and texts, the passwords and the main window, sized to the
// table and centred, shown at once (the splash, menus and preferences come
// with the program's shell).
namespace Startup {

// Registers the language routines of the library modules the program uses.
void RegisterLanguageRoutines();
// Everything the program does at start before it shows its main window.
void Prepare();
// Prepares and shows the main window.
void Run();

} // namespace Startup
