#pragma once
// The name arithmetic of the open class list and of its pupils: the list
// name cut from the file's name, the label of the list with the four folders
// above it, the folder where the results files go, and the prefix of a
// pupil's results files.
//
// Paths are absolute native paths. Their fields are the folder names below
// the root, then the file name: /home/t/Documents/List1.orv has the four
// fields home, t, Documents and List1.orv (a Mac path's volume name stands
// where the first of them stands here).
#include <QString>
#include <QStringList>

namespace ListNames {

inline constexpr char kListExtension[] = ".orv";
// The top of the list folder tree, in the user's Documents folder.
inline constexpr char kDataFolder[] = "QuimbalestradonData";

// The absolute path of the data folder.
QString DataFolder();

// True when the first ".orv" of a display name starts after its first
// character (letter case ignored).
bool HasListExtension(const QString& displayName);
// The display name cut before the first occurrence of extension (letter case
// ignored); the whole name when it holds none or extension is empty.
QString ListName(const QString& displayName, const QString& extension);
// The fields of an absolute path.
QStringList PathFields(const QString& absolutePath);
// The four folder names above the file, from the outermost, joined by "->",
// then nameSeparator and the list name; missing folders are empty.
QString ListLabel(const QString& absolutePath, const QString& listName, const QString& nameSeparator);
// The folder of the file, ending with the path separator.
QString TargetFolder(const QString& absolutePath);
// The first two characters of the name followed by the first two of the
// first name (fewer where one is shorter).
QString PrefixName(const QString& name, const QString& firstName);

} // namespace ListNames
