#include "statistics/MainMenuBar.h"

namespace statistics {

const ProgramMenuBar::Design kMenuDesign{ProgramMenuBar::kListFileItems, {}, ProgramMenuBar::kPaletteToolItems, true};

} // namespace statistics
