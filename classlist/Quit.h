#pragma once
// The class-list program's application object around the open list's file:
// closing the list with the question about unsaved changes, quitting, a class
// list file handed over by the desktop, and a file chosen in the
// recent-files submenu.
#include <QString>

namespace classlist {

namespace App {

// Before the list is closed (quitting, or New List): writes the preferences
// and, when the list has unsaved changes, asks Save, Don't Save or Cancel.
// False when the user cancels or the save did not complete (a cancelled
// Save As, a failed write): the list keeps its changed state. Otherwise the
// changed flag is cleared. Ends with the refresh whatever the answer.
// The question before opening another list is ListDocument::SaveIfChanged.
bool DoClose();

// The program is asked to quit (the Quit item, the main window's close box,
// the tool palette's quit button, the desktop ending the session): DoClose
// once; true keeps the program running. Once a quit is confirmed, every
// later request passes without a question.
bool Event_CancelClose();

// A class list file handed over by the desktop: after the question about
// unsaved changes (a Yes whose save did not complete counts as Cancel), the
// file replaces the open list under a fresh plain state (public, no
// passwords, the marker set). When the file cannot be read, the open list
// keeps its privacy, passwords and files as they were.
void Event_OpenDocument(const QString& path);

// Opens a recent file: unless a merge is under way, first the question about
// unsaved changes (ListDocument::SaveIfChanged), whose Cancel, or a save that
// did not complete, stops it.
void ReadThisFile(const QString& path);

} // namespace App

} // namespace classlist
