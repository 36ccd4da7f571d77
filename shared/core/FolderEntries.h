#pragma once
// The entries of a folder as the file system holds them: a path that keeps a
// name one entry of its folder whatever it begins with, whether a name is
// taken by any entry (a dangling link included), the names by their bytes
// (valid UTF-8 or not), and a regular file read without ever blocking.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include <sys/stat.h>

namespace FolderEntries {

// The path of the entry name of folder: folder, "/" and name. Never a bare
// name or a resource path (a name beginning with ":" stays in its folder).
QString Path(const QString& folder, const QString& name);
// The same from native bytes: folder's bytes, "/" and name.
QByteArray NativePath(const QString& folder, const QByteArray& name);

// True when an entry of any kind is at path, without following a link: a
// link whose target is missing takes its name too.
bool Taken(const QString& path);

// The names of the entries of folder, as the file system's bytes, "." and
// ".." left out, in the order of the names read as text (then by bytes);
// nothing for a folder that cannot be read.
QList<QByteArray> NativeEntries(const QString& folder);

// The file open only as a path at pathFd (O_PATH), found as found at the
// entry name of the folder open at the descriptor folder, opened again with
// flags: through the system's view of it (/proc), that very file whatever is
// at its name by now, with no name looked up again; where /proc is missing,
// by its name (with flags, O_NOFOLLOW among them or not), and only when that
// is still the file found. -1 with errno set; ENOENT when it is no longer.
int Reopen(int pathFd, const struct stat& found, int folder, const QByteArray& name, int flags);

// The bytes of the regular file at the native path (a link followed to its
// target), when it holds at most maxBytes; nothing for any other entry
// (folder, FIFO, socket, device), a larger file or one that cannot be read
// whole (a read that fails, or ends before the size the file had when
// opened). Nothing here waits: the type is looked at before the file is
// opened, and it is opened without blocking and checked again once open.
// When error is given, it receives the errno of a look, open or read that
// failed (EISDIR for a folder, EIO for a read that ended early), EFBIG for a
// file larger than maxBytes (not opened), and 0 otherwise (a file read, or a
// FIFO, socket or device refused for its type).
std::optional<QByteArray> ReadRegular(const QByteArray& path, qint64 maxBytes, int* error = nullptr);
// The same for the entry name of the folder open at the descriptor folder;
// opened, when given, is called with the file open for reading and its
// status before it is read.
std::optional<QByteArray> ReadRegularIn(int folder, const QByteArray& name, qint64 maxBytes, int* error = nullptr,
                                        const std::function<void(int fd, const struct stat& st)>& opened = {});

// What tells a file from another one at its name, and from itself changed:
// its device and node, its size and the times its bytes and its status last
// changed (which the system sets, no program).
struct Stamp {
    dev_t device = 0;
    ino_t node = 0;
    qint64 size = 0;
    qint64 changed = 0, changedNs = 0, statusChanged = 0, statusChangedNs = 0;
    bool operator==(const Stamp&) const = default;
};
Stamp StampOf(const struct stat& st);
// The stamp of the entry at path (a link followed) as the look at its name
// brings it: through a network share, the one request for the name, the
// server asked no more (a client that keeps what it looked at a few seconds
// may answer from that). Nothing when no entry is there.
std::optional<Stamp> LookedStamp(const QString& path);

} // namespace FolderEntries
