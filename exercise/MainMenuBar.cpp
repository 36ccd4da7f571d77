/*
 * Defines the menu bar's design, and makes the build fail unless its items and the menu bindings
 * match one to one.
 */
#include "exercise/MainMenuBar.h"

namespace exercise {

constexpr ProgramMenuBar::Design kMenuDesign{ProgramMenuBar::kListFileItems, ProgramMenuBar::kListEditItems,
                                             ProgramMenuBar::kPaletteToolItems, false};
static_assert(EveryItemHasItsHandler<kMenuDesign, App::kMenuBindings>());
static_assert(EveryHandlerHasItsItem<kMenuDesign, App::kMenuBindings>());

} // namespace exercise
