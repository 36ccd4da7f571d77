#pragma once
// The recent-files list: the at most 15 class list files read or written
// last, kept in the program's preferences file and offered again, newest
// first, in the recent-files submenu of the File menu.
//
// The list itself is plain data and works without any menu. A program
// attaches its File menu once at start-up (AttachMenu), which creates the
// submenu's items; from then on every change of the list rebuilds them.
#include "ModuleState.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QAction;
class QMenu;

namespace OpenRecentModule_200 {

// Most entries the list holds: one for each recent item of the submenu.
inline constexpr int kMaxRecents = 15;

// Names of the menu items the module owns.
inline constexpr char kMenuOpenRecent[] = "MenuOpenRecent";
inline constexpr char kUntitledSeparator[] = "UntitledSeparator";
inline constexpr char kMenuSuppress[] = "MenuSuppress";
// Name of recent item k: "SubMenu0" to "SubMenu14".
QString SubMenuName(int k);

// The menu items created by AttachMenu; empty while no menu is attached.
struct MenuItems {
    QPointer<QAction> openRecent;
    std::array<QPointer<QAction>, kMaxRecents> recent;
    QPointer<QAction> separator;
    QPointer<QAction> suppress;
};

struct State {
    // Absolute native paths; the last entry is the one added most recently,
    // entry 0 the first to be dropped.
    QStringList FilePathName;
    // Short name of each entry, parallel to FilePathName, shown as its caption.
    QStringList FileSurName;
    qint32 NbrRecents = 0;
    // Kept only for the preferences file.
    qint32 IndexDefaultRecent = -1;
    // True when the last AddRecent found its path already in the list.
    bool Swapped = false;

    // Captions of the two items the language routine owns.
    QString StrMenuSuppress, StrMenuOpenRecent;

    MenuItems Menu;
    // The program's preferences writer, run after a missing entry was dropped.
    std::function<void()> WritePreferences;
};

inline State& state() { return ModuleState<State>(); }
// Back to the state at start-up (tests); an attached menu is let go, not deleted.
inline void reset() { state() = State(); }

// Registers SetLangageRecent as the recent-files language routine; programs
// call it once at start-up.
void Register();

// Empties the list and rebuilds the submenu.
void InitRecents();
// Records a class list file just read or written as the newest entry. An
// entry already listed under exactly this path trades places with the newest
// one; a new path is appended, dropping entry 0 when the list is full. A path
// holding a line break is refused: it could not be stored one a line.
void AddRecent(const QString& path);
// Short name of a path: the folder that holds the file, "/", the file name.
QString ShortName(const QString& path);

// Sets the captions of MenuSuppress and MenuOpenRecent for SabirBasic's
// language; any other language index changes nothing.
void SetLangageRecent();

// The recent files preference block, one item a line: the label "NbrRecents",
// the count, the paths in index order, then IndexDefaultRecent.
QStringList PreferenceLines();
// Reads the block written by PreferenceLines from lines at pos and restores the
// list; returns the position after the block. A short or damaged block restores
// what it holds: the count never reaches past the last line, and a missing
// index line leaves IndexDefaultRecent at -1.
qsizetype ReadPreferenceLines(const QStringList& lines, qsizetype pos);

// Creates the recent-files submenu in fileMenu, before the action before (at
// the end when nullptr), names its items and shows the current list. Choosing
// recent item k runs DoMenuRecents(k); MenuSuppress is the program's to connect.
void AttachMenu(QMenu* fileMenu, QAction* before = nullptr);
// An attached item by name (MenuOpenRecent, SubMenu0..SubMenu14,
// UntitledSeparator, MenuSuppress), or nullptr.
QAction* MenuItem(const QString& name);
// The preferences writer that DoMenuRecents runs after dropping a missing entry.
void SetPreferencesWriter(std::function<void()> write);

// Rebuilds the submenu from the list: newest entry on SubMenu0, checked.
void UpdateMenu();
// Clears the check marks of the recent items; nothing else changes.
void UnCheckRecentsMenus();

// Opens the entry that recent item n shows through the program's
// ReadThisFile; an entry whose file has gone is dropped with a message and
// the preferences file is written again.
void DoMenuRecents(int n);

} // namespace OpenRecentModule_200
