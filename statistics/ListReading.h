#pragma once
// The class list in the statistics program: asked for in the data folder or
// opened from the recent files, read whole (a private list after its
// password is proven); its pupils and password become the open list's, its
// place is shown, and the results files of its folder are read.
#include "core/ModuleState.h"
#include "widgets/ClassListRead.h"

#include <QString>

namespace statistics {

namespace ListReading {

using State = ClassListRead::ListFile;

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// The open dialog in the data folder (made when missing); a chosen file is
// read; cancelled, no list is open and the table stays as it is.
void OpenBinList();
// Reads a class list file in place of the open list, then the results files
// of its folder. The open list, its password, its label and its rows change
// only when the whole class list file was read. Nothing while a folder is
// being read.
void ReadBinData(const QString& path);

} // namespace ListReading

} // namespace statistics
