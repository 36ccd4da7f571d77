#pragma once
// The system's account database (the users and groups it lists, as getpwent
// and getgrent give them), gone through once per program run: every user's
// id, name and primary group, every group's listed members. Every account's
// groups and every group's members are then known with no further request,
// so a write weighs them without asking the database, which may be a
// directory server answering slowly. The pass is made where a write begins,
// before any lock is taken (a class list's lock, ClassListLock; a write
// without it, WholeFiles::WriteWhole), and made again there where the local
// files (/etc/passwd, /etc/group) changed since: an account an administrator
// added meanwhile. Nothing asks the database while a lock is held. What a
// directory lists later in the run is not known to it: such an account is
// weighed as one the database does not list, as every account of a
// directory that cannot be enumerated is.
#include "core/FileRights.h"

#include <QList>
#include <QString>

#include <optional>

#include <sys/types.h>

namespace AccountDatabase {

// Goes through the database where this run has not yet, or where the
// local files changed since its pass; else does nothing.
void Load();

// The account of user with every group the database puts it in: the primary
// group of its first entry and each group listing that entry's name as a
// member, as the system gives them at a login; nothing where the database
// does not list the user.
std::optional<FileRights::Account> AccountOf(uid_t user);
// The account (AccountOf) of every user the database puts in group: by the
// primary group of any of its entries, or as a member of an entry of the
// group, named as a user listed; none where it lists none.
QList<FileRights::Account> MembersOf(gid_t group);
// The name of user for a box (shown once the lock is let go): its first
// entry's; for a user the pass did not list, the database asked for this
// one; its number where it has none.
QString NameOf(uid_t user);

} // namespace AccountDatabase
