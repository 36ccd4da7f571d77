/*
 * Describes the class-list program to ShellStartup as a Program of settings and hooks, and starts
 * it. The hooks set the module's text encoding, the defaults, and a final step that clears the
 * changed flag and fixes the window's size and place. Run passes the Program to ShellStartup::Run
 * and, after that returns, opens the first file given.
 */
#include "classlist/Startup.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFolders.h"
#include "classlist/MW.h"
#include "classlist/Preferences.h"
#include "classlist/PrefsDlg.h"
#include "classlist/Quit.h"
#include "core/Placement.h"
#include "core/TextEncoding.h"
#include "services/ShellStartup.h"

namespace classlist {

namespace Startup {

ShellStartup::Program Program()
{
    ShellStartup::Program p;
    p.module = &AListModule::Module();
    p.fileTypes = MyFiles::Set::ClassListProgram;
    p.app = &App::state();
    p.mainWindow = []() -> QWidget& { return MW::Instance(); };
    p.prefVersion = 1;
    p.toolsMenu = true;
    p.toolPalette = true;
    p.locatePreferences = &Preferences::Locate;
    p.writePreferences = &Preferences::Write;
    p.readPreferences = &Preferences::Read;
    p.arrangePreferences = &ShellStartup::ArrangeWhenMade<PrefsDlg>;
    p.beforePlacement = [] { AListModule::state().TE = &TextEncoding::macRoman(); };
    p.defaults = [] {
        ProgramDefaults();
        App::state().PrintSize = 7;
    };
    p.settled = &ListDefaults;
    p.last = [] {
        App::State& app = App::state();
        MW& window = MW::Instance();
        // Clears the changed flag, so the startup work does not count as an unsaved change that
        // DoClose would ask about.
        app.SomeThingHasChanged = false;
        App::UpdateTools();
        const QRect placed = Placement::FinalPlacement(ShellStartup::AvailableArea(), window.size(),
                                                       app.WindowBarHeight);
        // Fixing the size first keeps the window from being resized by the user later; setGeometry
        // then places it at the computed position.
        window.setFixedSize(placed.size());
        window.setGeometry(placed);
    };
    p.cancelClose = &App::Event_CancelClose;
    return p;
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

void Run(const QStringList& files)
{
    ShellStartup::Run(Program());
    // Only the first file is opened; any others are ignored.
    if (!files.isEmpty())
        App::Event_OpenDocument(files.first());
}

} // namespace Startup

} // namespace classlist
