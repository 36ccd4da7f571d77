// The statistics program's shell: the start-up (the splash window in front,
// the main window sized to its table behind it), the menu bar and its bound
// commands, the preferences command, quitting once and never in the middle
// of a folder, and the network data of the about box.
#include "core/AutoLangModule.h"
#include "core/OpenRecentModule_200.h"
#include "core/PreferenceReader.h"
#include "core/SabirBasic.h"
#include "services/AboutDlg.h"
#include "services/NetworkData.h"
#include "services/SparkleModule.h"
#include "statistics/App.h"
#include "statistics/FolderScan.h"
#include "statistics/ListReading.h"
#include "statistics/MW.h"
#include "statistics/MainMenuBar.h"
#include "statistics/MenuCommands.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/PrefsCommand.h"
#include "statistics/PrefsDlg.h"
#include "statistics/Quit.h"
#include "statistics/Startup.h"
#include "statistics/tests/StatisticsFixture.h"
#include "testsupport/ShellChecks.h"
#include "testsupport/TestSupport.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace statistics;

namespace {

const QList<Pupil> kPupils{{"Martin", "Léa"}, {"Durand", "Hugo"}};

// The preferences file's lines as written last.
QStringList preferenceLines() { return PreferenceReader::Lines(ReadFile(App::state().PrefFile)); }

// A class list with one series of each pupil beside it.
QString listWithSeries(StatisticsFixture& fx, const QString& name)
{
    const QString list = MakeList(fx.ListFolder() + "/" + name + ".orv", kPupils);
    const QDateTime moment(QDate(2009, 3, 2), QTime(10, 15));
    for (const Pupil& p : kPupils)
        StatisticsFixture::MakeResults(
            fx.ListFolder(), p.firstName + " " + p.name + "(1).sec",
            StatisticsFixture::MakeSeries(p.firstName, p.name, moment, "Expert", {"8;x;7;56;56;1;1;20;12 (s);1"}));
    return list;
}

} // namespace

class TestStatisticsShell : public QObject {
    Q_OBJECT
private slots:
    void openEventLeavesTheSplashInFrontAndTheWindowHidden_data() { LanguageRows(); }
    void openEventLeavesTheSplashInFrontAndTheWindowHidden()
    {
        QFETCH(int, langage);
        StatisticsFixture fx(langage);
        MW& w = fx.window();
        CheckOpenEvent(Startup::Program(), QSize(500, 162), "Pendraquolix  Version 1.0.0 (Build 1)", [&w] {
            QCOMPARE(App::state().PrefVersion, 3);
            QCOMPARE(App::state().Scale, 135.0 / 500);
            QVERIFY(w.STListName->text().isEmpty());
            QCOMPARE(ListReading::state().CurrentFileName, PendraquolixModule::state().StrInitFileName);
            QVERIFY(!MainMenuBar::Find("MenuTools")->isVisible());
            QVERIFY(!MainMenuBar::Find("MenuShowHideTools")->isVisible());
            // The update item shows only with the update framework.
            QCOMPARE(MainMenuBar::Find("MenuCheckUpdate")->isVisible(), SparkleModule::state().gSparkleOn);

            // The window as wide as the table with its scroll bar, its margins
            // and the help column, within the screen; centred below the menu
            // bar's allowance.
            const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
            const int wanted = w.LBWidthMax + w.ScrollBarRoom() + 60 + w.EFHelp->width();
            QCOMPARE(w.width(), qMin(free.width() - 100, wanted));
            QCOMPARE(w.x(), free.left() + (free.width() - w.width()) / 2);
            QVERIFY(w.LBResults->width() <= w.LBWidthMax);
        });
    }

    void menuBarHoldsTheItemsInOrderWithTheToolsHidden()
    {
        StatisticsFixture fx;
        CheckListReaderMenuBar(MainMenuBar::Names(), true);
        QCOMPARE(MainMenuBar::Find("AidePreferences")->menuRole(), QAction::PreferencesRole);

        QCOMPARE(App::MenuBindings().Names(), ListReaderBoundNames(true, true));
        // Without the update framework the update item is hidden.
        QVERIFY(Startup::Program().updateItem == SparkleModule::ItemWithoutFramework::Hidden);
        QVERIFY(!App::MenuBindings().HandlerOf("MenuShowHideTools")());
    }

    // The edit items and Quit keep their design captions in every language.
    void editItemsKeepTheirCaptions_data() { LanguageRows(); }
    void editItemsKeepTheirCaptions()
    {
        QFETCH(int, langage);
        StatisticsFixture fx(langage);
        const QList<std::tuple<const char*, QString, QKeySequence>> items{
            {"EditUndo", "Annuler", QKeySequence("Ctrl+Z")},
            {"EditCut", "Couper", QKeySequence("Ctrl+X")},
            {"EditCopy", "&Copier", QKeySequence("Ctrl+C")},
            {"EditPaste", "Coller", QKeySequence("Ctrl+V")},
            {"EditEffacer", "Effacer", QKeySequence()},
            {"EditSelectAll", "Tout Sélectionner", QKeySequence("Ctrl+A")},
            {"FileQuit", "Quitter", QKeySequence("Ctrl+Q")}};
        for (const auto& [name, caption, shortcut] : items) {
            QCOMPARE(MainMenuBar::Find(name)->text(), caption);
            QCOMPARE(MainMenuBar::Find(name)->shortcut(), shortcut);
        }
        QCOMPARE(MainMenuBar::Find("AideHelp")->shortcut(), QKeySequence("F1"));
        QCOMPARE(MainMenuBar::Find("AidePreferences")->text().isEmpty(), false);
    }

    // The menus, the help document and the about text follow the language,
    // as the program starts in it and when it changes.
    void menusAndHelpFollowTheLanguage_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("about");
        QTest::newRow("en")
            << 0 << QStringList{"&File",          "Printer options...",   "Edit", "Help", "Pendraquolix help...",
                                "Preferences...", "About Pendraquolix..."}
            << "MacHelpTeacherBook.pdf"
            << "     Pendraquolix allows the evaluation";
        QTest::newRow("fr") << 1
                            << QStringList{"&Fichier",
                                           "Mise en page...",
                                           "Édition",
                                           "Aide",
                                           "Aide de Pendraquolix...",
                                           "Préférences...",
                                           "À propos de Pendraquolix..."}
                            << "MacHelpLivreDuMaitre.pdf"
                            << "     Pendraquolix permet l'évaluation";
        QTest::newRow("de") << 2
                            << QStringList{"&Datei",
                                           "Seite einrichten ...",
                                           "Bearbeiten",
                                           "Hilfe",
                                           "HilfePendraquolix...",
                                           "Einstellungen ...",
                                           "Über Pendraquolix..."}
                            << "MacHelpLehrerBuch.pdf"
                            << "   Pendraquolix ermöglicht die Bewertung";
    }
    void menusAndHelpFollowTheLanguage()
    {
        QFETCH(int, langage);
        QFETCH(QStringList, captions);
        QFETCH(QString, help);
        QFETCH(QString, about);
        for (int before : {langage, (langage + 1) % 3}) {
            StatisticsFixture fx(before);
            ApplyLangage(langage);
            QStringList shown;
            for (const char* name : {"FichierMenu", "FilePrtOptions", "EditMenu", "AideMenu", "AideHelp",
                                     "AidePreferences", "AideApropos"})
                shown << MainMenuBar::Find(name)->text();
            QCOMPARE(shown, captions);
            QCOMPARE(SabirBasic::state().HelpFileName, help);
            QVERIFY(SabirBasic::state().AboutStr.startsWith(about));
        }
    }

    // Each recent item opens the list it shows; Delete recents empties the
    // list, hides the submenu and writes a count of 0, also when the file
    // cannot be written.
    void recentItemsOpenTheirListAndDeleteRecentsEmptiesThem()
    {
        StatisticsFixture fx;
        const QString older = listWithSeries(fx, "CM1 A");
        const QString newer = MakeList(fx.ListFolder() + "/CM2 B.orv", kPupils);
        OpenRecentModule_200::AddRecent(older);
        OpenRecentModule_200::AddRecent(newer);
        QVERIFY(MainMenuBar::Find("MenuOpenRecent")->isVisible());
        QVERIFY(App::MenuBindings().HandlerOf("SubMenu1")());
        QVERIFY(StatisticsFixture::WaitForFolder());
        QCOMPARE(ListReading::state().CurrentFileAbsolutePath, older);
        QCOMPARE(fx.Rows().size(), 2);

        QVERIFY(App::MenuBindings().HandlerOf("MenuSuppress")());
        QCOMPARE(OpenRecentModule_200::state().NbrRecents, 0);
        QVERIFY(!MainMenuBar::Find("MenuOpenRecent")->isVisible());
        QCOMPARE(preferenceLines().mid(13, 2), QStringList({"NbrRecents", "0"}));

        OpenRecentModule_200::AddRecent(older);
        QFile::remove(App::state().PrefFile);
        QDir().mkpath(App::state().PrefFile);
        QVERIFY(App::MenuBindings().HandlerOf("MenuSuppress")());
        QCOMPARE(OpenRecentModule_200::state().NbrRecents, 0);
        QCOMPARE(fx.boxes.shown.size(), 1);
    }

    // OK takes the dialog's settings, the page values for the orientation and
    // writes the file; the table is rebuilt either way.
    void preferencesOkTakesTheSettings_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("portrait") << 1 << 559 << 783;
        QTest::newRow("landscape") << 2 << 783 << 559;
    }
    void preferencesOkTakesTheSettings()
    {
        QFETCH(int, orientation);
        QFETCH(int, width);
        QFETCH(int, height);
        StatisticsFixture fx;
        fx.Open(listWithSeries(fx, "CM1 A"));
        App::state().PrinterExist = false;
        fx.dialogs.actions << [orientation](QDialog& d) {
            auto& dlg = static_cast<PrefsDlg&>(d);
            dlg.Orientation = orientation;
            dlg.CBUpdAtStart->setChecked(true);
            dlg.PBOk->click();
        };
        QVERIFY(!App::MenuBindings().HandlerOf("AidePreferences")());
        QCOMPARE(fx.dialogs.shown, QStringList({"PrefsDlg"}));
        QCOMPARE(App::state().Longueur, 135.0);
        QCOMPARE(App::state().Scale, 0.27);
        QCOMPARE(App::state().Orientation, orientation);
        QVERIFY(SparkleModule::state().CheckAtStart);
        QCOMPARE(App::state().HorizontalResolution, 72);
        QCOMPARE(App::state().PrintableWidthInPixels, width);
        QCOMPARE(App::state().PrintableHeightInPixels, height);
        QCOMPARE(App::state().HPixelsPerMM, 72 / 25.4);
        const QStringList lines = preferenceLines();
        QCOMPARE(lines.value(9), QString::number(orientation));
        QCOMPARE(lines.value(lines.indexOf("CheckAtStart") + 1), QString("true"));
        QCOMPARE(fx.Rows().size(), 2);
    }

    // Cancel brings back the language in force before and its automatic
    // choice, and writes nothing.
    void preferencesCancelRestoresTheLanguage_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("French picked") << 2;
        QTest::newRow("automatic picked") << 0;
    }
    void preferencesCancelRestoresTheLanguage()
    {
        QFETCH(int, row);
        StatisticsFixture fx(2);
        AutoLangModule::state().Automatic = false;
        const QByteArray before = ReadFile(App::state().PrefFile);
        QString pickedCaption;
        fx.dialogs.actions << [row, &pickedCaption, &fx](QDialog& d) {
            auto& dlg = static_cast<PrefsDlg&>(d);
            dlg.PPLangage->setCurrentIndex(row);
            emit dlg.PPLangage->activated(row);
            pickedCaption = fx.window().PBSelectList->text();
            dlg.CBUpdAtStart->setChecked(true);
            dlg.PBCancel->click();
        };
        App::DoPrefs();
        if (row == 2)
            QCOMPARE(pickedCaption, QString("Sélectionnez une liste d'élèves"));
        QCOMPARE(SabirBasic::state().Langage, 2);
        QCOMPARE(fx.window().PBSelectList->text(), QString("Wählen Sie eine Liste von Schülern"));
        QVERIFY(!AutoLangModule::state().Automatic);
        QVERIFY(!SparkleModule::state().CheckAtStart);
        QCOMPARE(ReadFile(App::state().PrefFile), before);
    }

    // Quitting writes the preferences file once, whichever way it comes; a
    // quit asked while a folder is read (the Quit item or the close box) is
    // held back and carried out once the folder is read.
    void quitWaitsForTheFolder_data()
    {
        QTest::addColumn<bool>("menuItem");
        QTest::newRow("Quit item") << true;
        QTest::newRow("close box") << false;
    }
    void quitWaitsForTheFolder()
    {
        QFETCH(bool, menuItem);
        StatisticsFixture fx;
        const QString list = listWithSeries(fx, "CM1 A");
        fx.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&fx.window()));
        ListReading::ReadBinData(list);
        QVERIFY(FolderScan::Running());
        QFile::remove(App::state().PrefFile);
        if (menuItem)
            MainMenuBar::Find("FileQuit")->trigger();
        else
            QVERIFY(!fx.window().close());
        QVERIFY(fx.window().isVisible());
        QVERIFY(!QFile::exists(App::state().PrefFile));
        QVERIFY(StatisticsFixture::WaitForFolder());

        // The folder read whole, then the quit.
        QCOMPARE(fx.Rows().size(), kPupils.size());
        QVERIFY(!fx.window().isVisible());
        QVERIFY(App::state().Quitter);
        QVERIFY(QFile::exists(App::state().PrefFile));
        QFile::remove(App::state().PrefFile);
        QVERIFY(!App::Event_CancelClose());
        QVERIFY(!QFile::exists(App::state().PrefFile));
    }

    // Page setup: confirmed, its page and orientation are kept; cancelled,
    // nothing changes (neither the orientation nor the page values).
    void pageSetup_data() { PageSetupRows(); }
    void pageSetup()
    {
        StatisticsFixture fx;
        App::state().Orientation = 1;
        App::DefaultPrinter();
        CheckPageSetup(App::state());
    }

    void quitWithoutAFolderClosesAtOnce()
    {
        StatisticsFixture fx;
        fx.window().show();
        QFile::remove(App::state().PrefFile);
        QVERIFY(fx.window().close());
        QVERIFY(QFile::exists(App::state().PrefFile));
        QVERIFY(!App::state().QuitHeld);
    }

    // The about box's address: the first interface whose address is not
    // "0.0.0.0"; offline the placeholder, and the update line and site link hidden.
    void networkDataOfTheAboutBox_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("shown");
        QTest::newRow("second interface") << QStringList{"0.0.0.0", "192.168.1.20"} << true << "192.168.1.20";
        // The loopback comes first on this system: the machine's own address is shown.
        QTest::newRow("the loopback first") << QStringList{"127.0.0.1", "192.168.1.20"} << true << "192.168.1.20";
        QTest::newRow("the loopback alone") << QStringList{"127.0.0.1"} << true << "???.???.???.???";
        QTest::newRow("not connected") << QStringList{"192.168.1.20"} << false << "???.???.???.???";
        QTest::newRow("connected, no address") << QStringList{"0.0.0.0"} << true << "???.???.???.???";
        QTest::newRow("no interface") << QStringList{} << true << "???.???.???.???";
    }
    void networkDataOfTheAboutBox()
    {
        QFETCH(QStringList, addresses);
        QFETCH(bool, connected);
        QFETCH(QString, shown);
        StatisticsFixture fx;
        NetworkData::state().interfaces = [addresses] {
            QList<NetworkData::Identity> list;
            for (const QString& a : addresses)
                list << NetworkData::Identity{a, "00:11:22:33:44:55", "255.255.255.0", a != "127.0.0.1"};
            return list;
        };
        NetworkData::state().connected = [connected] { return connected; };
        Program().GetNetworkInterface();
        QCOMPARE(App::state().Network.IPAdress, shown);
        QCOMPARE(Program().IPAdress(), shown);
        AboutDlg& about = AboutDlg::Instance();
        QVERIFY(!about.isVisible());
        QCOMPARE(about.STURL->isVisibleTo(&about), connected);
        QCOMPARE(about.STUpdate->isVisibleTo(&about), connected);
    }
};

QTEST_MAIN(TestStatisticsShell)
#include "tst_statisticsshell.moc"
