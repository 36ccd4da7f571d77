#include "statistics/Quit.h"

#include "statistics/App.h"
#include "statistics/FolderScan.h"

#include <QApplication>

namespace statistics {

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
    if (FolderScan::Running()) {
        state().QuitHeld = true;
        return true;
    }
    if (state().Quitter)
        return false;
    return DoClose();
}

void Event_FolderRead()
{
    if (!state().QuitHeld)
        return;
    state().QuitHeld = false;
    QApplication::closeAllWindows();
}

} // namespace App

} // namespace statistics
