#include "classlist/ListPrivacy.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "core/CryptModule.h"
#include "core/ResultsFile.h"
#include "core/SabirBasic.h"
#include "widgets/MessageBox.h"
#include "widgets/PswDlg.h"

#include <QFileInfo>

namespace classlist {

namespace ListDocument {

namespace {

TPsw& currentPassWord() { return *CryptModule::state().CurrentPassWord; }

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

// Before the password of a private list is changed or dropped: when results
// files of its folder are enciphered under it, which the statistics program
// then passes over until it is typed for them, the teacher is asked, Cancel
// the default. True to go on.
bool mayLeaveResults()
{
    const AListModule::State& list = AListModule::state();
    const QString& path = state().CurrentFileAbsolutePath;
    if (!list.CryptageActif || path.isEmpty())
        return true;
    TPsw held = currentPassWord();
    held.ShowPsw();
    const qsizetype results = ResultsFile::CountUnder(QFileInfo(path).absolutePath(), held.Text());
    if (results == 0)
        return true;
    const SabirBasic::State& t = SabirBasic::state();
    const MessageBoxes::DialogContent box{
        t.Warning + QStringLiteral(" !"),
        (results == 1 ? list.StrOneResultUnderPassword : list.StrResultsUnderPassword).arg(results),
        list.StrResultsChoice,
        list.StrGoOn,
        QString(),
        t.StrCancel,
        true};
    return MsgDialog(box) == MessageBoxes::YesPressed;
}

} // namespace

bool DoNewPassWord()
{
    const std::optional<QString> typed = PswDlg::Ask(
        {PswDlg::DefineMode, CryptModule::state().StrPswTitle, true, QString(), std::nullopt});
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
            && MsgBox(CryptModule::state().StrWarningForPublic, MessageBoxes::kCautionYesNo,
                      t.Warning + QStringLiteral("!"))
                   == MessageBoxes::NoPressed)
            return;
        if (!mayLeaveResults())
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
    if (!mayLeaveResults())
        return;
    TPsw& current = currentPassWord();
    current.ShowPsw();
    const QString held = current.Text();
    current.HidePsw();
    const std::optional<QString> typed = PswDlg::Ask(
        {PswDlg::ChangeMode, PswDlg::Instance().StrPswChange, true, held, std::nullopt});
    if (!typed)
        return;
    setTypedPassword(*typed);
    App::state().SomeThingHasChanged = true;
    AListModule::DoUpdate();
}

} // namespace ListDocument

} // namespace classlist
