#pragma once
// The exercise program's application object: the mode, the number of
// operations of a series, the pupil of the current turn, the clock, and the
// services the program shell provides (it installs them at start-up; until
// then they do their least). The routines of a pupil's turn are in Turns.h,
// the pupil list text file in PupilListText.h, the menu commands in
// MenuCommands.h, quitting in Quit.h.
#include "core/ModuleState.h"
#include "core/TPsw.h"
#include "services/ShellState.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace exercise {

namespace App {

// Who works in the current turn of evaluation mode, as identified when the
// turn began: his results file goes to this pupil, list folder and password
// whatever list is opened meanwhile.
struct Turn {
    bool identified = false;
    QString name;
    QString firstName;
    QString prefix;
    // The class list file, and its folder, ending with the path separator.
    QString list;
    QString folder;
    bool enciphered = false;
    // The list password, scrambled.
    TPsw listPassword;
};

// What every program's application object holds (ShellState.h): the page
// values, the preferences file's place and the settings it keeps for every
// program (acted on by nothing in this program), the about box's network
// data (the program module's GetNetworkInterface takes the first interface
// with an address, or "???.???.???.???" and its companions offline) and the
// services the shell installs.
struct State : ShellState {
    // Kept in the preferences file and acted on by nothing in this program.
    bool OkForCompetition = false;
    // Training mode (true) or evaluation mode.
    bool ModeEntrainement = true;
    // Operations in a series; see SeriesLength.
    qint32 NbrMaxEssais = 10;
    // The results file of the last series written, and the pupil list text file.
    QString ExeFile;
    QString ListFile;
    bool SomeThingHasChanged = false;
    Turn CurrentTurn;

    // The clock: the current local date and time.
    std::function<QDateTime()> Now;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// The operations of a series: NbrMaxEssais, or 10 when it is below 1.
qint32 SeriesLength();
QDateTime Now();
inline bool WritePreferences() { return Shell::WritePreferences(state()); }
inline void CacheSplashScreen() { Shell::CacheSplashScreen(state()); }
inline void DefaultPrinter() { Shell::DefaultPrinter(state()); }
// The menus' state after a series starts or ends: nothing to change here.
inline void UpdateMenus() {}

} // namespace App

} // namespace exercise
