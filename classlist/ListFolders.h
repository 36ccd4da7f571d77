#pragma once
// The school year and the list folder tree under Documents.
#include <QDate>
#include <QString>

namespace classlist {

namespace AListModule {

// The school year of a date: "(2025-2026)" from September 2025 to August 2026.
QString GetScolarYear(const QDate& today = QDate::currentDate());
// A name that names exactly one folder: not empty, ".", "..", and without
// "/" or NUL. The list properties must each be one.
bool IsFolderName(const QString& name);
// The list folders: folder becomes name inside Documents (inside parent);
// true when it exists or was made. Refuses a name that is not one folder name.
bool SetBasicFolder(const QString& name, QString& folder);
bool AddFolder(const QString& parent, QString& folder, const QString& name);
// Where the open and merge dialogs start: the folder of the class list used
// last (the newest recent file), else the top folder of the list folder tree,
// else Documents.
QString ClassListsFolder();

} // namespace AListModule

} // namespace classlist
