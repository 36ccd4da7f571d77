#pragma once
// Other accounts of the computer, as pupils' beside the teacher's: a routine
// run in a child process under another account (by default "nobody", user
// and group 65534), where the tests run as root and so may switch; its
// effects on files stay, nothing else comes back but its result. And what
// the system lets an account do with a file, asked as that account.
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>
#include <utility>

// An account: its user, its group and the other groups it is in. The ids
// need no entry in the system's lists of users and groups.
struct TestAccount {
    uid_t user = 65534;
    gid_t group = 65534;
    QList<gid_t> others;
};

// The routine's result in the account; nothing where no switch is possible
// (OtherAccountReason() says why) or the child did not end by itself.
std::optional<bool> AsAccount(const TestAccount& account, const std::function<bool()>& routine);
// The same as "nobody".
std::optional<bool> AsOtherAccount(const std::function<bool()>& routine);
// Switches this process to account, for good: for a child process about to
// run a program as it. True when done.
bool SwitchTo(const TestAccount& account);
// Why AsAccount cannot switch, or "" where it can.
QString OtherAccountReason();
// Why a test of rights cannot run in folder: no other account (as
// OtherAccountReason), or, with lists, no access control lists there
// (AccessListsReason); "" where it can.
QString RightsTestReason(const QString& folder, bool lists);
// What the system lets account do with the entry at path (a link
// followed): R_OK and W_OK (4 and 2) as it grants them; -1 where no switch
// is possible.
int AccessAs(const TestAccount& account, const QString& path);
// Every request the system grants account on the entry at path (a link
// followed), the rwx bits (4, 2, 1) of each asked at once: bit 1 << want
// for each want from 1 to 7 granted; -1 where no switch is possible.
int RequestsAs(const TestAccount& account, const QString& path);
// What an account database of a test's own holds beside its accounts
// (WithAccounts).
struct MoreAccountFiles {
    // Lines of the switch after its group line (another group line, an
    // initgroups line), where it has one of its own.
    QByteArray switchLines;
    // Lines of the group file after its groups.
    QByteArray groupLines;
    // Records systemd's source reads, each a file of /etc/userdb: its name
    // and its bytes.
    QList<std::pair<QByteArray, QByteArray>> records;

    // The records of memberships, each a user's of a group written
    // "u7001:g7200".
    static QList<std::pair<QByteArray, QByteArray>> Memberships(const QList<QByteArray>& memberships);
};
// Runs routine in a child process whose account database lists accounts
// alone, besides root: a /etc/passwd and a /etc/group of its own bound over
// the system's in a mount namespace of its own. Each account is the user
// "u" and its id (a user listed again, a second name of that id: "u", the
// id, "n2"), of primary group its group, a listed member of its other
// groups; each group is "g" and its id. Where groupSources is given, the
// switch (/etc/nsswitch.conf) is the system's with a group line of its own
// that names those sources ("files", or beside them a source whose module
// no system has, as a directory the computer is joined to). What more
// gives is added (records: /etc/userdb, in an overlay over /etc). Its
// result, or nothing where that cannot be done here (reason says why).
std::optional<bool> WithAccounts(const QList<TestAccount>& accounts, const std::function<bool()>& routine,
                                 QString& reason, const QByteArray& groupSources = {},
                                 const MoreAccountFiles& more = {});
// Runs routine in a child process on a system of its own, for commands that
// set a computer up as its administrator does (adduser, addgroup, setfacl,
// runuser): in a mount namespace of its own, /etc is the system's with
// every change kept apart (an overlay), /home, /srv, /run and /tmp are
// empty folders of its own, and every other folder of the root file system
// is read-only, so that nothing is changed outside; the test's programs
// (the folder of this one) are where they were. Its result, or nothing
// where that cannot be done here (reason says why).
std::optional<bool> WithOwnSystem(const std::function<bool()>& routine, QString& reason);
// Lets every account reach and write the folder at path and read and write
// the files in it (modes 0777 and 0666), and reach every folder above it.
void OpenToEveryone(const QString& path);
// Runs routine in a child process without /proc (a mount namespace of its
// own where it is taken away), as some sandboxes and containers run
// programs; its result, or nothing where that cannot be done here (reason
// says why).
std::optional<bool> WithoutProc(const std::function<bool()>& routine, QString& reason);
