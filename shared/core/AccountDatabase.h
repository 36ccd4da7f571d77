#pragma once
// The system's account database, asked only by a program whose write weighs
// accounts: one that gives a file another owner or group, and only before
// the write takes any lock (a class list's, ClassListLock; a write without
// one, WholeFiles::WriteWhole), so that a directory answering slowly never
// keeps a lock held (FileRights::NamedAccounts asks it for a write).
//
// Two kinds of request. A write that gives its file another group goes
// through the database (the users and groups it lists, as getpwent and
// getgrent give them) to find the group's accounts whose access changes: a
// pass, kept for the run, made again where it failed or where the local files
// (/etc/passwd, /etc/group) changed since (an account an administrator added
// meanwhile). Then every account the write names, or leaves out as needless
// (the old owner, such a group's accounts), is looked up alone, as a login
// gets it: the groups the database gives each name of its id (getgrouplist),
// kept with that write (Answers). Where the listing gives each login
// exactly the groups getgrouplist does (GroupSources: the local files alone
// give them, as the switch and the group file stand), the pass gives them:
// a name's primary group and each group listing it. A write that
// keeps the group makes no pass. What a directory lists later in the run is
// not known to the pass: such an account is weighed as one the database does
// not list, as every account of a directory that cannot be enumerated is.
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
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
    // Every login of a user: one for each name the database gives its id,
    // with the groups it gives that login (its primary group and the others
    // getgrouplist gives); none where the database does not know the user
    // or his groups could not be had.
    std::function<QList<Account>(uid_t)> of;
    // Every login of every user the database lists in a group (by the
    // primary group of a name of his or as a listed member): one for each
    // name of his id, with the groups the listing puts it in, which may be
    // fewer than the login gets, or others (a group line naming a source
    // that the initgroups line does not); none where it lists none.
    std::function<QList<Account>(gid_t)> members;
    // True where of gives every name of the user's id (a pass listed
    // them); else a name of his it does not give may be in any group.
    std::function<bool(uid_t)> allNames;
    // Where given: asks the database at once for the logins of users that
    // of will be asked for, so that it answers them without asking again.
    std::function<void(const QList<uid_t>&)> ask;
};

// Goes through the database where this run has not yet, where its last
// pass failed, or where the local files or the switch changed since; else
// does nothing. A pass is kept for the run; one whose enumeration of the
// users or of the groups stopped on an error (errno after its last entry
// other than zero or ENOENT, which sources set at their end) is not: the
// database then lists no one, as where no pass was made.
void Load();

// The most threads that ask the database at once, each for at least
// kLeastAskedByOne users: a local group file is read whole at each
// getgrouplist, a directory answers each a round trip late. More than one
// only where each source getgrouplist asks (GroupSources::Sources::lookUp)
// answers one login's groups by a look-up of its own; one without (glibc
// then goes through all its groups, over one stream the source may share)
// is asked one at a time.
inline constexpr int kMostAskingAtOnce = 8;
inline constexpr int kLeastAskedByOne = 32;

// What a pass over the database found: its users, their names, each
// group's members.
struct Pass;

// What the database answered one write, asked before its lock and kept for
// it: each group's members as the last pass (Load) listed them, and the
// logins of each user the write asked of (his names: those the pass lists for
// his id, else the one the database gives it; each name's groups:
// getgrouplist, or the pass's listing where the local files alone give groups
// and are as it read them), the others not known. A write asks of the users
// its file's list names, and of a new group's accounts until one more than
// its file system's list could name are weighed as losing access
// (FileRights::Narrowed).
class Answers {
public:
    // Nothing asked: no user known, no group with members.
    Answers() = default;
    // The database as the last pass found it, no user asked yet.
    static Answers OfLastPass();
    // The database as the last pass found it, the users these answers
    // asked of known still: a write asked again for its file as another
    // program left it asks only of the users new to it.
    Answers Again() const;

    // The database, each user looked up the first time he is asked of (or
    // with others at once, ask: by up to kMostAskingAtOnce threads, each
    // joined before ask returns) and his logins kept here.
    Accounts Asking() const;
    // The answers kept, asking nothing: a user not asked of is not known.
    Accounts Kept() const;

private:
    std::shared_ptr<const Pass> m_pass;
    // True where the local files alone give logins their groups and are as
    // the pass read them: its listing answers, getgrouplist is not asked.
    bool m_groupsListed = false;
    std::shared_ptr<QHash<uid_t, QList<Account>>> m_logins = std::make_shared<QHash<uid_t, QList<Account>>>();
};

// The name of user for a box (shown once the lock is let go): its first
// entry's, where a pass listed it; else the database asked for this user
// alone; its number where it has none.
QString NameOf(uid_t user);

} // namespace AccountDatabase
