// The settings dialog: its layout and fields, the difficulty arrows, and the
// settings routine that applies it or restores the language.
#include "core/AutoLangModule.h"
#include "core/SabirBasic.h"
#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/PrefsDlg.h"
#include "exercise/QuimbalModule.h"
#include "exercise/Turns.h"
#include "exercise/tests/ExerciseFixture.h"
#include "services/SparkleModule.h"
#include "testsupport/RealBox.h"
#include "testsupport/TestSupport.h"
#include "testsupport/WholeTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace exercise;

namespace {

// Collects the twelve value labels' texts level by level, with the four operations in each level
// in the order addition, subtraction, multiplication, division. The expected lists therefore read
// 20, 20, 10, 10 for level 0, then 30, 30, 20, 20, then 40, 40, 30, 30.
QStringList labels(const PrefsDlg& dlg)
{
    QStringList out;
    for (int level = 0; level < 3; ++level)
        for (int op = 0; op < 4; ++op)
            out << dlg.ValueLabel(op, level)->text();
    return out;
}

// Runs the settings routine; action acts on the dialog shown.
PrefsDlg& runSettings(ExerciseFixture& fx, const ModalDialogs::Script::Action& action)
{
    // The action goes on the fixture's dialog script before DoPrefs runs, so the script already
    // holds it when the routine shows the dialog.
    fx.dialogs.actions << action;
    App::DoPrefs();
    // The shared instance is returned so a test can still read the dialog's fields and its Ok flag
    // after the routine is over.
    return PrefsDlg::Instance();
}

// The ways a teacher leaves the number field.
enum class Leaving { Tab, ClickElsewhere, Ok, Return };

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Put back after each test because cancel switches the default locale to German, and the
    // automatic language of later tests would otherwise resolve to German.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Filled from the settings and laid out from the number field down.
    void layout()
    {
        ExerciseFixture fx;
        // Counts calls to the preference writer. The lambda returns true on every call, so a write
        // never reports a failure, and the count shows whether the settings were written at all.
        int writes = 0;
        App::state().WritePreferences = [&] { return ++writes > 0; };
        // An empty action presses neither button, so nothing is stored; the zero count of writes
        // at the end checks this.
        PrefsDlg& dlg = runSettings(fx, [](QDialog&) {});
        QCOMPARE(dlg.EFNbrMaxExec->text(), QString("10"));
        QCOMPARE(labels(dlg), QStringList({"20", "20", "10", "10", "30", "30", "20", "20", "40", "40", "30", "30"}));
        // The sizes and positions are those of the design, so any change to the form's layout
        // changes these numbers.
        QCOMPARE(dlg.size(), QSize(529, 360));
        QCOMPARE(dlg.STLangage->x(), 124);
        QCOMPARE(dlg.PPLangage->geometry(), QRect(131, 71, 120, 20));
        QCOMPARE(dlg.CBUpdAtStart->pos(), QPoint(32, 14));
        QCOMPARE(dlg.STDifficulty->y(), 153);
        for (QGroupBox* box : {dlg.GBBeginner, dlg.GBStandard, dlg.GBExpert})
            QCOMPARE(box->y(), 178);
        QCOMPARE(dlg.PBOk->geometry(), QRect(27, 320, 100, 20));
        QCOMPARE(dlg.PBCancel->geometry(), QRect(421, 320, 100, 20));
        // Rows move with their box: the level-2 division value at 486, 284 in design.
        QCOMPARE(dlg.ValueLabel(3, 2)->mapTo(&dlg, QPoint(0, 0)), QPoint(486, 276));
        // OK is the default and neither button is auto-default, so Return pressed in the field
        // presses OK; the Return rows of oneBoxPerRefusedText rely on this.
        QVERIFY(dlg.PBOk->isDefault() && !dlg.PBOk->autoDefault() && !dlg.PBCancel->autoDefault());
        QCOMPARE(dlg.windowTitle(), QString("Preferences"));
        QCOMPARE(dlg.CBUpdAtStart->text(), QString("Check for updates at start"));
        QCOMPARE(dlg.GBExpert->title(), QString("Expert"));
        QCOMPARE(dlg.RowTitle(1, 2)->text(), QString("Max. for Sub."));
        // Still zero, because leaving without OK must not write the preferences.
        QCOMPARE(writes, 0);
    }

    // The number field takes 1 to 50; a value handed in outside is shown as it is.
    void numberField_data()
    {
        // given is the number the settings hold before the dialog opens, and typed is the text put
        // into the field (empty leaves the field as it was filled). stored is the number expected
        // after OK, and warning is the expected box text, empty when no box is expected.
        QTest::addColumn<int>("given");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("warning");
        // 4 and 25 lie within 1 to 50, so they are stored without a box.
        QTest::newRow("4, below the label's 5") << 10 << "4" << 4 << "";
        QTest::newRow("25") << 10 << "25" << 25 << "";
        // 0 is refused with the "greater than" box and the previous 10 stays. 60 is cut down to
        // the maximum of 50, with the "less than" box.
        QTest::newRow("0") << 10 << "0" << 10 << "This value should be greater than 1.";
        QTest::newRow("60") << 10 << "60" << 50 << "This value should be less than 50.";
        // Text that is not a whole number is dropped without a box, and 10 stays.
        QTest::newRow("fraction") << 10 << "7.5" << 10 << "";
        QTest::newRow("letters") << 10 << "ab" << 10 << "";
        // 80 lies above the maximum but is handed in, and OK is pressed with the field untouched;
        // it is stored as it is and no box appears.
        QTest::newRow("80 handed in") << 80 << "" << 80 << "";
    }
    void numberField()
    {
        QFETCH(int, given);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, warning);
        ExerciseFixture fx;
        // Set before the routine runs, so the dialog fills its field from it.
        App::state().NbrMaxEssais = given;
        runSettings(fx, [typed](QDialog& d) {
            PrefsDlg& dlg = static_cast<PrefsDlg&>(d);
            // An empty text leaves the field as the dialog filled it, which the handed-in row
            // needs.
            if (!typed.isEmpty())
                dlg.EFNbrMaxExec->setText(typed);
            dlg.PBOk->click();
        });
        QCOMPARE(App::state().NbrMaxEssais, stored);
        // A box is expected exactly when the row names a warning, and the first box shown must
        // then carry that text and the warning title.
        QCOMPARE(fx.boxes.shown.isEmpty(), warning.isEmpty());
        if (!warning.isEmpty()) {
            QCOMPARE(fx.boxes.shown[0].text, warning);
            QCOMPARE(fx.boxes.shown[0].title, QString("Warning!"));
        }
        // The main window's canvas takes the stored number as its column count, so the column
        // count follows OK as well.
        QCOMPARE(fx.window().Cnvs->Columns(), stored);
    }

    // The number field typed into and left in each way a teacher leaves it,
    // the boxes real: one box per refused text, then the maximum, or below
    // the minimum the text last accepted, in the field and in the settings.
    // Each time a box closes the window manager gives the dialog the
    // activation back, as the test does here.
    void oneBoxPerRefusedText_data()
    {
        // leaving holds a Leaving converted to int, the type of its column. shown is the field's
        // text after leaving, stored is the number expected in the settings, and box is the single
        // box text expected, empty for none.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("leaving");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("box");
        const QString above = "This value should be less than 50.";
        const QString below = "This value should be greater than 1.";
        const QList<QPair<const char*, Leaving>> ways{{"Tab", Leaving::Tab},
                                                      {"click elsewhere", Leaving::ClickElsewhere},
                                                      {"OK", Leaving::Ok},
                                                      {"Return", Leaving::Return}};
        // Each of the four ways of leaving is crossed with the same three texts, which gives
        // twelve rows.
        for (const auto& [name, way] : ways) {
            QTest::addRow("60, %s", name) << "60" << int(way) << "50" << 50 << above;
            // The field goes from the selected 10 to 5, then empty after the backspace, then 0.
            // The 0 is refused, and the row expects 5, the text last accepted, both in the field
            // and in the settings.
            QTest::addRow("5 then 0, %s", name) << "5\b0" << int(way) << "5" << 5 << below;
            QTest::addRow("25, %s", name) << "25" << int(way) << "25" << 25 << "";
        }
    }
    void oneBoxPerRefusedText()
    {
        QFETCH(QString, keys);
        QFETCH(int, leaving);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        QFETCH(QString, box);
        ExerciseFixture fx;
        App::state().NbrMaxEssais = 10;
        // The message boxes are real and their texts are gathered in boxes.texts, so the number of
        // boxes each refusal raises can be counted.
        RealBox boxes(QStringLiteral("PrefsDlg-number-refused"));
        QString left;
        runSettings(fx, [&](QDialog& d) {
            PrefsDlg& dlg = static_cast<PrefsDlg&>(d);
            // Activating the dialog and waiting for the window manager to do it keeps the real key
            // and mouse events going to the dialog.
            const auto activate = [&dlg] {
                dlg.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&dlg));
            };
            // Shown and activated before the first event, since the simulated input is sent to a
            // visible, active window.
            dlg.show();
            activate();
            EditNum* field = dlg.EFNbrMaxExec;
            QTest::mouseClick(field, Qt::LeftButton);
            // Waiting until the click has selected the whole "10" makes the typed keys replace it
            // instead of adding to it.
            QTRY_COMPARE(field->selectedText(), QString("10"));
            QTest::keyClicks(field, keys);
            // Activated again after typing, in case a box took the activation, so that the leaving
            // key or click reaches the dialog.
            activate();
            switch (Leaving(leaving)) {
            case Leaving::Tab: QTest::keyClick(field, Qt::Key_Tab); break;
            case Leaving::ClickElsewhere: QTest::mouseClick(dlg.CBUpdAtStart, Qt::LeftButton); break;
            case Leaving::Ok: QTest::mouseClick(dlg.PBOk, Qt::LeftButton); break;
            case Leaving::Return: QTest::keyClick(field, Qt::Key_Return); break;
            }
            // If the leaving step closed the dialog, there is no window to activate.
            if (dlg.isVisible())
                activate();
            // Read whether or not the dialog has closed, so that all four ways are compared on the
            // same text.
            left = field->text();
            // When the dialog is still open, OK is pressed to store the field; this must not raise
            // a second box for the same text.
            if (dlg.isVisible())
                dlg.PBOk->click();
        });
        // A single box for 60 or for 0 whatever the way of leaving, and none for 25.
        QCOMPARE(boxes.texts, box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(left, shown);
        QCOMPARE(App::state().NbrMaxEssais, stored);
    }

    // The arrows act on the labels of their operation only; OK stores them
    // with the check box and the number.
    void arrowsAndOk()
    {
        ExerciseFixture fx;
        int writes = 0;
        // The same counter as in layout; this time exactly one write is expected, from OK.
        App::state().WritePreferences = [&] { return ++writes > 0; };
        runSettings(fx, [](QDialog& d) {
            PrefsDlg& dlg = static_cast<PrefsDlg&>(d);
            // Thirty steps up take the beginner addition value from 20 to 50. The stored values
            // expect the standard and expert values to be pushed up with it, to 55 and 60.
            for (int i = 0; i < 30; ++i)
                emit dlg.Arrows(0, 0)->Up();
            // The expert and standard division values step down from 30 and 20 to 29 and 19. The
            // stored values expect the beginner multiplication value to stay at 10 after its step
            // down.
            emit dlg.Arrows(3, 2)->Down();
            emit dlg.Arrows(3, 1)->Down();
            emit dlg.Arrows(2, 0)->Down();
            // The check box and the number are set before OK, which stores them together with the
            // maxima in one write.
            dlg.CBUpdAtStart->setChecked(true);
            dlg.EFNbrMaxExec->setText("12");
            dlg.PBOk->click();
        });
        const QuimbalModule::State& m = QuimbalModule::state();
        QCOMPARE(m.gAddMax, (QuimbalModule::LevelValues{50, 55, 60}));
        // Subtraction had no arrow pressed and keeps 20, 30 and 40.
        QCOMPARE(m.gSubMax, (QuimbalModule::LevelValues{20, 30, 40}));
        QCOMPARE(m.gMulMax, (QuimbalModule::LevelValues{10, 20, 30}));
        QCOMPARE(m.gDivMax, (QuimbalModule::LevelValues{10, 19, 29}));
        QVERIFY(SparkleModule::state().CheckAtStart);
        QCOMPARE(App::state().NbrMaxEssais, 12);
        QCOMPARE(fx.window().Cnvs->Columns(), 12);
        QCOMPARE(writes, 1);
    }

    // Each time the dialog becomes the active window again it is filled
    // anew: arrows moved and then another window in front, the labels show
    // the settings' maxima again, the number field its number.
    void activatedAgainShowsTheSettings()
    {
        ExerciseFixture fx;
        App::state().NbrMaxEssais = 10;
        // The dialog is used directly rather than through the routine. Its own number is set and
        // Init fills the dialog, so the reactivation below has values to go back to.
        PrefsDlg& dlg = PrefsDlg::Instance();
        dlg.NbrMaxEssais = 10;
        dlg.Init();
        dlg.show();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // Five steps up on each level of addition turn 20, 30 and 40 into 25, 35 and 45, as
        // checked below.
        for (int level = 0; level < 3; ++level)
            for (int i = 0; i < 5; ++i)
                emit dlg.Arrows(0, level)->Up();
        dlg.EFNbrMaxExec->setText("12");
        QCOMPARE(
            QStringList({dlg.ValueLabel(0, 0)->text(), dlg.ValueLabel(0, 1)->text(), dlg.ValueLabel(0, 2)->text()}),
            QStringList({"25", "35", "45"}));
        // A plain widget takes the activation, so that giving the activation back to the dialog
        // triggers the refill.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // The moved labels and the typed 12 are gone, and the values come from the settings again.
        QCOMPARE(labels(dlg), QStringList({"20", "20", "10", "10", "30", "30", "20", "20", "40", "40", "30", "30"}));
        QCOMPARE(dlg.EFNbrMaxExec->text(), QString("10"));
        Snapshot(&dlg, QStringLiteral("PrefsDlg-activatedAgain"));
        // Hidden because the shared instance outlives this test and was shown outside the routine.
        dlg.hide();
    }

    // OK takes the page values of the stored orientation again: without a
    // printer's page, the fallback of 72 pixels per inch.
    void okTakesThePageValuesAgain_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // 2 is landscape and 1 is portrait. The printable size swaps its width and height between
        // them: 783 by 559 pixels at 72 per inch.
        QTest::newRow("landscape") << 2 << 783 << 559;
        QTest::newRow("portrait") << 1 << 559 << 783;
    }
    void okTakesThePageValuesAgain()
    {
        QFETCH(int, orientation);
        QFETCH(int, width);
        QFETCH(int, height);
        ExerciseFixture fx;
        // Without a printer, the fallback of 72 pixels per inch is used on both axes.
        App::state().PrinterExist = false;
        App::state().Orientation = orientation;
        // Only OK is pressed; the page values are worked out again as the dialog closes.
        runSettings(fx, [](QDialog& d) { static_cast<PrefsDlg&>(d).PBOk->click(); });
        QCOMPARE(App::state().HorizontalResolution, 72);
        QCOMPARE(App::state().VerticalResolution, 72);
        QCOMPARE(App::state().PrintableWidthInPixels, width);
        QCOMPARE(App::state().PrintableHeightInPixels, height);
        // 72 pixels per inch divided by 25.4 mm per inch gives about 2.835 pixels per millimetre.
        QCOMPARE(App::state().VPixelsPerMM, 72 / 25.4);
    }

    // Cancel stores nothing and puts the language back, and its automatic
    // choice with it: German picked, or the automatic row on a German system.
    void cancel_data()
    {
        // Row 3 of the popup is German. Row 0 is the automatic choice, which resolves to German
        // under the German locale set below.
        QTest::addColumn<int>("row");
        QTest::newRow("German picked") << 3;
        QTest::newRow("automatic picked") << 0;
    }
    void cancel()
    {
        QFETCH(int, row);
        ExerciseFixture fx;
        // A German system, so that the automatic row picks German; cleanup restores English
        // afterwards.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Starts as off, so the check below shows that picking the automatic row is undone as
        // well.
        AutoLangModule::state().Automatic = false;
        runSettings(fx, [row](QDialog& d) {
            PrefsDlg& dlg = static_cast<PrefsDlg&>(d);
            // One step up shows 21 in the dialog, while Cancel must leave the stored 20.
            emit dlg.Arrows(0, 0)->Up();
            // Called directly, as a change in the popup would call it; the dialog's texts switch
            // to German at once.
            dlg.PPLangage_Change(row);
            QCOMPARE(dlg.windowTitle(), QString("Einstellungen"));
            QCOMPARE(dlg.PPLangage->currentIndex(), row);
            QCOMPARE(dlg.ValueLabel(0, 0)->text(), QString("21"));
            dlg.PBCancel->click();
        });
        // Language index 0, English, is back, and the main window's texts are English again with
        // it.
        QCOMPARE(SabirBasic::state().Langage, 0);
        QVERIFY(!AutoLangModule::state().Automatic);
        QCOMPARE(fx.window().STNbrOps->text(), QString("Number of operations:"));
        QCOMPARE(QuimbalModule::state().gAddMax[0], 20);
        QVERIFY(!PrefsDlg::Instance().Ok);
    }

    // The dialog as it shows in each language: its texts, each read whole,
    // and the automatic language chosen in its popup.
    void snapshots_data()
    {
        // langage is the fixture's language index. texts holds the fourteen strings in the order
        // that seen is built below, with the four row titles at indices 8 to 11.
        QTest::addColumn<int>("langage");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("en") << 0
                            << QStringList{"Preferences",
                                           "Langage choice",
                                           "Automatic",
                                           "Check for updates at start",
                                           "Difficulties definition",
                                           "Beginner",
                                           "Standard",
                                           "Expert",
                                           "Max. for Add.",
                                           "Max. for Sub.",
                                           "Max. for Mul.",
                                           "Max. for Div.",
                                           "Ok",
                                           "Cancel"};
        QTest::newRow("fr") << 1
                            << QStringList{"Préférences",
                                           "Choix du langage",
                                           "Automatique",
                                           "Vérifier les mises à jour au démarrage",
                                           "Définition des difficultés",
                                           "Débutant",
                                           "Standard",
                                           "Expert",
                                           "Max. pour Add.",
                                           "Max. pour Sous.",
                                           "Max. pour Mul.",
                                           "Max. pour Div.",
                                           "Ok",
                                           "Annuler"};
        QTest::newRow("de") << 2
                            << QStringList{"Einstellungen",
                                           "Auswahl der Sprache",
                                           "Auto",
                                           "Nach Updates beim Start",
                                           "Definition der Schwierigkeiten",
                                           "Anfänger",
                                           "Standard",
                                           "Expert",
                                           "Max. für Add.",
                                           "Max. für Sub.",
                                           "Max. für Mul.",
                                           "Max. für Div.",
                                           "Ok",
                                           "Abbrechen"};
    }
    void snapshots()
    {
        QFETCH(int, langage);
        QFETCH(QStringList, texts);
        ExerciseFixture fx(langage);
        // Set inside the action, so the test fails if the action never ran and its checks were
        // skipped.
        bool shown = false;
        runSettings(fx, [&](QDialog& d) {
            shown = true;
            // Shown so that the visibility and whole-text checks below see widgets that have been
            // laid out.
            d.show();
            PrefsDlg& dlg = static_cast<PrefsDlg&>(d);
            QStringList seen{dlg.windowTitle(),        dlg.STLangage->text(),    dlg.PPLangage->currentText(),
                             dlg.CBUpdAtStart->text(), dlg.STDifficulty->text(), dlg.GBBeginner->title(),
                             dlg.GBStandard->title(),  dlg.GBExpert->title()};
            for (int op = 0; op < 4; ++op)
                seen << dlg.RowTitle(op, 0)->text();
            seen << dlg.PBOk->text() << dlg.PBCancel->text();
            QCOMPARE(seen, texts);
            // The level 1 and level 2 boxes carry the same row titles as level 0.
            for (int level = 1; level < 3; ++level)
                for (int op = 0; op < 4; ++op)
                    QCOMPARE(dlg.RowTitle(op, level)->text(), texts[8 + op]);
            // Every visible label and button must show its whole text in this language. A cut text
            // fails the test, with that text as the message.
            for (QWidget* w : dlg.findChildren<QWidget*>())
                if (w->isVisible() && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
                    QVERIFY2(ShowsWholeText(w), qPrintable(w->property("text").toString()));
            // The popup stands on its automatic row.
            QCOMPARE(dlg.PPLangage->currentIndex(), 0);
            // The picture is named after the language row's data tag.
            Snapshot(&d, QStringLiteral("PrefsDlg-%1").arg(QTest::currentDataTag()));
        });
        QVERIFY(shown);
    }
};

// Runs each private slot of TestSettings as a test, calling cleanup after each one.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
