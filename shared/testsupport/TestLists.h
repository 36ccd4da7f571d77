#pragma once
// Class list files made by the library's writer, for the tests of every
// program that reads them, and what such a file holds when read back.
#include "core/ClassListChanges.h"
#include "widgets/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

// One pupil of a class list file made by a test.
struct Pupil {
    QString name;
    QString firstName;
    QString psw = QStringLiteral("-");
};

// Writes a class list file of pupils at path (making its folder), plain, or
// enciphered under password; the ciphers keep the key they held. Its
// absolute path.
QString MakeList(const QString& path, const QList<Pupil>& pupils, const QString& password = QString());

// The pupils of the class list file at path read under password; none when
// it does not read.
QList<ClassListChanges::Pupil> PupilsOnDisk(const QString& path, const QString& password);

// A private class list file's bytes hit after its first 16 (its header and
// its password field's count), by hit: "random after byte 16", every byte
// after them drawn from seed, so that the counts it holds in clear (of the
// pupils, of each field's bytes) no longer fit it, which tells it damaged
// whatever the password; "password field changed", one enciphered byte of
// that field changed, every count still fitting, which nothing tells from a
// list of another password.
QByteArray HitPrivateList(const QByteArray& bytes, const QString& hit, quint32 seed = 80);
// The rows of a test of a private list so hit: columns "hit" and "damaged"
// (whether it is told damaged).
void PrivateListHitRows();

// The rows of a test run on a public and on a private list: a column
// "listPassword", "" for the public one and "alpha" for the private one.
void ListPasswordRows();

// A class list file name of bytes UTF-8 bytes: "a"s then ".orv", or, when
// accented, "L", "é"s (two bytes each, as a Mac Roman letter of a list's
// name takes in a file name), "e" for an even length, then ".orv".
QString LongListName(int bytes, bool accented);

// What may stand beside a class list "List1.orv" in its folder at the name
// of its lock file (".List1.orv.~koravendel-lock") or of the lock file of
// an earlier build (".List1.orv.lock"), none of which a write of the list
// may change: MakeOddEntry's kinds. Rows, columns "entry" (the kind),
// "name" and "refused": each kind at the earlier build's name, which no
// write may refuse or wait on; and some at the lock file's name, where the
// lock cannot be had (as another account than the one that made them): the
// write waits its time and is refused, saying so.
QStringList OldLockEntryKinds();
void LockEntryRows();

// The names of files beside a class list "List1.orv" that look like its
// temporary files and are not: a teacher's copies, another file's or
// another program's temporary files, one of an earlier build's shape. A
// write of the list leaves each of them byte for byte.
QStringList BesideAList();

// Lists a user may not replace, by what refuses: columns "folderMode" and
// "fileMode" (the folder's and the list's permissions, both of an account
// other than the user's, the folder's group the user's, as a class
// folder's is its pupils'), "folderAcl" (the folder's access control list,
// set after its mode, as SetAccessList takes it; "" for none) and
// "refuser" (what refuses: a FileErrors::Refuser, as an int).
void AccessRefusedRows();

// The rows of a test of list names of 227 to 255 bytes, as long as a file
// name may be, around the longest one whose temporary files' names hold it
// (227): columns "bytes" and "accented" (LongListName).
void LongNameRows();

// The rows of a test of the open dialog of a class list, in the three
// languages: columns "langage", "title" and "action" (its button).
void AddOpenListCaptionRows();
// Checks a row of AddOpenListCaptionRows on a program in the row's language:
// open (the program's command that opens a class list) shows the open
// dialog once, in files, with the row's title and action button.
void CheckOpenListCaptions(const FileDialogs::Script& files, void (*open)());
