/*
 * Every quit passes through Event_CancelClose: while a folder scan runs it is held in QuitHeld,
 * and Event_FolderRead replays it by closing all windows.
 */
#include "statistics/Quit.h"

#include "statistics/App.h"
#include "statistics/FolderScan.h"

#include <QApplication>

namespace statistics {

namespace App {

bool DoClose() { return Shell::Close(state(), UpdateMenus); }

bool Event_CancelClose()
{
    if (FolderScan::Running()) {
        state().QuitHeld = true;
        return true;
    }
    return Shell::CancelClose(state(), DoClose);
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
