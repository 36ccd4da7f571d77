/*
 * Builds scripted answers for the new-list and pupil dialogs. Each lambda captures its values by
 * copy, fills the dialog's fields and clicks a button when the script runs it.
 */
#include "classlist/tests/ListAnswers.h"

#include "classlist/NewItemDlg.h"
#include "classlist/NewListDlg.h"

namespace classlist {

namespace ListAnswers {

ModalDialogs::Script::Action ConfirmNewList(const QString& name, bool isPrivate)
{
    return [name, isPrivate](QDialog& d) {
        // The cast does not check the type, so this answer must be queued only where a new-list
        // dialog opens.
        auto& dlg = static_cast<NewListDlg&>(d);
        dlg.EFListName->setText(name);
        dlg.CBCrypted->setChecked(isPrivate);
        dlg.PBOk->click();
    };
}

ModalDialogs::Script::Action CancelNewList()
{
    return [](QDialog& d) { static_cast<NewListDlg&>(d).PBCancel->click(); };
}

ModalDialogs::Script::Action TypePupil(const QString& name, const QString& firstName)
{
    return [name, firstName](QDialog& d) {
        auto& dlg = static_cast<NewItemDlg&>(d);
        dlg.EFName->setText(name);
        dlg.EFFirstName->setText(firstName);
        dlg.PBOk->click();
    };
}

} // namespace ListAnswers

} // namespace classlist
