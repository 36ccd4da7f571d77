#include "PageSetup.h"

#include "PrintDialogs.h"

#include <QPrinter>

namespace PageSetup {

namespace {

void fallbackValues(Values& v, qint32 orientation)
{
    v.HorizontalResolution = v.VerticalResolution = kResolution;
    const bool landscape = orientation == 2;
    v.PrintableWidthInPixels = landscape ? 783 : 559;
    v.PrintableHeightInPixels = landscape ? 559 : 783;
}

// The page values of printer; false when it gives no page.
bool takePageValues(Values& v, const QPrinter& printer)
{
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    if (page.isEmpty())
        return false;
    v.PageTop = int(paper.top() - page.top());
    v.PageLeft = int(paper.left() - page.left());
    v.PageHeight = int(paper.height());
    v.PageWidth = int(paper.width());
    v.PrintableHeightInPixels = int(page.height());
    v.PrintableWidthInPixels = int(page.width());
    v.HorizontalResolution = v.VerticalResolution = printer.resolution();
    return true;
}

void pixelsPerMillimetre(Values& v)
{
    v.HPixelsPerMM = v.HorizontalResolution / 25.4;
    v.VPixelsPerMM = v.VerticalResolution / 25.4;
}

} // namespace

QPrinter& Printer(Values& values)
{
    if (!values.PtrSp) {
        values.PtrSp = std::make_shared<QPrinter>(QPrinter::HighResolution);
        values.PtrSp->setResolution(kResolution);
    }
    return *values.PtrSp;
}

void PrinterSetUp(Values& values, qint32& orientation)
{
    QPrinter& printer = Printer(values);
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
    QPrinter& printer = Printer(values);
    printer.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    values.PrinterExist = values.PrinterExist && takePageValues(values, printer);
    if (!values.PrinterExist)
        fallbackValues(values, orientation);
    pixelsPerMillimetre(values);
}

} // namespace PageSetup
