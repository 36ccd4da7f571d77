#pragma once
// Where a program finds its help documents: the folder help/ of the program's
// data folder (Folders::ProgramData, named after the program's product name),
// where the build puts them, and so does the installation.
// Showing a document is ShowHelp.h's.
#include <QString>

namespace HelpFiles {

// The folder of the help documents of the program at executable (its path).
QString Folder(const QString& executable);
// The help document named helpFileName (SabirBasic::HelpFileName) of that program.
QString DocumentPath(const QString& executable, const QString& helpFileName);

} // namespace HelpFiles
