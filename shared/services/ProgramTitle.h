#pragma once
// The installed program's name and version as the shared windows show them:
// "Orvantelline", "2.0.0", "2.0.0 (Build 1)" and the window title
// "Orvantelline  Version 2.0.0 (Build 1)".
#include "services/SUVersion.h"

#include <QString>

namespace ProgramTitle {

QString ProductName();
// Major, minor and revision numbers: the version compared with the feed's.
SUVersion::Fields Version();
QString ShortVersion();
// The short version and the build: the about box's version.
QString LongVersion();
// The product name, two blanks, "Version " and the long version.
QString WindowTitle();

} // namespace ProgramTitle
