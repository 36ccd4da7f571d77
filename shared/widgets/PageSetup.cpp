/*
 * Fills a Values record with a page and its printable area in printer pixels, taken from the
 * printer object when one exists and otherwise from the page DefaultPage describes. When neither
 * gives a printable area, fixed fallback sizes are used instead. Every routine that takes values
 * ends with pixelsPerMillimetre, so the per-millimetre fields follow the per-inch ones.
 */
#include "widgets/PageSetup.h"

#include "widgets/PrintDialogs.h"

#include <QPrinter>

namespace PageSetup {

namespace {

// Only the resolutions and the printable size change; PageTop, PageLeft, PageHeight and PageWidth
// keep whatever an earlier take left. Orientation 2 swaps the two sizes, and any other value
// counts as portrait.
void fallbackValues(Values& v, qint32 orientation)
{
    v.HorizontalResolution = v.VerticalResolution = kResolution;
    const bool landscape = orientation == 2;
    v.PrintableWidthInPixels = landscape ? 783 : 559;
    v.PrintableHeightInPixels = landscape ? 559 : 783;
}

// The page values of a page and its printable area in printer pixels;
// false when it gives no printable area.
bool takePageValues(Values& v, const QRectF& paper, const QRectF& page, int resolution)
{
    // An empty printable rectangle returns false and leaves v untouched, which is what lets
    // TakeOrientation switch to the fallback.
    if (page.isEmpty())
        return false;
    v.PageTop = int(paper.top() - page.top());
    v.PageLeft = int(paper.left() - page.left());
    v.PageHeight = int(paper.height());
    v.PageWidth = int(paper.width());
    v.PrintableHeightInPixels = int(page.height());
    v.PrintableWidthInPixels = int(page.width());
    v.HorizontalResolution = v.VerticalResolution = resolution;
    return true;
}

bool takePageValues(Values& v, const QPrinter& printer)
{
    return takePageValues(v, printer.paperRect(QPrinter::DevicePixel), printer.pageRect(QPrinter::DevicePixel),
                          printer.resolution());
}

QPageLayout::Orientation orientationOf(qint32 orientation)
{
    return orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void pixelsPerMillimetre(Values& v)
{
    v.HPixelsPerMM = v.HorizontalResolution / 25.4;
    v.VPixelsPerMM = v.VerticalResolution / 25.4;
}

} // namespace

QPageLayout DefaultPage(qint32 orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientationOf(orientation), QMarginsF(10, 10, 10, 10),
                       QPageLayout::Point);
}

QPrinter& Printer(Values& values)
{
    if (!values.PtrSp) {
        // HighResolution is asked for and then overridden with kResolution, so a device pixel is
        // one point for everything that reads the page rectangles.
        values.PtrSp = std::make_shared<QPrinter>(QPrinter::HighResolution);
        values.PtrSp->setResolution(kResolution);
        values.PtrSp->setPageOrientation(orientationOf(values.PrinterOrientation));
    }
    return *values.PtrSp;
}

void PrinterSetUp(Values& values, qint32& orientation)
{
    QPrinter& printer = Printer(values);
    // A cancelled dialog, or a page with no printable area, leaves PrinterExist and orientation as
    // they were.
    if (PrintDialogs::PageSetup(printer) && takePageValues(values, printer)) {
        values.PrinterExist = true;
        orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    }
    pixelsPerMillimetre(values);
}

void DefaultPrinter(Values& values, qint32 orientation)
{
    values.PrinterExist = true;
    TakeOrientation(values, orientation);
}

void TakeOrientation(Values& values, qint32 orientation)
{
    values.PrinterOrientation = orientation;
    if (values.PtrSp) {
        values.PtrSp->setPageOrientation(orientationOf(orientation));
        // The && keeps PrinterExist false once it is false; in this file only DefaultPrinter and a
        // confirmed PrinterSetUp set it true.
        values.PrinterExist = values.PrinterExist && takePageValues(values, *values.PtrSp);
    } else {
        // No printer object yet: the page one would give.
        const QPageLayout page = DefaultPage(orientation);
        values.PrinterExist = values.PrinterExist
                              && takePageValues(values, page.fullRectPixels(kResolution),
                                                page.paintRectPixels(kResolution), kResolution);
    }
    if (!values.PrinterExist)
        fallbackValues(values, orientation);
    // At 72 pixels per inch this gives 72 / 25.4, about 2.83 pixels per millimetre on each axis.
    pixelsPerMillimetre(values);
}

} // namespace PageSetup
