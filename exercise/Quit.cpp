#include "Quit.h"

#include "App.h"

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
    if (state().Quitter)
        return false;
    return DoClose();
}

} // namespace App
