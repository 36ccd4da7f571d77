/*
 * Copies the print size and the name formatting into the dialog; the shell's DoPrefs runs the
 * lambda that takes them back, and the table is rebuilt whatever the outcome.
 */
#include "classlist/PrefsCommand.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/PrefsDlg.h"
#include "classlist/PupilRows.h"

namespace classlist {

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

} // namespace classlist
