#pragma once

namespace exercise {

// Quitting the exercise program: from the Quit item, the main window's close
// box or the desktop's logging out, always through Event_CancelClose, which
// closes once (DoClose) and lets every later request go through.
namespace App {

// Writes the preferences file and lets the quit go on: true. The program
// saves nothing else and asks nothing.
bool DoClose();
// True stops the quit. The first call closes through DoClose; later ones
// (the close after a logging out) go on without closing again.
bool Event_CancelClose();

} // namespace App

} // namespace exercise
