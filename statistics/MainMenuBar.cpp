/*
 * Ties the menu design to the handler tables, and checks at compile time that every item and
 * handler match.
 */
#include "statistics/MainMenuBar.h"

namespace statistics {

constexpr ProgramMenuBar::Design kMenuDesign{ProgramMenuBar::kListFileItems, ProgramMenuBar::kListEditItems,
                                             ProgramMenuBar::kPaletteToolItems, true};
static_assert(EveryItemHasItsHandler<kMenuDesign, App::kMenuBindings>());
static_assert(EveryHandlerHasItsItem<kMenuDesign, App::kMenuBindings>());

} // namespace statistics
