#include "exercise/Startup.h"

#include "exercise/App.h"
#include "core/AutoLangModule.h"
#include "core/CryptModule.h"
#include "widgets/LanguagePopup.h"
#include "exercise/MW.h"
#include "exercise/MainMenuBar.h"
#include "core/MyFiles.h"
#include "services/NetworkData.h"
#include "core/OpenRecentModule_200.h"
#include "exercise/Pictures.h"
#include "core/Placement.h"
#include "exercise/Preferences.h"
#include "core/ProgramModule.h"
#include "services/ProgramTitle.h"
#include "widgets/PswDlg.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalModule.h"
#include "exercise/Quit.h"
#include "core/SabirBasic.h"
#include "services/SetLangageSparkle.h"
#include "services/SharedWindows.h"
#include "services/ShellStartup.h"
#include "services/SparkleModule.h"
#include "services/SplashScreen.h"
#include "core/TextEncoding.h"

namespace exercise {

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
    ShellStartup::TimePaints(MW::Instance());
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

} // namespace exercise
