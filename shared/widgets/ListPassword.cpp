/*
 * Asks for passwords through PswDlg and stores the accepted one in CryptModule's current password.
 * AskListPassword lets DoGetPsw put each typed password there. It then restores the held password
 * before testing the typed text with the reader, so a try never leaves the current password
 * changed.
 */
#include "widgets/ListPassword.h"

#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/ProgramModule.h"
#include "widgets/MessageBox.h"
#include "widgets/PswDlg.h"

namespace ListPassword {

bool DoGetPsw(const QString& fileName, bool needed)
{
    TPsw& current = *CryptModule::state().CurrentPassWord;
    // The held password goes into the dialog only when the typed one must match it.
    QString held;
    if (needed) {
        current.ShowPsw();
        held = current.Text();
        current.HidePsw();
    }
    const std::optional<QString> typed = PswDlg::Ask(
        {PswDlg::AskMode, CryptModule::state().StrPswRequest, needed, held, fileName});
    if (!typed)
        return false;
    current = TPsw();
    current.SetText(*typed);
    return true;
}

std::optional<QString> AskListPassword(ClassListFile::Reader& reader, const QString& fileName, LastTry last)
{
    const CryptModule::State& c = CryptModule::state();
    TPsw& current = *c.CurrentPassWord;
    const TPsw held = current;
    // tries counts wrong passwords. After the first one the retry question is asked, after the
    // second the last-chance question, and the third ends as last says.
    for (int tries = 1;; ++tries) {
        if (!DoGetPsw(fileName, false)) {
            current = held;
            return std::nullopt;
        }
        const QString typed = current.Text();
        // The held password is back before the reader tests the typed one, whether that test
        // succeeds or not.
        current = held;
        if (reader.TryPassword(typed))
            return typed;
        const QString title = Program().StrError();
        if (tries == 3) {
            if (last == LastTry::InvalidBox)
                MsgBox(c.StrInvPsw, MessageBoxes::kCautionOk, title);
            else if (last == LastTry::AskAgain)
                MsgBox(c.StrBadPsw, MessageBoxes::kCautionYesNo, title);
            return std::nullopt;
        }
        if (MsgBox(tries == 1 ? c.StrBadPsw : c.StrBadPswLastChance, MessageBoxes::kCautionYesNo, title)
            != MessageBoxes::YesPressed)
            return std::nullopt;
    }
}

} // namespace ListPassword
