#pragma once
// File errors: the codes a failed file operation is reported with, their
// texts in the current language, the code of a system error, and the
// reading and writing of whole files that report their failures so.
#include <QByteArray>
#include <QString>

#include <functional>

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
    // The disk is full: no space or no entry left for the bytes.
    DiskFull = -34,
    // A read or write that failed without a code of its own: an input/output
    // error, a short write (fewer bytes reached the file than were given), a
    // file past the process's size limit.
    IoError = -36,
};

// The text of a code: the localized text of a known code, or the
// unknown-error text followed by " (", the code and ")."; AccessDenied names
// folder after its text when one is given (AccessDeniedOld never does).
QString Text(int code, const QString& folder = QString());

// The code of the system error (an errno value, taken right where the call
// failed) of an operation on the file at path, reading it or writing it:
// an access refused (permissions, a read-only file or file system, a folder
// where a file was expected) is AccessDenied; no space or no entry left,
// DiskFull; a missing entry, DestinationMissing when writing or when the
// file's folder is missing, else FileNotFound; no memory, NotEnoughMemory;
// a busy file, FileInUse; a name too long or invalid, InvalidName; any other
// error, IoError. Never 0.
int CodeOf(int error, bool writing, const QString& path);

// True when an access to the file at path that failed with AccessDenied
// was refused by the file itself, not by its folder: reading, a file its
// user may not read in a folder he may look into; writing, in a folder he
// may write, a file he may not write, or another account's file in a
// shared folder where each account replaces only its own (the sticky bit).
bool FileRefuses(const QString& path, bool writing);

// A whole file as ReadWhole read it.
struct Reading {
    enum Status {
        Read,
        // Looking at, opening or reading it failed, or it is a folder: code
        // tells why.
        Failed,
        // A FIFO, device or socket, or a file larger than asked for.
        Refused,
    };
    Status status = Refused;
    QByteArray bytes;
    int code = 0;
};

// Reads the whole regular file at path (a link followed to its target) as
// every program reads a file it opens: without ever waiting (a FIFO or a
// device is refused, not opened for reading), a file of more than most
// bytes refused before it is read, and a read that ends before the file's
// size failed (IoError), never a cut file.
Reading ReadWhole(const QString& path, qint64 most);
// The same for the file FileNames::FinalPath names path, read by its name
// in the folder open at the descriptor folder: the file of that folder,
// whatever is renamed above it meanwhile.
Reading ReadWholeIn(int folder, const QString& path, qint64 most);

// Writes bytes as the whole new content of the file at path (for a link,
// of the file FileNames::FinalPath says it finally is), in one step: the
// bytes go to a new temporary file of the same folder (named
// FileNames::TemporaryName), written whole and on the disk, which then
// replaces the file, with the permissions the file had (a new file gets
// those the umask leaves). A file the user may not write is not replaced
// (AccessDenied). Any failure (a short write, a full disk, a failed sync or
// rename) leaves the old file byte for byte as it was, or no file when there
// was none, and no temporary file. 0, or the code of the failure. Every
// program writes its files through it.
int WriteWhole(const QString& path, const QByteArray& bytes);
// The same for the file FileNames::FinalPath names path, written by its
// name in the folder open at the descriptor folder (open for reading, or
// only as a path).
int WriteWholeIn(int folder, const QString& path, const QByteArray& bytes);

// Writes bytes as a new file of folder, never through a link nor over any
// entry: the bytes go to a temporary file of folder, written whole and on
// the disk, which then takes the name freeName() gives without replacing
// whatever is there; when an entry took that name meanwhile (a link made
// there included), freeName() is asked again, a bounded number of times.
// A failure leaves no file. nameTaken: the name of the file, or the last
// name tried. 0, or the code of the failure.
int WriteNew(const QString& folder, const QByteArray& bytes, const std::function<QString()>& freeName,
             QString& nameTaken);

} // namespace FileErrors
