#include "exercise/MainMenuBar.h"

namespace exercise {

const ProgramMenuBar::Design kMenuDesign{ProgramMenuBar::kListFileItems, {}, ProgramMenuBar::kPaletteToolItems, false};

} // namespace exercise
