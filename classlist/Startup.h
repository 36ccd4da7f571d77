#pragma once
// The start-up of the class-list program: the process start-up (program
// module, file types, the main window with its menu bar and bound handlers)
// and the open event, which brings every text, setting and window to the
// state the teacher first sees.
#include <QString>
#include <QStringList>

namespace classlist {

namespace Startup {

// Registers the language routines of the library modules the program uses.
void RegisterLanguageRoutines();

// The program's defaults before the preferences are read: the programme that
// names the list folder tree, and name formatting on.
void ProgramDefaults();
// The list defaults of a new run: school year, the sample school, class room
// and grade of the language in force, the untitled name.
void ListDefaults();

// The open event: texts, preferences, the splash window shown, page values,
// network data, the update framework, passwords, the refresh and the main
// window's placement; the main window is left hidden.
void Event_Open();

// Starts the program: the splash window shows the main window when it goes
// away (after 3 seconds, at a click, or when the first of files, opened as
// a document handed over by the desktop, is read).
void Run(const QStringList& files);

} // namespace Startup

} // namespace classlist
