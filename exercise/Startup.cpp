#include "Startup.h"

#include "App.h"
#include "AutoLangModule.h"
#include "CryptModule.h"
#include "LanguagePopup.h"
#include "MW.h"
#include "MainMenuBar.h"
#include "MyFiles.h"
#include "OpenRecentModule_200.h"
#include "Placement.h"
#include "Preferences.h"
#include "PrefsDlg.h"
#include "ProgramModule.h"
#include "ProgramTitle.h"
#include "PswDlg.h"
#include "PupilList.h"
#include "QuimbalModule.h"
#include "Quit.h"
#include "SabirBasic.h"
#include "SetLangageSparkle.h"
#include "SharedWindows.h"
#include "SparkleModule.h"
#include "SplashScreen.h"
#include "TextEncoding.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QSessionManager>

namespace Startup {

namespace {

void hideItem(const char* name)
{
    if (QAction* item = MainMenuBar::Find(QString::fromLatin1(name)))
        item->setVisible(false);
}

} // namespace

void RegisterLanguageRoutines()
{
    SharedWindows::Register(false);
    SparkleModule::Register();
    CryptModule::Register();
    PswDlg::Register();
    OpenRecentModule_200::Register();
}

void Defaults()
{
    App::State& app = App::state();
    app.Longueur = 135;
    app.Unit = 0;
    app.Orientation = 1;
    app.OkForCompetition = false;
    app.NbrMaxEssais = 10;
    QuimbalModule::DefaultMaxima();
}

void ProcessStart()
{
    InstallProgram(&QuimbalModule::Module());
    MyFiles::_Initialize(MyFiles::Set::AllTypes);
    MW::Instance();
}

void Event_Open()
{
    App::State& app = App::state();
    SabirBasic::State& basic = SabirBasic::state();
    MW& window = MW::Instance();
    app.PrefVersion = 6;
    QuimbalModule::state().TE = &TextEncoding::macRoman();
    hideItem("MenuTools");
    app.Quitter = false;
    SplashScreen::Instance().SetBackdrop();
    OpenRecentModule_200::InitRecents();
    basic.PaperScaling = false;
    PrefsDlg::Instance();
    app.WindowBarHeight = 20;
    const QScreen* screen = QGuiApplication::primaryScreen();
    window.setGeometry(Placement::FirstPlacement(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768),
                                                 window.size(), app.WindowBarHeight));

    Preferences::Locate();
    Defaults();
    RegisterLanguageRoutines();
    basic.Langage = AutoLangModule::GetAutomaticLangage();
    SabirBasic::SetLangage();
    SparkleModule::state().CheckAtStart = false;
    basic.MWLeft = window.x();
    basic.MWTop = window.y();
    app.PreferencesFileInUse = false;
    app.WritePreferences = &Preferences::Write;
    app.CacheSplashScreen = &SplashScreen::CacheIfVisible;
    Preferences::Read();
    app.Scale = app.Longueur / 500;
    SabirBasic::SetLangage();

    SplashScreen::Instance().ShowWelcome();
    App::DefaultPrinter();
    App::GetNetworkInterface();
    window.TimerBlink.stop();
    window.setWindowTitle(ProgramTitle::WindowTitle());
    app.SomeThingHasChanged = false;
    hideItem("MenuShowHideTools");
    SparkleModule::InitSparkle();
    if (QAction* check = MainMenuBar::Find(QString::fromLatin1(SparkleModule::kMenuCheckUpdate)))
        check->setVisible(SparkleModule::state().MenuCheckUpdateVisible);
    window.STListName->clear();
    AutoLangModule::SetPrefsLangage(*window.PPLangage);
    QuimbalModule::state().CryptageActif = false;
    QuimbalModule::state().FileCryptageActif = false;
    CryptModule::ResetPasswords();
    PupilList::state().CurrentFileAbsolutePath.clear();
    PupilList::state().CurrentFileName = QuimbalModule::state().StrInitFileName;
    window.CnvsPublicPrivate->hide();
    window.PBEntrainement->setVisible(true);
    window.PBEntrainement->setEnabled(true);
    window.PBEntrainement->setDefault(false);
    window.series.ElapsedTime = 0;
    window.TimerExe.start();
    App::UpdateMenus();
    app.ModeEntrainement = true;
    window.InitStudent();
}

void Run()
{
    ProcessStart();
    Event_Open();
    QObject::connect(
        qApp, &QGuiApplication::commitDataRequest, qApp,
        [](QSessionManager& session) {
            if (App::Event_CancelClose())
                session.cancel();
        },
        Qt::DirectConnection);
}

} // namespace Startup
