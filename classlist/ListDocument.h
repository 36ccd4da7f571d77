#pragma once
// The list half of the main window: the open list's file (path, name) and
// the state the list commands keep, with the small commands of the list
// (find and replace, rename). The others have a header each: reading and
// writing the list's file (ListFile.h), its privacy and password
// (ListPrivacy.h), CSV import (CsvImport.h) and export (CsvExport.h). The
// window calls these and shows the result on refresh.
#include "core/ClassListChanges.h"
#include "core/ModuleState.h"
#include "core/TPsw.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QTableWidget;

namespace classlist {

namespace ListDocument {

// The class list file as this program last read or wrote it, to tell before
// a save what another program wrote there since.
struct FileOnDisk {
    // Its absolute path; empty while the list has no such file.
    QString path;
    // The SHA-256 of its bytes.
    QByteArray digest;
    ClassListChanges::Content content;
    // A private file's list password, scrambled.
    TPsw password;
};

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
    FileOnDisk OnDisk;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// Shows the find-and-replace dialog over the pupil table.
void DoFindReplace(QTableWidget& table);
// Edits the open list's name and properties (the new-list dialog); a list
// made private there asks its password.
void RenameList();

} // namespace ListDocument

} // namespace classlist
