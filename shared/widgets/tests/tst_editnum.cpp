// The numeric entry field and the numeric entry box.
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "testsupport/RealBox.h"
#include "testsupport/TestProgram.h"
#include "testsupport/TestSupport.h"
#include "testsupport/WholeTexts.h"
#include "widgets/ContainerNumEdit.h"
#include "widgets/EditNum.h"
#include "widgets/MessageBox.h"
#include "widgets/UpDownArrows.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The length field of the preferences dialogs, not silent.
void configureLength(EditNum& ef, double value)
{
    // Step 0.5, limits 50 to 200 and format "###.0", under which 135 shows as "135.0". InitField
    // comes last so that it sees all of these settings.
    ef.Value = value;
    ef.Pas = 0.5;
    ef.MinValue = 50;
    ef.MaxValue = 200;
    ef.HasMinimum = true;
    ef.HasMaximum = true;
    ef.formatStr = "###.0";
    ef.EditID = 1;
    ef.InitField();
}

} // namespace

// Each slot builds its own field or container. Where a MessageBoxes::Script is in scope, the boxes
// EditNum asks for are read from its shown list, with their text, title and flags.
class TestEditNum : public QObject {
    Q_OBJECT
private slots:
    void checksOnEveryChange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("box");
        // Empty text and letters revert silently to the last accepted "135.0". Below the minimum
        // also reverts, with one warning. Above the maximum becomes the maximum formatted,
        // "200.0". Limits and a decimal comma stay as typed.
        QTest::newRow("empty goes back silently") << ""
                                                  << "135.0" << 135.0 << "";
        QTest::newRow("letters go back") << "abc"
                                         << "135.0" << 135.0 << "";
        QTest::newRow("below minimum") << "1"
                                       << "135.0" << 135.0 << "This value should be greater than 50.0.";
        QTest::newRow("above maximum") << "250"
                                       << "200.0" << 200.0 << "This value should be less than 200.0.";
        QTest::newRow("minimum passes") << "50"
                                        << "50" << 50.0 << "";
        QTest::newRow("maximum passes") << "200"
                                        << "200" << 200.0 << "";
        QTest::newRow("decimal comma") << "72,5"
                                       << "72,5" << 72.5 << "";
    }
    void checksOnEveryChange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, value);
        QFETCH(QString, box);
        MessageBoxes::Script boxes;
        EditNum ef;
        configureLength(ef, 135);
        QSignalSpy changes(&ef, &EditNum::ValueChange);
        // setText alone runs the check, and exactly one ValueChange is expected even when the text
        // is refused and restored.
        ef.setText(typed);
        QCOMPARE(ef.text(), shown);
        QCOMPARE(ef.Value, value);
        // The text shown afterwards must also be the one that a later refusal returns to.
        QCOMPARE(ef.LastOkStr, shown);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(boxes.shown.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(boxes.shown[0].text, box);
            QCOMPARE(boxes.shown[0].title, QString("Warning!"));
            QCOMPARE(boxes.shown[0].flags, MessageBoxes::kCautionOk);
        }
    }

    void silentFieldShowsNoBox()
    {
        MessageBoxes::Script boxes;
        EditNum ef;
        ef.SilentMode = true;
        configureLength(ef, 100);
        // With SilentMode the same clamping happens without boxes. "10" then reverts to "200.0",
        // the last accepted text, not to the starting 100.
        ef.setText("250");
        QCOMPARE(ef.text(), QString("200.0"));
        ef.setText("10");
        QCOMPARE(ef.text(), QString("200.0"));
        QVERIFY(boxes.shown.isEmpty());
    }

    // Typing keeps a text that more digits can still bring within the limits;
    // the limits hold when editing ends; a value that never can is refused at once.
    void typingWaitsForTheLastDigit_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("afterEnd");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("box");
        const QString below = "This value should be greater than 50.0.";
        QTest::newRow("75") << "75"
                            << "75"
                            << "75" << 75.0 << "";
        QTest::newRow("120.5") << "120.5"
                               << "120.5"
                               << "120.5" << 120.5 << "";
        // "1" is kept while typing because another digit could make 100. At EndEditing it is below
        // 50, so it reverts with a box. "0." is refused at once, since no further digit can reach
        // 50.
        QTest::newRow("1 could become 100") << "1"
                                            << "1"
                                            << "135.0" << 135.0 << below;
        QTest::newRow("unfinished decimal") << "72."
                                            << "72."
                                            << "72." << 72.0 << "";
        QTest::newRow("0. never reaches 50") << "0."
                                             << "135.0"
                                             << "135.0" << 135.0 << below;
    }
    void typingWaitsForTheLastDigit()
    {
        QFETCH(QString, keys);
        QFETCH(QString, whileTyping);
        QFETCH(QString, afterEnd);
        QFETCH(double, value);
        QFETCH(QString, box);
        MessageBoxes::Script boxes;
        EditNum ef;
        configureLength(ef, 135);
        // Everything is selected first, so the first key replaces "135.0" instead of appending to
        // it.
        ef.selectAll();
        QTest::keyClicks(&ef, keys);
        QCOMPARE(ef.text(), whileTyping);
        // EndEditing applies the limits as leaving the field would.
        ef.EndEditing();
        QCOMPARE(ef.text(), afterEnd);
        QCOMPARE(ef.Value, value);
        QCOMPARE(boxes.shown.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty())
            QCOMPARE(boxes.shown[0].text, box);
    }

    // Typed with the real boxes in a window and left by Tab, a click on
    // another field or Return: the box takes the focus from the field, and
    // yet a refused text shows one box, then becomes the maximum as the
    // field formats it, or goes back to the text last accepted.
    void oneBoxPerRefusedText_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("leaving");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("box");
        const QString above = "This value should be less than 200.0.";
        const QString below = "This value should be greater than 50.0.";
        const char* const ways[] = {"Tab", "click elsewhere", "Return"};
        for (int way = 0; way < 3; ++way) {
            QTest::addRow("201, %s", ways[way]) << "201" << way << "200.0" << 200.0 << above;
            QTest::addRow("1, %s", ways[way]) << "1" << way << "135.0" << 135.0 << below;
        }
    }
    void oneBoxPerRefusedText()
    {
        QFETCH(QString, keys);
        QFETCH(int, leaving);
        QFETCH(QString, shown);
        QFETCH(double, value);
        QFETCH(QString, box);
        // A shown, active window lets Tab, a click on the other field and Return move the focus as
        // they would in use.
        QWidget window;
        auto* ef = new EditNum(&window);
        auto* other = new QLineEdit(&window);
        other->move(0, 40);
        configureLength(*ef, 135);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        RealBox boxes(QStringLiteral("EditNum-refused"));
        QTest::mouseClick(ef, Qt::LeftButton);
        // Retries until the click has left the whole text selected, so the typed keys replace it.
        QTRY_COMPARE(ef->selectedText(), QString("135.0"));
        QTest::keyClicks(ef, keys);
        switch (leaving) {
        case 0: QTest::keyClick(ef, Qt::Key_Tab); break;
        case 1: QTest::mouseClick(other, Qt::LeftButton); break;
        default: QTest::keyClick(ef, Qt::Key_Return); break;
        }
        // Exactly one text is expected, so a second box raised when the first takes the focus from
        // the field fails the row.
        QCOMPARE(boxes.texts, QStringList{box});
        QCOMPARE(ef->text(), shown);
        QCOMPARE(ef->Value, value);
    }

    // The print size (7 to 99, two digits): "12" is typed as "1" then "2".
    void printSizeIsTypedDigitByDigit_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("12") << "12"
                            << "12" << 12.0;
        QTest::newRow("7") << "7"
                           << "7" << 7.0;
        // The value starts at 9. "1", below 7, goes back silently to 9 at Return, and "05" is read
        // as 5, also below 7.
        QTest::newRow("1 alone ends as the last value") << "1"
                                                        << "9" << 9.0;
        QTest::newRow("05 is 5, below 7") << "05"
                                          << "9" << 9.0;
    }
    void printSizeIsTypedDigitByDigit()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(double, value);
        EditNum ef;
        ef.formatStr = "#0";
        ef.OnlyInteger = true;
        ef.SilentMode = true;
        ef.HasMinimum = ef.HasMaximum = true;
        ef.MinValue = 7;
        ef.MaxValue = 99;
        // Two characters at most, matching the 7 to 99 range.
        ef.setMaxLength(2);
        ef.Value = 9;
        ef.InitField();
        ef.selectAll();
        QTest::keyClicks(&ef, keys);
        QTest::keyClick(&ef, Qt::Key_Return);
        QCOMPARE(ef.text(), shown);
        QCOMPARE(ef.Value, value);
    }

    // With OnlyInteger, typed "12" keeps its text instead of being reformatted to "#####". Decimal
    // texts, with a point or a comma, are refused and "12" stays.
    void typedTextStaysAsTyped()
    {
        EditNum ef;
        ef.formatStr = "#####";
        ef.OnlyInteger = true;
        ef.MinValue = 1;
        ef.MaxValue = 50;
        ef.HasMinimum = ef.HasMaximum = true;
        ef.Value = 10;
        ef.InitField();
        ef.selectAll();
        QTest::keyClicks(&ef, "12");
        QCOMPARE(ef.text(), QString("12"));
        QCOMPARE(ef.Value, 12.0);
        for (const char* refused : {"12.5", "12,5"}) {
            ef.setText(refused);
            QCOMPARE(ef.text(), QString("12"));
        }
    }

    void setClampsWithoutSignal()
    {
        MessageBoxes::Script boxes;
        EditNum ef;
        configureLength(ef, 120);
        QSignalSpy changes(&ef, &EditNum::ValueChange);
        // Set clamps without a signal or a box: 300 shows "200.0", and qint32 10 shows "50.0".
        ef.Set(300.0);
        QCOMPARE(ef.text(), QString("200.0"));
        QCOMPARE(ef.Value, 200.0);
        ef.Set(qint32(10));
        QCOMPARE(ef.text(), QString("50.0"));
        QCOMPARE(changes.count(), 0);
        QVERIFY(boxes.shown.isEmpty());
        // "x" reverts to "120.0", the text before the Set calls, so Set leaves the text that
        // refusals return to unchanged.
        ef.setText("x");
        QCOMPARE(ef.text(), QString("120.0"));
    }

    void initFieldDoesNotClamp()
    {
        EditNum ef;
        configureLength(ef, 300);
        // InitField shows 300 as "300.0" even though it is above the maximum of 200.
        QCOMPARE(ef.text(), QString("300.0"));
        // Rerunning InitField after changing Langage loads that language's strings. Langage 1
        // gives the French minimum message, and 7, beyond the three languages snapshots_data
        // covers, still yields the "Attention" caption.
        ef.Langage = 1;
        ef.InitField();
        QCOMPARE(ef.StrEditNumMin, QString("Cette valeur doit être supérieure à "));
        ef.Langage = 7;
        ef.InitField();
        QCOMPARE(ef.Warning, QString("Attention"));
    }

    void arrowsStepWithinTheLimits()
    {
        TestProgram program;
        ContainerNumEdit box;
        QList<qint32> valueChanges;
        QObject::connect(&box, &ContainerNumEdit::ValueChanged, [&](qint32 id) { valueChanges << id; });
        EditNum* ef = box.EF;
        ef->SilentMode = true;
        configureLength(*ef, 199.8);
        // From 199.8, a 0.5 step would pass 200, so Up stops at "200.0" and emits one ValueChanged
        // carrying EditID 1. A second Up at the maximum changes nothing and emits nothing.
        emit box.UpDownArrows1->Up();
        QCOMPARE(ef->Value, 200.0);
        QCOMPARE(ef->text(), QString("200.0"));
        emit box.UpDownArrows1->Up();
        QCOMPARE(ef->Value, 200.0);
        QCOMPARE(valueChanges, QList<qint32>({1}));

        // Without a minimum, Down from 0 reaches -0.5, which "###.0" shows as "-.5" with no
        // leading zero.
        ef->HasMinimum = false;
        ef->Set(0.0);
        emit box.UpDownArrows1->Down();
        QCOMPARE(ef->Value, -0.5);
        QCOMPARE(ef->text(), QString("-.5"));
    }

    void arrowPressesReachTheField()
    {
        TestProgram program;
        ContainerNumEdit box;
        configureLength(*box.EF, 100);
        UpDownArrows* arrows = box.UpDownArrows1;
        // y 4 is expected in the upper half and y 20 in the lower: 100 goes up to 100.5, then down
        // twice to 99.5.
        QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(6, 4));
        QCOMPARE(box.EF->Value, 100.5);
        QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(6, 20));
        QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(6, 20));
        QCOMPARE(box.EF->Value, 99.5);
    }

    void oneRowLayout()
    {
        ContainerNumEdit box;
        // On one row with an empty title, the field starts at x 0, the box is 29 high, and 10
        // pixels follow the unit.
        box.Layout = 1;
        box.CTTitle->setText("");
        box.CTUnit->setText("mm");
        box.Resize();
        QCOMPARE(box.EF->x(), 0);
        QCOMPARE(box.EF->y(), box.CTTitle->y());
        QCOMPARE(box.height(), 29);
        const int unitRight = box.CTUnit->x() + box.CTUnit->width();
        QCOMPARE(box.width() - unitRight, 10);

        box.CTTitle->setText("Length");
        box.Resize();
        // With a title, the field starts after 5 pixels, the title and 5 more. The arrows sit 5
        // pixels after the field's 90.
        QCOMPARE(box.EF->x(), 5 + box.CTTitle->width() + 5);
        QCOMPARE(box.UpDownArrows1->x(), box.EF->x() + 90 + 5);
    }

    void titleAboveLayout()
    {
        ContainerNumEdit box;
        // TextAlignment 1 with a wide title puts the title at x 5 above the row, in a box 52 high.
        // The row of field (90), arrows (13), unit and 10 margin is centred; e.g. a 300-wide box
        // with a 163-wide row puts the field at 68.
        box.TextAlignment = 1;
        box.CTTitle->setText("A title much wider than the row of the box");
        box.CTUnit->setText("mm");
        box.Resize();
        QCOMPARE(box.height(), 52);
        QCOMPARE(box.CTTitle->x(), 5);
        const int row = 90 + 13 + box.CTUnit->width() + 10;
        QCOMPARE(box.EF->x(), (box.width() - row) / 2);

        // With TextAlignment 2 and no unit, the arrows sit 5 pixels after the field and 5 before
        // the right edge. The empty unit is placed at the box's right edge.
        box.TextAlignment = 2;
        box.CTUnit->setText("");
        box.Resize();
        QCOMPARE(box.UpDownArrows1->x() - (box.EF->x() + box.EF->width()), 5);
        QCOMPARE(box.UpDownArrows1->x() + 13 + 5, box.width());
        QCOMPARE(box.CTUnit->x(), box.width());
    }

    void frame()
    {
        ContainerNumEdit box;
        box.Resize();
        // The frame is drawn in grey 170 at the top-left pixel; without PaintRect that pixel has
        // another colour.
        box.PaintRect = true;
        QCOMPARE(box.grab().toImage().pixelColor(0, 0), QColor(170, 170, 170));
        box.PaintRect = false;
        QVERIFY(box.grab().toImage().pixelColor(0, 0) != QColor(170, 170, 170));
    }

    // The length box of the preferences dialogs in each language and both
    // arrangements, aligned right and framed: its texts read whole, every
    // part inside the frame, the title above the row or before it.
    void snapshots_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("unit");
        const QStringList titles{"Set the red stroke length", "Donnez la longueur du trait rouge",
                                 "Geben Sie die Länge der roten Linie"};
        const QStringList units{"(in mm)", "(en mm)", "(in mm)"};
        const char* names[] = {"en", "fr", "de"};
        // The static_assert and the two QCOMPAREs keep names, titles and units in step with
        // Langages::Count. Each language gets one row per layout, tagged e.g. "layout0-en".
        static_assert(std::size(names) == Langages::Count, "a name per language");
        QCOMPARE(titles.size(), qsizetype(Langages::Count));
        QCOMPARE(units.size(), qsizetype(Langages::Count));
        for (int langage = 0; langage < Langages::Count; ++langage)
            for (int layout : {0, 1})
                QTest::addRow("layout%d-%s", layout, names[langage])
                    << langage << layout << titles[langage] << units[langage];
    }
    void snapshots()
    {
        QFETCH(int, langage);
        QFETCH(int, layout);
        QFETCH(QString, title);
        QFETCH(QString, unit);
        TestProgram program;
        ApplyLangage(langage);
        ContainerNumEdit box;
        configureLength(*box.EF, 135);
        // The title and unit come from the shared strings after ApplyLangage and are checked
        // against that language's expected texts.
        box.CTTitle->setText(SabirBasic::state().STAskLenghtText);
        box.CTUnit->setText(SabirBasic::state().InMMUnits);
        box.TextAlignment = 2;
        box.Layout = layout;
        box.PaintRect = true;
        box.Resize();
        box.show();
        QCOMPARE(box.CTTitle->text(), title);
        QCOMPARE(box.CTUnit->text(), unit);
        QCOMPARE(box.EF->text(), QString("135.0"));
        for (QLabel* label : {box.CTTitle, box.CTUnit})
            QVERIFY2(ShowsWholeText(label), qPrintable(label->text()));
        for (QWidget* part : QList<QWidget*>{box.CTTitle, box.EF, box.UpDownArrows1, box.CTUnit})
            QVERIFY2(box.rect().contains(part->geometry()), qPrintable(part->objectName()));
        // The field, its arrows and the unit on one row, the unit against the right edge.
        QCOMPARE(box.UpDownArrows1->y(), box.EF->y());
        QCOMPARE(box.CTUnit->y(), box.EF->y());
        QVERIFY(box.EF->geometry().right() < box.UpDownArrows1->x());
        QVERIFY(box.UpDownArrows1->geometry().right() < box.CTUnit->x());
        // Aligned right (TextAlignment 2), the unit ends 5 pixels from the edge, unlike the 10 of
        // oneRowLayout.
        QCOMPARE(box.width() - (box.CTUnit->x() + box.CTUnit->width()), 5);
        if (layout == 0) {
            // Layout 0 puts the title above the row, ending 5 pixels from the right edge. Layout 1
            // puts it on the row, before the field.
            QVERIFY(box.CTTitle->geometry().bottom() < box.EF->y());
            QCOMPARE(box.width() - (box.CTTitle->x() + box.CTTitle->width()), 5);
        } else {
            QCOMPARE(box.CTTitle->y(), box.EF->y());
            QVERIFY(box.CTTitle->geometry().right() < box.EF->x());
        }
        QCOMPARE(box.grab().toImage().pixelColor(0, 0), QColor(170, 170, 170));
        Snapshot(&box, QStringLiteral("ContainerNumEdit-") + QTest::currentDataTag());
    }
};

// QTEST_MAIN makes the application the widgets need and runs each private slot once per row of its
// _data function.
QTEST_MAIN(TestEditNum)
#include "tst_editnum.moc"
