#pragma once
// The start-up of the class-list program: the process start-up (program
// module, file types, the main window with its menu bar and bound handlers)
// and the open event, which brings every text, setting and window to the
// state the teacher first sees.
#include <QString>
#include <QStringList>

namespace Startup {

// Registers the language routines of the library modules the program uses.
void RegisterLanguageRoutines();

// The program's defaults before the preferences are read: the programme that
// names the list folder tree, and name formatting on.
void ProgramDefaults();
// The list defaults of a new run: school year, the sample school, class room
// and grade of the language in force, the untitled name.
void ListDefaults();

// The open event: texts, preferences, page values, passwords, the refresh and
// the main window's placement; the window is left hidden.
void Event_Open();

// Starts the program and shows its main window; the first of files, when
// given, is opened as a document handed over by the desktop.
void Run(const QStringList& files);

} // namespace Startup
