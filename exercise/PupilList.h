#pragma once
// The class list in the exercise program: asked for in the data folder or
// opened from the recent files, read whole (a private list after its
// password is proven), and written again when a pupil has chosen his
// password. The list left behind gives the folder, the privacy and the
// password of the results files.
#include "ClassListRead.h"
#include "ModuleState.h"

#include <QString>

class TPsw;

namespace PupilList {

using State = ClassListRead::ListFile;

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

// The open dialog in the data folder (made when missing); a chosen file is
// read; cancelled, no list is open.
void OpenBinList();
// Reads a class list file in place of the open list. The open list, its
// password and its privacy change only when the whole file was read.
void ReadBinData(const QString& path);
// Writes the open list again at path, enciphered under the list password
// when it is private; a failure is reported and leaves the old file. True
// when written.
bool SaveBinData(const QString& path);
// Makes a list password current and keys the ciphers with it, before a
// private file is written.
void StampCryptedFile(const TPsw& listPassword);

} // namespace PupilList
