#pragma once
// The statistics program's application object: the preferences file's place
// and the settings it keeps, the page values, the network data of the about
// box, and the services the program shell provides (it installs them at
// start-up; until then they do their least). The menu commands are in
// MenuCommands.h, the preferences command in PrefsCommand.h, quitting in
// Quit.h.
#include "ModuleState.h"
#include "NetworkData.h"
#include "PageSetup.h"
#include "PreferencesStore.h"

#include <QString>
#include <functional>

namespace App {

// The page values (PageSetup.h) and the preferences file's place
// (PreferencesStore.h) are the application's own.
struct State : PageSetup::Values, PreferencesStore::File {
    // The format version written into the preferences file (3 from start-up on).
    qint32 PrefVersion = 1;
    // Kept in the preferences file and acted on by nothing in this program:
    // the reference length in millimetres (Scale is a five-hundredth of it),
    // its unit (0 millimetres, 1 inches) and the page orientation (1
    // portrait, 2 landscape).
    double Longueur = 0;
    double Scale = 0;
    double DefaultLength = 135;
    qint32 Unit = 0;
    qint32 Orientation = 1;
    // The program closed (DoClose): the quit goes on.
    bool Quitter = false;
    // Room left for the menu bar when the main window is placed.
    qint32 WindowBarHeight = 20;
    // The about box's network data, read by GetNetworkInterface.
    NetworkData::Identity Network;

    // Writes the preferences file (recent files included); false when it failed.
    std::function<bool()> WritePreferences;
    // Hides the splash window, when it is visible, and shows the main window.
    std::function<void()> CacheSplashScreen;
    // Opens the help document of the current language.
    std::function<void()> ShowHelp;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

bool WritePreferences();
void CacheSplashScreen();
void ShowHelp();
// The menus' state after the recent files changed or at quit: nothing to change here.
void UpdateMenus();
// The page-setup dialog: confirmed, its page and orientation are kept;
// cancelled, nothing changes.
void PrinterSetUp();
// The page values of the stored orientation, without a dialog.
void DefaultPrinter();
// The about box's network data: the first interface whose address is not
// "0.0.0.0", or "???.???.???.???" when there is none or no network.
void GetNetworkInterface();

} // namespace App
