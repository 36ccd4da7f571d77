#include "ListDocument.h"

#include "AListModule.h"
#include "App.h"
#include "FindReplaceDlg.h"
#include "ListPrivacy.h"
#include "ListProperties.h"
#include "NewListDlg.h"

namespace ListDocument {

void DoFindReplace(QTableWidget& table)
{
    FindReplaceDlg::Instance().ShowModal(table);
}

void RenameList()
{
    AListModule::State& s = AListModule::state();
    const bool wasPrivate = s.CryptageActif;
    const std::optional<AListModule::ListProperties> confirmed =
        NewListDlg::Ask(s.RenameListDlgTitle, AListModule::ShownProperties(state().STListName));
    if (!confirmed)
        return;
    App::state().SomeThingHasChanged = true;
    state().CurrentFileAbsolutePath.clear();
    state().STListName = confirmed->listName;
    AListModule::ApplyProperties(*confirmed);
    if (s.CryptageActif && !wasPrivate)
        DoNewPassWord();
    AListModule::DoUpdate();
}

} // namespace ListDocument
