/*
 * Runs the real Qt page-setup and print dialogs. While a Script is current, it instead counts the
 * call, takes the next queued answer and applies that answer to the printer without showing
 * anything.
 */
#include "widgets/PrintDialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace PrintDialogs {

bool PageSetup(QPrinter& printer)
{
    if (Script* current = Script::Current()) {
        ++current->pageSetupsShown;
        // An empty queue gives nullopt, the same as a queued Cancel, and the printer is then left
        // unchanged.
        const std::optional<QPageLayout::Orientation> answer = current->pageSetups.isEmpty()
                                                                   ? std::nullopt
                                                                   : current->pageSetups.takeFirst();
        if (answer)
            printer.setPageOrientation(*answer);
        return answer.has_value();
    }
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

bool Print(QPrinter& printer)
{
    if (Script* current = Script::Current()) {
        ++current->printsShown;
        // What the printer was handed is recorded before the answer is taken, so a cancelled print
        // is logged too.
        current->printDocNames << printer.docName();
        current->printFilesOffered << printer.outputFileName();
        const QString file = current->prints.isEmpty() ? QString() : current->prints.takeFirst();
        if (file.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace PrintDialogs
