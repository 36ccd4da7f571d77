#pragma once
// The user's special folders. Tests switch QStandardPaths to test mode, which
// moves both into a private test location.
#include <QString>

namespace Folders {
// The user's Documents folder (absolute path).
QString Documents();
// The user's Preferences folder: the generic configuration folder.
QString Preferences();
} // namespace Folders
