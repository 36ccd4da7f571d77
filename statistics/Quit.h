#pragma once

namespace statistics {

// Quitting the statistics program: from the Quit item, the main window's
// close box or the desktop's logging out, always through Event_CancelClose.
// The program changes no file but its preferences, so it asks nothing; only
// a folder being read holds the quit back, and the quit is carried out once
// the folder is read.
namespace App {

// Writes the preferences file and lets the quit go on: true.
bool DoClose();
// True stops the quit: while a folder is being read, the quit is held for
// Event_FolderRead. Otherwise the first call closes through DoClose; later
// ones (the close after a logging out) go on without closing again.
bool Event_CancelClose();
// The folder has been read: a quit held meanwhile closes every window now,
// which quits through Event_CancelClose.
void Event_FolderRead();

} // namespace App

} // namespace statistics
