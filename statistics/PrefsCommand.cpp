#include "PrefsCommand.h"

#include "App.h"
#include "PrefsDlg.h"

namespace App {

void DoPrefs()
{
    Shell::DoPrefs(PrefsDlg::Instance(), state());
}

} // namespace App
