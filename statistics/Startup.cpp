#include "statistics/Startup.h"

#include "statistics/App.h"
#include "core/CryptModule.h"
#include "statistics/ListReading.h"
#include "statistics/MW.h"
#include "core/MyFiles.h"
#include "services/NetworkData.h"
#include "core/OpenRecentModule_200.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/Pictures.h"
#include "core/Placement.h"
#include "statistics/Preferences.h"
#include "statistics/PrefsDlg.h"
#include "core/ProgramModule.h"
#include "services/ProgramTitle.h"
#include "widgets/PswDlg.h"
#include "statistics/Quit.h"
#include "core/SabirBasic.h"
#include "services/SetLangageSparkle.h"
#include "services/SharedWindows.h"
#include "services/ShellStartup.h"
#include "services/SparkleModule.h"
#include "services/SplashScreen.h"

#include <numeric>

namespace statistics {

namespace Startup {

namespace {

// The margins of the table and the help column beside it.
constexpr int kMargins = 60;

void Defaults()
{
    App::State& app = App::state();
    app.DefaultLength = 135;
    app.Longueur = app.DefaultLength;
    app.Unit = 0;
    app.Orientation = 1;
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

void ProcessStart()
{
    InstallProgram(&PendraquolixModule::Module());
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
    app.PrefVersion = 3;
    app.Quitter = false;
    ShellStartup::ShowItem("MenuTools", false);
    SplashScreen::Instance().SetBackdrop();
    OpenRecentModule_200::InitRecents();
    basic.PaperScaling = false;
    // The preferences dialog is made when first shown, and arranged then.
    static const char arranged = 0;
    PrefsDlg::Set(&arranged, [scaling = basic.PaperScaling](PrefsDlg& dlg) { dlg.Arrange(scaling); });
    app.WindowBarHeight = 20;
    ShellStartup::FirstPlacement(window, app);

    Preferences::Locate();
    Defaults();
    RegisterLanguageRoutines();
    ShellStartup::ReadSettings(app, window, &Preferences::Write, &Preferences::Read);

    SplashScreen::Instance().ShowWelcome();
    App::DefaultPrinter();
    NetworkData::ReadLater();
    window.setWindowTitle(ProgramTitle::WindowTitle());
    ShellStartup::ShowItem("MenuShowHideTools", false);
    ShellStartup::InitSparkle();
    CryptModule::ResetPasswords();
    ListReading::state().CurrentFileAbsolutePath.clear();
    ListReading::state().CurrentFileName = PendraquolixModule::state().StrInitFileName;
    window.STListName->clear();

    // The table as wide as its columns and its frame, with room for its
    // scroll bar, beside the margins and the help column; the window only
    // ever shrinks to the screen.
    const QList<int> widths = window.ColumnWidths();
    window.LBWidthMax = std::accumulate(widths.begin(), widths.end(), 2 * window.LBResults->frameWidth());
    const QSize wanted(window.LBWidthMax + window.ScrollBarRoom() + kMargins + window.EFHelp->width(), window.height());
    window.setGeometry(Placement::FinalPlacement(ShellStartup::AvailableArea(), wanted, app.WindowBarHeight));
    window.DoResize();
}

void Run()
{
    ProcessStart();
    Event_Open();
    ShellStartup::RouteLogout(&App::Event_CancelClose);
}

} // namespace Startup

} // namespace statistics
