#pragma once
// The list half of the main window: the open list's file (path, name), the
// list commands that read and write it (open, merge, save, save as, privacy,
// password change, CSV import and export, find and replace, rename), and the
// state they keep. The window calls these and shows the result on refresh.
#include <QString>

class BinaryStream;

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

State& state();
void reset();

// Class list file: writer and reader.
void SaveBinData(const QString& file);
void WriteBinAllSubjects(BinaryStream& stream);
void WriteBinCryptedAllSubjects(BinaryStream& stream);
void ReadBinData(const QString& file);

// Open, merge, save.
void OpenBin();
void SaveAsBin();
void SaveBin();
// The save rule of every Save command: Save As while the list has no file.
void Save();
// Offers to save unsaved changes; false when the user cancels.
bool SaveIfChanged();
bool DoGetPsw(const QString& fileName);

// Privacy and password.
void DoPublicPrivate();
void DoChangePsw();

// Find and replace, CSV, rename.
void DoFindReplace();
void DoImportExcel();
void DoExportExcel();
bool SaveCVSData(const QString& file);
void RenameList();

} // namespace ListDocument
