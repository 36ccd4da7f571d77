#include "PrintDialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace PrintDialogs {

namespace {
Script* current = nullptr;
}

Script::Script() : m_previous(current)
{
    current = this;
}

Script::~Script()
{
    current = m_previous;
}

bool PageSetup(QPrinter& printer)
{
    if (current) {
        ++current->pageSetupsShown;
        const std::optional<QPageLayout::Orientation> answer =
            current->pageSetups.isEmpty() ? std::nullopt : current->pageSetups.takeFirst();
        if (answer)
            printer.setPageOrientation(*answer);
        return answer.has_value();
    }
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

bool Print(QPrinter& printer)
{
    if (current) {
        ++current->printsShown;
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
