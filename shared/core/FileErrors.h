#pragma once
// File errors: the codes a failed file operation is reported with, their
// texts in the current language, and the code of a Qt file that failed.
#include <QString>

class QFileDevice;

namespace FileErrors {

enum Code {
    DestinationMissing = 100,
    FileNotFound = 101,
    AccessDenied = 102,
    NotEnoughMemory = 103,
    FileInUse = 104,
    InvalidName = 105,
    // The older code for a refused access; reported like AccessDenied.
    AccessDeniedOld = -5000,
    // The disk is full: bytes that did not fit.
    DiskFull = -34,
    // A read or write that failed without a code of its own: a short write
    // (fewer bytes reached the file than were given), a file that could not
    // be completed.
    IoError = -36,
};

// The text of a code: the localized text of a known code, or the
// unknown-error text followed by " (", the code and ")."; AccessDenied names
// folder after its text when one is given (AccessDeniedOld never does).
QString Text(int code, const QString& folder = QString());

// The code of a file operation that failed (reading or writing the file);
// never 0: a failure the file gives no error for is IoError.
int CodeOf(const QFileDevice& file, bool writing);

// The code of a system call on the file at path that failed with the errno
// error: a refused access (the file, its folder or a read-only file system)
// is AccessDenied, no room left (space or inodes) DiskFull, a missing file
// FileNotFound and a missing folder DestinationMissing; an errno without a
// code of its own is IoError.
int CodeOfErrno(int error, const QString& path, bool writing);

// Writes bytes as the whole new content of the file at path, in one step:
// the file is replaced only once every byte reached the disk; any failure
// (a short write, a full disk at the flush, a failed commit) leaves the old
// file byte for byte as it was, or no file when there was none. 0, or the
// code of the failure. Every program writes its files through it.
int WriteWhole(const QString& path, const QByteArray& bytes);

} // namespace FileErrors
