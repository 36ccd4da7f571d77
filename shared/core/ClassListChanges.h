#pragma once
// Two programs on one class list file: the pupils as a program last read or
// wrote them, the file read again under the list password a program holds,
// and what another program changed on disk meanwhile. No widgets and no
// files here: the programs' save commands build on it.
#include "TRecord.h"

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

// The first record whose name and first name are name and firstName, letter
// case ignored, blanks kept (the rule of the pupil identification).
std::optional<qsizetype> Find(const QList<TRecord>& records, const QString& name, const QString& firstName);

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

// What the file on disk holds beyond what a program last read or wrote.
struct Comparison {
    enum Change {
        // The same privacy and pupils (a "no password" text may read another).
        None,
        // Only pupils who had no password have one now.
        PasswordsAdded,
        // Pupils added, removed, renamed or moved, a password changed or
        // erased, or the privacy changed.
        Other,
    };
    Change change = None;
    // With PasswordsAdded: the pupils on disk whose password was added, by index.
    QList<qsizetype> added;
};
Comparison Compare(const Content& before, const Content& disk);

// Takes the passwords added on disk into open: each of those pupils must be in
// open (as Find finds him) without a password, or with that same one. False,
// and open unchanged, when one is not.
bool TakePasswords(const QList<Pupil>& disk, const QList<qsizetype>& added, QList<TRecord>& open);

} // namespace ClassListChanges
