#pragma once
// The list's name and properties (school, class room, school year, grade,
// programme: the levels of its folder) and its privacy, as the new-list
// dialog asks them for a new list and for the edit of the open one.
#include <QString>

namespace AListModule {

// The new-list dialog for a new list; true when confirmed.
bool CreateANewList();

// Shows the new-list dialog with a title, a list name and the list
// properties, the private box ticked; true when it was confirmed.
bool AskNameAndProperties(const QString& title, const QString& listName);
// Takes the confirmed properties and privacy from the dialog.
void ApplyProperties();

} // namespace AListModule
