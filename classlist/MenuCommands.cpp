#include "classlist/MenuCommands.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/FindReplaceDlg.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFile.h"
#include "classlist/ListPrivacy.h"
#include "classlist/MainMenuBar.h"
#include "classlist/PrefsCommand.h"
#include "classlist/Printing.h"
#include "classlist/PupilRows.h"
#include "classlist/PupilTable.h"
#include "classlist/Search.h"

#include <QTableWidget>

namespace classlist {

namespace App {

namespace {

QTableWidget& table()
{
    return *AListModule::state().Listbox1;
}

void tickAll(bool ticked)
{
    for (int row = 0; row < table().rowCount(); ++row)
        PupilTable::SetTicked(table(), row, ticked);
}

// Names bound at start-up, in this order.
const ProgramMenuBar::Binding kBindings[] = {
    {"AidePreferences", &_AidePreferences_Action},
    {"AideApropos", &_AideApropos_Action},
    {"FilePrtOptions", &_FilePrtOptions_Action<&state>},
    {"AideHelp", &_AideHelp_Action},
    {"MenuShowHideTools", &_MenuShowHideTools_Action},
    {"SubMenu0", &_SubMenu_Action<0>},
    {"SubMenu1", &_SubMenu_Action<1>},
    {"SubMenu2", &_SubMenu_Action<2>},
    {"SubMenu3", &_SubMenu_Action<3>},
    {"SubMenu4", &_SubMenu_Action<4>},
    {"SubMenu5", &_SubMenu_Action<5>},
    {"SubMenu6", &_SubMenu_Action<6>},
    {"SubMenu7", &_SubMenu_Action<7>},
    {"SubMenu8", &_SubMenu_Action<8>},
    {"SubMenu9", &_SubMenu_Action<9>},
    {"MenuSuppress", &_MenuSuppress_Action<&state, &UpdateTools>},
    {"MenuCheckUpdate", &_MenuCheckUpdate_Action},
    {"MenuNewList", &_MenuNewList_Action},
    {"MenuAddItem", &_MenuAddItem_Action},
    {"MenuOpenList", &_MenuOpenList_Action},
    {"MenuSaveList", &_MenuSaveList_Action},
    {"MenuSaveAsItem", &_MenuSaveAsItem_Action},
    {"MenuChangePsw", &_MenuChangePsw_Action},
    {"MenuMergeList", &_MenuMergeList_Action},
    {"MenuSearchNext", &_MenuSearchNext_Action},
    {"MenuSearchAndReplace", &_MenuSearchAndReplace_Action},
    {"MenuReplaceAll", &_MenuReplaceAll_Action},
    {"EditSelectAll", &_EditSelectAll_Action},
    {"MenuDeselectAll", &_MenuDeselectAll_Action},
    {"MenuPrintItem", &_MenuPrintItem_Action},
    {"MenuRenameListItem", &_MenuRenameListItem_Action},
    {"SubMenu10", &_SubMenu_Action<10>},
    {"SubMenu11", &_SubMenu_Action<11>},
    {"SubMenu12", &_SubMenu_Action<12>},
    {"SubMenu13", &_SubMenu_Action<13>},
    {"SubMenu14", &_SubMenu_Action<14>},
};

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

MenuHandler HandlerOf(const QString& item)
{
    return ProgramMenuBar::HandlerIn(kBindings, item);
}

QStringList BoundNames()
{
    return ProgramMenuBar::NamesIn(kBindings);
}

void _ApplicationAddMenuHandlers(MainMenuBar& bar)
{
    bar.Bind(kBindings);
}

} // namespace App

} // namespace classlist
