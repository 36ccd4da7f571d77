#pragma once
// The class-list program's application object: the unsaved-changes flag, the
// settings the preferences file keeps, the page values of printing, and the
// application services that the program shell provides to the list commands
// (it installs them at start-up; until then they do nothing, so the list
// code runs without a shell in tests). Its operations have a header each by
// topic: start-up (Startup.h), the preferences file (Preferences.h), menu
// commands (MenuCommands.h), printing (Printing.h), the preferences command
// (PrefsCommand.h), quitting and documents from the desktop (Quit.h).
#include "ModuleState.h"
#include "NetworkData.h"
#include "PageSetup.h"
#include "PreferencesStore.h"

#include <QString>
#include <functional>

namespace App {

// The page values (PageSetup.h) are the application's own.
struct State : PageSetup::Values, PreferencesStore::File {
    // The open list has unsaved changes.
    bool SomeThingHasChanged = false;
    // The network data of the about box (IPAdress, MACAdress, SubnetMask),
    // read by GetNetworkInterface.
    NetworkData::Identity Network;

    // The format version written into the preferences file (its place is
    // PreferencesStore::File's).
    qint32 PrefVersion = 1;

    // Settings kept in the preferences file: the reference length of the
    // screen calibration in millimetres and its unit in the preferences
    // dialog (0 millimetres, 1 inches), the millimetres per screen pixel
    // (Longueur / 500, never stored), the paper orientation (1 portrait,
    // 2 landscape) and the font size of the printed list.
    double Longueur = 0;
    double Scale = 0;
    qint32 Unit = 0;
    qint32 Orientation = 0;
    qint32 PrintSize = 0;

    // Height allowed for a title bar when the main window is placed.
    qint32 WindowBarHeight = 0;

    // The quit was confirmed: windows that close from then on ask nothing.
    bool QuitConfirmed = false;

    // The refresh of toolbar, menus and labels from the list state.
    std::function<void()> UpdateTools;
    // Writes the preferences file (recent files included); false when it failed.
    std::function<bool()> WritePreferences;
    // Hides the splash window, when it is visible, and shows the main window.
    std::function<void()> CacheSplashScreen;
    // Applies the main window's texts of the language just set; the class-list
    // language routine runs it last.
    std::function<void()> SetWindowLangage;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

void UpdateTools();
bool WritePreferences();
void CacheSplashScreen();
void SetWindowLangage();
// The network data of the about box from the first interface that is up and
// not the loopback (interface 0 of the original platform), or the placeholders
// when there is none or the computer is not connected; shows the about box's
// update hint and site link only when it is connected.
void GetNetworkInterface();
// The help document of the language in force, or its web copy when it is missing.
void ShowHelp();

} // namespace App
