// The printed class list: its page breaks (laid out without a printer, then
// printed for real to a PDF file whose pages poppler reads back), page setup
// and the page values of the orientation in force.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/PrintLayout.h"
#include "classlist/Printing.h"
#include "classlist/PupilRows.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/FileErrors.h"
#include "testsupport/FullDisk.h"
#include "testsupport/TestSupport.h"
#include "widgets/PrintDialogs.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <cerrno>
#include <optional>

using namespace classlist;

namespace {

// A page of L = 20 lines of 10 pixels, for the layout without a printer.
PrintLayout::Input twentyLines(int rows)
{
    // printableHeight 205 with lineHeight 10 gives LinesPerPage 20, since 205 / 10 = 20.5 rounds
    // down. pageBreaks checks this value.
    PrintLayout::Input in;
    in.title = "CM1 A";
    in.headings = {"Name", "FirstName"};
    in.columnCount = 4;
    // Four columns of 150 pixels make rules 600 wide; the text uses two of the columns.
    in.printableHeight = 205;
    in.fontSize = 9;
    in.lineHeight = 10;
    in.boldLineHeight = 11;
    // Row r holds "Name<r>" and "First<r>", so the page checks can name each row exactly.
    for (int r = 0; r < rows; ++r)
        in.rows << QStringList{QString("Name%1").arg(r), QString("First%1").arg(r)};
    return in;
}

// The texts of a page, in drawing order.
QStringList texts(const PrintLayout::Page& page)
{
    // Only the strings are kept; positions, fonts and rules are checked separately in
    // placesOnThePage.
    QStringList out;
    for (const PrintLayout::Text& t : page.texts)
        out << t.text;
    return out;
}

// poppler's reading of a PDF: the page count and the text of page n.
int pageCount(const QString& pdf)
{
    // pdfinfo prints a "Pages: n" line. When the tool fails or the line is missing, -1 is
    // returned, so the comparison fails cleanly instead of reading a bad value.
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished();
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info.readAllStandardOutput());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pageText(const QString& pdf, int n)
{
    QProcess text;
    // -f and -l limit the output to page n, "-" sends it to standard output, and -layout keeps a
    // line's columns together so "Name\s+FirstName" can match on one line.
    text.start("pdftotext", {"-layout", "-f", QString::number(n), "-l", QString::number(n), pdf, "-"});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void pageBreaks_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<QStringList>>("pages");
        const QStringList headings{"Name", "FirstName"};
        // With no rows there is still one page: title, headings and the footer naming the list and
        // page 1.
        QTest::newRow("empty list") << 0
                                    << QList<QStringList>{{"CM1 A", "Name", "FirstName", "CM1 A             Page 1"}};
        // 16 rows is L - 4 = 20 - 4, the most page 1 holds. They all fit there, yet a second page
        // follows with the headings and the closing footer.
        QStringList full{"CM1 A", "Name", "FirstName"};
        for (int r = 0; r < 16; ++r)
            full << QString("Name%1").arg(r) << QString("First%1").arg(r);
        QTest::newRow("a full page: L - 4 rows")
            << 16
            << QList<QStringList>{full + QStringList{"Titre             Page 1"},
                                  headings + QStringList{"CM1 A             Page 2"}};
        // Row 17 (Name16) is the first one that does not fit, so it opens page 2 under the
        // repeated headings.
        QTest::newRow("one row more") << 17
                                      << QList<QStringList>{
                                             full + QStringList{"Titre             Page 1"},
                                             headings + QStringList{"Name16", "First16", "CM1 A             Page 2"}};
    }
    void pageBreaks()
    {
        QFETCH(int, rows);
        QFETCH(QList<QStringList>, pages);
        const PrintLayout::Input in = twentyLines(rows);
        QCOMPARE(PrintLayout::LinesPerPage(in), 20);
        const QList<PrintLayout::Page> laid = PrintLayout::Pages(in);
        QCOMPARE(laid.size(), pages.size());
        for (qsizetype p = 0; p < laid.size(); ++p)
            QCOMPARE(texts(laid[p]), pages[p]);
    }

    void placesOnThePage()
    {
        // Two rows, so the texts are title, two headings, two rows and the footer, in that order.
        const QList<PrintLayout::Page> pages = PrintLayout::Pages(twentyLines(2));
        const QList<PrintLayout::Text>& t = pages[0].texts;
        // Title on line 1, bold; headings underlined on line 2, 150 apart; rows
        // from line 4; the last footer on line L - 5 after the rows' top.
        QCOMPARE(t[0].baseline, 10);
        // The title is bold and has no width; t[1] and t[2] are the two headings.
        QVERIFY(t[0].bold && t[0].width == 0);
        QCOMPARE(t[2].x, 150);
        QCOMPARE(t[2].baseline, 20);
        QVERIFY(t[2].underline && t[2].width == 150);
        QCOMPARE(t[3].baseline, 40);
        QCOMPARE(t[5].baseline, 50);
        // The last footer sits 15 bold lines (L - 5) below the rows' top: 40 + 15 × 11 = 205, the
        // full printable height.
        QCOMPARE(t.last().baseline, 40 + 15 * 11);
        // A grey rule above each row, across the four columns.
        QCOMPARE(pages[0].rules.size(), 2);
        // The rule is placed from the row's baseline and the font size: int(40 + 9 / 3.0 - 10 - 1)
        // = int(32.0) = 32.
        QCOMPARE(pages[0].rules[0].y, int(40 + 9 / 3.0 - 10 - 1));
        // The rule spans all four columns: 4 × 150 = 600.
        QCOMPARE(pages[0].rules[0].x2, 600);
    }

    void tooLargeAFontEndsAPageAfterEachRow()
    {
        PrintLayout::Input in = twentyLines(2);
        // 45 / 10 gives L = 4. No line is left for rows, yet each page still takes one row before
        // breaking, so two rows make three pages and the last holds only the headings.
        in.printableHeight = 45; // L = 4: no closing footer
        const QList<PrintLayout::Page> pages = PrintLayout::Pages(in);
        QCOMPARE(pages.size(), 3);
        QVERIFY(texts(pages[0]).contains("Titre             Page 1"));
        QCOMPARE(texts(pages[2]), QStringList({"Name", "FirstName"}));
    }

    void printedPdf_data()
    {
        QTest::addColumn<int>("extraRows");
        QTest::addColumn<int>("pages");
        // extraRows -1 means no pupil at all, 0 means exactly L - 4 pupils (one full page), and 1
        // means one more pupil than that.
        QTest::newRow("empty list") << -1 << 1;
        QTest::newRow("a full page") << 0 << 2;
        QTest::newRow("one row more") << 1 << 2;
    }
    void printedPdf()
    {
        QFETCH(int, extraRows);
        QFETCH(int, pages);
        // pdfinfo, used by pageCount, comes from the same poppler-utils package as pdftotext, so
        // one check covers both.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("poppler-utils is missing (suite.sh installs it)");
        ClassListFixture fx;
        App::state().PrintSize = 12;
        ListDocument::state().STListName = "CM1 A";
        // L is taken from the same input the print uses, so the row counts follow print size 12
        // and the page in force without hard-coded numbers.
        const int lines = PrintLayout::LinesPerPage(App::PrintInput(fx.table));
        const int rows = extraRows < 0 ? 0 : lines - 4 + extraRows;
        // Names are padded to three digits, so that for example Pupil1 is never found inside
        // Pupil10 by the contains checks.
        for (int r = 0; r < rows; ++r)
            fx.AddPupil(QString("Pupil%1").arg(r, 3, 10, QChar('0')), "Léa");
        const QString pdf = fx.home.Documents() + "/list.pdf";
        // Queues the output file for the print dialog that PrintListBox shows; printsShown counts
        // how many such dialogs were answered.
        fx.printing.prints << pdf;
        App::PrintListBox(fx.table);
        QCOMPARE(fx.printing.printsShown, 1);
        QCOMPARE(pageCount(pdf), pages);
        const QString first = pageText(pdf, 1);
        QVERIFY(first.contains("CM1 A"));
        QVERIFY(first.contains(QRegularExpression("Name\\s+FirstName")));
        const QString last = pageText(pdf, pages);
        QVERIFY2(last.contains(QRegularExpression(QString("CM1 A\\s+Page %1").arg(pages))), qPrintable(last));
        if (pages > 1) {
            QVERIFY(first.contains(QRegularExpression("Titre\\s+Page 1")));
            // Page 1 holds the pupils numbered 0 to L - 5, which is L - 4 rows; pupil L - 4 must
            // be on a later page.
            QVERIFY(first.contains(QString("Pupil%1").arg(lines - 5, 3, 10, QChar('0'))));
            QVERIFY(!first.contains(QString("Pupil%1").arg(lines - 4, 3, 10, QChar('0'))));
        }
        // Only with one extra row does the last page carry a pupil, the one page 1 could not hold.
        if (extraRows == 1)
            QVERIFY(last.contains(QString("Pupil%1").arg(lines - 4, 3, 10, QChar('0'))));
    }

    void longNameIsShortenedInItsColumn()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("poppler-utils is missing (suite.sh installs it)");
        ClassListFixture fx;
        App::state().PrintSize = 12;
        ListDocument::state().STListName = "CM1 A";
        const QString longName = "Wolfeschlegelsteinhausenbergerdorff";
        fx.AddPupil(longName, "Hubert");
        for (const char* name : {"Martin", "Dupont", "Bernard", "Petit"})
            fx.AddPupil(name, "Léa");
        const QString pdf = fx.home.Documents() + "/long.pdf";
        fx.printing.prints << pdf;
        App::PrintListBox(fx.table);
        // A look at the printed page beside the windows' pictures.
        if (const QString dir = qEnvironmentVariable("SUITE_SNAPSHOT_DIR"); !dir.isEmpty()) {
            // QFile::copy does not overwrite an existing file, so the earlier copy is removed
            // first.
            QDir().mkpath(dir);
            QFile::remove(dir + "/PrintedList.pdf");
            QFile::copy(pdf, dir + "/PrintedList.pdf");
        }
        const QString page = pageText(pdf, 1);
        // The start of the name is printed but never the whole of it: the name is cut to fit its
        // column and ends with an ellipsis.
        QVERIFY2(page.contains("Wolfeschlegel") && !page.contains(longName), qPrintable(page));
        QVERIFY(page.contains(QString::fromUtf8("…")));
        QVERIFY(page.contains("Hubert"));
    }

    // The print dialog offers the list's name for a PDF, in the list's
    // folder (Documents for a list never saved), made one entry of it, and
    // names the job after the list.
    void printDialogOffersTheListsName_data()
    {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("listFile");
        QTest::addColumn<QString>("offered");
        QTest::newRow("never saved") << "CM1 A"
                                     << ""
                                     << "CM1 A.pdf";
        // A saved list offers the folder of its file, but the PDF takes the list's name: CE2.orv
        // gives "CE2 Zoé.pdf" beside it.
        QTest::newRow("saved") << QString::fromUtf8("CE2 Zoé") << QString::fromUtf8("École/2026/CE2.orv")
                               << QString::fromUtf8("École/2026/CE2 Zoé.pdf");
        // Each slash becomes an underscore, so the name cannot point into a subfolder.
        QTest::newRow("a slash stays in the folder") << "CM1/CM2"
                                                     << ""
                                                     << "CM1_CM2.pdf";
        // The dots stay, but with the slashes replaced "../../x" becomes one plain file name in
        // Documents.
        QTest::newRow("dots climb nowhere") << "../../x"
                                            << ""
                                            << ".._.._x.pdf";
        // Blanks around the name are trimmed before ".pdf" is added.
        QTest::newRow("blanks around") << "  CE1  "
                                       << ""
                                       << "CE1.pdf";
        QTest::newRow("a leading colon stays in the folder") << ":)CM1"
                                                             << ""
                                                             << ":)CM1.pdf";
        // 300 characters are cut to 100 before the extension.
        QTest::newRow("a name too long is cut") << QString(300, QChar('n')) << "" << QString(100, QChar('n')) + ".pdf";
    }
    void printDialogOffersTheListsName()
    {
        QFETCH(QString, listName);
        QFETCH(QString, listFile);
        QFETCH(QString, offered);
        ClassListFixture fx;
        ListDocument::state().STListName = listName;
        if (!listFile.isEmpty())
            ListDocument::state().CurrentFileAbsolutePath = fx.home.Documents() + "/" + listFile;
        // A printer that prints to a file (no printer set up), as after a
        // first print to PDF.
        App::Printer().setOutputFormat(QPrinter::PdfFormat);
        // A printer with a PDF output file is set up, so the dialog has a file name to offer; the
        // test reads the offered name from printFilesOffered.
        App::Printer().setOutputFileName(fx.home.Documents() + "/print.pdf");
        App::PrintListBox(fx.table);
        QCOMPARE(fx.printing.printsShown, 1);
        QCOMPARE(fx.printing.printDocNames, QStringList{listName});
        QCOMPARE(fx.printing.printFilesOffered, QStringList{fx.home.Documents() + "/" + offered});
    }

    // The PDF the user chose cannot be made: the print is not taken for done.
    void pdfThatCannotBeMadeIsTold()
    {
        ClassListFixture fx;
        fx.AddPupil("Martin", "Léa");
        // The folder is never created, so writing the queued PDF must fail with
        // DestinationMissing.
        const QString folder = fx.home.Documents() + "/missing";
        fx.printing.prints << folder + "/list.pdf";
        App::PrintListBox(fx.table);
        QCOMPARE(fx.boxes.shown.size(), 1);
        // The message shows only the file's name, a colon, then the error text, in a caution box
        // with an OK button.
        QCOMPARE(fx.boxes.shown[0].text, "list.pdf: " + FileErrors::Text(FileErrors::DestinationMissing));
        QCOMPARE(fx.boxes.shown[0].flags, MessageBoxes::kCautionOk);
        QVERIFY(!QFile::exists(folder + "/list.pdf"));
    }

    void printOverAnOldPdf_data()
    {
        QTest::addColumn<bool>("fileSystem");
        QTest::addColumn<int>("code");
        QTest::newRow("room enough") << false << 0;
        // EFBIG is produced by a file size limit set below the old PDF's size; OfSystemError turns
        // the errno into the code the message should show.
        QTest::newRow("file size limit") << false << FileErrors::OfSystemError(EFBIG);
        QTest::newRow("full file system") << true << int(FileErrors::DiskFull);
    }
    // A print over an old PDF replaces it with the new one; on a full disk
    // the failure is told with its code and the old PDF stays byte for byte,
    // with no other file left beside it.
    void printOverAnOldPdf()
    {
        QFETCH(bool, fileSystem);
        QFETCH(int, code);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("poppler-utils is missing (suite.sh installs it)");
        ClassListFixture fx;
        FullFileSystem disk;
        // Some machines cannot provide a file system to fill; the test is then skipped with the
        // helper's reason.
        if (fileSystem && disk.Folder().isEmpty())
            QSKIP(qPrintable(disk.Reason()));
        const QString folder = fileSystem ? disk.Folder() : fx.home.Documents();
        const QString pdf = folder + "/list.pdf";
        ListDocument::state().STListName = "CM1 A";
        fx.AddPupil("Martin", "Léa");
        fx.printing.prints << pdf;
        App::PrintListBox(fx.table);
        // The first print runs without any limit, so the old PDF must exist and be a real PDF
        // before the second print is tried.
        const QByteArray old = ReadFile(pdf);
        QVERIFY(old.startsWith("%PDF-"));
        fx.AddPupil("Dupont", "Hugo");
        fx.printing.prints << pdf;
        if (fileSystem) {
            QVERIFY(disk.Fill());
            App::PrintListBox(fx.table);
        } else {
            std::optional<FileSizeLimit> limit;
            // The limit is half the old file's size, so the new PDF, which has one more pupil,
            // cannot be written whole. The object is built only here and ends with the block, so
            // it covers only the second print.
            if (code != 0)
                limit.emplace(old.size() / 2);
            App::PrintListBox(fx.table);
        }
        // Hidden files are listed too, so a leftover temporary file whose name starts with a dot
        // would fail the check. Only the entry named filler is set aside.
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeOne("filler");
        QCOMPARE(left, QStringList{"list.pdf"});
        if (code != 0) {
            QVERIFY(ReadFile(pdf) == old);
            QCOMPARE(fx.boxes.shown.size(), 1);
            QCOMPARE(fx.boxes.shown[0].text, "list.pdf: " + FileErrors::Text(code));
            return;
        }
        QVERIFY(fx.boxes.shown.isEmpty());
        QCOMPARE(pageCount(pdf), 1);
        QVERIFY(pageText(pdf, 1).contains("Dupont"));
    }

    void listWithoutNameOffersNoFile()
    {
        ClassListFixture fx;
        // A name of blanks trims to nothing, so the offer is an empty string, not a bare ".pdf" in
        // Documents.
        ListDocument::state().STListName = "  ";
        App::Printer().setOutputFormat(QPrinter::PdfFormat);
        App::PrintListBox(fx.table);
        QCOMPARE(fx.printing.printFilesOffered, QStringList{QString()});
    }

    void cancelledPrintDialogPrintsNothing()
    {
        ClassListFixture fx;
        fx.AddPupil("Martin", "Léa");
        // No output file is queued in fx.printing.prints here. The dialog is still shown once, and
        // no list.pdf may appear.
        App::PrintListBox(fx.table);
        QCOMPARE(fx.printing.printsShown, 1);
        QVERIFY(!QFile::exists(fx.home.Documents() + "/list.pdf"));
    }

    void printSizeIsKeptWithinItsLimits_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("printed");
        // The stored size is kept within 7 to 99 when the print input is built: 0 gives 7, 500
        // gives 99, and 12 is kept.
        QTest::newRow("0 from a damaged file") << 0 << 7;
        QTest::newRow("12") << 12 << 12;
        QTest::newRow("500") << 500 << 99;
    }
    void printSizeIsKeptWithinItsLimits()
    {
        QFETCH(int, stored);
        QFETCH(int, printed);
        ClassListFixture fx;
        App::state().PrintSize = stored;
        QCOMPARE(App::PrintInput(fx.table).fontSize, printed);
    }

    // The page values are those of the page in the orientation in force: a
    // landscape page is wider than high, with no exchange by hand.
    void pageValuesFollowTheOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("wide");
        QTest::newRow("portrait") << 1 << false;
        QTest::newRow("landscape") << 2 << true;
        // An orientation of 0 is treated as portrait.
        QTest::newRow("0 from an empty line: portrait") << 0 << false;
    }
    void pageValuesFollowTheOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(bool, wide);
        ClassListFixture fx;
        App::state().Orientation = orientation;
        // DefaultPrinter fills every page value checked below from the Orientation set just
        // before.
        App::DefaultPrinter();
        const App::State& s = App::state();
        QVERIFY(s.PrinterExist);
        QCOMPARE(s.HorizontalResolution, 72);
        QCOMPARE(s.PrintableWidthInPixels > s.PrintableHeightInPixels, wide);
        QCOMPARE(s.PageWidth > s.PageHeight, wide);
        // The printable height stays below the page height, since the page margins take the rest.
        QVERIFY(s.PrintableHeightInPixels < s.PageHeight);
        QCOMPARE(s.HPixelsPerMM, 72 / 25.4);
        // The print layout uses this printable height, so the page breaks follow the orientation.
        QCOMPARE(App::PrintInput(fx.table).printableHeight, s.PrintableHeightInPixels);
    }

    void pageSetup_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("orientation");
        QTest::newRow("landscape chosen") << true << 2;
        QTest::newRow("cancelled: nothing changes") << false << 1;
    }
    void pageSetup()
    {
        QFETCH(bool, confirmed);
        QFETCH(int, orientation);
        ClassListFixture fx;
        App::state().Orientation = 1;
        App::DefaultPrinter();
        const int height = App::state().PrintableHeightInPixels;
        // The queued page setup answer is Landscape when confirmed; nullopt stands for a cancelled
        // page setup.
        fx.printing.pageSetups << (confirmed ? std::optional(QPageLayout::Landscape) : std::nullopt);
        App::PrinterSetUp();
        QCOMPARE(fx.printing.pageSetupsShown, 1);
        QCOMPARE(App::state().Orientation, orientation);
        // The printable height changes only when landscape was confirmed; a cancelled setup leaves
        // it as DefaultPrinter set it.
        QCOMPARE(App::state().PrintableHeightInPixels == height, !confirmed);
        QVERIFY(App::state().PrinterExist);
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
