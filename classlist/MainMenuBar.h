#pragma once
// The class-list program's menu bar: File, Edit, Tools and Help, with the
// list commands beside every program's items, reached by name
// (ProgramMenuBar.h); its handlers are the menu commands (MenuCommands.h).
#include "classlist/MenuCommands.h"

namespace classlist {

extern const ProgramMenuBar::Design kMenuDesign;
using MainMenuBar = MenuBarOf<kMenuDesign, &App::MenuBindings>;

} // namespace classlist
