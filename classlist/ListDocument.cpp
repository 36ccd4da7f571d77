#include "ListDocument.h"

#include "AListModule.h"
#include "App.h"
#include "FindReplaceDlg.h"
#include "ListPrivacy.h"
#include "ListProperties.h"
#include "NewListDlg.h"

#include <QLineEdit>

namespace ListDocument {

void DoFindReplace()
{
    FindReplaceDlg::Instance().ShowModal();
}

void RenameList()
{
    AListModule::State& s = AListModule::state();
    const bool wasPrivate = s.CryptageActif;
    if (!AListModule::AskNameAndProperties(s.RenameListDlgTitle, state().STListName))
        return;
    App::state().SomeThingHasChanged = true;
    state().CurrentFileAbsolutePath.clear();
    state().STListName = NewListDlg::Instance().EFListName->text();
    AListModule::ApplyProperties();
    if (s.CryptageActif && !wasPrivate)
        DoNewPassWord();
    AListModule::DoUpdate();
}

} // namespace ListDocument
