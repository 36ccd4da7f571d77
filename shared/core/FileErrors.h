#pragma once
// File errors: the codes a failed file operation is reported with, their
// texts in the current language, the code of a system error, and whether
// the file itself or its folder refused an access.
#include <QString>

namespace FileErrors {

enum Code {
    DestinationMissing = 100,
    FileNotFound = 101,
    AccessDenied = 102,
    NotEnoughMemory = 103,
    FileInUse = 104,
    InvalidName = 105,
    // Codes of this suite's own, past the class library's: a whole write
    // that did not put its file in place because, before the rename, its
    // temporary file was removed or another entry took its name ...
    TemporaryGone = 110,
    // ... or because, after the rename, the file's name led to another entry.
    NameTaken = 111,
    // A write that would not give the file it replaces that file's rights:
    // they could not be read.
    RightsUnread = 112,
    // ... or that could not give the new file those rights as computed: the
    // file system refused them (an access control list longer than it
    // holds, for one).
    RightsNotGiven = 116,
    // ... or because its new group has more accounts whose access it would
    // change than its access control list can name.
    TooManyToName = 117,
    // A class list not written because its lock file cannot be had: another
    // account's that this one may not write, or something else at its name
    // (no empty regular file of one name).
    LockFileRefused = 113,
    // A class list not written because its lock was lost each time it was
    // taken within the wait: its lock file removed or replaced, or the list
    // written by another program, while the lock was held.
    LockLost = 114,
    // A class list not written because the file system did not grant its
    // lock all the while it was waited for (a network file system's client
    // whose server's lock service does not answer).
    LockUnavailable = 115,
    // A folder at the file's name, where a file was to be read or written:
    // no file is read from it, and no file replaces it.
    FolderAtName = 118,
    // The older code for a refused access; reported like AccessDenied.
    AccessDeniedOld = -5000,
    // The disk is full: no space or no entry left for the bytes.
    DiskFull = -34,
    // An input/output error: a read or write that failed so, or a read that
    // ended before the file's size, or a write that wrote nothing.
    IoError = -36,
    // Any other system error: SystemError less its errno value (ESTALE is
    // SystemError - 116), so that its code tells which it was.
    SystemError = -10000,
};

// The code of a system error that has no code of its own: SystemError less
// error.
int OfSystemError(int error);

// The text of a code: the localized text of a known code; for any other
// (IoError, DiskFull, a SystemError code among them), the unknown-error
// text followed by " (", the code in decimal and ")."; AccessDenied names
// where (a folder) after its text when it is given (AccessDeniedOld never
// does), and LockUnavailable names it (the list's folder) in its text.
// LockFileRefused names where (the lock file's path) and tells what stands
// there now, looked at as this account: what it is when it is no lock file
// (a folder, a link, another kind of entry, a file with bytes or with other
// names), else that this account may not write it; whose it is (the
// account's name, or its number where it has none; this account's own told
// as such); and what to do: remove what holds nothing (no byte, no entry),
// look at what holds something (someone's file or folder moved there,
// perhaps) and move it away, or, where this account may not remove or move
// it (a folder it may not write, another account's entry in a folder where
// each account removes only its own), ask its owner or the administrator.
QString Text(int code, const QString& where = QString());

// The code of the system error (an errno value, taken right where the call
// failed) of an operation on the file at path, reading it or writing it:
// an access refused (permissions, a read-only file or file system) is
// AccessDenied; a folder where a file was expected, FolderAtName; no space
// or no entry left, DiskFull; a missing entry, DestinationMissing when
// writing or when the file's folder is missing, else FileNotFound; no
// memory, NotEnoughMemory; a busy file, FileInUse; a name too long or
// invalid, InvalidName; an input/output error, IoError; any other error,
// OfSystemError. Never 0.
int CodeOf(int error, bool writing, const QString& path);

// What refused an access to the file at path (every link followed) that
// failed with AccessDenied, as this account finds them now.
enum class Refuser {
    // Its folder: one this account may not look into, or, writing, not
    // write in; also where nothing is found.
    Folder,
    // The file's own rights: reading, a file it may not read in a folder
    // it may look into; writing, in a folder it may write in, a file it may
    // not write.
    File,
    // Writing, the folder's sticky bit: in a folder this account may write
    // in but that lets each account replace or remove only its own entries,
    // another account's file, which a write (a new file renamed over it)
    // may not replace. No account but the folder's owner and the members
    // of its group may write in it (FileRights::OwnerAndGroupAlone) ...
    StickyFolder,
    // ... or others may too (the others' rights, as /tmp, or a named user
    // or group of its access list): there the sticky bit alone keeps each
    // account's files from the others.
    StickyOpenFolder,
};
Refuser WhatRefuses(const QString& path, bool writing);

} // namespace FileErrors
