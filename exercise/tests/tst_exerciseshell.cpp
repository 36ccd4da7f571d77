// The exercise program's shell: the start-up (the splash window in front, the
// main window revealed once when it goes away), the menu bar and its bound
// commands, quitting once whichever way, and the splash's backdrop.
#include "core/OpenRecentModule_200.h"
#include "core/PreferenceReader.h"
#include "core/SabirBasic.h"
#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/MainMenuBar.h"
#include "exercise/MenuCommands.h"
#include "exercise/ProgressGraph.h"
#include "exercise/QuimbalModule.h"
#include "exercise/Quit.h"
#include "exercise/Startup.h"
#include "exercise/tests/ExerciseFixture.h"
#include "services/ServiceLayout.h"
#include "services/ShellCommands.h"
#include "testsupport/OpenedUrls.h"
#include "testsupport/ShellChecks.h"
#include "testsupport/TestSupport.h"
#include "widgets/ShowHelp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace exercise;

class TestExerciseShell : public QObject {
    Q_OBJECT
private slots:
    void openEventLeavesTheSplashInFrontAndTheWindowHidden_data() { LanguageRows(); }
    void openEventLeavesTheSplashInFrontAndTheWindowHidden()
    {
        QFETCH(int, langage);
        ExerciseFixture fx(langage);
        MW& w = fx.window();
        CheckOpenEvent(Startup::Program(), QSize(569, 194), "Quimbalestradon  Version 1.0.0 (Build 1)", [&w] {
            QVERIFY(App::state().ModeEntrainement);
            QVERIFY(!App::state().Quitter);
            QVERIFY(w.TimerExe.isActive());
            QVERIFY(w.STListName->text().isEmpty());
        });
    }

    // On a French system the stored language wins unless the automatic
    // choice was stored; the stored settings reach the screen and the splash.
    void storedLanguageAndSettingsWin_data() { StoredLanguageRows(); }
    void storedLanguageAndSettingsWin()
    {
        QFETCH(bool, followsSystem);
        ExerciseFixture fx;
        QStringList lines = PreferenceReader::Lines(ReadFile(App::state().PrefFile));
        lines[22] = "25";
        lines[24] = "55";
        CheckStoredLanguageAtStart(Startup::Program(), lines);
        QCOMPARE(App::state().NbrMaxEssais, 25);
        QCOMPARE(fx.window().Cnvs->Columns(), 25);
        QCOMPARE(QuimbalModule::state().gAddMax[0], 55);
        QCOMPARE(fx.window().PPLangage->currentIndex(), followsSystem ? 0 : 3);
    }

    void menuBarHoldsTheItemsInOrderWithTheToolsHidden()
    {
        ExerciseFixture fx;
        CheckListReaderMenuBar(MainMenuBar::Names(), false);
        QCOMPARE(MainMenuBar::Names().size(), 37);
        QCOMPARE(MainMenuBar::Find("FileQuit")->shortcut(), QKeySequence("Ctrl+Q"));
        QCOMPARE(MainMenuBar::Find("AideHelp")->shortcut(), QKeySequence("F1"));
        QCOMPARE(MainMenuBar::Find("EditCopy")->text(), QString("&Copier"));
    }

    void commandsAreBoundByName()
    {
        ExerciseFixture fx;
        QCOMPARE(App::MenuBindings().Names(), ListReaderBoundNames(false, false));
        // Without the update framework the update item stays: its check tells of the failure.
        QVERIFY(Startup::Program().updateItem == SparkleModule::ItemWithoutFramework::Kept);
        QVERIFY(!App::MenuBindings().HandlerOf("FileQuit"));
        QVERIFY(!App::MenuBindings().HandlerOf("EditCopy"));
        QVERIFY(!ShellCommands::_MenuShowHideTools_Action());
    }

    // Clearing the recent files hides the submenu's entry and writes the file
    // with no path.
    void clearingTheRecentFiles()
    {
        ExerciseFixture fx;
        OpenRecentModule_200::AddRecent(fx.ListFolder() + "/CM1.orv");
        QVERIFY(MainMenuBar::Find("MenuOpenRecent")->isVisible());
        int writes = 0;
        App::state().WritePreferences = [&] {
            ++writes;
            return OpenRecentModule_200::state().NbrRecents == 0;
        };
        MainMenuBar::Find("MenuSuppress")->trigger();
        QCOMPARE(writes, 1);
        QVERIFY(!MainMenuBar::Find("MenuOpenRecent")->isVisible());
    }

    // The Quit item, the close box and the desktop's logging out all close
    // once: one preferences write, no question, and the quit goes on.
    void quittingClosesOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Quit item") << "quit";
        QTest::newRow("close box") << "close";
        QTest::newRow("logging out, then the windows closed") << "logout";
    }
    void quittingClosesOnce()
    {
        QFETCH(QString, way);
        ExerciseFixture fx;
        MW& w = fx.window();
        w.show();
        int writes = 0;
        App::state().WritePreferences = [&] { return ++writes > 0; };
        if (way == "quit") {
            MainMenuBar::Find("FileQuit")->trigger();
        } else if (way == "close") {
            QVERIFY(w.close());
        } else {
            QVERIFY(!App::Event_CancelClose());
            QVERIFY(w.close());
        }
        QVERIFY(!w.isVisible());
        QVERIFY(App::state().Quitter);
        QCOMPARE(writes, 1);
        QVERIFY(fx.boxes.shown.isEmpty());
        QVERIFY(!App::Event_CancelClose());
        QCOMPARE(writes, 1);
    }

    void menuCaptionsAndHelpDocumentFollowTheLanguage_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("about");
        QTest::addColumn<QString>("document");
        QTest::newRow("en") << 0 << "&File"
                            << "Quimbalestradon help..."
                            << "About Quimbalestradon..."
                            << "MacHelpUserManual.pdf";
        QTest::newRow("fr") << 1 << "&Fichier"
                            << "Aide de Quimbalestradon..."
                            << "À propos de Quimbalestradon..."
                            << "MacHelpModeDemploi.pdf";
        QTest::newRow("de") << 2 << "&Datei"
                            << "HilfeQuimbalestradon..."
                            << "Über Quimbalestradon..."
                            << "MacHelpGebrauchanweisung.pdf";
    }
    void menuCaptionsAndHelpDocumentFollowTheLanguage()
    {
        QFETCH(int, langage);
        QFETCH(QString, file);
        QFETCH(QString, help);
        QFETCH(QString, about);
        QFETCH(QString, document);
        ExerciseFixture fx;
        SabirBasic::state().Langage = langage;
        SabirBasic::SetLangage();
        SabirBasic::SetLangage();
        QCOMPARE(MainMenuBar::Find("FichierMenu")->text(), file);
        QCOMPARE(MainMenuBar::Find("AideHelp")->text(), help);
        QCOMPARE(MainMenuBar::Find("AideApropos")->text(), about);
        QCOMPARE(MainMenuBar::Find("EditCopy")->text(), QString("&Copier"));
        QCOMPARE(SabirBasic::state().HelpFileName, document);
        QVERIFY(SabirBasic::state().URLHelpFileName.endsWith("/Contents/Quimbalestradon/" + document));
    }

    // The help document of the language beside the program, or a message
    // and its web copy.
    void helpDocumentFoundOrNot_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("message");
        QTest::newRow("en, present") << 0 << true << QString();
        QTest::newRow("en, missing")
            << 0 << false << "Unable to find file MacHelpUserManual.pdf.\nTry to locate the file on the web.";
        QTest::newRow("de, missing") << 2 << false
                                     << "Datei nicht gefundenMacHelpGebrauchanweisung.pdf.\nVersuch, um die Datei auf "
                                        "dem Web.";
    }
    void helpDocumentFoundOrNot()
    {
        QFETCH(int, langage);
        QFETCH(bool, present);
        QFETCH(QString, message);
        ExerciseFixture fx(langage);
        OpenedUrls opened;
        if (present) {
            // The help command of the program finds the document built beside it.
            const QString document = QDir(QCoreApplication::applicationDirPath())
                                         .filePath("../share/koravendel/Quimbalestradon/help/"
                                                   + SabirBasic::state().HelpFileName);
            QVERIFY(QFile::exists(document));
            MainMenuBar::Find("AideHelp")->trigger();
            QCOMPARE(opened.urls.size(), 1);
            QCOMPARE(QFileInfo(opened.urls[0].toLocalFile()).canonicalFilePath(),
                     QFileInfo(document).canonicalFilePath());
            QVERIFY(fx.boxes.shown.isEmpty());
        } else {
            HelpFiles::ShowHelp(fx.home.Documents() + "/app/bin/Quimbalestradon");
            QCOMPARE(fx.boxes.shown.size(), 1);
            QCOMPARE(fx.boxes.shown[0].text, message);
            QCOMPARE(fx.boxes.shown[0].flags, 0);
            QCOMPARE(opened.urls, QList<QUrl>({QUrl(SabirBasic::state().URLHelpFileName)}));
        }
    }

    // A language outside the three changes no text.
    void languageOutsideTheThreeChangesNoText()
    {
        ExerciseFixture fx(1);
        SabirBasic::state().Langage = 3;
        SabirBasic::SetLangage();
        QCOMPARE(MainMenuBar::Find("FichierMenu")->text(), QString("&Fichier"));
        QCOMPARE(SabirBasic::state().Warning, QString("Attention"));
        QCOMPARE(SabirBasic::state().HelpFileName, QString("MacHelp"));
    }

    // Page setup: confirmed, its page and orientation are kept; cancelled,
    // nothing changes. The settings' OK takes the page values of the stored
    // orientation again.
    void pageSetup_data() { PageSetupRows(); }
    void pageSetup()
    {
        ExerciseFixture fx;
        QCOMPARE(App::state().HorizontalResolution, 72);
        QCOMPARE(App::state().HPixelsPerMM, 72 / 25.4);
        CheckPageSetup(App::state());
    }

    // The part of a picture that fills the splash window: a band or a strip
    // with the window's proportions, centred.
    void backdropCrop_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("source");
        QTest::newRow("400 x 300 on the splash: a band")
            << QSize(400, 300) << QSize(569, 194) << QRect(0, 82, 400, 136);
        QTest::newRow("the window's proportions: all of it")
            << QSize(1138, 388) << QSize(569, 194) << QRect(0, 0, 1138, 388);
        QTest::newRow("wider than the window: a strip")
            << QSize(2000, 194) << QSize(569, 194) << QRect(715, 0, 569, 194);
    }
    void backdropCrop()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, window);
        QFETCH(QRect, source);
        QCOMPARE(ServiceLayout::BackdropSource(picture, window), source);
    }
};

QTEST_MAIN(TestExerciseShell)
#include "tst_exerciseshell.moc"
