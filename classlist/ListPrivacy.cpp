#include "ListPrivacy.h"

#include "AListModule.h"
#include "App.h"
#include "CryptModule.h"
#include "ListDocument.h"
#include "MessageBox.h"
#include "PswDlg.h"
#include "SabirBasic.h"

namespace ListDocument {

namespace {

TPsw& currentPassWord()
{
    return *CryptModule::state().CurrentPassWord;
}

// The password the dialog accepted becomes the list password.
void setTypedPassword(const QString& typed)
{
    TPsw& current = currentPassWord();
    current = TPsw();
    current.SetText(typed);
    AListModule::SetPassWord(current.Text());
    current.HidePsw();
}

void forgetPassword()
{
    AListModule::state().CryptageActif = false;
    currentPassWord() = TPsw();
}

} // namespace

bool DoNewPassWord()
{
    const std::optional<QString> typed =
        PswDlg::Ask({PswDlg::DefineMode, CryptModule::state().StrPswTitle, true, QString(), std::nullopt});
    if (!typed) {
        forgetPassword();
        return false;
    }
    setTypedPassword(*typed);
    AListModule::state().CryptageActif = true;
    return true;
}

void DoPublicPrivate()
{
    AListModule::State& list = AListModule::state();
    if (list.CryptageActif) {
        const SabirBasic::State& t = SabirBasic::state();
        if (state().fileWasCrypted
            && MsgBox(CryptModule::state().StrWarningForPublic, MessageBoxes::kCautionYesNo, t.Warning + QStringLiteral("!"))
                == MessageBoxes::NoPressed)
            return;
        list.CryptageActif = false;
        App::state().SomeThingHasChanged = true;
        AListModule::DoUpdate();
        forgetPassword();
        AListModule::DoUpdate();
        return;
    }
    if (currentPassWord().Str.isEmpty()) {
        DoNewPassWord();
    } else {
        // The list password still held: the list becomes private under it.
        TPsw& held = currentPassWord();
        held.ShowPsw();
        const QString password = held.Text();
        held.HidePsw();
        list.CryptageActif = true;
        AListModule::SetPassWord(password);
    }
    AListModule::DoUpdate();
    App::state().SomeThingHasChanged = true;
    AListModule::DoUpdate();
}

void DoChangePsw()
{
    TPsw& current = currentPassWord();
    current.ShowPsw();
    const QString held = current.Text();
    current.HidePsw();
    const std::optional<QString> typed =
        PswDlg::Ask({PswDlg::ChangeMode, PswDlg::Instance().StrPswChange, true, held, std::nullopt});
    if (!typed)
        return;
    setTypedPassword(*typed);
    App::state().SomeThingHasChanged = true;
    AListModule::DoUpdate();
}

} // namespace ListDocument
