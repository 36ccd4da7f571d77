#pragma once
// The class-list program's application object around the open list's file:
// closing the list with the question about unsaved changes, and opening a
// class list file chosen in the recent-files submenu.
#include <QString>

namespace App {

// Before the list is closed: writes the preferences and, when the list has
// unsaved changes, asks Save, Don't Save or Cancel. False when the user
// cancels or the save did not complete; the changed flag is cleared otherwise.
// The question before opening another list is ListDocument::SaveIfChanged.
bool DoClose();

// Opens a recent file: unless a merge is under way, first the question about
// unsaved changes (ListDocument::SaveIfChanged), which may stop it.
void ReadThisFile(const QString& path);

} // namespace App
