/*
 * Registers and runs the shared windows' part of the language routine. It passes texts from
 * SabirBasic's state to the about box and the tool palette as functions keyed by static addresses.
 */
#include "services/SharedWindows.h"

#include "core/SabirBasic.h"
#include "services/AboutDlg.h"
#include "services/Tools.h"

namespace SharedWindows {

void Register(bool toolPalette)
{
    // The flag is captured here, so each later run of the routine gets the value given at
    // registration.
    SabirBasic::SetModuleRoutine(SabirBasic::LanguageRoutine::SharedWindows,
                                 [toolPalette] { SetWindowsLangage(toolPalette); });
}

void SetWindowsLangage(bool toolPalette)
{
    // Made only when first shown: the texts wait for them.
    static const char mailName = 0, emailTo = 0, toolsTitle = 0;
    const SabirBasic::State& s = SabirBasic::state();
    // Placed before the language check, so the contact name is passed on even for a language
    // Langages does not know.
    AboutDlg::Set(&mailName, [text = s.AboutContactName](AboutDlg& about) { about.STmailName->setText(text); });
    if (!IsKnownLangage(s.Langage))
        return;
    AboutDlg::Set(&emailTo, [text = s.AboutEmailToText](AboutDlg& about) { about.STemailTo->setText(text); });
    if (toolPalette)
        Tools::Set(&toolsTitle, [text = s.ToolsTitle](Tools& tools) { tools.setWindowTitle(text); });
}

} // namespace SharedWindows
