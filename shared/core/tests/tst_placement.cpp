// Where start-up puts the main window, and where the find dialog goes to
// leave the row found in sight: arithmetic only, no window.
#include "core/Placement.h"

#include <QTest>

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void startUpPlacement_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("final");
        // Title bars count 20. The class-list window is laid out 700 × 573.
        QTest::newRow("1280 × 777 below a menu bar")
            << QRect(0, 22, 1280, 777) << QSize(700, 573) << QRect(290, 144, 700, 573) << QRect(290, 144, 700, 573);
        QTest::newRow("640 × 458: the window shrinks")
            << QRect(0, 22, 640, 458) << QSize(700, 573) << QRect(-30, -15, 700, 573) << QRect(50, 62, 540, 418);
        // A panel on the left: both placements keep clear of it (the final one
        // once ignored the available left edge and slid under the panel).
        QTest::newRow("panel on the left")
            << QRect(60, 22, 1220, 777) << QSize(700, 573) << QRect(320, 144, 700, 573) << QRect(320, 144, 700, 573);
        QTest::newRow("odd halves are cut")
            << QRect(0, 0, 1001, 700) << QSize(700, 573) << QRect(150, 83, 700, 573) << QRect(150, 83, 700, 573);
        // The statistics window asks for its table, the margins and the help
        // column (805 + 60 + 244) beside its laid-out height.
        QTest::newRow("statistics, 1279 × 877")
            << QRect(0, 22, 1279, 877) << QSize(1109, 707) << QRect(85, 127, 1109, 707) << QRect(85, 127, 1109, 707);
        QTest::newRow("statistics, 1000 × 700: narrower and lower")
            << QRect(0, 22, 1000, 700) << QSize(1109, 707) << QRect(-54, 39, 1109, 707) << QRect(50, 62, 900, 660);
    }
    void startUpPlacement()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, window);
        QFETCH(QRect, first);
        QFETCH(QRect, final);
        QCOMPARE(Placement::FirstPlacement(available, window, 20), first);
        QCOMPARE(Placement::FinalPlacement(available, window, 20), final);
    }

    void findDialogLeavesTheRowFoundInSight_data()
    {
        QTest::addColumn<QRect>("dialog");
        QTest::addColumn<QRect>("row");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("clear of the row: stays")
            << QRect(300, 400, 604, 215) << QRect(320, 100, 420, 20) << QPoint(300, 400);
        QTest::newRow("over the row: goes below it")
            << QRect(300, 200, 604, 215) << QRect(320, 250, 420, 20) << QPoint(300, 278);
        QTest::newRow("no room below: goes above it")
            << QRect(300, 500, 604, 215) << QRect(320, 640, 420, 20) << QPoint(300, 417);
    }
    void findDialogLeavesTheRowFoundInSight()
    {
        QFETCH(QRect, dialog);
        QFETCH(QRect, row);
        QFETCH(QPoint, placed);
        const QPoint at = Placement::KeepClear(dialog, row, QRect(0, 0, 1280, 800));
        QCOMPARE(at, placed);
        QVERIFY(!QRect(at, dialog.size()).intersects(row));
    }
};

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
