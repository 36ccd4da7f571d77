// The list's privacy and its password.
#include "ListDocument.h"

#include "AListModule.h"
#include "App.h"
#include "CryptModule.h"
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
void setTypedPassword()
{
    TPsw& current = currentPassWord();
    current = TPsw();
    current.SetText(PswDlg::Instance().ThePsw);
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
    PswDlg& dlg = PswDlg::Instance();
    dlg.IsOk = false;
    dlg.setWindowTitle(CryptModule::state().StrPswTitle);
    dlg.PassWordNeeded = true;
    dlg.Mode = PswDlg::DefineMode;
    dlg.Init();
    dlg.SilentMode = true;
    dlg.ShowFileName(QString(), false);
    dlg.ShowModal();
    if (!dlg.IsOk) {
        forgetPassword();
        return false;
    }
    setTypedPassword();
    AListModule::state().CryptageActif = true;
    return true;
}

void DoPublicPrivate()
{
    AListModule::State& list = AListModule::state();
    if (list.CryptageActif) {
        const SabirBasic::State& t = SabirBasic::state();
        if (state().fileWasCrypted
            && MsgBox(CryptModule::state().StrWarningForPublic, 52, t.Warning + QStringLiteral("!"))
                == MessageBoxes::NoPressed)
            return;
        list.CryptageActif = false;
        App::state().SomeThingHasChanged = true;
        AListModule::DoUpdate();
        forgetPassword();
        AListModule::DoUpdate();
        return;
    }
    if (currentPassWord().Str.isEmpty())
        DoNewPassWord();
    AListModule::DoUpdate();
    App::state().SomeThingHasChanged = true;
    AListModule::DoUpdate();
}

void DoChangePsw()
{
    PswDlg& dlg = PswDlg::Instance();
    TPsw& current = currentPassWord();
    dlg.IsOk = false;
    dlg.setWindowTitle(dlg.StrPswChange);
    dlg.PassWordNeeded = true;
    dlg.Mode = PswDlg::ChangeMode;
    current.ShowPsw();
    dlg.ThePsw = current.Text();
    current.HidePsw();
    dlg.Init();
    dlg.SilentMode = true;
    dlg.ShowModal();
    if (!dlg.IsOk)
        return;
    setTypedPassword();
    App::state().SomeThingHasChanged = true;
    AListModule::DoUpdate();
}

} // namespace ListDocument
