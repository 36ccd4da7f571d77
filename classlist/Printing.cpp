#include "classlist/Printing.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/PrintLayout.h"
#include "classlist/PupilTable.h"
#include "core/FolderEntries.h"
#include "core/Folders.h"
#include "core/ResultsFile.h"
#include "widgets/FileErrorBox.h"
#include "widgets/PageSetup.h"
#include "widgets/PrintDialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTableWidget>

namespace classlist {

namespace App {

namespace {

// The most characters of the list's name in the file name offered, well
// within the length of a file name.
constexpr qsizetype kMostNameCharacters = 100;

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

// Paints the printout of list on device, whose painter is painter, at
// resolution dots per inch: a page of device for each page laid out.
void paintList(QPainter& painter, QPagedPaintDevice& device, int resolution, const QTableWidget& list)
{
    painter.scale(resolution / double(PageSetup::kResolution), resolution / double(PageSetup::kResolution));
    const PrintLayout::Input in = PrintInput(list);
    const QList<PrintLayout::Page> pages = PrintLayout::Pages(in);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0)
            device.newPage();
        for (const PrintLayout::Rule& rule : pages[p].rules) {
            painter.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 1));
            painter.drawLine(0, rule.y, rule.x2, rule.y);
        }
        painter.setPen(Qt::black);
        for (const PrintLayout::Text& t : pages[p].texts) {
            const QFont font = printFont(in.fontSize, t.bold, t.underline);
            painter.setFont(font);
            const QString shown = t.width > 0 ? QFontMetrics(font).elidedText(t.text, Qt::ElideRight, t.width) : t.text;
            painter.drawText(QPoint(t.x, t.baseline), shown);
        }
    }
}

} // namespace

QPrinter& Printer() { return PageSetup::Printer(state()); }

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

QString OfferedPdfFile()
{
    const ListDocument::State& doc = ListDocument::state();
    const QString name = doc.STListName.trimmed().left(kMostNameCharacters);
    if (name.isEmpty())
        return QString();
    const QString folder = doc.CurrentFileAbsolutePath.isEmpty()
                               ? Folders::Documents()
                               : QFileInfo(doc.CurrentFileAbsolutePath).absolutePath();
    return FolderEntries::Path(folder, ResultsFile::SafeName(name + QStringLiteral(".pdf")));
}

void PrintListBox(const QTableWidget& list)
{
    QPrinter& printer = Printer();
    printer.setDocName(ListDocument::state().STListName);
    if (const QString pdf = OfferedPdfFile(); !pdf.isEmpty() && printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(pdf);
    if (!PrintDialogs::Print(printer))
        return;
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        // A printer that refuses the job tells its own user.
        QPainter painter;
        if (painter.begin(&printer))
            paintList(painter, printer, printer.resolution(), list);
        return;
    }
    // A printer writing its PDF file itself lets a write fail unseen (a full
    // disk leaves a file cut short in place of the old one): the PDF is made
    // in memory, on the printer's page, then written whole.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    QPainter painter(&writer);
    paintList(painter, writer, writer.resolution(), list);
    painter.end();
    FileErrorBox::WriteWholeFile(printer.outputFileName(), pdf.data());
}

} // namespace App

} // namespace classlist
