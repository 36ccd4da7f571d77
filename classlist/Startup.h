#pragma once
// The start-up of the class-list program: the library's (ShellStartup) with
// this program's own steps, which bring every text, setting and window to
// the state the teacher first sees.
#include "services/ShellStartup.h"

#include <QString>
#include <QStringList>

namespace classlist {

namespace Startup {

// The program's defaults before the preferences are read: the programme that
// names the list folder tree, and name formatting on.
void ProgramDefaults();
// The list defaults of a new run: school year, the sample school, class room
// and grade of the language in force, the untitled name.
void ListDefaults();

// What the library's start-up runs for this program: the stored texts'
// encoding, the list defaults once the stored language is applied, and
// last the refresh and the main window's placement, still hidden.
ShellStartup::Program Program();

// Starts the program: the splash window shows the main window when it goes
// away (after 3 seconds, at a click, or when the first of files, opened as
// a document handed over by the desktop, is read).
void Run(const QStringList& files);

} // namespace Startup

} // namespace classlist
