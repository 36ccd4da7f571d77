#pragma once
// The list's name and properties (school, class room, school year, grade,
// programme: the levels of its folder) and its privacy, as the new-list
// dialog asks them for a new list and for the edit of the open one.
#include <QString>

namespace classlist {

namespace AListModule {

// What the new-list dialog shows and confirms.
struct ListProperties {
    QString listName, school, classRoom, year, grade, programme;
    bool isPrivate = false;
};

// What the dialog shows: listName, the open list's five properties and the
// private box ticked, whatever the list's privacy.
ListProperties ShownProperties(const QString& listName);
// Takes the five properties and the privacy of confirmed values; the list
// name is the caller's.
void ApplyProperties(const ListProperties& properties);

// The new-list dialog for a new list; true when confirmed.
bool CreateANewList();

} // namespace AListModule

} // namespace classlist
