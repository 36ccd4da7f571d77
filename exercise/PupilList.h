#pragma once
// The class list in the exercise program: asked for in the data folder or
// opened from the recent files, read whole (a private list after its
// password is proven), and written again when a pupil has chosen his
// password, from the file as it is then, so that what the class-list program
// wrote meanwhile is kept. The list left behind gives the folder, the privacy
// and the password of the results files.
#include "core/ModuleState.h"
#include "widgets/ClassListRead.h"

#include <QString>

class TPsw;

namespace exercise {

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
// What a list is now, beside the list it was opened as or a turn began
// with.
enum class Now {
    // It opens as it did.
    Opens,
    // It opens no more so: its privacy or its password changed.
    Changed,
    // Its file is there but no class list: damaged anywhere ...
    Damaged,
    // ... larger than any list ...
    TooLarge,
    // ... or no file at all: a FIFO, device or socket.
    Special,
    // No file is there, or it cannot be read.
    Unreadable,
};
// Reads the open list's file again under the list password held, without a
// word: where it opens as the list did, the records and the pupil table
// follow it (a pupil added since can identify himself), and that file is the
// one last found to open so (ListNow); otherwise they stay as they were, and
// what the file is now tells why.
Now FollowFile();
// What a turn's list is now, beside the list it began with (isPrivate, and
// private under listPassword), which may no longer be the open one.
// Nothing of the file is read where it is the very one, unchanged, that was
// last found to open so, by the login or by this (its stamp: through a
// network share one request); any other file is read whole and judged as the
// login reads it. Nothing follows the file.
Now ListNow(const QString& path, bool isPrivate, const TPsw& listPassword);
// Stores a pupil's password in the open list's file as the file is now, under
// the class list lock: read again under the list password held, the password
// set on the record of the pupil who is record of the open list (followed to
// his place in the file as it is now), the file written whole; the
// records and the pupil table then follow the file. Nothing is written, and
// the reason is told in a box, when the file cannot be opened, no longer
// reads under the list password, no longer holds the pupil or holds a
// password for him already (the records and table then follow the file),
// when another program holds the lock too long, or when the file cannot be
// read or written (the old file then stays as it was; the pupil is told
// that his series goes on and that he chooses his password next time, and,
// where the sticky bit of the list's folder refused it, which folder).
// Stored too when another program's write took the file's place right
// after this one's rename and holds the password: the records and the
// pupil table follow that file. Where the lock was then found lost and the
// store runs again, the file holding for the pupil the very password this
// store wrote is this store's write, not a password held already. Every box
// comes once the lock is let go.
// True when written.
bool StorePupilPassword(qsizetype record, const QString& password);
// Makes a list password current and keys the ciphers with it, before a
// private file is written.
void StampCryptedFile(const TPsw& listPassword);

} // namespace PupilList

} // namespace exercise
