#include "SharedWindows.h"

#include "AboutDlg.h"
#include "SabirBasic.h"
#include "Tools.h"

namespace SharedWindows {

void Register(bool toolPalette)
{
    SabirBasic::SetModuleRoutine(SabirBasic::LanguageRoutine::SharedWindows,
                                 [toolPalette] { SetWindowsLangage(toolPalette); });
}

void SetWindowsLangage(bool toolPalette)
{
    const SabirBasic::State& s = SabirBasic::state();
    AboutDlg& about = AboutDlg::Instance();
    about.STmailName->setText(s.AboutContactName);
    if (!IsKnownLangage(s.Langage))
        return;
    about.STemailTo->setText(s.AboutEmailToText);
    if (toolPalette)
        Tools::Instance().setWindowTitle(s.ToolsTitle);
}

} // namespace SharedWindows
