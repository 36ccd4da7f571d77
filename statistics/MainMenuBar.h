#pragma once
// The statistics program's menu bar: File (recent class lists, page setup,
// quit), Edit, Tools (never shown) and Help (help, preferences, about, the
// update check), its items reached by name (ProgramMenuBar.h); its handlers
// are the menu commands (MenuCommands.h).
#include "statistics/MenuCommands.h"

namespace statistics {

extern const ProgramMenuBar::Design kMenuDesign;
using MainMenuBar = MenuBarOf<kMenuDesign, &App::MenuBindings>;

} // namespace statistics
