#pragma once
// The class list in the statistics program: asked for in the data folder or
// opened from the recent files, read whole (a private list after its
// password is proven); its pupils and password become the open list's, its
// place is shown, and the results files of its folder are read.
#include "ModuleState.h"

#include <QString>

namespace ListReading {

struct State {
    // ".orv", once a file whose name holds it after its first character was read.
    QString Extension;
    // The platform number of the last class list header read, accepted or not.
    qint32 ComputerSourceID = 0;
    QString CurrentFileAbsolutePath;
    // The list name: the file's name cut before ".orv".
    QString CurrentFileName;
    // The folder of the open list, ending with the path separator: its results files' folder.
    QString TargetFolderName;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// A class list file larger than this is no class list and is not read.
inline constexpr qint64 kMaxListBytes = 64 << 20;

// The open dialog in the data folder (made when missing); a chosen file is
// read; cancelled, no list is open and the table stays as it is.
void OpenBinList();
// Reads a class list file in place of the open list, then the results files
// of its folder. The open list, its password, its label and its rows change
// only when the whole class list file was read. Nothing while a folder is
// being read.
void ReadBinData(const QString& path);

} // namespace ListReading
