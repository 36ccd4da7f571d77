#pragma once
// Every program's start-up, written once: the steps the three programs take
// alike in their fixed order, what sets one program's apart given as data
// (Program). The process start-up installs the program module and its file
// types and makes the main window, hidden; the open event brings every text,
// setting and window to the state the teacher first sees: the first
// placement of the main window, the settings (system language first, then
// the preferences file over the defaults, then the stored language), the
// splash window shown, the page values, the update framework with its menu
// item, the passwords; last, the desktop's logging out is routed to the
// program's one quit.
#include "core/MyFiles.h"
#include "services/ShellState.h"
#include "services/SparkleModule.h"

#include <QRect>

#include <functional>

class ProgramModule;
class QWidget;

namespace ShellStartup {

// The reference length of the screen calibration before the preferences
// are read, in millimetres.
inline constexpr double kReferenceLength = 135;

// What one program's start-up has of its own.
struct Program {
    ProgramModule* module = nullptr;
    MyFiles::Set fileTypes = MyFiles::Set::AllTypes;
    // The program's application object, and its main window (made hidden at
    // the first call).
    ShellState* app = nullptr;
    std::function<QWidget&()> mainWindow;
    // The format version of the preferences file it writes.
    qint32 prefVersion = 1;
    // Whether its menu bar shows the Tools menu; whether it has the tool
    // palette.
    bool toolsMenu = false;
    bool toolPalette = false;
    // Its update item when the update framework did not load.
    SparkleModule::ItemWithoutFramework updateItem = SparkleModule::ItemWithoutFramework::Kept;
    // Its preferences file: found, written (false when it failed), read over
    // the settings in force.
    std::function<void()> locatePreferences;
    std::function<bool()> writePreferences;
    std::function<void()> readPreferences;
    // Its preferences dialog told to arrange itself for the paper scaling
    // given when it is made; none for a program without that arrangement.
    std::function<void(bool paperScaling)> arrangePreferences;
    // Its own steps of the open event, each optional: before the main
    // window's first placement; its defaults, before the preferences are
    // read; once the stored language is applied, before the splash window
    // shows; last.
    std::function<void()> beforePlacement, defaults, settled, last;
    // Asked when the desktop logs out: true keeps the session.
    std::function<bool()> cancelClose;
};

// Arranges a program's preferences dialog (a OneWindow with
// Arrange(bool)) for paperScaling when it is made, so that no window is made
// at start-up only for that.
template <class Dialog>
void ArrangeWhenMade(bool paperScaling)
{
    static const char arranged = 0;
    Dialog::Set(&arranged, [paperScaling](Dialog& dlg) { dlg.Arrange(paperScaling); });
}

// Registers the language routines of the library modules every program uses;
// toolPalette: the program has the tool palette.
void RegisterLanguageRoutines(bool toolPalette);

// The desktop's accessibility set up, program module, file types, the main
// window (hidden).
void ProcessStart(const Program& program);
// The open event; the main window is left hidden, behind the splash window.
void OpenEvent(const Program& program);
// The process start-up, the open event, and the desktop's logging out routed
// to the one quit.
void Run(const Program& program);

// The main screen's available area (the screen less its panels).
QRect AvailableArea();

// Shows or hides the item called name of the application's menu bar.
void ShowItem(const char* name, bool visible);

} // namespace ShellStartup
