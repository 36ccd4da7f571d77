/*
 * Fills the new-list dialog from the list state, writes confirmed values back, and runs the
 * new-list command.
 */
#include "classlist/ListProperties.h"

#include "classlist/AListModule.h"
#include "classlist/ListDocument.h"
#include "classlist/ListPrivacy.h"
#include "classlist/NewListDlg.h"

namespace classlist {

namespace AListModule {

ListProperties ShownProperties(const QString& listName)
{
    const State& s = state();
    // isPrivate is true whatever CryptageActif holds.
    return {.listName = listName,
            .school = s.School,
            .classRoom = s.ClassRoom,
            .year = s.Year,
            .grade = s.Grade,
            .programme = s.ProgrammeName,
            .isPrivate = true};
}

void ApplyProperties(const ListProperties& properties)
{
    State& s = state();
    s.School = properties.school;
    s.ClassRoom = properties.classRoom;
    s.Year = properties.year;
    s.Grade = properties.grade;
    s.ProgrammeName = properties.programme;
    // Only the flag is set here. The password is asked by the caller.
    s.CryptageActif = properties.isPrivate;
}

bool CreateANewList()
{
    const std::optional<ListProperties> confirmed = NewListDlg::Ask(state().NewListDlgTitle,
                                                                    ShownProperties(QString()));
    if (!confirmed)
        return false;
    ListDocument::State& doc = ListDocument::state();
    // With the path cleared, the next Save has no file and goes to Save As.
    doc.CurrentFileAbsolutePath.clear();
    doc.CurrentFileName = confirmed->listName;
    doc.Listbox1Visible = true;
    doc.STListName = confirmed->listName;
    ApplyProperties(*confirmed);
    // A cancelled password question leaves the list public.
    if (state().CryptageActif)
        ListDocument::DoNewPassWord();
    // Runs after the password step, so the refresh shows whatever privacy that step left.
    DoUpdate();
    return true;
}

} // namespace AListModule

} // namespace classlist
