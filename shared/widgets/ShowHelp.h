#pragma once
// Showing a program's help document (HelpFiles.h finds it): the document of
// the current language opened in the desktop's PDF viewer; when it is
// missing, or there but nothing opens it (no PDF viewer), a plain message
// saying which, and the web copy opened in the browser; a web copy that does
// not open either (no browser known, or the hand-over failed) is told in a
// second message.
#include "core/HelpFiles.h"

#include <QString>

#include <functional>

namespace HelpFiles {

// Whether the desktop names a program for documents of type, a MIME type
// ("application/pdf", or "x-scheme-handler/https" for web addresses):
// xdg-mime's default application. A desktop opener such as xdg-open starts
// whatever the document, then fails on its own when no program takes it:
// the question is asked first so that a missing program is told. Without
// xdg-mime, or when it does not answer, the toolkit's own hand-over decides
// (true).
bool AskDesktopForProgram(const QString& type);

// The question ShowHelp asks; an empty function puts back
// AskDesktopForProgram. Tests that stand in for the desktop set their own.
void SetProgramQuery(std::function<bool(const QString& type)> query);

// executable: the running program's path (QCoreApplication::applicationFilePath()).
void ShowHelp(const QString& executable);

} // namespace HelpFiles
