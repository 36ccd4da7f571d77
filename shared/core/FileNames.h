#pragma once
// The names of a file and of the entries beside it that are its own: the
// path a file finally is (every link followed), the names of the temporary
// files a whole write of it goes through, and the removal of those a killed
// write left behind.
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

// Removes the temporary files that writes of the file at path (a final
// path) left in its folder, open at the descriptor folder, when their
// program was killed before they ended: the regular files named exactly as
// TemporaryName names them for that file; nothing else. Only while no other
// write of the file can be under way: under its lock.
void RemoveLeftovers(int folder, const QString& path);

} // namespace FileNames
