// The review window: the labels, marker and graph of each operation, the
// buttons and keys that step through the series, its bounds, the return to
// the first operation on activation, and a second review in place of the first.
#include "statistics/PendraquolixModule.h"
#include "statistics/WReview.h"
#include "statistics/tests/StatisticsFixture.h"

#include <QTest>
#include <QWindow>

using namespace statistics;

namespace {

// Four records joined by '@', their fields by ';', the two literals making one string. The rows
// below expect fields 0 to 2 to form the question "12+7 =", field 4 to be the answer shown (empty,
// as in the second record, shows "?"), field 5 to choose Good (1) or Bad (0), field 7 to be the
// mark in brackets and the last field to be the number of tries.
const QString kSeries = "12;+;7;19;19;1;1;20.0;9 (s);1@45;-;17;28;;0;1;10.0;40 (s);2@"
                        "6;x;8;48;48;1;2;13.3;55 (s);1@9;/;3;3;4;0;2;10.0;71 (s);3@";

// What the window shows of one operation, taken in one go so that the state before a click can be
// compared with the state after it.
struct Shown {
    QString question;
    QString answer;
    QString fullName;
    int markerLeft;
};

Shown shown(const WReview& r)
{
    // OvalIndex is the marker over the graph, and its x gives the place of the current operation.
    return {r.STQuestion->text(), r.STAnswer->text(), r.STFullName->text(), r.OvalIndex->x()};
}

} // namespace

class TestReview : public QObject {
    Q_OBJECT
private slots:
    void operations_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<int>("markerLeft");
        const QColor blue(0, 0, 255);
        const QColor red(255, 0, 0);
        // Good answers are expected in blue and bad ones in red. The marker lefts agree with 20 +
        // n·497/4 − 10/2 from the graph test: operation 1 gives 20 + 124 − 5 = 139, operation 2
        // gives 263 and operation 4 gives 512.
        QTest::newRow("first") << 0 << "12+7 ="
                               << "19    Good  (20.0)" << blue << "Anna Martin, Operation # 1 Number of try: 1" << 139;
        QTest::newRow("given up") << 1 << "45-17 ="
                                  << "?    Bad  (10.0)" << red << "Anna Martin, Operation # 2 Number of try: 2" << 263;
        QTest::newRow("last") << 3 << "9/3 ="
                              << "4    Bad  (10.0)" << red << "Anna Martin, Operation # 4 Number of try: 3" << 512;
        // Six clicks from operation 1 of 4 run past the end, and Next stops on the last operation
        // rather than wrapping.
        QTest::newRow("Next on the last")
            << 6 << "9/3 ="
            << "4    Bad  (10.0)" << red << "Anna Martin, Operation # 4 Number of try: 3" << 512;
    }
    void operations()
    {
        QFETCH(int, steps);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QColor, colour);
        QFETCH(QString, fullName);
        QFETCH(int, markerLeft);
        StatisticsFixture fx;
        WReview& r = WReview::Instance();
        // Each queued action runs on the next dialog shown, here the one Review opens, so the
        // clicks and checks happen while the window is up.
        fx.dialogs.actions << [&](QDialog&) {
            for (int i = 0; i < steps; ++i)
                r.PBNext->click();
            QCOMPARE(r.STQuestion->text(), question);
            QCOMPARE(r.STAnswer->text(), answer);
            QCOMPARE(r.STAnswer->palette().color(QPalette::WindowText), colour);
            QCOMPARE(r.STFullName->text(), fullName);
            QCOMPARE(r.OvalIndex->x(), markerLeft);
            // CurIndex counts from 1 and stops at the count of 4: no click gives 1, and six clicks
            // give min(7, 4) = 4.
            QCOMPARE(r.CurIndex, qMin(steps + 1, 4));
        };
        r.Review(4, kSeries, "Anna Martin");
        // Review must show exactly one dialog, the review window.
        QCOMPARE(fx.dialogs.shown, QStringList({"WReview"}));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        // One Next has already moved to operation 2, so the forward keys give 3, the back keys
        // give 1 and any other key leaves 2.
        QTest::newRow("up") << int(Qt::Key_Up) << 3;
        QTest::newRow("right") << int(Qt::Key_Right) << 3;
        QTest::newRow("tab") << int(Qt::Key_Tab) << 3;
        QTest::newRow("down") << int(Qt::Key_Down) << 1;
        QTest::newRow("left") << int(Qt::Key_Left) << 1;
        QTest::newRow("other") << int(Qt::Key_A) << 2;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, index);
        StatisticsFixture fx;
        WReview& r = WReview::Instance();
        fx.dialogs.actions << [&](QDialog&) {
            r.PBNext->click();
            // The keys are sent to the graph canvas, where the rows expect them to step the
            // series.
            QTest::keyClick(r.Cnvs, Qt::Key(key));
            QCOMPARE(r.CurIndex, index);
        };
        r.Review(4, kSeries, "Anna Martin");
    }

    // Previous on the first and Next on the last of one operation leave it shown.
    void oneOperation()
    {
        StatisticsFixture fx;
        WReview& r = WReview::Instance();
        fx.dialogs.actions << [&](QDialog&) {
            const Shown before = shown(r);
            r.PBPrevious->click();
            r.PBNext->click();
            // With one operation both ends are the same, so Previous and Next each stay on 1. The
            // marker sits at 512, as for the last of four, because n equals the count.
            QCOMPARE(r.CurIndex, 1);
            QCOMPARE(shown(r).answer, before.answer);
            QCOMPARE(r.OvalIndex->x(), 512);
        };
        r.Review(1, "12;+;7;19;19;1;1;20.0;9 (s);1@", "Anna Martin");
    }

    // Activation, as when the teacher comes back from another program, shows operation 1.
    void activation()
    {
        StatisticsFixture fx;
        WReview& r = WReview::Instance();
        fx.dialogs.actions << [&](QDialog&) {
            r.PBNext->click();
            r.PBNext->click();
            QEvent activate(QEvent::WindowActivate);
            // sendEvent delivers at once, so the checks after it see the jump from operation 3
            // back to 1.
            QCoreApplication::sendEvent(&r, &activate);
            QCOMPARE(r.CurIndex, 1);
            QCOMPARE(r.STQuestion->text(), QString("12+7 ="));
        };
        r.Review(4, kSeries, "Anna Martin");
    }

    // A second review shows nothing of the first; a count above the records
    // the series holds reviews only those.
    void secondReview()
    {
        StatisticsFixture fx;
        WReview& r = WReview::Instance();
        // The two actions serve the two Review calls in turn. The first moves off operation 1, so
        // that the second can show the index was reset.
        fx.dialogs.actions << [&](QDialog&) { r.PBNext->click(); } << [&](QDialog&) {
            QCOMPARE(r.CurIndex, 1);
            // 50 operations are asked for, but the series holds one record, so only that one
            // counts and Next has nowhere to go.
            QCOMPARE(r.NbrOps, 1);
            QCOMPARE(r.STFullName->text(), QString("Paul Petit, Operation # 1 Number of try: 1"));
            r.PBNext->click();
            QCOMPARE(r.CurIndex, 1);
        };
        r.Review(4, kSeries, "Anna Martin");
        r.Review(50, "3;+;3;6;6;1;1;20.0;4 (s);1@", "Paul Petit");
    }

    // Reviewed again, the window opens where the teacher left it.
    void reviewedAgainWhereItWasLeft()
    {
        StatisticsFixture fx;
        WReview& r = WReview::Instance();
        QList<QPoint> shownAt;
        fx.dialogs.actions << [&](QDialog& d) {
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            // Only the first showing moves the window. QTRY_COMPARE waits for the window system to
            // report the new place, and for a top-level window both setFramePosition and pos count
            // the frame.
            d.windowHandle()->setFramePosition(QPoint(90, 70));
            QTRY_COMPARE(d.pos(), QPoint(90, 70));
        };
        for (int again = 0; again < 2; ++again) {
            fx.dialogs.actions << [&](QDialog& d) {
                d.show();
                QVERIFY(QTest::qWaitForWindowExposed(&d));
                // The later showings only record where the window opened.
                shownAt << d.pos();
            };
        }
        for (int review = 0; review < 3; ++review)
            r.Review(4, kSeries, "Anna Martin");
        QCOMPARE(shownAt, QList<QPoint>({QPoint(90, 70), QPoint(90, 70)}));
    }

    // The running mark shows whole at both ends of the scale, the focus ring
    // of the graph on or off: a mark of 20 along the top edge, 10 on the
    // middle line, 0 along the bottom edge.
    void marksOnTheEdges_data()
    {
        QTest::addColumn<bool>("focus");
        QTest::newRow("focused") << true;
        QTest::newRow("not focused") << false;
    }
    void marksOnTheEdges()
    {
        QFETCH(bool, focus);
        StatisticsFixture fx;
        WReview& r = WReview::Instance();
        const QColor red(0xFF, 0, 0);
        fx.dialogs.actions << [&](QDialog&) {
            // The window is shown directly so that the canvas can take focus and be grabbed as it
            // is drawn.
            r.show();
            QVERIFY(QTest::qWaitForWindowExposed(&r));
            if (focus)
                r.Cnvs->setFocus();
            else
                r.PBOk->setFocus();
            QCOMPARE(r.Cnvs->hasFocus(), focus);
            // The canvas is grabbed as painted, focus ring included. Each of the eight operations
            // takes one eighth of its width.
            const QImage graph = r.Cnvs->grab().toImage();
            const int w = graph.width();
            const int h = graph.height();
            // Level over operations 1 and 2 at 20, 5 at 10 and 8 at 0.
            for (int x : {w / 16, w * 3 / 16})
                QCOMPARE(graph.pixelColor(x, 0), red);
            // 9w/16 falls in the fifth eighth, where operations 4 and 5 both carry 10, so the line
            // there is flat on the middle row.
            QCOMPARE(graph.pixelColor(w * 9 / 16, h / 2), red);
            // 15w/16 lies between two marks of 0, and the line must show on the very last row h −
            // 1 rather than be cut off.
            QCOMPARE(graph.pixelColor(w * 15 / 16, h - 1), red);
            r.hide();
        };
        r.Review(8,
                 "1;+;1;2;2;1;1;20.0;3 (s);1@1;+;1;2;2;1;2;20.0;6 (s);1@1;+;1;2;3;0;2;13.3;9 (s);3@"
                 "1;+;1;2;3;0;2;10.0;12 (s);3@1;+;1;2;3;0;2;10.0;15 (s);3@1;+;1;2;3;0;2;05.0;18 (s);3@"
                 "1;+;1;2;3;0;0;00.0;21 (s);3@1;+;1;2;3;0;0;00.0;24 (s);3@",
                 "Anna Martin");
    }

    void look_data() { LanguageRows(); }
    void look()
    {
        QFETCH(int, langage);
        StatisticsFixture fx(langage);
        WReview& r = WReview::Instance();
        fx.dialogs.actions << [&](QDialog&) {
            r.show();
            r.PBNext->click();
            // The short wait lets the repaint after the click land before the snapshot.
            QTest::qWait(20);
            Snapshot(&r, QStringLiteral("WReview-%1").arg(QTest::currentDataTag()));
        };
        r.Review(4, kSeries, "Anna Martin");
        // The titles are indexed by the language numbers 0, 1 and 2 from LanguageRows. The size is
        // the same in every language.
        const char* const titles[] = {"Review", "Revue", "Review"};
        QCOMPARE(r.windowTitle(), QString(titles[langage]));
        QCOMPARE(r.size(), QSize(537, 300));
    }
};

QTEST_MAIN(TestReview)
#include "tst_review.moc"
