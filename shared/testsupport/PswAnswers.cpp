/*
 * Builds answers for the password dialog as closures that capture the password by value. Each
 * casts the QDialog it is given to PswDlg, so it must run only on a password dialog.
 */
#include "testsupport/PswAnswers.h"

#include "widgets/PswDlg.h"

namespace PswAnswers {

ModalDialogs::Script::Action Type(const QString& password)
{
    return [password](QDialog& d) {
        auto& dlg = static_cast<PswDlg&>(d);
        dlg.EFPsw->setText(password);
        dlg.PBPswOk->click();
    };
}

ModalDialogs::Script::Action Define(const QString& password)
{
    return [password](QDialog& d) {
        // Type is reused for the first row, so the confirmation row is filled only after the first
        // OK has been clicked.
        Type(password)(d);
        auto& dlg = static_cast<PswDlg&>(d);
        dlg.EFPswConfirm->setText(password);
        dlg.PBPswOkConfirm->click();
    };
}

ModalDialogs::Script::Action Cancel()
{
    return [](QDialog& d) { static_cast<PswDlg&>(d).PBCancel->click(); };
}

} // namespace PswAnswers
