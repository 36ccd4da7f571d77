#pragma once
// Two programs on one class list file: the pupils as a program last read or
// wrote them, the file read again under the list password a program holds,
// and what another program changed on disk meanwhile. No widgets and no
// files here: the programs' save commands build on it.
#include "core/TRecord.h"

#include <QList>
#include <QString>
#include <optional>

namespace ClassListChanges {

// A stored pupil password that means "none yet": "-", "" or " ".
bool IsNoPassword(const QString& password);

// One pupil's texts in clear.
struct Pupil {
    QString name;
    QString firstName;
    QString password;
    bool operator==(const Pupil&) const = default;
};

// A class list's content: its privacy and its pupils in file order.
struct Content {
    bool isPrivate = false;
    QList<Pupil> pupils;
};

// The texts of records, a missing field as the empty text.
QList<Pupil> Pupils(const QList<TRecord>& records);

// The rule of the pupil identification: the same name and first name, letter
// case ignored, blanks kept.
bool SameNames(const QString& name, const QString& firstName, const QString& otherName, const QString& otherFirstName);

// The first record whose name and first name are name and firstName (SameNames).
std::optional<qsizetype> Find(const QList<TRecord>& records, const QString& name, const QString& firstName);

// Each record's origin becomes its place: records are what the file holds now.
void MarkOrigins(QList<TRecord>& records);

// The pupil of now who is the pupil at index of last (what a program last
// read of the same file): the one of his name and first name (as Find
// compares them) whose rank among the pupils so named is his, wherever
// either stands; none when now has fewer of them. A namesake is never taken
// for him because of his place.
std::optional<qsizetype> Follow(const QList<Pupil>& last, qsizetype index, const QList<Pupil>& now);

// The index in now of each pupil of last, -1 for none: one of his names (as
// Find compares them), wherever either stands. Namesakes are paired first
// by what tells them apart: the same password (names written alike, then
// in other letter case), then names written alike; then, as Follow does, the
// k-th of the names with the k-th so named, among those left. So namesakes
// that swapped places are themselves. Its time grows with the pupils, not
// with their square.
QList<qsizetype> FollowEach(const QList<Pupil>& last, const QList<Pupil>& now);

// A class list file read again under the list password a program holds,
// without asking anyone.
struct Reading {
    bool isPrivate = false;
    QList<TRecord> records;
};
// Nothing for bytes that are no whole class list, or a private file that
// password does not open; a public file opens without it. The ciphers keep
// the key they held.
std::optional<Reading> ReadHeld(const QByteArray& bytes, const QString& password);
// True for bytes that no program opens as a class list, as far as password
// tells: their header or a private file's password field does not read, the
// counts a private file holds in clear do not fit its bytes, or their pupils
// do not read where they open (public, or under password). A private file
// password does not open tells nothing more of its pupils: not damaged; nor
// is a list too large for memory. The ciphers keep the key they held.
bool Damaged(const QByteArray& bytes, const QString& password);

// A password a pupil chose on disk: the pupil before who had none, and the
// one FollowEach pairs with him on disk, who has one there, where
// namesakes are told apart (Comparison::notToldApart).
struct Chosen {
    qsizetype before = -1;
    qsizetype disk = -1;
    bool operator==(const Chosen&) const = default;
};

// What the file on disk holds beyond what a program last read or wrote.
struct Comparison {
    enum Change {
        // The same privacy and pupils, in any order (a "no password" text
        // may read another).
        None,
        // Only pupils who had no password have one now, in any order.
        PasswordsAdded,
        // Pupils added, removed or renamed, a password changed or erased, or
        // the privacy changed.
        Other,
    };
    Change change = None;
    // The passwords pupils chose on disk, whatever else changed there, in
    // the order of the pupils before.
    QList<Chosen> chosen;
    // The pupils on disk that FollowEach pairs with no pupil before and who
    // have a password, by index on disk, while a pupil before who had none
    // is paired with no one: each may be one renamed there who then chose
    // his first password. Which pupil before he was is not known, so none
    // is taken in by his place before (TakePasswords may find him by his
    // names).
    QList<qsizetype> chosenRenamed;
    // The pupils on disk with a password that may be the first one a
    // namesake chose there (the same names, as SameNames compares them),
    // where passwords do not tell namesakes apart, by index on disk: a
    // pupil before of his names had none, and another had one found on no
    // namesake on disk, or fewer bore the names. Which pupil before had
    // which password is not known, so none is taken in (nor among chosen).
    QList<qsizetype> notToldApart;
    // FollowEach(before, disk): how the pupils were paired.
    QList<qsizetype> paired;
};
Comparison Compare(const Content& before, const Content& disk);

// True when now (a file read right after a program wrote saved over before)
// holds what that write changed: saved's privacy; each pupil saved added,
// renamed or gave another password, by his names (as FollowEach pairs
// them, letter case kept) with that password, or one he chose where it gave
// him none (any but the one it erased); none of the pupils before it removed
// or renamed away. Whatever else now holds differently is another program's
// change, made after the write.
bool Holds(const Content& before, const Content& saved, const Content& now);

// How the file on disk differs from what a program last read or wrote, told
// to the user before the file is replaced. Each pupil before is paired with
// the one FollowEach finds on disk. The paired pupils of each side
// part it into slots, slot s after its s-th paired pupil in its order (slot 0
// before the first) up to the next. In each slot a pupil left unpaired
// before and one left unpaired on disk are one pupil renamed, as often as
// both sides have one; the others left before are removed, the others left
// on disk added. A pair whose names differ in letter case is renamed too
// (namesakes written alike pair first, so a swap of two is no rename).
// A pupil's password is changed where it differs within a pair and he had
// one: a password chosen where there was none is not counted (Compare finds
// it, TakePasswords takes it in or says whose it cannot).
struct Differences {
    bool privacy = false;
    qsizetype added = 0;
    qsizetype removed = 0;
    qsizetype renamed = 0;
    qsizetype passwords = 0;
};
Differences Describe(const Content& before, const Content& disk);

// Takes the passwords pupils chose on disk (comparison: Compare of what a
// program last read or wrote and disk) into open, into the record that is
// the pupil where it holds no password or that same one:
// - a pupil paired with one before (chosen): the record whose origin is his
//   place before;
// - a pupil paired with no one before (added or renamed there): the record
//   of his names (as Find compares them) paired with no one on disk either
//   (added in open, of a pupil before whom disk no longer holds, or renamed
//   in open away from the names disk holds him by), where
//   names tell him apart: he is the only one of his names so paired on
//   disk, and it the only one so paired in open.
// The chosen passwords a replace by open would lose, by their pupil's index
// on disk: the open list no longer holds him or gives him another password;
// names do not tell him apart (two of his names so paired on one side);
// passwords do not tell namesakes apart (notToldApart); or he may be one
// renamed (chosenRenamed) and open holds no record for him.
// One added on disk whose names no such record of open bears is not among
// them: a replace removes him, as the pupils added there are told.
QList<qsizetype> TakePasswords(const QList<Pupil>& disk, const Comparison& comparison, QList<TRecord>& open);

} // namespace ClassListChanges
