/*
 * Binds the shared shell's close and cancel-close routines to this program's state and menus.
 */
#include "exercise/Quit.h"

#include "exercise/App.h"

namespace exercise {

namespace App {

bool DoClose() { return Shell::Close(state(), UpdateMenus); }

bool Event_CancelClose() { return Shell::CancelClose(state(), DoClose); }

} // namespace App

} // namespace exercise
