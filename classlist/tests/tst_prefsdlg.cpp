// The preferences dialog and the Preferences command: the arrangement left by
// start-up, what the dialog shows, OK and Cancel, the language picked, the
// print size typed or stepped, and the stored unit of inches.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/MW.h"
#include "classlist/MainMenuBar.h"
#include "classlist/PrefsCommand.h"
#include "classlist/PrefsDlg.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/AutoLangModule.h"
#include "core/SabirBasic.h"
#include "services/SparkleModule.h"
#include "widgets/ContainerNumEdit.h"

#include <QAction>
#include <QTest>

using namespace classlist;

namespace {

// Each test reaches the same dialog object through PrefsDlg::Instance, so anything one test leaves
// on it stays until cleanup calls ResetAll after that test.
PrefsDlg& dlg() { return PrefsDlg::Instance(); }

// Runs the Preferences command; answer acts in the dialog.
void runPrefs(ClassListFixture& fx, std::function<void(PrefsDlg&)> answer)
{
    // The answer is copied into the queued action, so it stays valid after runPrefs returns. The
    // static_cast assumes the dialog the command shows is a PrefsDlg.
    fx.dialogs.actions << [answer](QDialog& d) { answer(static_cast<PrefsDlg&>(d)); };
    App::DoPrefs();
}

// Gives every test the same start: reference length 135, Unit 0, Orientation 1 and print size 7. A
// test that needs another value overwrites one field after this call, as inchesDoNotGrowTheLength
// does with Unit = 1.
void settings()
{
    App::State& app = App::state();
    app.Longueur = 135;
    app.Unit = 0;
    app.Orientation = 1;
    app.PrintSize = 7;
}

} // namespace

class TestPrefsDlg : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ResetAll(); }

    void arrangedWithoutTheCalibrationBlock()
    {
        ClassListFixture fx;
        settings();
        PrefsDlg& d = dlg();
        // Arrange(false) gives the layout without the scaling block; that is why GBScaling, NEditA
        // and the orientation controls are expected hidden below.
        d.Arrange(false);
        d.Init();
        QCOMPARE(d.size(), QSize(539, 214));
        QCOMPARE(d.PBOk->geometry(), QRect(113, 174, 100, 20));
        QCOMPARE(d.PBCancel->geometry(), QRect(308, 174, 100, 20));
        // Only OK is default and no button is autoDefault, so Return means OK whichever button has
        // the focus.
        QVERIFY(d.PBOk->isDefault() && !d.PBOk->autoDefault() && !d.PBCancel->autoDefault());
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{d.GBScaling, d.NEditA, d.STOrientation, d.CBPortrait, d.CBLandscape})
            QVERIFY(hidden->isHidden());
        QCOMPARE(d.CBUpdAtStart->geometry(), QRect(35, 14, 306, 20));
        QCOMPARE(d.PPLangage->geometry(), QRect(128, 68, 120, 20));
        QCOMPARE(d.STLangage->x(), 121);
        QCOMPARE(d.EFPrintSize->geometry(), QRect(132, 110, 40, 22));
        QCOMPARE(d.CBFormatName->geometry(), QRect(144, 144, 140, 20));
        QCOMPARE(d.ImageWell1->geometry(), QRect(376, 14, 128, 128));
        QCOMPARE(d.STPrintSize->text(), QString("Taille d'impression"));
    }

    void textsInTheThreeLanguages_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QStringList>("texts");
        // The texts are listed in the order of the QStringList built in the test: title, language
        // label, OK, Cancel, format names, update check.
        QTest::newRow("English") << 0 << QStringList{"Preferences", "Langage choice", "Ok",
                                                     "Cancel",      "Format names",   "Check for updates at start"};
        QTest::newRow("French") << 1
                                << QStringList{
                                       "Préférences", "Choix du langage", "Ok",
                                       "Annuler",     "Noms formatés",    "Vérifier les mises à jour au démarrage"};
        QTest::newRow("German") << 2 << QStringList{"Einstellungen", "Auswahl der Sprache", "Ok",
                                                    "Abbrechen",     "Name formatiert",     "Nach Updates beim Start"};
    }
    void textsInTheThreeLanguages()
    {
        QFETCH(int, langage);
        QFETCH(QStringList, texts);
        ClassListFixture fx(langage);
        settings();
        PrefsDlg& d = dlg();
        d.Arrange(false);
        d.Init();
        QCOMPARE(QStringList({d.windowTitle(), d.STLangage->text(), d.PBOk->text(), d.PBCancel->text(),
                              d.CBFormatName->text(), d.CBUpdAtStart->text()}),
                 texts);
        // Four entries for three languages. The other tests use index 0 as the automatic choice
        // and index 3 for German (Langage 2), so entry n + 1 holds language n.
        QCOMPARE(d.PPLangage->count(), 4);
        // The snapshot suffix is picked by the same index as the language, e.g. langage 2 gives
        // PrefsDlg-de.
        SnapshotShown(d, QString("PrefsDlg-%1").arg(QStringList({"en", "fr", "de"})[langage]));
    }

    void okTakesTheSettingsAndWritesTheFile()
    {
        ClassListFixture fx;
        MW::Instance();
        settings();
        int writes = 0;
        // The counting lambda returns true on every call, because writes is already at least 1
        // after the increment. OK therefore sees a successful write, and the test can count the
        // calls.
        App::state().WritePreferences = [&] { return ++writes > 0; };
        runPrefs(fx, [](PrefsDlg& d) {
            d.CBUpdAtStart->setChecked(true);
            d.CBFormatName->setChecked(false);
            // selectAll first, so the typed "12" replaces the shown 7 instead of being added to it
            // to make "712".
            d.EFPrintSize->selectAll();
            QTest::keyClicks(d.EFPrintSize, "12");
            d.PBOk->click();
        });
        QCOMPARE(App::state().PrintSize, 12);
        QVERIFY(SparkleModule::state().CheckAtStart);
        QVERIFY(!AListModule::state().FormattedNames);
        QCOMPARE(writes, 1);
        // HPixelsPerMM comes from the resolution divided by 25.4 millimetres per inch; at 72 dpi
        // that is about 2.83.
        QCOMPARE(App::state().HPixelsPerMM, App::state().HorizontalResolution / 25.4);
    }

    // Automatic chosen, then Cancel: the language and the automatic choice
    // both come back as they were; a cancelled dialog changes no setting.
    void automaticThenCancelPutsTheFormerChoiceBack()
    {
        ClassListFixture fx;
        MW::Instance();
        settings();
        // French is set first, so after Cancel the French menu caption shows that the language was
        // put back, not merely left alone.
        ApplyLangage(1);
        AutoLangModule::state().Automatic = false;
        bool automaticWhileOpen = false;
        runPrefs(fx, [&](PrefsDlg& d) {
            // setCurrentIndex does not emit activated, which QComboBox emits only on a user
            // choice. Emitting it by hand runs the dialog's handler as a click would.
            d.PPLangage->setCurrentIndex(0);
            emit d.PPLangage->activated(0);
            automaticWhileOpen = AutoLangModule::state().Automatic;
            d.PBCancel->click();
        });
        QVERIFY(automaticWhileOpen);
        QVERIFY(!AutoLangModule::state().Automatic);
        QCOMPARE(SabirBasic::state().Langage, 1);
        QCOMPARE(MainMenuBar::Find("MenuNewList")->text(), QString("Nouvelle liste"));
    }

    void cancelPutsTheLanguageBackAndWritesNothing()
    {
        ClassListFixture fx;
        MW::Instance();
        settings();
        // Automatic starts off, so the check after Cancel shows that the choice made in the dialog
        // was undone.
        AutoLangModule::state().Automatic = false;
        int writes = 0;
        App::state().WritePreferences = [&] { return ++writes > 0; };
        QString captionWhileOpen;
        runPrefs(fx, [&](PrefsDlg& d) {
            // German chosen: the whole program and the dialog change at once.
            d.PPLangage->setCurrentIndex(3);
            // Index 3 is German, so every caption switches while the dialog is still open; the
            // menu caption read next proves it.
            emit d.PPLangage->activated(3);
            captionWhileOpen = MainMenuBar::Find("MenuNewList")->text();
            QCOMPARE(d.windowTitle(), QString("Einstellungen"));
            // The new size is typed but never confirmed, so PrintSize must still be 7 after
            // Cancel.
            d.EFPrintSize->setText("20");
            d.PBCancel->click();
        });
        QCOMPARE(captionWhileOpen, QString("Neue Liste"));
        QCOMPARE(SabirBasic::state().Langage, 0);
        QVERIFY(!AutoLangModule::state().Automatic);
        QCOMPARE(MainMenuBar::Find("MenuNewList")->text(), QString("New List"));
        QCOMPARE(App::state().PrintSize, 7);
        QCOMPARE(writes, 0);
    }

    void printSizeArrowsAndTyping_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("stored");
        // Each row is start value, action, value stored after OK. The arrows keep the size within
        // 7 to 99. A lone "1" is refused, so the value shown before is kept. An empty action with
        // 0 stored shows and stores 7.
        QTest::newRow("7, down: 7") << 7 << "down" << 7;
        QTest::newRow("99, up: 99") << 99 << "up" << 99;
        QTest::newRow("98, up: 99") << 98 << "up" << 99;
        QTest::newRow("12 typed") << 7 << "12" << 12;
        QTest::newRow("1 typed alone: the shown value") << 9 << "1" << 9;
        QTest::newRow("0 stored: shown as 7") << 0 << "" << 7;
    }
    void printSizeArrowsAndTyping()
    {
        QFETCH(int, start);
        QFETCH(QString, action);
        QFETCH(int, stored);
        ClassListFixture fx;
        MW::Instance();
        settings();
        App::state().PrintSize = start;
        runPrefs(fx, [action](PrefsDlg& d) {
            // The arrows are driven by emitting the up-down control's Up and Down signals
            // directly. Any other non-empty action is typed over the whole field.
            if (action == "up")
                emit d.UDPrintSize->Up();
            else if (action == "down")
                emit d.UDPrintSize->Down();
            else if (!action.isEmpty()) {
                d.EFPrintSize->selectAll();
                QTest::keyClicks(d.EFPrintSize, action);
            }
            d.PBOk->click();
        });
        QCOMPARE(App::state().PrintSize, stored);
    }

    // A stored unit of inches: OK keeps the reference length, confirmation
    // after confirmation.
    void inchesDoNotGrowTheLength()
    {
        ClassListFixture fx;
        MW::Instance();
        settings();
        App::state().Unit = 1;
        // Three confirmations in a row: if OK converted the length on each pass, 135 would change
        // after the first.
        for (int i = 0; i < 3; ++i)
            runPrefs(fx, [](PrefsDlg& d) { d.PBOk->click(); });
        QCOMPARE(App::state().Longueur, 135.0);
        QCOMPARE(App::state().Unit, 1);
    }

    void landscapeGivesTheFallbackWithoutAPrinter()
    {
        ClassListFixture fx;
        MW::Instance();
        settings();
        // With no printer, OK must still give page values: 783 by 559 pixels at 72 dpi, wider than
        // high for orientation 2.
        App::state().PrinterExist = false;
        runPrefs(fx, [](PrefsDlg& d) {
            // The orientation is set on the dialog's own field, which OK passes on, instead of
            // through the hidden orientation check boxes.
            d.Orientation = 2;
            d.PBOk->click();
        });
        QCOMPARE(App::state().PrintableWidthInPixels, 783);
        QCOMPARE(App::state().PrintableHeightInPixels, 559);
        QCOMPARE(App::state().HorizontalResolution, 72);
    }
};

QTEST_MAIN(TestPrefsDlg)
#include "tst_prefsdlg.moc"
