// The shared preferences dialog's calibration block, shown as a program with
// paper scaling shows it, and its orientation boxes: the unit buttons, the
// length typed or stepped in either unit and given back in millimetres, and
// the two boxes acting as a pair.
#include "core/SabirBasic.h"
#include "testsupport/LibraryFixture.h"
#include "widgets/ContainerNumEdit.h"
#include "widgets/OneWindow.h"
#include "widgets/PrefsDlgBase.h"
#include "widgets/UpDownArrows.h"

#include <QTest>
#include <QWindow>

namespace {

// A program's dialog with paper scaling on.
class CalibrationDlg : public PrefsDlgBase, public OneWindow<CalibrationDlg> {
    friend class OneWindow<CalibrationDlg>;

protected:
    int ArrangedButtonsTop() const override { return 155; }

private:
    CalibrationDlg() : PrefsDlgBase(picture()) {}

    static QPixmap picture()
    {
        QPixmap square(128, 128);
        square.fill(Qt::darkCyan);
        return square;
    }
};

// The dialog shown with its calibration block, filled with a length in a unit.
CalibrationDlg& shown(double longueur, qint32 unit)
{
    CalibrationDlg& d = CalibrationDlg::Instance();
    d.Arrange(true);
    d.Longueur = longueur;
    d.Unit = unit;
    d.show();
    d.Init();
    return d;
}

} // namespace

class TestPrefsDlgBase : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ResetAll(); }

    // Shown again, the dialog opens where it was when it hid: where the user
    // left it, or where the first showing placed it.
    void shownAgainWhereItWas_data()
    {
        QTest::addColumn<bool>("dragged");
        QTest::newRow("left in place") << false;
        QTest::newRow("dragged by the user") << true;
    }
    void shownAgainWhereItWas()
    {
        QFETCH(bool, dragged);
        LibraryFixture fx;
        CalibrationDlg& d = CalibrationDlg::Instance();
        QPoint hid;
        QList<QPoint> shownAt;
        for (int showing = 0; showing < 3; ++showing) {
            fx.dialogs.actions << [&, showing](QDialog& dialog) {
                dialog.show();
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                shownAt << dialog.pos();
                if (dragged && showing == 0) {
                    dialog.windowHandle()->setFramePosition(QPoint(100, 120));
                    QTRY_COMPARE(dialog.pos(), QPoint(100, 120));
                }
                hid = dialog.pos();
            };
        }
        for (int showing = 0; showing < 3; ++showing) {
            d.ShowModal();
            QVERIFY(!d.isVisible());
        }
        QCOMPARE(shownAt.size(), 3);
        QCOMPARE(shownAt[1], hid);
        QCOMPARE(shownAt[2], hid);
        QCOMPARE(hid, dragged ? QPoint(100, 120) : shownAt[0]);
    }

    void calibrationBlock_data() { LanguageRows(); }
    void calibrationBlock()
    {
        QFETCH(int, langage);
        LibraryFixture fx(langage);
        CalibrationDlg& d = shown(135, 0);
        QCOMPARE(d.size(), QSize(539, 282));
        QCOMPARE(d.PBOk->geometry(), QRect(132, 242, 80, 20));
        for (QWidget* control : std::initializer_list<QWidget*>{d.GBScaling, d.NEditA, d.RBInch, d.RBmm, d.Line1})
            QVERIFY(control->isVisible());
        QCOMPARE(d.Line1->mapTo(&d, QPoint()), QPoint(20, 200));
        QCOMPARE(d.Line1->width(), 500);
        QCOMPARE(d.Line1->palette().color(QPalette::Window), QColor(0xFF, 0, 0));
        QCOMPARE(d.NEditA->y(), 168);
        QCOMPARE(d.NEditA->x(), (d.width() - d.NEditA->width()) / 2);
        QCOMPARE(d.NEditA->EF->text(), QString("135.0"));
        QVERIFY(d.RBmm->isChecked() && !d.RBInch->isChecked());
        // Both unit buttons speak the language, the one not selected too.
        QCOMPARE(d.RBInch->text(), SabirBasic::state().InchesUnits);
        Snapshot(&d, QStringLiteral("PrefsDlgBase-calibration-%1").arg(QTest::currentDataTag()));
    }

    // Made before any language is applied, as a program's start-up makes it
    // to arrange it, the dialog keeps its buttons' height, and the arranged
    // dialog its margin below them.
    void arrangedBeforeAnyLanguage()
    {
        ResetAll();
        SabirBasic::reset();
        CalibrationDlg& d = CalibrationDlg::Instance();
        d.Arrange(false);
        QCOMPARE(d.PBOk->geometry(), QRect(132, 155, 80, 20));
        QCOMPARE(d.PBCancel->geometry(), QRect(308, 155, 80, 20));
        QCOMPARE(d.size(), QSize(539, 195));
    }

    // A unit button clicked shows the length given in the unit the buttons
    // now show; the two buttons stay opposite.
    void unitButtons_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("inchButton");
        QTest::addColumn<int>("newUnit");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::newRow("mm, inches clicked") << 0 << true << 1 << "5.31"
                                            << "(in inches)";
        QTest::newRow("inches, mm clicked") << 1 << false << 0 << "135.0"
                                            << "(in mm)";
        QTest::newRow("mm, mm clicked off: inches") << 0 << false << 1 << "5.31"
                                                    << "(in inches)";
        QTest::newRow("inches, inches clicked off: mm") << 1 << true << 0 << "135.0"
                                                        << "(in mm)";
    }
    void unitButtons()
    {
        QFETCH(int, unit);
        QFETCH(bool, inchButton);
        QFETCH(int, newUnit);
        QFETCH(QString, field);
        QFETCH(QString, label);
        LibraryFixture fx;
        CalibrationDlg& d = shown(135, unit);
        (inchButton ? d.RBInch : d.RBmm)->click();
        QCOMPARE(d.Unit, newUnit);
        QCOMPARE(d.RBInch->isChecked(), newUnit == 1);
        QCOMPARE(d.RBmm->isChecked(), newUnit == 0);
        QCOMPARE(d.NEditA->EF->text(), field);
        QCOMPARE(d.NEditA->EF->LastOkStr, field);
        QCOMPARE(d.NEditA->CTUnit->text(), label);
    }

    // What the teacher types or steps is in the unit shown; OK gives it back in millimetres.
    void lengthBackInMillimetres_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("action");
        QTest::addColumn<double>("longueur");
        QTest::newRow("80 mm typed") << 0 << "80" << 80.0;
        QTest::newRow("250 mm typed: the longest") << 0 << "250" << 200.0;
        QTest::newRow("3 inches typed") << 1 << "3" << 76.2;
        QTest::newRow("2.5 inches typed") << 1 << "2.5" << 63.5;
        QTest::newRow("mm, one step up") << 0 << "up" << 135.5;
        // 5.31 inches less half a millimetre shows 5.30 inches, the value taken.
        QTest::newRow("inches, one step down") << 1 << "down" << 134.62;
        QTest::newRow("inches clicked, then OK") << 0 << "inches" << 135.0;
    }
    void lengthBackInMillimetres()
    {
        QFETCH(int, unit);
        QFETCH(QString, action);
        QFETCH(double, longueur);
        LibraryFixture fx;
        CalibrationDlg& d = shown(135, unit);
        EditNum* field = d.NEditA->EF;
        if (action == "up")
            emit d.NEditA->UpDownArrows1->Up();
        else if (action == "down")
            emit d.NEditA->UpDownArrows1->Down();
        else if (action == "inches")
            d.RBInch->click();
        else {
            field->selectAll();
            QTest::keyClicks(field, action);
        }
        d.PBOk->click();
        QVERIFY(d.Ok && d.isHidden());
        QCOMPARE(d.Longueur, longueur);
    }

    // Init ticks portrait for 1 and landscape for any other orientation; the
    // boxes then act as a pair, Orientation naming the one ticked.
    void orientationBoxes_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("portrait");
        QTest::newRow("1") << 1 << "" << 1 << true;
        QTest::newRow("2") << 2 << "" << 2 << false;
        QTest::newRow("0: landscape ticked, unchanged") << 0 << "" << 0 << false;
        QTest::newRow("portrait, landscape clicked") << 1 << "landscape" << 2 << false;
        QTest::newRow("landscape, portrait clicked") << 2 << "portrait" << 1 << true;
        QTest::newRow("portrait clicked off") << 1 << "portrait" << 2 << false;
        QTest::newRow("landscape clicked off") << 2 << "landscape" << 1 << true;
    }
    void orientationBoxes()
    {
        QFETCH(int, orientation);
        QFETCH(QString, clicked);
        QFETCH(int, result);
        QFETCH(bool, portrait);
        LibraryFixture fx;
        CalibrationDlg& d = CalibrationDlg::Instance();
        d.Orientation = orientation;
        d.Init();
        QVERIFY(d.STOrientation->isHidden() && d.CBPortrait->isHidden() && d.CBLandscape->isHidden());
        if (!clicked.isEmpty())
            (clicked == "portrait" ? d.CBPortrait : d.CBLandscape)->click();
        QCOMPARE(d.Orientation, result);
        QCOMPARE(d.CBPortrait->isChecked(), portrait);
        QCOMPARE(d.CBLandscape->isChecked(), !portrait);
    }
};

QTEST_MAIN(TestPrefsDlgBase)
#include "tst_prefsdlgbase.moc"
