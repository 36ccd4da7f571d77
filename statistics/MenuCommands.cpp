#include "statistics/MenuCommands.h"

#include "statistics/App.h"
#include "statistics/FolderScan.h"
#include "statistics/MainMenuBar.h"
#include "statistics/PrefsCommand.h"
#include "statistics/Results.h"

namespace statistics {

namespace App {

namespace {

// Nothing while a folder is being read: the table is rebuilt after the
// dialog. (A recent file is not read then either: ListReading.h.)
bool preferencesUnlessReading()
{
    return FolderScan::Running() ? false : _AidePreferences_Action();
}

// Names bound at start-up, in this order.
const ProgramMenuBar::Binding kBindings[] = {
    {"AidePreferences", &preferencesUnlessReading},
    {"AideApropos", &_AideApropos_Action},
    {"FilePrtOptions", &_FilePrtOptions_Action<&state>},
    {"AideHelp", &_AideHelp_Action},
    {"MenuShowHideTools", &_MenuShowHideTools_Action},
    {"SubMenu0", &_SubMenu_Action<0>},
    {"SubMenu1", &_SubMenu_Action<1>},
    {"SubMenu2", &_SubMenu_Action<2>},
    {"SubMenu3", &_SubMenu_Action<3>},
    {"SubMenu4", &_SubMenu_Action<4>},
    {"SubMenu5", &_SubMenu_Action<5>},
    {"SubMenu6", &_SubMenu_Action<6>},
    {"SubMenu7", &_SubMenu_Action<7>},
    {"SubMenu8", &_SubMenu_Action<8>},
    {"SubMenu9", &_SubMenu_Action<9>},
    {"MenuCheckUpdate", &_MenuCheckUpdate_Action},
    {"MenuSuppress", &_MenuSuppress_Action<&state, &UpdateMenus>},
    {"SubMenu10", &_SubMenu_Action<10>},
    {"SubMenu11", &_SubMenu_Action<11>},
    {"SubMenu12", &_SubMenu_Action<12>},
    {"SubMenu13", &_SubMenu_Action<13>},
    {"SubMenu14", &_SubMenu_Action<14>},
};

} // namespace

bool _AidePreferences_Action()
{
    DoPrefs();
    Results::RestoreList();
    return false;
}

MenuHandler HandlerOf(const QString& item)
{
    return ProgramMenuBar::HandlerIn(kBindings, item);
}

QStringList BoundNames()
{
    return ProgramMenuBar::NamesIn(kBindings);
}

void _ApplicationAddMenuHandlers(MainMenuBar& bar)
{
    bar.Bind(kBindings);
}

} // namespace App

} // namespace statistics
