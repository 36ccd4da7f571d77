#include "PrefsCommand.h"

#include "AListModule.h"
#include "App.h"
#include "AutoLangModule.h"
#include "PrefsDlg.h"
#include "PupilRows.h"

namespace App {

void DoPrefs()
{
    State& app = state();
    PrefsDlg& dlg = PrefsDlg::Instance();
    const bool automatic = AutoLangModule::state().Automatic;
    dlg.PrintSize = app.PrintSize;
    dlg.CBFormatName->setChecked(AListModule::state().FormattedNames);
    const bool ok = Shell::DoPrefs(dlg, app, [&] {
        app.PrintSize = dlg.PrintSize;
        AListModule::state().FormattedNames = dlg.CBFormatName->isChecked();
    });
    if (!ok)
        AutoLangModule::state().Automatic = automatic;
    AListModule::PutRecordsToList();
}

} // namespace App
