#include "PrefsCommand.h"

#include "App.h"
#include "PrefsDlg.h"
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
    dlg.CBUpdAtStart->setChecked(SparkleModule::state().CheckAtStart);
    dlg.ShowModal();
    if (dlg.Ok) {
        app.Longueur = dlg.Longueur;
        app.Scale = app.Longueur / 500;
        app.Unit = dlg.Unit;
        SparkleModule::state().CheckAtStart = dlg.CBUpdAtStart->isChecked();
        app.Orientation = dlg.Orientation;
        PageSetup::TakeOrientation(app, app.Orientation);
        WritePreferences();
    } else {
        SabirBasic::state().Langage = langage;
        SabirBasic::SetLangage();
    }
    SabirBasic::ShowTools(true);
}

} // namespace App
