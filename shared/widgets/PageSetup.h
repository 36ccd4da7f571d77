#pragma once
// A program's page values and the page setup that gives them: the printer
// (72 pixels per inch, so a printer pixel is a point), whether its values
// were taken, the page and its printable area in printer pixels in the
// orientation in force (1 portrait, 2 landscape), the resolutions in pixels
// per inch and per millimetre. A printer that gives no page leaves the
// fallback: 72 pixels per inch and a printable area of 559 x 783 (783 x 559
// in landscape). The printer object is made when it is first needed (page
// setup, printing): until then the page values are those of the page it
// would give, DefaultPage.
#include <QPageLayout>
#include <QtGlobal>
#include <memory>

class QPrinter;

namespace PageSetup {

// The printer's pixels per inch.
inline constexpr int kResolution = 72;

struct Values {
    std::shared_ptr<QPrinter> PtrSp;
    // The orientation of the page values last taken (1 portrait, 2
    // landscape), which the printer object is given when it is made.
    qint32 PrinterOrientation = 1;
    bool PrinterExist = false;
    qint32 PageTop = 0, PageLeft = 0, PageHeight = 0, PageWidth = 0;
    qint32 PrintableHeightInPixels = 0, PrintableWidthInPixels = 0;
    qint32 HorizontalResolution = 0, VerticalResolution = 0;
    double HPixelsPerMM = 0, VPixelsPerMM = 0;
};

// The page a printer object gives before any page setup, when no printer is
// installed: A4 with margins of 10 points, in orientation.
QPageLayout DefaultPage(qint32 orientation);
// The printer of values, made on first use in the orientation of the values.
QPrinter& Printer(Values& values);
// The page-setup dialog: confirmed, its page becomes the page values and its
// orientation the one given; cancelled, nothing changes.
void PrinterSetUp(Values& values, qint32& orientation);
// The page values of orientation, without a dialog.
void DefaultPrinter(Values& values, qint32 orientation);
// The page values again for orientation: the printer's when it gave its
// page, else the fallback.
void TakeOrientation(Values& values, qint32 orientation);

} // namespace PageSetup
