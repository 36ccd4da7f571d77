#pragma once
// The names of the menu items the library supplies, which every program's
// menu bar holds (some only in some programs: the preferences and tool
// palette items): the menus, the File items of the recent files, page setup
// and Quit, the standard edit items, the help, about and update check items.
// An item is reached by its name everywhere (the bar's rows, the captions of
// the language routines, the handlers bound to it, the items shown or
// hidden), and these constants are the only place the names are written. A
// program names its own items beside them (its MenuItems.h).
namespace MenuItems {

inline constexpr char FichierMenu[] = "FichierMenu";
// The recent-files submenu and its items: the recent items, a separator
// and the deletion of the recent items.
inline constexpr char MenuOpenRecent[] = "MenuOpenRecent";
inline constexpr const char* SubMenu[] = {"SubMenu0",  "SubMenu1",  "SubMenu2",  "SubMenu3",  "SubMenu4",
                                          "SubMenu5",  "SubMenu6",  "SubMenu7",  "SubMenu8",  "SubMenu9",
                                          "SubMenu10", "SubMenu11", "SubMenu12", "SubMenu13", "SubMenu14"};
inline constexpr char UntitledSeparator[] = "UntitledSeparator";
inline constexpr char MenuSuppress[] = "MenuSuppress";
inline constexpr char FilePrtOptions[] = "FilePrtOptions";
inline constexpr char FileQuit[] = "FileQuit";

inline constexpr char EditMenu[] = "EditMenu";
inline constexpr char EditUndo[] = "EditUndo";
inline constexpr char UntitledMenu1[] = "UntitledMenu1";
inline constexpr char EditCut[] = "EditCut";
inline constexpr char EditCopy[] = "EditCopy";
inline constexpr char EditPaste[] = "EditPaste";
inline constexpr char EditEffacer[] = "EditEffacer";
inline constexpr char UntitledMenu0[] = "UntitledMenu0";
inline constexpr char EditSelectAll[] = "EditSelectAll";

inline constexpr char MenuTools[] = "MenuTools";
inline constexpr char MenuShowHideTools[] = "MenuShowHideTools";

inline constexpr char AideMenu[] = "AideMenu";
inline constexpr char AideHelp[] = "AideHelp";
inline constexpr char AidePreferences[] = "AidePreferences";
inline constexpr char UntitledSeparator0[] = "UntitledSeparator0";
inline constexpr char AideApropos[] = "AideApropos";
inline constexpr char MenuCheckUpdate[] = "MenuCheckUpdate";

} // namespace MenuItems
