#pragma once
// Page setup and printing of the class list (the page values are App's):
// the page-setup dialog, the page values without a dialog at start-up, and
// the printout of the pupil table's names and first names (PrintLayout.h)
// through the print dialog. The printer works at 72 pixels per inch, so a
// printer pixel is a point; page values are those of the page in the
// orientation in force.
#include "classlist/App.h"
#include "classlist/PrintLayout.h"

class QTableWidget;
class QPrinter;

namespace classlist {

namespace App {

// The program's printer, made on first use.
QPrinter& Printer();
// The page-setup dialog: confirmed, its page becomes the page values and its
// orientation App's; cancelled, nothing changes.
inline void PrinterSetUp() { Shell::PrinterSetUp(state()); }
// The page values of the stored orientation, without a dialog.
inline void DefaultPrinter() { Shell::DefaultPrinter(state()); }
// What the printout of list holds on the printer's page: the open list's
// name, the headings and cells of the columns between the tick and the
// password, and the font size kept within 7 to 99.
PrintLayout::Input PrintInput(const QTableWidget& list);
// The PDF file the print dialog offers for the open list: its name (made one
// entry of a folder) + ".pdf", in the folder of the list's file, or in
// Documents for a list that has none; "" for a list without a name.
QString OfferedPdfFile();
// Prints list through the print dialog (nothing when it is cancelled), titled
// with the open list's name, in App's print size kept within 7 to 99. The job
// is named after the list, and a printer that prints to a PDF file offers
// OfferedPdfFile(). A PDF file is written whole (FileErrorBox::WriteWholeFile):
// one that cannot be (a full disk, a folder missing) is told with the file
// error box and leaves the old file as it was.
void PrintListBox(const QTableWidget& list);

} // namespace App

} // namespace classlist
