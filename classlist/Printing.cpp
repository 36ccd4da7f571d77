#include "Printing.h"

#include "AListModule.h"
#include "App.h"
#include "ListDocument.h"
#include "PrintDialogs.h"
#include "PrintLayout.h"
#include "PupilTable.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QTableWidget>

namespace App {

namespace {

constexpr int kResolution = 72;

// The fallback when a printer gives no page: 72 pixels per inch and a
// printable area of 559 × 783 (783 × 559 in landscape).
void fallbackValues()
{
    State& s = state();
    s.HorizontalResolution = s.VerticalResolution = kResolution;
    const bool landscape = s.Orientation == 2;
    s.PrintableWidthInPixels = landscape ? 783 : 559;
    s.PrintableHeightInPixels = landscape ? 559 : 783;
}

// The page values of printer; false when it gives no page.
bool takePageValues(const QPrinter& printer)
{
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    if (page.isEmpty())
        return false;
    State& s = state();
    s.PageTop = int(paper.top() - page.top());
    s.PageLeft = int(paper.left() - page.left());
    s.PageHeight = int(paper.height());
    s.PageWidth = int(paper.width());
    s.PrintableHeightInPixels = int(page.height());
    s.PrintableWidthInPixels = int(page.width());
    s.HorizontalResolution = s.VerticalResolution = printer.resolution();
    return true;
}

void pixelsPerMillimetre()
{
    State& s = state();
    s.HPixelsPerMM = s.HorizontalResolution / 25.4;
    s.VPixelsPerMM = s.VerticalResolution / 25.4;
}

QFont printFont(int size, bool bold, bool underline)
{
    QFont font;
    font.setFamilies({QStringLiteral("Geneva"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(size);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace

QPrinter& Printer()
{
    State& s = state();
    if (!s.PtrSp) {
        s.PtrSp = std::make_shared<QPrinter>(QPrinter::HighResolution);
        s.PtrSp->setResolution(kResolution);
    }
    return *s.PtrSp;
}

void PrinterSetUp()
{
    QPrinter& printer = Printer();
    State& s = state();
    if (PrintDialogs::PageSetup(printer) && takePageValues(printer)) {
        s.PrinterExist = true;
        s.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    }
    pixelsPerMillimetre();
}

void DefaultPrinter()
{
    state().PrinterExist = true;
    TakeOrientation();
}

void TakeOrientation()
{
    State& s = state();
    QPrinter& printer = Printer();
    printer.setPageOrientation(s.Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    s.PrinterExist = s.PrinterExist && takePageValues(printer);
    if (!s.PrinterExist)
        fallbackValues();
    pixelsPerMillimetre();
}

PrintLayout::Input PrintInput(const QTableWidget& list)
{
    const QPrinter& printer = Printer();
    PrintLayout::Input in;
    in.title = ListDocument::state().STListName;
    in.columnCount = list.columnCount();
    const QStringList headings = AListModule::state().Listbox1InitialValue.split(QLatin1Char('\t'));
    for (int c = 1; c <= in.columnCount - 2; ++c)
        in.headings << headings.value(c);
    for (int r = 0; r < list.rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c <= in.columnCount - 2; ++c)
            cells << PupilTable::Text(list, r, PupilTable::Column(c));
        in.rows << cells;
    }
    in.fontSize = qBound(7, state().PrintSize, 99);
    in.printableHeight = int(printer.pageRect(QPrinter::Point).height());
    in.lineHeight = QFontMetrics(printFont(in.fontSize, false, false)).height();
    in.boldLineHeight = QFontMetrics(printFont(in.fontSize, true, false)).height();
    return in;
}

void PrintListBox(const QTableWidget& list)
{
    QPrinter& printer = Printer();
    if (!PrintDialogs::Print(printer))
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.scale(printer.resolution() / double(kResolution), printer.resolution() / double(kResolution));
    const PrintLayout::Input in = PrintInput(list);
    const QList<PrintLayout::Page> pages = PrintLayout::Pages(in);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0)
            printer.newPage();
        for (const PrintLayout::Rule& rule : pages[p].rules) {
            painter.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 1));
            painter.drawLine(0, rule.y, rule.x2, rule.y);
        }
        painter.setPen(Qt::black);
        for (const PrintLayout::Text& t : pages[p].texts) {
            const QFont font = printFont(in.fontSize, t.bold, t.underline);
            painter.setFont(font);
            const QString shown =
                t.width > 0 ? QFontMetrics(font).elidedText(t.text, Qt::ElideRight, t.width) : t.text;
            painter.drawText(QPoint(t.x, t.baseline), shown);
        }
    }
    painter.end();
}

} // namespace App
