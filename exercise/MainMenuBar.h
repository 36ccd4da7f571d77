#pragma once
// The exercise program's menu bar: File (recent class lists, page setup,
// quit), Edit, Tools (never shown) and Help (help, about, the update check),
// its items reached by name (ProgramMenuBar.h); its handlers are the menu
// commands (MenuCommands.h).
#include "exercise/MenuCommands.h"

namespace exercise {

extern const ProgramMenuBar::Design kMenuDesign;
using MainMenuBar = MenuBarOf<kMenuDesign, &App::MenuBindings>;

} // namespace exercise
