// The page values: taken at start-up without a printer object, the same as
// one gives; the printer object made later in the orientation taken.
#include "widgets/PageSetup.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>

class TestPageSetup : public QObject {
    Q_OBJECT
private slots:
    void defaultPageWithoutPrinterObject_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("portrait") << 1;
        QTest::newRow("landscape") << 2;
        QTest::newRow("out of range") << 7;
    }
    void defaultPageWithoutPrinterObject()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed: its page is not the default page");
        QFETCH(int, orientation);
        PageSetup::Values taken;
        PageSetup::DefaultPrinter(taken, orientation);
        QVERIFY(!taken.PtrSp);
        QVERIFY(taken.PrinterExist);

        PageSetup::Values printed;
        PageSetup::Printer(printed);
        PageSetup::DefaultPrinter(printed, orientation);
        QVERIFY(printed.PtrSp);
        QCOMPARE(taken.PageTop, printed.PageTop);
        QCOMPARE(taken.PageLeft, printed.PageLeft);
        QCOMPARE(taken.PageHeight, printed.PageHeight);
        QCOMPARE(taken.PageWidth, printed.PageWidth);
        QCOMPARE(taken.PrintableHeightInPixels, printed.PrintableHeightInPixels);
        QCOMPARE(taken.PrintableWidthInPixels, printed.PrintableWidthInPixels);
        QCOMPARE(taken.HorizontalResolution, printed.HorizontalResolution);
        QCOMPARE(taken.VerticalResolution, printed.VerticalResolution);
        QCOMPARE(taken.HPixelsPerMM, printed.HPixelsPerMM);
        QCOMPARE(taken.VPixelsPerMM, printed.VPixelsPerMM);
        // A4 at 72 pixels per inch, 10 points of margin.
        QCOMPARE(taken.PrintableWidthInPixels, orientation == 2 ? 822 : 575);
        QCOMPARE(taken.PrintableHeightInPixels, orientation == 2 ? 575 : 822);

        // Made later, the printer object has the orientation taken.
        QCOMPARE(PageSetup::Printer(taken).pageLayout().orientation(),
                 orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        QCOMPARE(PageSetup::Printer(taken).resolution(), PageSetup::kResolution);
    }
};

QTEST_MAIN(TestPageSetup)
#include "tst_pagesetup.moc"
