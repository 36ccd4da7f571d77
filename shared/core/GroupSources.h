#pragma once
// Where the system's account database takes a login's groups from, as the C
// library reads the switch (/etc/nsswitch.conf) and the local group file
// (/etc/group): the one place either is read for it. Of is plain logic over
// their bytes; Read gathers them.
//
// The switch: a line is a database's name, ended by a blank or ':', then its
// sources, each maybe followed by actions in brackets ("files [NOTFOUND=
// return] ldap"); a database named on two lines takes the last; a last line
// without its newline is not read. Nothing else makes a comment: "#group:"
// names no database, but "group: files # ldap" names the source ldap (and
// one "#", which no system has). A login's groups (getgrouplist) come from
// the initgroups line's sources, where there is one, else from the group
// line's; a listing of the groups (getgrent) goes through the group line's.
// The local files' look-up of a login's groups reads every line of the
// group file, those commented out ("#" past blanks) too, which the listing
// skips.
#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

namespace GroupSources {

// What Of weighs: the switch's bytes; the group file's (nothing where it
// could not be read); the names of the files in the folders systemd's
// source reads records from (/etc/userdb and the others), and of the
// services it asks (/run/systemd/userdb).
struct Files {
    QByteArray nsswitch;
    std::optional<QByteArray> group;
    QStringList records;
    QStringList services;
};

// The system's, as they are now.
Files Read();

struct Sources {
    // The sources asked for a login's groups, in order: those of the last
    // initgroups line where there is one, else of the last group line; none
    // where neither names any.
    QList<QByteArray> lookUp;
    // True where the groups a listing gives each login (its primary group
    // and each group listing its name) are exactly those getgrouplist gives
    // it: the last group line, and the last initgroups line where there is
    // one, each name the local files and beside them at most systemd's
    // source where that gives no group, with no action; and the group file
    // holds no line commented out.
    bool listingGivesLogins = false;
};

Sources Of(const Files& files);

// True where systemd's source gives no login a group: no membership or
// group record (which may list members) among records, and no service
// but those that keep none (its own users made for services, the records
// of those folders, and those that ask the other sources).
bool systemdGivesNoGroup(const QStringList& records, const QStringList& services);

} // namespace GroupSources
