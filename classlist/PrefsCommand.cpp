#include "PrefsCommand.h"

#include "AListModule.h"
#include "App.h"
#include "AutoLangModule.h"
#include "PrefsDlg.h"
#include "Printing.h"
#include "PupilRows.h"
#include "SabirBasic.h"
#include "SparkleModule.h"

namespace App {

void DoPrefs()
{
    State& app = state();
    PrefsDlg& dlg = PrefsDlg::Instance();
    dlg.Ok = false;
    SabirBasic::ShowTools(false);
    dlg.Longueur = app.Longueur;
    dlg.Unit = app.Unit;
    dlg.Orientation = app.Orientation;
    const qint32 langage = SabirBasic::state().Langage;
    const bool automatic = AutoLangModule::state().Automatic;
    dlg.CBUpdAtStart->setChecked(SparkleModule::state().CheckAtStart);
    dlg.PrintSize = app.PrintSize;
    dlg.CBFormatName->setChecked(AListModule::state().FormattedNames);
    dlg.ShowModal();
    if (dlg.Ok) {
        app.Longueur = dlg.Longueur;
        app.Scale = app.Longueur / 500;
        app.Unit = dlg.Unit;
        SparkleModule::state().CheckAtStart = dlg.CBUpdAtStart->isChecked();
        app.PrintSize = dlg.PrintSize;
        AListModule::state().FormattedNames = dlg.CBFormatName->isChecked();
        app.Orientation = dlg.Orientation;
        TakeOrientation();
        WritePreferences();
    } else {
        SabirBasic::state().Langage = langage;
        AutoLangModule::state().Automatic = automatic;
        SabirBasic::SetLangage();
    }
    AListModule::PutRecordsToList();
}

} // namespace App
