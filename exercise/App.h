#pragma once
// The exercise program's application object: the mode, the number of
// operations of a series, the pupil of the current turn, the clock, and the
// services the program shell provides (it installs them at start-up; until
// then they do their least). The routines of a pupil's turn are in Turns.h,
// the pupil list text file in PupilListText.h, the menu commands in
// MenuCommands.h, quitting in Quit.h.
#include "ModuleState.h"
#include "NetworkData.h"
#include "PageSetup.h"
#include "PreferencesStore.h"
#include "TPsw.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace App {

// Who works in the current turn of evaluation mode, as identified when the
// turn began: his results file goes to this pupil, list folder and password
// whatever list is opened meanwhile.
struct Turn {
    bool identified = false;
    QString name;
    QString firstName;
    QString prefix;
    // The folder of the class list, ending with the path separator.
    QString folder;
    bool enciphered = false;
    // The list password, scrambled.
    TPsw listPassword;
};

// The page values (PageSetup.h) and the preferences file's place
// (PreferencesStore.h) are the application's own.
struct State : PageSetup::Values, PreferencesStore::File {
    // The format version written into the preferences file.
    qint32 PrefVersion = 6;
    // Kept in the preferences file and acted on by nothing in this program:
    // the reference length in millimetres (Scale is a five-hundredth of it),
    // its unit (0 millimetres, 1 inches), the page orientation (1 portrait, 2
    // landscape) and the competition flag.
    double Longueur = 135;
    double Scale = 135.0 / 500;
    qint32 Unit = 0;
    qint32 Orientation = 1;
    bool OkForCompetition = false;
    // The program closed (DoClose): the quit goes on.
    bool Quitter = false;
    // Room left for the menu bar when the main window is centred.
    qint32 WindowBarHeight = 20;
    // Training mode (true) or evaluation mode.
    bool ModeEntrainement = true;
    // Operations in a series; see SeriesLength.
    qint32 NbrMaxEssais = 10;
    // The results file of the last series written, and the pupil list text file.
    QString ExeFile;
    QString ListFile;
    bool SomeThingHasChanged = false;
    Turn CurrentTurn;
    // The about box's network data, read by GetNetworkInterface.
    NetworkData::Identity Network;

    // The clock: the current local date and time.
    std::function<QDateTime()> Now;
    // Writes the preferences file (recent files included); false when it failed.
    std::function<bool()> WritePreferences;
    // Hides the splash window, when it is visible, and shows the main window.
    std::function<void()> CacheSplashScreen;
    // Opens the help document of the current language.
    std::function<void()> ShowHelp;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// The operations of a series: NbrMaxEssais, or 10 when it is below 1.
qint32 SeriesLength();
QDateTime Now();
bool WritePreferences();
void CacheSplashScreen();
void ShowHelp();
// The menus' state after a series starts or ends: nothing to change here.
void UpdateMenus();
// The page-setup dialog: confirmed, its page and orientation are kept.
void PrinterSetUp();
// The page values of the stored orientation, without a dialog.
void DefaultPrinter();
// The about box's network data: the first interface with an address, or
// "???.???.???.???" and its companions offline.
void GetNetworkInterface();

} // namespace App
