#pragma once
// The user's special folders, and the folder of the files a program ships
// with. Tests switch QStandardPaths to test mode, which moves the user's
// folders into a private test location.
#include <QString>

namespace Folders {
// The user's Documents folder (absolute path).
QString Documents();
// The user's Preferences folder: the generic configuration folder.
QString Preferences();
// The data folder of program (its help documents in help/, its update
// settings), found from its executable: "<prefix>/share/koravendel/<program>"
// for "<prefix>/bin/<program>", in an installation and in the build tree alike.
QString ProgramData(const QString& executable, const QString& program);
} // namespace Folders
