#pragma once
// The names of the class-list program's own menu items. The namespace holds
// the names of the items the library supplies too (core/MenuItems.h), so that
// every item of the program is MenuItems::<its name>: the menu bar's rows
// (MainMenuBar.cpp), the bindings of the handlers (MenuCommands.h), the
// captions (ListTexts.cpp) and the state refresh (ToolsRefresh.cpp) name
// the items so, and only here is a name written.
#include "core/MenuItems.h"

namespace classlist {

namespace MenuItems {

using namespace ::MenuItems;

// File.
inline constexpr char MenuNewList[] = "MenuNewList";
inline constexpr char MenuAddItem[] = "MenuAddItem";
inline constexpr char MenuOpenList[] = "MenuOpenList";
inline constexpr char MenuMergeList[] = "MenuMergeList";
inline constexpr char UntitledSeparator1[] = "UntitledSeparator1";
inline constexpr char MenuSaveList[] = "MenuSaveList";
inline constexpr char MenuSaveAsItem[] = "MenuSaveAsItem";
inline constexpr char UntitledSeparator2[] = "UntitledSeparator2";
inline constexpr char MenuPrintItem[] = "MenuPrintItem";
inline constexpr char UntitledSeparator4[] = "UntitledSeparator4";
// Edit.
inline constexpr char MenuDeselectAll[] = "MenuDeselectAll";
inline constexpr char UntitledSeparator3[] = "UntitledSeparator3";
inline constexpr char MenuSearchNext[] = "MenuSearchNext";
inline constexpr char MenuSearchAndReplace[] = "MenuSearchAndReplace";
inline constexpr char MenuReplaceAll[] = "MenuReplaceAll";
// Tools.
inline constexpr char MenuRenameListItem[] = "MenuRenameListItem";
inline constexpr char MenuChangePsw[] = "MenuChangePsw";

} // namespace MenuItems

} // namespace classlist
