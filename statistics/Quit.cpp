#include "Quit.h"

#include "App.h"
#include "FolderScan.h"

namespace App {

bool DoClose()
{
    WritePreferences();
    UpdateMenus();
    state().Quitter = true;
    return false;
}

bool Event_CancelClose()
{
    if (FolderScan::Running())
        return true;
    if (state().Quitter)
        return false;
    return DoClose();
}

} // namespace App
