/*
 * Holds the small list commands. Find-and-replace runs over a given pupil table. Renaming goes
 * through the new-list dialog, then marks the list changed and refreshes.
 */
#include "classlist/ListDocument.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/FindReplaceDlg.h"
#include "classlist/ListPrivacy.h"
#include "classlist/ListProperties.h"
#include "classlist/NewListDlg.h"

namespace classlist {

namespace ListDocument {

void DoFindReplace(QTableWidget& table) { FindReplaceDlg::Instance().ShowModal(table); }

void RenameList()
{
    AListModule::State& s = AListModule::state();
    // Taken before ApplyProperties, so only a switch from public to private asks for a password.
    const bool wasPrivate = s.CryptageActif;
    const std::optional<AListModule::ListProperties> confirmed = NewListDlg::Ask(
        s.RenameListDlgTitle, AListModule::ShownProperties(state().STListName));
    if (!confirmed)
        return;
    App::state().SomeThingHasChanged = true;
    // With the path cleared, the next Save goes through Save As.
    state().CurrentFileAbsolutePath.clear();
    state().STListName = confirmed->listName;
    AListModule::ApplyProperties(*confirmed);
    if (s.CryptageActif && !wasPrivate)
        DoNewPassWord();
    AListModule::DoUpdate();
}

} // namespace ListDocument

} // namespace classlist
