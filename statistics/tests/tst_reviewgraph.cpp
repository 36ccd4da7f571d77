// The review's plain arithmetic, headless: the texts of an operation, the
// grid, the segments of the running mark and the marker's place, on the
// 497 x 168 canvas at left 20 of the review window; the table's geometry;
// the size at which a text reads whole in a width.
#include "statistics/ReviewGraph.h"
#include "statistics/TableGeometry.h"
#include "statistics/TextFit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

using namespace statistics;

namespace {
// The review canvas, 497 x 168. Every expected coordinate below is worked from it.
constexpr int kW = 497;
constexpr int kH = 168;
// The pieces Describe joins into the labels, in English.
const ReviewGraph::Texts kEnglish{", Operation # ", " Number of try:", "Good", "Bad"};

// One record in which only the mark varies; the other fields are those of a right first try.
QString record(const QString& mark) { return "1;+;1;2;2;1;1;" + mark + ";5 (s);1"; }
} // namespace

class TestReviewGraph : public QObject {
    Q_OBJECT
private slots:
    void describe_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("good");
        QTest::addColumn<QString>("fullName");
        // In the second record field 4 is empty, which the rows expect to show as "?". Marks such
        // as 05.3 are printed exactly as stored.
        const QStringList series = {"45;-;17;28;28;1;1;20.0;12 (s);1", "12;x;7;84;;0;0.8;05.3;95 (s);2",
                                    "12;+;7;19;18;0;0.8;03.5;99 (s);2"};
        QTest::newRow("right") << series << 1 << "45-17 ="
                               << "28    Good  (20.0)" << true << "Anna Martin, Operation # 1 Number of try: 1";
        QTest::newRow("given up") << series << 2 << "12x7 ="
                                  << "?    Bad  (05.3)" << false << "Anna Martin, Operation # 2 Number of try: 2";
        QTest::newRow("wrong") << series << 3 << "12+7 ="
                               << "18    Bad  (03.5)" << false << "Anna Martin, Operation # 3 Number of try: 2";
        // A number past the records, or no records at all, gives empty fields rather than a
        // failure. The question is " =", the mark is "()" and the tries are blank, while the
        // operation number still shows.
        QTest::newRow("missing record") << series << 4 << " ="
                                        << "?    Bad  ()" << false << "Anna Martin, Operation # 4 Number of try: ";
        QTest::newRow("no record") << QStringList() << 1 << " ="
                                   << "?    Bad  ()" << false << "Anna Martin, Operation # 1 Number of try: ";
    }
    void describe()
    {
        QFETCH(QStringList, records);
        QFETCH(int, n);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(bool, good);
        QFETCH(QString, fullName);
        const ReviewGraph::Operation op = ReviewGraph::Describe(records, n, "Anna Martin", kEnglish);
        QCOMPARE(op.question, question);
        QCOMPARE(op.answer, answer);
        QCOMPARE(op.good, good);
        QCOMPARE(op.fullName, fullName);
    }

    void grid_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("one operation") << 1 << QList<int>();
        QTest::newRow("none") << 0 << QList<int>();
        // For 4 operations the lines fall at k·497/4, truncated, for k = 3, 2, 1, from right to
        // left: 372, 248, 124. One operation or none gives no line.
        QTest::newRow("four") << 4 << QList<int>({372, 248, 124});
    }
    void grid()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, columns);
        QCOMPARE(ReviewGraph::VerticalLines(count, kW), columns);
        QList<int> rows;
        // On 168 pixels there is a row every 8 pixels from 0 to 168, both edges included, 22 in
        // all. On 10 pixels every row from 0 to 10 is used.
        for (int y = 0; y <= kH; y += 8)
            rows << y;
        QCOMPARE(ReviewGraph::HorizontalLines(kH), rows);
        QCOMPARE(ReviewGraph::HorizontalLines(10), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }

    void segments_data()
    {
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QList<QLine>>("lines");
        QTest::newRow("one operation, level") << QStringList({"10.0"}) << QList<QLine>({QLine(0, 84, 497, 84)});
        // With three marks each operation ends at 497·k/3, truncated: 165, 331 and 497. The first
        // mark draws a flat piece up to the first end, then each piece joins one end to the next.
        // A mark of 20 sits at y 0, 10 at 84 (half of 168), and 0 at 166, two rows above the
        // bottom.
        QTest::newRow("20, 10, 0") << QStringList({"20.0", "10.0", "00.0"})
                                   << QList<QLine>(
                                          {QLine(0, 0, 165, 0), QLine(165, 0, 331, 84), QLine(331, 84, 497, 166)});
        // The empty second mark is drawn as 0, at 166.
        QTest::newRow("a missing mark counts 0")
            << QStringList({"20.0", ""}) << QList<QLine>({QLine(0, 0, 248, 0), QLine(248, 0, 497, 166)});
    }
    void segments()
    {
        QFETCH(QStringList, marks);
        QFETCH(QList<QLine>, lines);
        QStringList records;
        for (const QString& m : marks)
            records << record(m);
        QCOMPARE(ReviewGraph::Segments(records, int(records.size()), kW, kH), lines);
        // A count of 0 draws nothing even when records exist.
        QVERIFY(ReviewGraph::Segments(records, 0, kW, kH).isEmpty());
    }

    void marker_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("left");
        // The rows agree with 20 + n·497/count − 10/2: 1 of 4 gives 20 + 124 − 5 = 139, and 4 of 4
        // or 1 of 1 gives 20 + 497 − 5 = 512. A count of 0 is taken as an x of 0, giving 15.
        QTest::newRow("one of one") << 1 << 1 << 512;
        QTest::newRow("first of four") << 1 << 4 << 139;
        QTest::newRow("last of four") << 4 << 4 << 512;
        QTest::newRow("no operation") << 1 << 0 << 15;
    }
    void marker()
    {
        QFETCH(int, n);
        QFETCH(int, count);
        QFETCH(int, left);
        QCOMPARE(ReviewGraph::MarkerLeft(n, count, 20, kW, 10), left);
    }

    // The results table: the column under the mouse and the table's width.
    void columnAt_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("column");
        QTest::newRow("left edge") << 0 << 0;
        QTest::newRow("first column") << 1 << 1;
        QTest::newRow("border") << 140 << 0;
        QTest::newRow("right of a border") << 141 << 2;
        // 700 lies between 640 and 735, the seventh column; 750 lies between 735 and 805, the
        // eighth.
        QTest::newRow("700") << 700 << 7;
        QTest::newRow("750") << 750 << 8;
        QTest::newRow("end of the visible columns") << 805 << 0;
        QTest::newRow("beyond") << 900 << 0;
    }
    void columnAt()
    {
        QFETCH(int, x);
        QFETCH(int, column);
        // The first eight widths end at 140, 265, 390, 465, 540, 640, 735 and 805. Columns count
        // from 1. A point on a border, at 0, or at or past 805 gives no column, which value_or
        // turns into 0. The two columns of width 0 lie beyond the 8 counted.
        const QList<int> widths = {140, 125, 125, 75, 75, 100, 95, 70, 0, 0};
        QCOMPARE(TableGeometry::ColumnAt(x, widths, 8).value_or(0), column);
    }

    void tableWidth_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("table");
        // The rows agree with the window width less 304, held between 0 and 805: 800 gives 496,
        // 1109 gives exactly 805, 1400 stays at 805 and 64 gives 0.
        QTest::newRow("narrowed to 800") << 800 << 496;
        QTest::newRow("1109") << 1109 << 805;
        QTest::newRow("widened to 1400") << 1400 << 805;
        QTest::newRow("64") << 64 << 0;
    }
    void tableWidth()
    {
        QFETCH(int, window);
        QFETCH(int, table);
        QCOMPARE(TableGeometry::TableWidth(window, 244, 805), table);
    }

    // A text keeps its size where it reads whole, breaks at blanks onto the
    // lines it may take, and is made smaller only as far as it must be.
    void textFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widest");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("fitted");
        QTest::newRow("reads whole") << "Difficulty"
                                     << "Difficulty" << 13 << 1 << 13;
        QTest::newRow("two words, two lines") << "Number of operations"
                                              << "operations" << 13 << 2 << 13;
        // The width of "operations" alone cannot hold the whole text on one line at 13 pixels, so
        // the text must shrink. A fitted value of 0 asks only that the size be below 13.
        QTest::newRow("two words, one line") << "Number of operations"
                                             << "operations" << 13 << 1 << 0;
        QTest::newRow("one long word") << "Schwierigkeit"
                                       << "Schwierigkeit" << 11 << 2 << 11;
        // The width of "Sch" holds the word at no size, so the result stops at kSmallest.
        QTest::newRow("too long at any size") << "Schwierigkeit"
                                              << "Sch" << 13 << 2 << TextFit::kSmallest;
    }
    void textFit()
    {
        QFETCH(QString, text);
        QFETCH(QString, widest);
        QFETCH(int, pixels);
        QFETCH(int, lines);
        QFETCH(int, fitted);
        QFont font = QGuiApplication::font();
        font.setPixelSize(pixels);
        // The width of the widest line laid out at the size given.
        const int width = QFontMetrics(font).boundingRect(QRect(0, 0, 1000, 100), 0, widest).width();
        // Fitting always starts from 13 pixels, so a width measured at a smaller size forces the
        // text to shrink.
        font.setPixelSize(13);
        const QFont made = TextFit::Fitted(text, font, width, lines);
        if (fitted > 0)
            QCOMPARE(made.pixelSize(), fitted);
        else
            QVERIFY(made.pixelSize() < 13);
        // At kSmallest the text may still not fit, so the fit is checked only above that size.
        if (made.pixelSize() > TextFit::kSmallest)
            QVERIFY(TextFit::Fits(text, made, width, lines));
        QFont larger = made;
        larger.setPixelSize(made.pixelSize() + 1);
        // A shrink must go no further than needed: one pixel more must no longer fit.
        if (made.pixelSize() < 13)
            QVERIFY(!TextFit::Fits(text, larger, width, lines));
    }
};

QTEST_MAIN(TestReviewGraph)
#include "tst_reviewgraph.moc"
