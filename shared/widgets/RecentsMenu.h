#pragma once
// The recent-files submenu of a program's File menu: the view of the
// recent-files list (OpenRecentModule_200.h). Its items are named as the
// menu bar names them; choosing one opens that entry's file.
#include "core/OpenRecentModule_200.h"

class QAction;
class QMenu;

namespace OpenRecentModule_200 {

// Creates the recent-files submenu in fileMenu, before the action before (at
// the end when nullptr), names its items and shows the current list; the
// list's changes show from then on. With runItems, choosing recent item k
// runs DoMenuRecents(k); a program whose menu bar binds every item name to a
// handler of its own passes false. MenuSuppress is the program's to connect.
// The submenu belongs to fileMenu.
void AttachMenu(QMenu* fileMenu, QAction* before = nullptr, bool runItems = true);
// An attached item by name (MenuOpenRecent, SubMenu0..SubMenu14,
// UntitledSeparator, MenuSuppress), or nullptr.
QAction* MenuItem(const QString& name);

// Opens the entry that recent item n shows through the program's
// ReadThisFile; an entry whose file has gone is dropped with a message and
// the program's preferences file is written again.
void DoMenuRecents(int n);

} // namespace OpenRecentModule_200
