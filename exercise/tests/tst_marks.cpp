// Plain arithmetic of the exercise program, headless: the marks, the mark
// pictures, the graph's coordinates and the maxima arrows.
#include "exercise/Graph.h"
#include "exercise/Marks.h"
#include "exercise/MaximaChain.h"

#include <QTest>

using namespace exercise;

using Chain = MaximaChain::Chain;
Q_DECLARE_METATYPE(Chain)

class TestMarks : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the points earned, the count of operations and the two texts expected. In
    // every row the window mark has two integer digits and one decimal. The dialog mark drops the
    // leading zeros, so a zero mark shows as ".0".
    void markFormats_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("ops");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("0") << 0.0 << 10 << "00.0"
                           << ".0";
        QTest::newRow("5") << 1.0 << 4 << "05.0"
                           << "5.0";
        // 20 × 7 / 8 = 17.5 exactly, so both places show the same text.
        QTest::newRow("17.5") << 7.0 << 8 << "17.5"
                              << "17.5";
        QTest::newRow("20") << 1.0 << 1 << "20.0"
                            << "20.0";
        // 20 × 0.8 / 3 = 5.333…, which lies below a half of a tenth, so it goes down to 5.3.
        QTest::newRow("5.33") << 0.8 << 3 << "05.3"
                              << "5.3";
        // 20 × 13 / 16 = 16.25 is an exact half of a tenth, so it goes up to 16.3.
        QTest::newRow("16 of 16 tenths") << 13.0 << 16 << "16.3"
                                         << "16.3";
        // With no operation done, the expected mark is zero in both formats, not an error.
        QTest::newRow("no operation yet") << 0.0 << 0 << "00.0"
                                          << ".0";
    }
    void markFormats()
    {
        QFETCH(double, points);
        QFETCH(int, ops);
        QFETCH(QString, window);
        QFETCH(QString, dialog);
        QCOMPARE(Marks::WindowMark(points, ops), window);
        QCOMPARE(Marks::DialogMark(points, ops), dialog);
    }

    // A mark is worked out on its exact value, 20 × points / ops: an exact
    // half of a tenth goes away from zero, whichever side of it the binary
    // quotient falls (6.6 / 48 × 200 is 27.499999999999996 in binary), and
    // below a half it goes down.
    void exactHalves_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("ops");
        QTest::addColumn<qint64>("tenths");
        QTest::addColumn<QString>("window");
        // Tenths is 200 × points / ops. For example, 200 × 0.2 / 16 = 2.5 goes up to 3, shown as
        // "00.3".
        QTest::newRow("0.2 over 16") << 0.2 << 16 << qint64(3) << "00.3";
        QTest::newRow("2.2 over 16") << 2.2 << 16 << qint64(28) << "02.8";
        QTest::newRow("15.4 over 16") << 15.4 << 16 << qint64(193) << "19.3";
        QTest::newRow("0.4 over 32") << 0.4 << 32 << qint64(3) << "00.3";
        QTest::newRow("15.6 over 32") << 15.6 << 32 << qint64(98) << "09.8";
        QTest::newRow("0.6 over 48") << 0.6 << 48 << qint64(3) << "00.3";
        QTest::newRow("6.6 over 48") << 6.6 << 48 << qint64(28) << "02.8";
        QTest::newRow("16.2 over 48") << 16.2 << 48 << qint64(68) << "06.8";
        QTest::newRow("29.4 over 48") << 29.4 << 48 << qint64(123) << "12.3";
        QTest::newRow("35.4 over 48") << 35.4 << 48 << qint64(148) << "14.8";
        QTest::newRow("47.4 over 48") << 47.4 << 48 << qint64(198) << "19.8";
        // 200 × 0.5 / 4 is exactly 25 tenths, so no rounding takes place.
        QTest::newRow("tenths: 0.5 over 4") << 0.5 << 4 << qint64(25) << "02.5";
        QTest::newRow("tenths: 0.3 over 8") << 0.3 << 8 << qint64(8) << "00.8";
        // 200 × 0.2 / 3 = 13.33…, which is below a half, so it goes down to 13.
        QTest::newRow("a third goes down") << 0.2 << 3 << qint64(13) << "01.3";
        // 200 × -2.2 / 16 = -27.5 goes away from zero to -28. The window keeps two digits after
        // the sign.
        QTest::newRow("negative") << -2.2 << 16 << qint64(-28) << "-02.8";
    }
    void exactHalves()
    {
        QFETCH(double, points);
        QFETCH(int, ops);
        QFETCH(qint64, tenths);
        QFETCH(QString, window);
        QCOMPARE(Marks::Tenths(points, ops), tenths);
        QCOMPARE(Marks::WindowMark(points, ops), window);
    }

    // Each row gives an average and the picture expected, or -1 where PictureFor gives none. The
    // edge at 0.875 belongs to the lower band: 0.875 gives SmileyVictory, while 0.8751 already
    // gives SuperGuy.
    void pictureBands_data()
    {
        QTest::addColumn<double>("moyenne");
        QTest::addColumn<int>("picture");
        const int none = -1;
        QTest::newRow("1.0") << 1.0 << int(Marks::Picture::SuperGuy);
        QTest::newRow("just above 0.875") << 0.8751 << int(Marks::Picture::SuperGuy);
        QTest::newRow("0.875") << 0.875 << int(Marks::Picture::SmileyVictory);
        QTest::newRow("0.75") << 0.75 << int(Marks::Picture::Smiley1015);
        QTest::newRow("0.5") << 0.5 << int(Marks::Picture::Smiley510);
        QTest::newRow("0.25") << 0.25 << int(Marks::Picture::SmileyLooser);
        QTest::newRow("0.0") << 0.0 << int(Marks::Picture::SmileyLooser);
        // An average above 1, below 0 or NaN gives an empty optional.
        QTest::newRow("1.2") << 1.2 << none;
        QTest::newRow("-0.1") << -0.1 << none;
        QTest::newRow("not a number") << qQNaN() << none;
    }
    void pictureBands()
    {
        QFETCH(double, moyenne);
        QFETCH(int, picture);
        const std::optional<Marks::Picture> p = Marks::PictureFor(moyenne);
        // An empty optional is compared as -1, the "none" value used in the rows.
        QCOMPARE(p ? int(*p) : -1, picture);
    }

    // Rows give the column (counted from 1), the averages at its two ends, the column count, and
    // the line expected on a 517 × 160 canvas. The x values are 517 × (column − 1) / n and 517 ×
    // column / n, rounded to nearest: column 3 of 10 gives 103.4 and 155.1, so 103 to 155. An
    // average of 1.0 maps to y 0 and 0.5 to y 80.
    void graphSegments_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("n");
        QTest::addColumn<QLine>("line");
        QTest::newRow("first, level") << 1 << 0.5 << 0.5 << 10 << QLine(0, 80, 52, 80);
        QTest::newRow("tenth ends at the edge") << 10 << 1.0 << 1.0 << 10 << QLine(465, 0, 517, 0);
        // An average of 0 lands at y 158, two pixels above the canvas bottom at 160.
        QTest::newRow("average 0 stays inside") << 3 << 1.0 << 0.0 << 10 << QLine(103, 0, 155, 158);
        // With a single operation, the one segment spans the whole width, from 0 to 517.
        QTest::newRow("one operation") << 1 << 0.0 << 0.0 << 1 << QLine(0, 158, 517, 158);
        // Column 50 of 50 starts at 517 × 49 / 50 = 506.66, which rounds to 507. The averages 0.75
        // and 0.8 map to y 40 and y 32.
        QTest::newRow("fifty") << 50 << 0.75 << 0.8 << 50 << QLine(507, 40, 517, 32);
    }
    void graphSegments()
    {
        QFETCH(int, column);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, n);
        QFETCH(QLine, line);
        QCOMPARE(Graph::Segment(column, from, to, n, 517, 160), line);
    }

    void graphGrid()
    {
        // With 10 columns there are 9 inner lines, at 517 × k / 10 rounded to nearest: 51.7 gives
        // 52 and 258.5 gives 259.
        QCOMPARE(Graph::ColumnLines(10, 517), (QList<qint32>{52, 103, 155, 207, 259, 310, 362, 414, 465}));
        // One column, or none at all, needs no dividing line.
        QVERIFY(Graph::ColumnLines(1, 517).isEmpty());
        QVERIFY(Graph::ColumnLines(0, 517).isEmpty());
        QList<qint32> rows;
        // Twenty row bands of 160 / 20 = 8 pixels each give 21 lines, from 0 to 160.
        for (qint32 y = 0; y <= 160; y += 8)
            rows << y;
        QCOMPARE(Graph::RowLines(160), rows);
        QCOMPARE(Graph::MiddleLine(160), 80);
        // A canvas lower than 20 still steps down.
        QCOMPARE(Graph::RowLines(3), (QList<qint32>{0, 1, 2, 3}));
    }

    // The arrows' chain: steps within 10 to 99, levels kept 5 apart by the
    // push of an up arrow, the bound prevailing over the gap.
    void maximaChain_data()
    {
        QTest::addColumn<Chain>("from");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("up");
        QTest::addColumn<Chain>("to");
        // Raising the first level from 20 to 21 leaves a gap of 9 to the next level, so nothing
        // else moves.
        QTest::newRow("up 0 no push") << Chain{20, 30, 40} << 0 << true << Chain{21, 30, 40};
        // At 11 the first level is only 4 below 15, so the second level goes to 16, and that in
        // turn pushes the third to 21.
        QTest::newRow("up 0 pushes both") << Chain{10, 15, 20} << 0 << true << Chain{11, 16, 21};
        QTest::newRow("down 0 at the bottom") << Chain{10, 15, 20} << 0 << false << Chain{10, 15, 20};
        QTest::newRow("down 1 at the gap") << Chain{10, 15, 20} << 1 << false << Chain{10, 15, 20};
        QTest::newRow("down 2 at the gap") << Chain{10, 15, 20} << 2 << false << Chain{10, 15, 20};
        QTest::newRow("up at 99") << Chain{99, 99, 99} << 0 << true << Chain{99, 99, 99};
        // Down on level 1 ends at level 0 + 5 = 104 here, above 99. The rows "down 1 from 95" and
        // "down 1 raised to the gap" likewise end at 95 + 5 and 50 + 5.
        QTest::newRow("down 1 from 99s") << Chain{99, 99, 99} << 1 << false << Chain{99, 104, 99};
        QTest::newRow("down 2 then") << Chain{99, 104, 99} << 2 << false << Chain{99, 104, 109};
        // Up on level 2 from 109 comes back to 99.
        QTest::newRow("up 2 then") << Chain{99, 104, 109} << 2 << true << Chain{99, 104, 99};
        QTest::newRow("up 1 back") << Chain{99, 104, 99} << 1 << true << Chain{99, 99, 99};
        QTest::newRow("up 0 back") << Chain{99, 104, 99} << 0 << true << Chain{99, 99, 99};
        QTest::newRow("down 1 from 95") << Chain{95, 99, 99} << 1 << false << Chain{95, 100, 99};
        // An up below 10 is not held at 10: 5 becomes 6 and pushes the other levels to 11 and 16.
        QTest::newRow("up without lower bound") << Chain{5, 7, 8} << 0 << true << Chain{6, 11, 16};
        QTest::newRow("down 0 without upper bound") << Chain{150, 20, 30} << 0 << false << Chain{149, 20, 30};
        QTest::newRow("up above 99") << Chain{20, 30, 150} << 2 << true << Chain{20, 30, 99};
        QTest::newRow("down 1 raised to the gap") << Chain{50, 52, 53} << 1 << false << Chain{50, 55, 53};
        // An up from the largest int does not wrap around; every level comes out at 99.
        QTest::newRow("largest integer") << Chain{2147483647, 20, 30} << 0 << true << Chain{99, 99, 99};
    }
    void maximaChain()
    {
        QFETCH(Chain, from);
        QFETCH(int, level);
        QFETCH(bool, up);
        QFETCH(Chain, to);
        QCOMPARE(up ? MaximaChain::Up(from, level) : MaximaChain::Down(from, level), to);
    }

    // Thirty ups of level 0 take it from 20 to 50. Once it comes within 5 of the level above, each
    // up pushes that level too, which gives 55 and 60.
    void pushedChain()
    {
        Chain chain{20, 30, 40};
        for (int i = 0; i < 30; ++i)
            chain = MaximaChain::Up(chain, 0);
        QCOMPARE(chain, (Chain{50, 55, 60}));
        // The second level follows the first at 5 above, so it reaches 99 when the first level is
        // at 94.
        while (chain[1] < 99)
            chain = MaximaChain::Up(chain, 0);
        QCOMPARE(chain[0], 94);
        // Ten more ups would take the first level to 104, but it stops at 99, and the other levels
        // stop there with it.
        for (int i = 0; i < 10; ++i)
            chain = MaximaChain::Up(chain, 0);
        QCOMPARE(chain, (Chain{99, 99, 99}));
    }
};

QTEST_MAIN(TestMarks)
#include "tst_marks.moc"
