#pragma once
// The system's account database (the users and groups it lists, as getpwent
// and getgrent give them), gone through once per program run, and only by a
// program whose write weighs accounts: one that gives a file another owner
// or group (WholeFiles::LoadAccountsFor says which). Every user's id, name
// and primary group and every group's listed members are then known with no
// further request, so a write weighs them without asking the database, which
// may be a directory server answering slowly. The pass is made where such a
// write begins, before any lock is taken (a class list's lock,
// ClassListLock; a write without it, WholeFiles::WriteWhole), and made again
// there where the local files (/etc/passwd, /etc/group) changed since: an
// account an administrator added meanwhile. Nothing asks the database while
// a lock is held: a write that finds under the lock that it weighs accounts
// after all, where no pass was made, weighs them as a database that lists
// no one. What a directory lists later in the run is not known to it: such
// an account is weighed as one the database does not list, as every account
// of a directory that cannot be enumerated is.
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include <sys/types.h>

namespace AccountDatabase {

// An account as the system weighs it against a file's rights: its user and
// every group it is in.
struct Account {
    uid_t user = 0;
    QList<gid_t> groups;

    // The account of this process: its effective user, its effective group
    // and its other groups.
    static Account Current();
};

// What an account database says of the accounts a write weighs.
struct Accounts {
    // The account of a user with every group the database puts it in (its
    // primary group and each group listing it as a member); nothing where
    // the database does not know the user.
    std::function<std::optional<Account>(uid_t)> of;
    // The account of every user the database puts in a group, by its primary
    // group or as a listed member; none where it lists none.
    std::function<QList<Account>(gid_t)> members;
};

// Goes through the database where this run has not yet, where its last
// pass failed, or where the local files changed since; else does nothing.
// A pass is kept for the run; one whose enumeration of the users or of the
// groups ended in an error (errno set after its last entry) is not: the
// database then lists no one (SystemAccounts), as where no pass was made.
void Load();

// The system's database as its last pass found it (Load), asking it
// nothing: each user's account, by its first entry (the primary group of
// that entry and each group listing its name as a member, as the system
// gives them at a login); each group's members, by the primary group of any
// of their entries or named as a user listed. No one where no pass was made.
Accounts SystemAccounts();

// The name of user for a box (shown once the lock is let go): its first
// entry's, where a pass listed it; else the database asked for this user
// alone; its number where it has none.
QString NameOf(uid_t user);

} // namespace AccountDatabase
