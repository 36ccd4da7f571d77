#pragma once
// Whole files: a file read whole without ever waiting, written whole in one
// step (a temporary file beside it renamed over it), or written as a new
// file that replaces nothing; a failure is told with a code of FileErrors.
#include "core/FileRights.h"
#include "core/FolderEntries.h"

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/stat.h>

namespace WholeFiles {

// A whole file as ReadWhole read it.
struct Reading {
    enum Status {
        Read,
        // Looking at, opening or reading it failed, or it is a folder
        // (FileErrors::FolderAtName): code tells why.
        Failed,
        // Refused unread: a file larger than asked for ...
        TooLarge,
        // ... or no file at all: a FIFO, device or socket.
        Special,
    };
    Status status = Special;
    QByteArray bytes;
    int code = 0;

    // True when it tells what the file's name leads to: the bytes read, no
    // file (FileErrors::FileNotFound, DestinationMissing), or no file to
    // read whole (TooLarge, Special); false where looking at it failed
    // otherwise (a stale handle, an input/output error, an access refused, a
    // folder), which tells nothing of what a file there holds.
    bool Tells() const;
};

// Reads the whole regular file at path (a link followed to its target) as
// every program reads a file it opens: without ever waiting (a FIFO or a
// device is refused, not opened for reading: Special), a file of more than
// most bytes refused before it is read (TooLarge), and a read that ends
// before the file's size failed (FileErrors::IoError), never a cut file.
// stamp, when given, receives the stamp of the very file opened for the
// read.
Reading ReadWhole(const QString& path, qint64 most, FolderEntries::Stamp* stamp = nullptr);
// The same for the file FileNames::FinalPath names path, read by its name
// in the folder open at the descriptor folderFd: the file of that folder,
// whatever is renamed above it meanwhile. rights, when given, receives the
// rights and status of the file read (FileRights::Capture), as WriteWholeIn
// may take them for the file it replaces.
Reading ReadWholeIn(int folderFd, const QString& path, qint64 most, FileRights::Captured* rights = nullptr);

// Writes bytes as the whole new content of the file at path (for a link, of
// the file FileNames::FinalPath says it finally is), in one step: the bytes
// go to a new temporary file of the same folder (named
// FileNames::TemporaryName), written whole and on the disk, which then
// replaces the file. A file that replaces one is made for its owner alone
// and given, once written, the rights of the file it replaces (FileRights:
// no account gains any access; Narrowed says who keeps exactly the access it
// had, and who may lose some where the file system keeps no lists or the
// account database lists no one); a new file gets those the umask and the
// folder's default leave. A file the user may not write is not replaced
// (FileErrors::AccessDenied), nor one whose rights cannot be read
// (FileErrors::RightsUnread) or given to the new file as computed
// (FileErrors::RightsNotGiven; FileErrors::TooManyToName where its new group
// has more accounts to name than the list holds). A FIFO or socket at the
// name is replaced without ever being opened, the new file given a new
// file's rights; a folder is not replaced (FileErrors::FolderAtName), nor a
// device (FileErrors::SystemError less ENODEV). Any failure (a short
// write, a full disk, a failed sync or rename) leaves the old file byte for
// byte as it was, or no file when there was none, and no temporary file.
// Done only when the file's name leads to the file written: a temporary file
// that another program removed or replaced before the rename is not renamed
// (FileErrors::TemporaryGone, the old file whole); a name that another entry
// took right after the rename is not the file written
// (FileErrors::NameTaken: the old file is gone, that entry in its place). 0,
// or the code of the failure. Every program writes its files through it.
int WriteWhole(const QString& path, const QByteArray& bytes);
// The same for the file FileNames::FinalPath names path, written by its
// name in the folder open at the descriptor folderFd (open for reading, or
// only as a path). beforeRename, when given, runs once the temporary file
// is written, synced and given its rights, right before it is checked and
// renamed, given the entry it replaces as it was found before the write (a
// file, a FIFO or a socket; nullptr for none): 0 goes on; a code of
// FileErrors ends the write with that code, its temporary file removed, the
// old file whole. known, when
// given, is the file the write replaces as its caller read it (ReadWholeIn),
// taken for it without looking at it again: beforeRename then checks that
// it is still the file at its name. named, when given, are the accounts
// the write names, asked before a lock was taken (AskAccountsFor) for the
// file it replaces; else they are asked here.
int WriteWholeIn(int folderFd, const QString& path, const QByteArray& bytes,
                 const std::function<int(const struct stat* replaced)>& beforeRename = {},
                 const FileRights::Captured* known = nullptr, const FileRights::NamedAccounts* named = nullptr);

// The accounts a write of the file FileNames::FinalPath names path, as it
// is found now, names (FileRights::NamedAccounts), asked of the account
// database now: before a class list's lock is taken. None where there is
// no file to replace, or its rights cannot be read. earlier, when given:
// the accounts the same write asked before another program wrote the file
// (its users are not asked of again).
FileRights::NamedAccounts AskAccountsFor(const QString& path, const FileRights::NamedAccounts* earlier = nullptr);

// Writes bytes as a new file of the folder at folderPath, never through a
// link nor over any entry: the bytes go to a temporary file of that folder,
// written whole and on the disk, which then takes the name freeName() gives
// without replacing whatever is there; when an entry took that name
// meanwhile (a link made there included), freeName() is asked again, a
// bounded number of times. Reported done only when the name leads to the
// file written, as WriteWhole. A failure leaves no file. nameTaken: the
// name of the file, or the last name tried. 0, or the code of the failure.
int WriteNew(const QString& folderPath, const QByteArray& bytes, const std::function<QString()>& freeName,
             QString& nameTaken);

} // namespace WholeFiles
