#pragma once
// Where a program finds its help documents: the folder "Documentation Mac"
// inside the program's own folder (named after the installed program's
// product name) of the folder "Resources" that lies beside the folder of the
// program's executable (the build puts them there, and so does the
// installation).
// Showing a document is ShowHelp.h's.
#include <QString>

namespace HelpFiles {

// The folder of the help documents of the program at executable (its path).
QString Folder(const QString& executable);
// The help document named helpFileName (SabirBasic::HelpFileName) of that program.
QString DocumentPath(const QString& executable, const QString& helpFileName);

} // namespace HelpFiles
