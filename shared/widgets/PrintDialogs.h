#pragma once
// The page-setup and print dialogs, behind one layer that tests can script:
// a scripted dialog is not shown; it changes the printer as its queued answer
// says and answers whether the user confirmed.
#include "widgets/ScriptStack.h"

#include <QList>
#include <QPageLayout>
#include <QStringList>
#include <optional>

class QPrinter;

namespace PrintDialogs {

// The page-setup dialog for printer, without a parent window; true when
// confirmed (the printer then holds the page chosen).
bool PageSetup(QPrinter& printer);
// The print dialog for printer, without a parent window; true when the user
// chose to print (the printer then prints where the user said).
bool Print(QPrinter& printer);

class Script : public ScriptStack<Script> {
public:
    // Page-setup answers in order: the orientation chosen, or nothing for
    // Cancel. An empty queue answers Cancel.
    QList<std::optional<QPageLayout::Orientation>> pageSetups;
    // Print answers in order: the PDF file the job is written to, or "" for
    // Cancel. An empty queue answers Cancel.
    QStringList prints;
    int pageSetupsShown = 0;
    int printsShown = 0;
    // What each print dialog was handed: the printer's document name and the
    // file it offered for a PDF.
    QStringList printDocNames;
    QStringList printFilesOffered;
};

} // namespace PrintDialogs
