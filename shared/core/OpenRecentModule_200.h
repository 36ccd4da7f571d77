#pragma once
// The recent-files list: the at most 15 class list files read or written
// last, kept in the program's preferences file and offered again, newest
// first, in the recent-files submenu of the File menu.
//
// The list itself is plain data and works without any menu. A program
// attaches its File menu once at start-up (AttachMenu, RecentsMenu.h), which
// creates the submenu's items and becomes the list's view: from then on every
// change of the list rebuilds them.
#include "core/MenuItems.h"
#include "core/ModuleState.h"

#include <QString>
#include <QStringList>
#include <iterator>

namespace OpenRecentModule_200 {

// Most entries the list holds: one for each recent item of the submenu.
inline constexpr int kMaxRecents = 15;

// The menu items the module owns are named in MenuItems.h: the submenu
// MenuOpenRecent, one recent item for each entry, UntitledSeparator and
// MenuSuppress.
static_assert(std::size(MenuItems::SubMenu) == kMaxRecents);
// Name of recent item k: "SubMenu0" to "SubMenu14".
QString SubMenuName(int k);

// What shows the list: the recent-files submenu, once attached.
class MenuView {
public:
    virtual ~MenuView() = default;
    // Shows the list: newest entry first, checked.
    virtual void Update() = 0;
    // Clears the check marks of the recent items.
    virtual void UnCheck() = 0;
    // Applies the captions of the items the language routine owns.
    virtual void SetCaptions() = 0;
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

    // The attached submenu, or nullptr; not owned.
    MenuView* Menu = nullptr;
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
// the count, the paths in index order (a path holding a line break is left
// out), then IndexDefaultRecent.
QStringList PreferenceLines();
// Reads the block written by PreferenceLines from lines at pos and restores the
// list; returns the position after the block. A short or damaged block restores
// what it holds: the count never reaches past the last line, and a missing
// index line leaves IndexDefaultRecent at -1.
qsizetype ReadPreferenceLines(const QStringList& lines, qsizetype pos);

// Rebuilds the submenu from the list: newest entry on SubMenu0, checked.
// Nothing while no menu is attached.
void UpdateMenu();
// Clears the check marks of the recent items; nothing else changes.
void UnCheckRecentsMenus();

// The entry that recent item k shows: the newest entry on item 0.
int EntryShownBy(int k);

} // namespace OpenRecentModule_200
