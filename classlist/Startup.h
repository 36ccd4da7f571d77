#pragma once
// The start-up of the class-list program: the program module, its file
// types, texts and list defaults, the passwords, and the main window shown.
#include <QString>
#include <QStringList>

namespace Startup {

// Registers the language routines of the library modules the program uses.
void RegisterLanguageRoutines();

// The list defaults of a new run: programme name, school year, the sample
// school, class room and grade of the language in force, the untitled name.
void ListDefaults();

// Starts the program; the first of files, when given, is opened as a
// document handed over by the desktop.
void Run(const QStringList& files);

// Opens a class list file handed over by the desktop in place of the open
// list: the open list's privacy and passwords are forgotten first.
void OpenDocument(const QString& path);

} // namespace Startup
