#include "exercise/Quit.h"

#include "exercise/App.h"

namespace exercise {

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

} // namespace exercise
