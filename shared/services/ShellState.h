#pragma once
// What every program's application object holds alike, and the services
// built on it: the page values (PageSetup.h), the preferences file's place
// (PreferencesStore.h), the format version the program writes, the settings
// every program's preferences file keeps, the room left for a title bar when
// the main window is placed, the about box's network data, whether the
// program closed for a quit, and the services the program's shell installs
// at start-up (until then they do their least, so a program's modules run
// without a shell in tests).
#include "services/NetworkData.h"
#include "services/ShellPreferences.h"
#include "widgets/PageSetup.h"
#include "widgets/PreferencesStore.h"

#include <functional>

class PrefsDlgBase;

struct ShellState : PageSetup::Values, PreferencesStore::File {
    // The format version written into the preferences file.
    qint32 PrefVersion = 1;
    // The reference length of the screen calibration in millimetres (Scale,
    // the millimetres per screen pixel, is a five-hundredth of it and never
    // stored), its unit in the preferences dialog (0 millimetres, 1 inches)
    // and the paper orientation (1 portrait, 2 landscape).
    double Longueur = 0;
    double Scale = 0;
    qint32 Unit = 0;
    qint32 Orientation = 1;
    // Room left for a title bar when the main window is placed.
    qint32 WindowBarHeight = 20;
    // The about box's network data, read by the program's GetNetworkInterface.
    NetworkData::Identity Network;
    // The program closed for a quit: windows that close from then on ask nothing.
    bool Quitter = false;

    // Writes the preferences file (recent files included); false when it failed.
    std::function<bool()> WritePreferences;
    // Hides the splash window, when it is visible, and shows the main window.
    std::function<void()> CacheSplashScreen;
};

class QWidget;

namespace Shell {

// A program's application object (appState: its App::state) and its main
// window (Window::Instance()) as the shared code reaches them.
template <auto appState>
ShellState& StateOf()
{
    return appState();
}
template <class Window>
QWidget& WindowOf()
{
    return Window::Instance();
}

// The installed services: without a shell the file counts as written and
// the splash window has nothing to do.
bool WritePreferences(const ShellState& app);
void CacheSplashScreen(const ShellState& app);
// The help document of the language in force, or its web copy when it is missing.
void ShowHelp();
// The page-setup dialog: confirmed, its page and orientation are kept;
// cancelled, nothing changes.
void PrinterSetUp(ShellState& app);
// The page values of the stored orientation, without a dialog.
void DefaultPrinter(ShellState& app);
// A request to quit the program (the Quit item, the main window's close box,
// the desktop's logging out): the first one closes through close, which is
// true when the program may end; once it has, every later request passes
// without closing again. True keeps the program running.
bool CancelClose(ShellState& app, bool (*close)());
// The close of a program that changes no file but its preferences: the
// preferences file written and refresh run; true, the quit goes on.
bool Close(const ShellState& app, void (*refresh)());
// The first lines of the preferences file for app's settings, the main
// window at top and left.
ShellPreferences::Head Head(const ShellState& app, qint32 top, qint32 left);
// Takes the settings of those lines into app: the reference length and its
// scale, the unit, the orientation, the language, and the main window's
// place, its top raised to 100 and its left to leastLeft.
void TakeHead(ShellState& app, const ShellPreferences::Head& head, qint32 leastLeft);

// The preferences command: dlg shown with app's settings and the update
// check; OK takes them back, the page values for the orientation, runs
// takeOwn (the program's own settings) and writes the preferences file;
// Cancel brings back the language in force before and its automatic choice.
void DoPrefs(PrefsDlgBase& dlg, ShellState& app, const std::function<void()>& takeOwn = {});

} // namespace Shell
