#pragma once
// The exercise program's application object: the mode, the number of
// operations of a series, the pupil of the current turn, the clock, and the
// services the program shell provides (it installs them at start-up; until
// then they do their least). The routines of a pupil's turn are in Turns.h,
// the pupil list text file in PupilListText.h.
#include "ModuleState.h"
#include "NetworkData.h"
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

struct State {
    // Training mode (true) or evaluation mode.
    bool ModeEntrainement = true;
    // Operations in a series; see SeriesLength.
    qint32 NbrMaxEssais = 10;
    // The results file of the last series written, and the pupil list text file.
    QString ExeFile;
    QString ListFile;
    bool SomeThingHasChanged = false;
    // Whether the update check runs at start.
    bool CheckAtStart = false;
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
// The about box's network data: the first interface with an address, or
// "???.???.???.???" and its companions offline.
void GetNetworkInterface();

} // namespace App
