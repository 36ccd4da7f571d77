#pragma once
// The names of a file and of the entries beside it that are its own: the
// path a file finally is (every link followed), the names of the temporary
// files a whole write of it goes through and of its lock file, and the
// removal of the temporary files killed writes left behind.
//
// Looking for those leftovers reads every name of the folder, and a class
// folder holds thousands of results files: through a network share, a
// request to the server for every so many names. So a program run looks
// through a folder for one file's leftovers (or for those of one ending) at
// its first write there, then again at the first write kLeftoverSeconds or
// more after its last look, never in between: a temporary file is taken for
// a leftover only once that old, so a look sooner could only find those
// that were too young at the last one. A leftover is still gone by the end
// of every write of its file (or ending) that comes twice kLeftoverSeconds
// or more after its write was killed. A folder that could not be read
// counts as looked through too.
#include "core/ModuleState.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <utility>

namespace FileNames {

// The module's state: when this program run last looked for leftovers.
struct State {
    // When this run last looked through each folder (its path as given) for
    // one kind of leftovers, told by what their names hold: the bytes they
    // begin with, for one file's (RemoveLeftovers), or "*" and the bytes
    // they end with, for an ending's (RemoveLeftoversEndingWith); by Now.
    QHash<std::pair<QString, QByteArray>, qint64> lookedAt;
    // The clock the looks are timed by (Now), when a test sets its own.
    std::function<qint64()> Now;
};
inline State& state() { return ModuleState<State>(); }

// The clock a program run's looks for leftovers are timed by, in seconds:
// the system's steady clock, which setting the time of day does not move.
qint64 Now();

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
// as the whole folder is looked through. Does nothing when this run looked
// for that file's leftovers in that folder less than kLeftoverSeconds ago.
void RemoveLeftovers(const QString& path);
// Removes, as RemoveLeftovers does, the temporary files that killed writes
// of any file whose name ends with ending (its bytes) left in the folder at
// folderPath (every link on the way followed): the regular files named "."
// + such a name + what TemporaryName puts after it, last written
// kLeftoverSeconds ago or more; nothing else; nothing at all when this run
// looked for them in that folder less than kLeftoverSeconds ago. Those
// named by the hash of a name too long to hold are not among them: the hash
// does not tell how the name ended, and such a file may be any other file's
// (a class list's, which its own writes clean up). Files whose leftovers
// are removed so must have names short enough never to be hashed.
void RemoveLeftoversEndingWith(const QString& folderPath, const QByteArray& ending);

} // namespace FileNames
