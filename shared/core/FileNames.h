#pragma once
// The names of a file and of the entries beside it that are its own: the
// path a file finally is (every link followed), the names of the temporary
// files a whole write of it goes through and of its lock file, and the
// removal of the temporary files killed writes left behind.
#include <QByteArray>
#include <QString>

namespace FileNames {

// The file path finally names: absolute, every link followed (a chain of
// links too, one to a missing file up to that file), in its folder's own
// path (no link, "." or ".." left), so that every way of writing one file's
// path gives one path. A path whose folder is missing stays absolute.
QString FinalPath(const QString& path);

// A new name for a temporary file of the file named name (its bytes),
// beside it in its folder: ".NAME.~koravendel-write-" and eight random
// letters or digits, the 64 hex digits of the SHA-256 of NAME in its place
// where that is longer than a file name may be (255 bytes). Hidden, and a
// name no person and no other program writes, which belongs to that one
// file.
QByteArray TemporaryName(const QByteArray& name);

// The name of the lock file of the file named name (its bytes), beside it
// in its folder: ".NAME.~koravendel-lock", the SHA-256 of NAME in its place
// as for TemporaryName. Hidden, and the file's own.
QByteArray LockName(const QByteArray& name);
// The path of the lock file of the file at path (FinalPath).
QString LockPath(const QString& path);

// How old a temporary file of a write is, at least, before it is taken for
// the leftover of a write that was killed: far longer than any write takes,
// and longer than the clocks of two computers sharing a folder drift apart.
constexpr int kLeftoverSeconds = 10 * 60;

// Removes the temporary files that writes of the file at path (a final
// path: FinalPath) left in its folder when their program was killed before
// they ended: the regular files named exactly as TemporaryName names them for
// that file, last written kLeftoverSeconds ago or more; nothing else. A
// write under way, on this computer or on another one sharing the folder,
// is never that old: no lock is needed, and none should be held meanwhile,
// as the whole folder is looked through.
void RemoveLeftovers(const QString& path);
// Removes, as RemoveLeftovers does, the temporary files that killed writes
// of any file whose name ends with ending (its bytes) left in the folder at
// folderPath (every link on the way followed): the regular files named "."
// + such a name + what TemporaryName puts after it, last written
// kLeftoverSeconds ago or more; nothing else. Those named by the hash of a
// name too long to hold are not among them: the hash does not tell how the
// name ended, and such a file may be any other file's (a class list's,
// which its own writes clean up). Files whose leftovers are removed so must
// have names short enough never to be hashed.
void RemoveLeftoversEndingWith(const QString& folderPath, const QByteArray& ending);

} // namespace FileNames
