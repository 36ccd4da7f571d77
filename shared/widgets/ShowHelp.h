#pragma once
// Showing a program's help document (HelpFiles.h finds it): the document of
// the current language opened by the desktop; when it is missing or cannot be
// opened, a plain message naming it and the web copy opened in the browser.
#include "HelpFiles.h"

namespace HelpFiles {

// executable: the running program's path (QCoreApplication::applicationFilePath()).
void ShowHelp(const QString& executable);

} // namespace HelpFiles
