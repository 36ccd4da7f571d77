#pragma once
// Showing a program's help document (HelpFiles.h finds it): the document of
// the current language opened in the desktop's PDF viewer; when it is
// missing, or there but nothing opens it (no PDF viewer), a plain message
// saying which, and the web copy opened in the browser; a web copy that does
// not open either is told in a second message.
#include "HelpFiles.h"

namespace HelpFiles {

// executable: the running program's path (QCoreApplication::applicationFilePath()).
void ShowHelp(const QString& executable);

} // namespace HelpFiles
