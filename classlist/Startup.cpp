#include "Startup.h"

#include "AListModule.h"
#include "App.h"
#include "AutoLangModule.h"
#include "CryptModule.h"
#include "ListDocument.h"
#include "ListFolders.h"
#include "MW.h"
#include "MainMenuBar.h"
#include "MyFiles.h"
#include "OpenRecentModule_200.h"
#include "Placement.h"
#include "Preferences.h"
#include "PrefsDlg.h"
#include "Printing.h"
#include "ProgramTitle.h"
#include "ProgramModule.h"
#include "PswDlg.h"
#include "Quit.h"
#include "SabirBasic.h"
#include "SparkleModule.h"
#include "SplashScreen.h"
#include "SetLangageSparkle.h"
#include "SharedWindows.h"
#include "TextEncoding.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>

namespace Startup {

namespace {

QRect availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void showMenuTools()
{
    if (QAction* tools = MainMenuBar::Find(QStringLiteral("MenuTools")))
        tools->setVisible(true);
}

} // namespace

void RegisterLanguageRoutines()
{
    SharedWindows::Register(true);
    SparkleModule::Register();
    CryptModule::Register();
    PswDlg::Register();
    OpenRecentModule_200::Register();
}

void ProgramDefaults()
{
    AListModule::State& list = AListModule::state();
    list.ProgrammeName = QStringLiteral("Quimbalestradon");
    list.FormattedNames = true;
}

void ListDefaults()
{
    AListModule::State& list = AListModule::state();
    list.Year = AListModule::GetScolarYear();
    list.School = list.StrSchoolInitName;
    list.ClassRoom = list.StrClassRoomInitName;
    list.Grade = list.StrInitGrade;
    ListDocument::State& doc = ListDocument::state();
    doc.CurrentFileAbsolutePath.clear();
    doc.CurrentFileName = list.StrInitFileName;
}

void Event_Open()
{
    App::State& app = App::state();
    MW& window = MW::Instance();
    app.PrefVersion = 1;
    AListModule::state().TE = &TextEncoding::macRoman();
    showMenuTools();
    SplashScreen::Instance().SetBackdrop();
    OpenRecentModule_200::InitRecents();
    SabirBasic::state().PaperScaling = false;
    PrefsDlg::Instance().Arrange(SabirBasic::state().PaperScaling);
    app.WindowBarHeight = 20;
    window.setGeometry(Placement::FirstPlacement(availableArea(), window.size(), app.WindowBarHeight));

    Preferences::Locate();
    app.Longueur = 135.0;
    app.Unit = 0;
    app.Orientation = 1;
    RegisterLanguageRoutines();
    SabirBasic::state().Langage = AutoLangModule::GetAutomaticLangage();
    SabirBasic::SetLangage();
    SparkleModule::state().CheckAtStart = false;
    SabirBasic::state().MWLeft = window.geometry().left();
    SabirBasic::state().MWTop = window.geometry().top();
    ProgramDefaults();
    app.PrintSize = 7;
    app.PreferencesFileInUse = false;
    app.WritePreferences = &Preferences::Write;
    app.CacheSplashScreen = &SplashScreen::CacheIfVisible;
    Preferences::Read();
    app.Scale = app.Longueur / 500;
    SabirBasic::SetLangage();

    ListDefaults();
    SplashScreen::Instance().ShowWelcome();
    App::DefaultPrinter();
    App::GetNetworkInterface();
    window.setWindowTitle(ProgramTitle::WindowTitle());
    app.SomeThingHasChanged = false;
    SparkleModule::InitSparkle();
    if (QAction* check = MainMenuBar::Find(QString::fromLatin1(SparkleModule::kMenuCheckUpdate)))
        check->setVisible(SparkleModule::state().MenuCheckUpdateVisible);
    CryptModule::ResetPasswords();
    showMenuTools();
    App::UpdateTools();
    const QRect placed = Placement::FinalPlacement(availableArea(), window.size(), app.WindowBarHeight);
    window.setFixedSize(placed.size());
    window.setGeometry(placed);
}

void Run(const QStringList& files)
{
    InstallProgram(&AListModule::Module());
    MyFiles::_Initialize(MyFiles::Set::ClassListProgram);
    MW::Instance();
    Event_Open();
    QObject::connect(
        qApp, &QGuiApplication::commitDataRequest, qApp,
        [](QSessionManager& session) {
            if (App::Event_CancelClose())
                session.cancel();
        },
        Qt::DirectConnection);
    if (!files.isEmpty())
        App::Event_OpenDocument(files.first());
}

} // namespace Startup
