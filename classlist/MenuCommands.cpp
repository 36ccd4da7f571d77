/*
 * Menu handlers bound through App::kMenuBindings. Each one forwards to the list module, the
 * document state, the find dialog or printing, and acts on the pupil table held in AListModule's
 * state. Every handler here returns true except the preferences handler, which returns false.
 */
#include "classlist/MenuCommands.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/FindReplaceDlg.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFile.h"
#include "classlist/ListPrivacy.h"
#include "classlist/PrefsCommand.h"
#include "classlist/Printing.h"
#include "classlist/PupilRows.h"
#include "classlist/PupilTable.h"
#include "classlist/Search.h"

#include <QTableWidget>

namespace classlist {

namespace App {

namespace {

// Dereferences the table pointer that the main window sets, so these handlers need that window to
// exist.
QTableWidget& table() { return *AListModule::state().Listbox1; }

void tickAll(bool ticked)
{
    // Ticks every row, the same as the window's TickAll; nothing marks the list as changed.
    for (int row = 0; row < table().rowCount(); ++row)
        PupilTable::SetTicked(table(), row, ticked);
}

} // namespace

bool _AidePreferences_Action()
{
    DoPrefs();
    return false;
}

bool _MenuNewList_Action()
{
    AListModule::DoNewList(table());
    return true;
}

bool _MenuAddItem_Action()
{
    AListModule::AddAnItem();
    return true;
}

bool _MenuOpenList_Action()
{
    AListModule::state().Merge = false;
    ListDocument::OpenBin();
    return true;
}

bool _MenuSaveList_Action()
{
    ListDocument::Save();
    return true;
}

bool _MenuSaveAsItem_Action()
{
    ListDocument::SaveAsBin();
    return true;
}

bool _MenuChangePsw_Action()
{
    ListDocument::DoChangePsw();
    return true;
}

bool _MenuMergeList_Action()
{
    ListDocument::MergeList();
    return true;
}

bool _MenuSearchNext_Action()
{
    FindReplaceDlg& dlg = FindReplaceDlg::Instance();
    // With no search text yet, Find opens the find and replace dialog; otherwise it searches again
    // with the dialog's request.
    if (dlg.EFStringToFind->text().isEmpty())
        ListDocument::DoFindReplace(table());
    else
        AListModule::SearchNext(table(), dlg.Request(false, false));
    return true;
}

bool _MenuSearchAndReplace_Action()
{
    AListModule::SearchNext(table(), FindReplaceDlg::Instance().Request(true, false));
    return true;
}

bool _MenuReplaceAll_Action()
{
    // The same request as the replace handler above, with the second flag also set.
    AListModule::SearchNext(table(), FindReplaceDlg::Instance().Request(true, true));
    return true;
}

bool _EditSelectAll_Action()
{
    tickAll(true);
    return true;
}

bool _MenuDeselectAll_Action()
{
    tickAll(false);
    return true;
}

bool _MenuPrintItem_Action()
{
    PrintListBox(table());
    return true;
}

bool _MenuRenameListItem_Action()
{
    ListDocument::RenameList();
    return true;
}

const ProgramMenuBar::Bindings& MenuBindings()
{
    // Built once, on the first call, from kMenuBindings, and reused on every later call.
    static const ProgramMenuBar::Bindings bindings(kMenuBindings);
    return bindings;
}

} // namespace App

} // namespace classlist
