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
    // A cancelled password question leaves the list public.
    if (state().CryptageActif)
        ListDocument::DoNewPassWord();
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
        DoNewPassWord();
    AListModule::DoUpdate();
}

} // namespace ListDocument
