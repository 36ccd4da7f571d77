/*
 * Builds the handler-by-name table once, on the first call, from the binding tables, and hands the
 * same table to every caller.
 */
#include "exercise/MenuCommands.h"

namespace exercise {

namespace App {

const ProgramMenuBar::Bindings& MenuBindings()
{
    static const ProgramMenuBar::Bindings bindings(kMenuBindings);
    return bindings;
}

} // namespace App

} // namespace exercise
