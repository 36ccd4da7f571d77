#include "ListProperties.h"

#include "AListModule.h"
#include "ListDocument.h"
#include "ListPrivacy.h"
#include "NewListDlg.h"

#include <QCheckBox>
#include <QLineEdit>

namespace AListModule {

bool AskNameAndProperties(const QString& title, const QString& listName)
{
    const State& s = state();
    NewListDlg& dlg = NewListDlg::Instance();
    dlg.setWindowTitle(title);
    dlg.IsOk = false;
    dlg.EFSchool->setText(s.School);
    dlg.EFClassRoom->setText(s.ClassRoom);
    dlg.EFYear->setText(s.Year);
    dlg.EFGrade->setText(s.Grade);
    dlg.EFProgramme->setText(s.ProgrammeName);
    dlg.EFListName->setText(listName);
    dlg.CBCrypted->setChecked(true);
    dlg.ShowModal();
    return dlg.IsOk;
}

void ApplyProperties()
{
    State& s = state();
    const NewListDlg& dlg = NewListDlg::Instance();
    s.School = dlg.EFSchool->text();
    s.ClassRoom = dlg.EFClassRoom->text();
    s.Year = dlg.EFYear->text();
    s.Grade = dlg.EFGrade->text();
    s.ProgrammeName = dlg.EFProgramme->text();
    s.CryptageActif = dlg.CBCrypted->isChecked();
}

bool CreateANewList()
{
    if (!AskNameAndProperties(state().NewListDlgTitle, QString()))
        return false;
    ListDocument::State& doc = ListDocument::state();
    const QString name = NewListDlg::Instance().EFListName->text();
    doc.CurrentFileAbsolutePath.clear();
    doc.CurrentFileName = name;
    doc.Listbox1Visible = true;
    doc.STListName = name;
    ApplyProperties();
    // A cancelled password question leaves the list public.
    if (state().CryptageActif)
        ListDocument::DoNewPassWord();
    DoUpdate();
    return true;
}

} // namespace AListModule
