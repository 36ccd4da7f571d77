#include "Startup.h"

#include "App.h"
#include "AutoLangModule.h"
#include "CryptModule.h"
#include "ListReading.h"
#include "MW.h"
#include "MainMenuBar.h"
#include "MenuCommands.h"
#include "MyFiles.h"
#include "OpenRecentModule_200.h"
#include "PendraquolixModule.h"
#include "Placement.h"
#include "Preferences.h"
#include "PrefsDlg.h"
#include "ProgramModule.h"
#include "ProgramTitle.h"
#include "PswDlg.h"
#include "Quit.h"
#include "SabirBasic.h"
#include "SetLangageSparkle.h"
#include "SharedWindows.h"
#include "ShowHelp.h"
#include "SparkleModule.h"
#include "SplashScreen.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QSessionManager>
#include <numeric>

namespace Startup {

namespace {

// The margins of the table and the help column beside it.
constexpr int kMargins = 60;

void hideItem(const char* name)
{
    if (QAction* item = MainMenuBar::Find(QString::fromLatin1(name)))
        item->setVisible(false);
}

QRect availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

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
    MyFiles::_Initialize(MyFiles::Set::AllTypes);
    MW::Instance();
}

void Event_Open()
{
    App::State& app = App::state();
    SabirBasic::State& basic = SabirBasic::state();
    MW& window = MW::Instance();
    app.PrefVersion = 3;
    app.Quitter = false;
    hideItem("MenuTools");
    SplashScreen::Instance().SetBackdrop();
    OpenRecentModule_200::InitRecents();
    basic.PaperScaling = false;
    PrefsDlg::Instance().Arrange(basic.PaperScaling);
    app.WindowBarHeight = 20;
    window.setGeometry(Placement::FirstPlacement(availableArea(), window.size(), app.WindowBarHeight));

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
    app.ShowHelp = [] { HelpFiles::ShowHelp(QCoreApplication::applicationFilePath()); };
    Preferences::Read();
    app.Scale = app.Longueur / 500;
    SabirBasic::SetLangage();

    SplashScreen::Instance().ShowWelcome();
    App::DefaultPrinter();
    App::GetNetworkInterface();
    window.setWindowTitle(ProgramTitle::WindowTitle());
    hideItem("MenuShowHideTools");
    SparkleModule::InitSparkle();
    if (QAction* check = MainMenuBar::Find(QString::fromLatin1(SparkleModule::kMenuCheckUpdate)))
        check->setVisible(SparkleModule::state().MenuCheckUpdateVisible);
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
    window.setGeometry(Placement::FinalPlacement(availableArea(), wanted, app.WindowBarHeight));
    window.DoResize();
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
