#include "classlist/MainMenuBar.h"

namespace classlist {

namespace {

using Kind = ProgramMenuBar::Kind;

// The list's items, with their design captions (replaced by the language
// routines but for Merge List).
constexpr ProgramMenuBar::Row kFileItems[] = {
    {MenuItems::FichierMenu, MenuItems::MenuNewList, Kind::Item, "New Liste", "Cmd+Shift+n"},
    {MenuItems::FichierMenu, MenuItems::MenuAddItem, Kind::Item, "Add Item", "Cmd+N"},
    {MenuItems::FichierMenu, MenuItems::MenuOpenList, Kind::Item, "Open Liste", "Cmd+o"},
    ProgramMenuBar::kRecents,
    {MenuItems::FichierMenu, MenuItems::MenuMergeList, Kind::Item, "Merge List", "Cmd+m"},
    {MenuItems::FichierMenu, MenuItems::UntitledSeparator1, Kind::Separator, "-", ""},
    {MenuItems::FichierMenu, MenuItems::MenuSaveList, Kind::Item, "Save List", "Cmd+s"},
    {MenuItems::FichierMenu, MenuItems::MenuSaveAsItem, Kind::Item, "Save List As", "Cmd+Shift+s"},
    {MenuItems::FichierMenu, MenuItems::UntitledSeparator2, Kind::Separator, "-", ""},
    ProgramMenuBar::kPageSetup,
    {MenuItems::FichierMenu, MenuItems::MenuPrintItem, Kind::Item, "Print", "Cmd+p"},
    {MenuItems::FichierMenu, MenuItems::UntitledSeparator4, Kind::Separator, "-", ""},
};
constexpr ProgramMenuBar::Row kEditItems[] = {
    ProgramMenuBar::kSelectAll,
    {MenuItems::EditMenu, MenuItems::MenuDeselectAll, Kind::Item, "Deselect All", "Cmd+U"},
    {MenuItems::EditMenu, MenuItems::UntitledSeparator3, Kind::Separator, "-", ""},
    {MenuItems::EditMenu, MenuItems::MenuSearchNext, Kind::Item, "Find", "Cmd+f"},
    {MenuItems::EditMenu, MenuItems::MenuSearchAndReplace, Kind::Item, "Find and replace", "Cmd+T"},
    {MenuItems::EditMenu, MenuItems::MenuReplaceAll, Kind::Item, "Replace All", "Cmd+Shift+R"},
};
constexpr ProgramMenuBar::Row kToolItems[] = {
    {MenuItems::MenuTools, MenuItems::MenuRenameListItem, Kind::Item, "Rename List", "Cmd+r"},
    {MenuItems::MenuTools, MenuItems::MenuChangePsw, Kind::Item, "Change password", ""},
};

} // namespace

constexpr ProgramMenuBar::Design kMenuDesign{kFileItems, kEditItems, kToolItems, true};
static_assert(EveryItemHasItsHandler<kMenuDesign, App::kMenuBindings>());
// Exempt: the tool palette's item, which this bar does not have (the
// palette is never shown). Its handler stays bound all the same, never
// reached: the shell's first bindings (ShellCommands::Bound::kFirst) are
// every program's alike, bound in one order.
static_assert(EveryHandlerHasItsItem<kMenuDesign, App::kMenuBindings, MenuItems::MenuShowHideTools>());

} // namespace classlist
