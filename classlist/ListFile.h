#pragma once
// Reading and writing the open list's class list file: open, merge, save,
// save as, and the question about unsaved changes before another list is read.
#include <QString>

namespace classlist {

namespace ListDocument {

// Class list file: the writer (true when the file was written whole; a
// failure is reported and leaves the old file) and the reader (the whole file
// is parsed before the open list changes; a merge that would bring the list
// past ClassListFile::kMostPupils is refused; true when it was read).
bool SaveBinData(const QString& file);
bool ReadBinData(const QString& file);

// Open (or, while AListModule's Merge is set, merge) a file chosen by the
// user; the dialog starts in the folder of class lists (ListFolders.h).
void OpenBin();
// The merge commands: a file chosen by the user, or the given one.
void MergeList();
void MergeFile(const QString& file);
// Save As, Save, and the save rule of every Save command (Save As while the
// list has no file); each true when the list was written.
bool SaveAsBin();
bool SaveBin();
bool Save();
// Offers to save unsaved changes; false when the user cancels or the save
// failed. The question when the list is closed is App::DoClose (Quit.h).
bool SaveIfChanged();

} // namespace ListDocument

} // namespace classlist
