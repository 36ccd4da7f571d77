#include "statistics/Startup.h"

#include "core/Placement.h"
#include "services/ShellStartup.h"
#include "statistics/App.h"
#include "statistics/ListReading.h"
#include "statistics/MW.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/Preferences.h"
#include "statistics/PrefsDlg.h"
#include "statistics/Quit.h"

#include <numeric>

namespace statistics {

namespace Startup {

namespace {

// The margins of the table and the help column beside it.
constexpr int kMargins = 60;

} // namespace

ShellStartup::Program Program()
{
    ShellStartup::Program p;
    p.module = &PendraquolixModule::Module();
    p.fileTypes = MyFiles::Set::AllTypes;
    p.app = &App::state();
    p.mainWindow = []() -> QWidget& { return MW::Instance(); };
    p.prefVersion = 3;
    p.updateItem = SparkleModule::ItemWithoutFramework::Hidden;
    p.locatePreferences = &Preferences::Locate;
    p.writePreferences = &Preferences::Write;
    p.readPreferences = &Preferences::Read;
    p.arrangePreferences = &ShellStartup::ArrangeWhenMade<PrefsDlg>;
    p.beforePlacement = [] { App::state().Quitter = false; };
    p.last = [] {
        MW& window = MW::Instance();
        ListReading::state().CurrentFileAbsolutePath.clear();
        ListReading::state().CurrentFileName = PendraquolixModule::state().StrInitFileName;
        window.STListName->clear();

        // The table as wide as its columns and its frame, with room for its
        // scroll bar, beside the margins and the help column; the window only
        // ever shrinks to the screen.
        const QList<int> widths = window.ColumnWidths();
        window.LBWidthMax = std::accumulate(widths.begin(), widths.end(), 2 * window.LBResults->frameWidth());
        const QSize wanted(window.LBWidthMax + window.ScrollBarRoom() + kMargins + window.EFHelp->width(),
                           window.height());
        const qint32 bar = App::state().WindowBarHeight;
        window.setGeometry(Placement::FinalPlacement(ShellStartup::AvailableArea(), wanted, bar));
        window.DoResize();
    };
    p.cancelClose = &App::Event_CancelClose;
    return p;
}

} // namespace Startup

} // namespace statistics
