#include "Quit.h"

#include "AListModule.h"
#include "App.h"
#include "ListFile.h"
#include "MessageBox.h"
#include "SabirBasic.h"

namespace App {

bool DoClose()
{
    WritePreferences();
    if (!state().SomeThingHasChanged)
        return true;
    const SabirBasic::State& t = SabirBasic::state();
    switch (MsgDialog({t.Warning + QStringLiteral("!"), t.LastWarningBeforeLiving, t.StrNoSaveWarning, t.StrSave,
                       t.StrNoSave, t.StrCancel})) {
    case MessageBoxes::YesPressed:
        if (!ListDocument::Save())
            return false;
        break;
    case MessageBoxes::NoPressed: break;
    default: return false;
    }
    state().SomeThingHasChanged = false;
    return true;
}

void ReadThisFile(const QString& path)
{
    if (!AListModule::state().Merge && !ListDocument::SaveIfChanged())
        return;
    ListDocument::ReadBinData(path);
}

} // namespace App
