#include "statistics/MenuCommands.h"

#include "services/ShellCommands.h"
#include "statistics/App.h"
#include "statistics/FolderScan.h"
#include "statistics/PrefsCommand.h"
#include "statistics/Results.h"

namespace statistics {

namespace App {

namespace {

// Nothing while a folder is being read: the table is rebuilt after the
// dialog. (A recent file is not read then either: ListReading.h.)
bool preferencesUnlessReading() { return FolderScan::Running() ? false : _AidePreferences_Action(); }

const ProgramMenuBar::Binding kPreferences[] = {{"AidePreferences", &preferencesUnlessReading}};

} // namespace

bool _AidePreferences_Action()
{
    DoPrefs();
    Results::RestoreList();
    return false;
}

const ProgramMenuBar::Bindings& MenuBindings()
{
    using Bound = ShellCommands::Bound<&state, &UpdateMenus>;
    static const ProgramMenuBar::Bindings bindings{kPreferences, Bound::kFirst, Bound::kUpdate, Bound::kSuppress,
                                                   Bound::kLast};
    return bindings;
}

} // namespace App

} // namespace statistics
