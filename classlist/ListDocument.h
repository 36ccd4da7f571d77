#pragma once
// The list half of the main window: the open list's file (path, name), the
// list commands that read and write it (open, merge, save, save as, privacy,
// password change, CSV import and export, find and replace, rename), and the
// state they keep. The window calls these and shows the result on refresh.
#include "ClassListFile.h"
#include "ModuleState.h"

#include <QString>

namespace ListDocument {

struct State {
    // Absolute path of the open list's file; empty while it has none.
    QString CurrentFileAbsolutePath;
    // The list's name: the file name without ".orv", or the typed name.
    QString CurrentFileName;
    // What the list-name label shows.
    QString STListName;
    // ".orv" once a file named so has been read.
    QString Extension;
    // The open list came from a private file.
    bool fileWasCrypted = false;
    // A document handed over by the desktop is being read.
    bool LoadingNow = false;
    // The pupil table is shown.
    bool Listbox1Visible = false;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// Class list file: the writer (true when the file was written whole; a
// failure is reported and leaves the old file) and the reader (the whole file
// is parsed before the open list changes; a merge that would bring the list
// past ClassListFile::kMostPupils is refused).
bool SaveBinData(const QString& file);
void ReadBinData(const QString& file);
// The box of a file that a list command could not read: "<name>: Read error.".
void ReadError(const QString& name);

// Open (or, while AListModule's Merge is set, merge) a file chosen by the user.
void OpenBin();
// The merge commands: a file chosen by the user, or the given one.
void MergeList();
void MergeFile(const QString& file);
// Save As, Save, and the save rule of every Save command (Save As while the
// list has no file); each true when the list was written.
bool SaveAsBin();
bool SaveBin();
bool Save();
// Offers to save unsaved changes; false when the user cancels or the save failed.
bool SaveIfChanged();
// Asks the list password of a file; true with the typed password in clear in
// CryptModule's CurrentPassWord.
bool DoGetPsw(const QString& fileName);

// Privacy and password.
void DoPublicPrivate();
void DoChangePsw();
// Asks a new list password; the list is private under it, or public without
// one when the user cancels. Neither marks the list changed nor refreshes.
bool DoNewPassWord();

// The largest CSV file the import reads: the most pupils a list holds, at 64
// bytes a line. The import also refuses a file whose lines would bring the
// list past ClassListFile::kMostPupils.
inline constexpr qint64 kMostCsvBytes = 64 * qint64(ClassListFile::kMostPupils);

// Find and replace, CSV, rename.
void DoFindReplace();
void DoImportExcel();
void DoExportExcel();
bool SaveCVSData(const QString& file);
void RenameList();

} // namespace ListDocument
