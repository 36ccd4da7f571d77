#include "exercise/MainMenuBar.h"

namespace exercise {

constexpr ProgramMenuBar::Design kMenuDesign{ProgramMenuBar::kListFileItems, ProgramMenuBar::kListEditItems,
                                             ProgramMenuBar::kPaletteToolItems, false};
static_assert(EveryItemHasItsHandler<kMenuDesign, App::kMenuBindings>());

} // namespace exercise
