#pragma once
// The steps every program's start-up takes alike, in the order each
// program's open event calls them: the first placement of its main window,
// the settings (system language first, then the preferences file over the
// defaults, then the stored language), the update framework with its menu
// item, and the desktop's logging out routed to the program's one quit.
#include "services/ShellState.h"
#include "widgets/SvgPictures.h"

#include <QRect>

class QWidget;

namespace ShellStartup {

// Starts reading the system's font configuration on a thread of its own,
// for a program's main to call before it makes the application object: the
// first text the main window lays out then finds it read instead of waiting
// for it (the toolkit would read it then).
void ReadFontsAhead();
// A start-up's first step once the program is installed: the desktop's
// accessibility set up, while the program is small and alone; the programs'
// style made the application's; then, each on a thread of its own while the main
// window is built, the drawings the first windows show (in the order they
// are asked for) and the stored texts' encoding (Mac Roman, from the system's
// converter).
void PrepareAhead(const QList<SvgPictures::Drawing>& firstShown);

// The main screen's available area (the screen less its panels).
QRect AvailableArea();
// window centred on the available area below app's title bar allowance, its size kept.
void FirstPlacement(QWidget& window, const ShellState& app);

// The texts in the system's language, the update check off and the main
// window's place kept as the stored one; then the shell's services installed
// (the preferences writer write, the splash window's going away), the
// preferences file read (read) over the defaults in force, the scale derived
// and the stored language applied.
void ReadSettings(ShellState& app, const QWidget& window, const std::function<bool()>& write,
                  const std::function<void()>& read);

// Loads the update framework (with the check at start when asked) and shows
// the update item of the menu bar only when it loaded.
void InitSparkle();

// The desktop's logging out asks cancelClose (true keeps the session).
void RouteLogout(const std::function<bool()>& cancelClose);

// For the start-up bench, when it asks (PaintLog): the first paints of the
// splash window and of mainWindow told; the splash window sent away at its
// first paint, as at a click, and the program ended at mainWindow's.
void TimePaints(QWidget& mainWindow);

// Shows or hides the item called name of the application's menu bar.
void ShowItem(const char* name, bool visible);

} // namespace ShellStartup
