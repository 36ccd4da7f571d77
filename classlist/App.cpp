/*
 * Calls the services the shell installs; each does nothing while none is installed.
 */
#include "classlist/App.h"

namespace classlist {

namespace App {

void UpdateTools()
{
    if (state().UpdateTools)
        state().UpdateTools();
}

void SetWindowLangage()
{
    if (state().SetWindowLangage)
        state().SetWindowLangage();
}

} // namespace App

} // namespace classlist
