#include "classlist/MainMenuBar.h"

namespace classlist {

namespace {

using Kind = ProgramMenuBar::Kind;

// The list's items, with their design captions (replaced by the language
// routines but for Merge List).
const ProgramMenuBar::Row kFileItems[] = {
    {"FichierMenu", "MenuNewList", Kind::Item, "New Liste", "Cmd+Shift+n"},
    {"FichierMenu", "MenuAddItem", Kind::Item, "Add Item", "Cmd+N"},
    {"FichierMenu", "MenuOpenList", Kind::Item, "Open Liste", "Cmd+o"},
    ProgramMenuBar::kRecents,
    {"FichierMenu", "MenuMergeList", Kind::Item, "Merge List", "Cmd+m"},
    {"FichierMenu", "UntitledSeparator1", Kind::Separator, "-", ""},
    {"FichierMenu", "MenuSaveList", Kind::Item, "Save List", "Cmd+s"},
    {"FichierMenu", "MenuSaveAsItem", Kind::Item, "Save List As", "Cmd+Shift+s"},
    {"FichierMenu", "UntitledSeparator2", Kind::Separator, "-", ""},
    ProgramMenuBar::kPageSetup,
    {"FichierMenu", "MenuPrintItem", Kind::Item, "Print", "Cmd+p"},
    {"FichierMenu", "UntitledSeparator4", Kind::Separator, "-", ""},
};
const ProgramMenuBar::Row kEditItems[] = {
    {"EditMenu", "MenuDeselectAll", Kind::Item, "Deselect All", "Cmd+U"},
    {"EditMenu", "UntitledSeparator3", Kind::Separator, "-", ""},
    {"EditMenu", "MenuSearchNext", Kind::Item, "Find", "Cmd+f"},
    {"EditMenu", "MenuSearchAndReplace", Kind::Item, "Find and replace", "Cmd+T"},
    {"EditMenu", "MenuReplaceAll", Kind::Item, "Replace All", "Cmd+Shift+R"},
};
const ProgramMenuBar::Row kToolItems[] = {
    {"MenuTools", "MenuRenameListItem", Kind::Item, "Rename List", "Cmd+r"},
    {"MenuTools", "MenuChangePsw", Kind::Item, "Change password", ""},
};

} // namespace

const ProgramMenuBar::Design kMenuDesign{kFileItems, kEditItems, kToolItems, true};

} // namespace classlist
