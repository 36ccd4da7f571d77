// New List and the edit of the open list's name and properties, both through
// the new-list dialog.
#include "AListModule.h"

#include "App.h"
#include "ListDocument.h"
#include "NewListDlg.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// Shows the new-list dialog with a title, a list name and the list
// properties, the private box ticked; true when it was confirmed.
bool askNameAndProperties(const QString& title, const QString& listName)
{
    const AListModule::State& s = AListModule::state();
    NewListDlg& dlg = NewListDlg::Instance();
    dlg.setWindowTitle(title);
    dlg.IsOk = false;
    dlg.EFSchool()->setText(s.School);
    dlg.EFClassRoom()->setText(s.ClassRoom);
    dlg.EFYear()->setText(s.Year);
    dlg.EFGrade()->setText(s.Grade);
    dlg.EFProgramme()->setText(s.ProgrammeName);
    dlg.EFListName()->setText(listName);
    dlg.CBCrypted()->setChecked(true);
    dlg.ShowModal();
    return dlg.IsOk;
}

// Takes the confirmed properties and privacy from the dialog.
void applyProperties()
{
    AListModule::State& s = AListModule::state();
    const NewListDlg& dlg = NewListDlg::Instance();
    s.School = dlg.EFSchool()->text();
    s.ClassRoom = dlg.EFClassRoom()->text();
    s.Year = dlg.EFYear()->text();
    s.Grade = dlg.EFGrade()->text();
    s.ProgrammeName = dlg.EFProgramme()->text();
    s.CryptageActif = dlg.CBCrypted()->isChecked();
}

// Asks the password of a list made private; without one the list is public.
void askNewPassword()
{
    if (!ListDocument::DoNewPassWord())
        AListModule::state().CryptageActif = false;
}

} // namespace

namespace AListModule {

bool CreateANewList()
{
    if (!askNameAndProperties(state().NewListDlgTitle, QString()))
        return false;
    ListDocument::State& doc = ListDocument::state();
    const QString name = NewListDlg::Instance().EFListName()->text();
    doc.CurrentFileAbsolutePath.clear();
    doc.CurrentFileName = name;
    doc.Listbox1Visible = true;
    doc.STListName = name;
    applyProperties();
    if (state().CryptageActif)
        askNewPassword();
    DoUpdate();
    return true;
}

} // namespace AListModule

namespace ListDocument {

void RenameList()
{
    AListModule::State& s = AListModule::state();
    const bool wasPrivate = s.CryptageActif;
    if (!askNameAndProperties(s.RenameListDlgTitle, state().STListName))
        return;
    App::state().SomeThingHasChanged = true;
    state().CurrentFileAbsolutePath.clear();
    state().STListName = NewListDlg::Instance().EFListName()->text();
    applyProperties();
    if (s.CryptageActif && !wasPrivate)
        askNewPassword();
    AListModule::DoUpdate();
}

} // namespace ListDocument
