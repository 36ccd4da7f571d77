#include "classlist/Startup.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "core/AutoLangModule.h"
#include "core/CryptModule.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFolders.h"
#include "classlist/MW.h"
#include "classlist/MainMenuBar.h"
#include "core/MyFiles.h"
#include "services/NetworkData.h"
#include "core/OpenRecentModule_200.h"
#include "classlist/Pictures.h"
#include "core/Placement.h"
#include "classlist/Preferences.h"
#include "classlist/PrefsDlg.h"
#include "classlist/Printing.h"
#include "services/ProgramTitle.h"
#include "core/ProgramModule.h"
#include "widgets/PswDlg.h"
#include "classlist/Quit.h"
#include "core/SabirBasic.h"
#include "services/SparkleModule.h"
#include "services/SplashScreen.h"
#include "services/SetLangageSparkle.h"
#include "services/SharedWindows.h"
#include "services/ShellStartup.h"
#include "core/TextEncoding.h"

namespace classlist {

namespace Startup {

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
    ShellStartup::ShowItem("MenuTools", true);
    SplashScreen::Instance().SetBackdrop();
    OpenRecentModule_200::InitRecents();
    SabirBasic::state().PaperScaling = false;
    // The preferences dialog is made when first shown, and arranged then.
    static const char arranged = 0;
    PrefsDlg::Set(&arranged, [scaling = SabirBasic::state().PaperScaling](PrefsDlg& dlg) { dlg.Arrange(scaling); });
    app.WindowBarHeight = 20;
    ShellStartup::FirstPlacement(window, app);

    Preferences::Locate();
    app.Longueur = 135.0;
    app.Unit = 0;
    app.Orientation = 1;
    RegisterLanguageRoutines();
    ProgramDefaults();
    app.PrintSize = 7;
    ShellStartup::ReadSettings(app, window, &Preferences::Write, &Preferences::Read);

    ListDefaults();
    SplashScreen::Instance().ShowWelcome();
    App::DefaultPrinter();
    NetworkData::ReadLater();
    window.setWindowTitle(ProgramTitle::WindowTitle());
    app.SomeThingHasChanged = false;
    ShellStartup::InitSparkle();
    CryptModule::ResetPasswords();
    ShellStartup::ShowItem("MenuTools", true);
    App::UpdateTools();
    const QRect placed = Placement::FinalPlacement(ShellStartup::AvailableArea(), window.size(), app.WindowBarHeight);
    window.setFixedSize(placed.size());
    window.setGeometry(placed);
}

void Run(const QStringList& files)
{
    InstallProgram(&AListModule::Module());
    ShellStartup::PrepareAhead(Pictures::FirstShown());
    MyFiles::_Initialize(MyFiles::Set::ClassListProgram);
    SplashScreen::Instance().DrawBackdropAhead();
    ShellStartup::TimePaints(MW::Instance());
    Event_Open();
    ShellStartup::RouteLogout(&App::Event_CancelClose);
    if (!files.isEmpty())
        App::Event_OpenDocument(files.first());
}

} // namespace Startup

} // namespace classlist
