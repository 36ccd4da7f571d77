#include "Startup.h"

#include "App.h"
#include "AutoLangModule.h"
#include "CryptModule.h"
#include "LanguagePopup.h"
#include "MW.h"
#include "MainMenuBar.h"
#include "MyFiles.h"
#include "NetworkData.h"
#include "OpenRecentModule_200.h"
#include "Pictures.h"
#include "Placement.h"
#include "Preferences.h"
#include "ProgramModule.h"
#include "ProgramTitle.h"
#include "PswDlg.h"
#include "PupilList.h"
#include "QuimbalModule.h"
#include "Quit.h"
#include "SabirBasic.h"
#include "SetLangageSparkle.h"
#include "SharedWindows.h"
#include "ShellStartup.h"
#include "SparkleModule.h"
#include "SplashScreen.h"
#include "TextEncoding.h"

namespace Startup {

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
    ShellStartup::PrepareAhead(Pictures::FirstShown());
    MyFiles::_Initialize(MyFiles::Set::AllTypes);
    SplashScreen::Instance().DrawBackdropAhead();
    MW::Instance();
}

void Event_Open()
{
    App::State& app = App::state();
    SabirBasic::State& basic = SabirBasic::state();
    MW& window = MW::Instance();
    app.PrefVersion = 6;
    QuimbalModule::state().TE = &TextEncoding::macRoman();
    ShellStartup::ShowItem("MenuTools", false);
    app.Quitter = false;
    SplashScreen::Instance().SetBackdrop();
    OpenRecentModule_200::InitRecents();
    basic.PaperScaling = false;
    app.WindowBarHeight = 20;
    ShellStartup::FirstPlacement(window, app);

    Preferences::Locate();
    Defaults();
    RegisterLanguageRoutines();
    ShellStartup::ReadSettings(app, window, &Preferences::Write, &Preferences::Read);

    SplashScreen::Instance().ShowWelcome();
    App::DefaultPrinter();
    NetworkData::ReadLater();
    window.TimerBlink.stop();
    window.setWindowTitle(ProgramTitle::WindowTitle());
    app.SomeThingHasChanged = false;
    ShellStartup::ShowItem("MenuShowHideTools", false);
    ShellStartup::InitSparkle();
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
    ShellStartup::RouteLogout(&App::Event_CancelClose);
}

} // namespace Startup
