#include "PrefsCommand.h"

#include "AListModule.h"
#include "App.h"
#include "PrefsDlg.h"
#include "PupilRows.h"

namespace App {

void DoPrefs()
{
    State& app = state();
    PrefsDlg& dlg = PrefsDlg::Instance();
    dlg.PrintSize = app.PrintSize;
    dlg.CBFormatName->setChecked(AListModule::state().FormattedNames);
    Shell::DoPrefs(dlg, app, [&] {
        app.PrintSize = dlg.PrintSize;
        AListModule::state().FormattedNames = dlg.CBFormatName->isChecked();
    });
    AListModule::PutRecordsToList();
}

} // namespace App
