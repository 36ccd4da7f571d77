#pragma once
// Small helpers that tests of every part of the suite share.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

// Lets every window go and puts every module state back to its start.
void ResetAll();

// Runs the language routine for langage.
void ApplyLangage(int langage);

// The rows of a data-driven test run in each language: a column "langage",
// rows en, fr and de.
void LanguageRows();

// Saves a picture of a window as <name>.png in $SUITE_SNAPSHOT_DIR, when set.
void Snapshot(QWidget* window, const QString& name);
// Shows window, saves its picture (Snapshot) once it is on screen, and hides
// it again.
void SnapshotShown(QWidget& window, const QString& name);

// Bytes from hex digits; blanks between them are allowed ("0000000C 12B9").
QByteArray Hex(const char* digits);

// The whole content of a file, or "<unreadable>" when it cannot be read.
QByteArray ReadFile(const QString& path);
// Writes bytes as the whole file, making its folder; the path, or "" when the
// file could not be written.
QString WriteFile(const QString& path, const QByteArray& bytes);
// A regular file that reads as fewer bytes than its size (a kernel attribute
// file, which says it holds a page), as a file that shrinks while it is read
// does; "" where there is none.
QString ShortFile();

// The bytes this process has read so far, as the kernel counts them (rchar
// of /proc/self/io, every read of every thread); -1 where it does not say.
// What a step read is the difference of two counts, which includes the
// little the second count reads of /proc/self/io itself (a few hundred bytes).
qint64 BytesRead();

// Entries a program may find at a name where it expects a plain file of its
// own, none of which it may open or wait on: rows of a data-driven test, a
// column "entry" with one row a kind.
void OddEntryRows(const QStringList& kinds = {"FIFO", "link to /dev/zero", "dangling link", "folder"});
// Makes an entry of the kind at path: "FIFO", "link to /dev/zero", "dangling
// link" (to a name beside it that stays missing), "link to a file" (to an
// empty file "elsewhere" beside it), "folder", "socket", "another account's
// file" (mode 0600, of the account the tests run as, which the account
// "nobody" of AsOtherAccount may not open) or "hard link to a private file"
// (to "private" beside it, mode 0600). True when made.
bool MakeOddEntry(const QString& kind, const QString& path);
// Makes the entry at path (not what a link points to) last written seconds
// ago (a negative number: later than now). True when done.
bool WrittenAgo(const QString& path, int seconds);
// Moves the clock that times a program run's looks for leftovers
// (FileNames::Now) seconds on from where it stands, and stops it there: a
// write looks again for the leftovers it looked for that long before.
void MoveLeftoverClock(int seconds);
// What lstat says of the entry at path that a program must leave as it is:
// its kind and permissions, owner, inode, links and size; and the bytes of
// a regular file. Empty when there is no entry.
QString EntryState(const QString& path);

// The password CryptModule holds as CurrentPassWord, in clear.
QString HeldPassword();
