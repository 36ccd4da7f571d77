/*
 * Defines the preferences handler, its guard against a running folder scan, and the handler table,
 * which is built once from every binding span.
 */
#include "statistics/MenuCommands.h"

#include "statistics/App.h"
#include "statistics/FolderScan.h"
#include "statistics/PrefsCommand.h"
#include "statistics/Results.h"

namespace statistics {

namespace App {

bool _AidePreferences_Action()
{
    DoPrefs();
    Results::RestoreList();
    return false;
}

bool PreferencesUnlessReading() { return FolderScan::Running() ? false : _AidePreferences_Action(); }

const ProgramMenuBar::Bindings& MenuBindings()
{
    // Built on the first call and kept, so every later caller shares the same table.
    static const ProgramMenuBar::Bindings bindings(kMenuBindings);
    return bindings;
}

} // namespace App

} // namespace statistics
