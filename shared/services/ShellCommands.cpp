/*
 * Handlers for the menu items every shell shares. Each one calls a single service and returns a
 * fixed flag.
 */
#include "services/ShellCommands.h"

#include "services/AboutDlg.h"
#include "services/NetworkData.h"
#include "services/SparkleModule.h"

namespace ShellCommands {

bool _AideApropos_Action()
{
    // The network data is read first if it is still pending, before the about box opens.
    NetworkData::ReadIfPending();
    AboutDlg::Instance().ShowModal();
    return false;
}

bool _AideHelp_Action()
{
    Shell::ShowHelp();
    return false;
}

bool _MenuShowHideTools_Action() { return false; }

bool _MenuCheckUpdate_Action()
{
    SparkleModule::VerifieMiseAJour();
    return true;
}

} // namespace ShellCommands
