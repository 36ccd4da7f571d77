#pragma once
// The entries of a folder as the file system holds them: a path that keeps a
// name one entry of its folder whatever it begins with, whether a name is
// taken by any entry (a dangling link included), the names by their bytes
// (valid UTF-8 or not), and a regular file read without ever blocking.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace FolderEntries {

// The path of the entry name of folder: folder, "/" and name. Never a bare
// name or a resource path (a name beginning with ":" stays in its folder).
QString Path(const QString& folder, const QString& name);
// The same from native bytes: folder's bytes, "/" and name.
QByteArray NativePath(const QString& folder, const QByteArray& name);

// True when an entry of any kind is at path, without following a link: a
// link whose target is missing takes its name too.
bool Taken(const QString& path);

// One entry of a folder as its listing gives it: its name, as the file
// system's bytes, and whether the listing says it is a regular file (a link,
// or an entry whose type the file system does not tell, is not said to be).
struct Entry {
    QByteArray name;
    bool regular = false;
};

// The entries of folder, "." and ".." left out, in the order of their names
// read as text (then by bytes); nothing for a folder that cannot be read.
QList<Entry> NativeEntries(const QString& folder);

// The bytes of the regular file at the native path (a link followed to its
// target), when it holds at most maxBytes; nothing for any other entry
// (folder, FIFO, socket, device), a larger file or one that cannot be read
// whole. Nothing here waits: the type is looked at before the file is
// opened, and it is opened without blocking and checked again once open. For
// an entry its folder's listing said was a regular file (listedRegular), the
// listing stands for the first look: the file is opened without following a
// link, so that an entry made a link since is passed over, as is one made
// anything else but a regular file. When error is given, it receives the
// errno of a look, open or read that failed (EISDIR for a folder), and 0
// otherwise (a file read, or another entry refused for its type or size).
std::optional<QByteArray> ReadRegular(const QByteArray& path, qint64 maxBytes, bool listedRegular = false,
                                      int* error = nullptr);

} // namespace FolderEntries
