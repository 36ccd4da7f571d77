#include "exercise/MenuCommands.h"

#include "exercise/App.h"
#include "services/ShellCommands.h"

namespace exercise {

namespace App {

const ProgramMenuBar::Bindings& MenuBindings()
{
    using Bound = ShellCommands::Bound<&state, &UpdateMenus>;
    static const ProgramMenuBar::Bindings bindings{Bound::kFirst, Bound::kSuppress, Bound::kUpdate, Bound::kLast};
    return bindings;
}

} // namespace App

} // namespace exercise
