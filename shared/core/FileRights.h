#pragma once
// The rights of a file (its owner, group, mode and POSIX access control
// list) taken from one file and given to the file of ours that replaces it,
// so that after a write every account has the access it had to the old file
// and none gains any, whoever wrote it, as far as the file system keeps lists
// and the system's account database lists the accounts (Narrowed says where
// either falls short).
//
// The access control list is the extended attribute
// "system.posix_acl_access", read and written as its bytes: a version (2, 32
// bits), then entries of a tag (16 bits), permissions (16 bits, rwx as 4, 2,
// 1) and an id (32 bits), all little-endian; the tags are the owner 0x01, a
// named user 0x02, the owning group 0x04, a named group 0x08, the mask 0x10
// (what named entries and the owning group get at most) and the others 0x20.
// The system keeps only lists whose entries come in that order of tags, one
// each of the owner, the owning group and the others, a mask where named
// entries are; named ones in any order of their ids, an id even twice.
//
// How the system weighs them (Linux, for every account but root): the owner
// gets the mode's owner bits. Where the mode's group bits (the mask, where
// there is a list) are empty, the list is not looked at: the owning group's
// members get those empty bits, everyone else the others'. Else a named user
// gets his first entry within the mask; an account in the owning group or a
// named group is granted a request only where one of those entries holds
// every bit of it, within the mask (two entries granting a bit each do not
// grant both at once); everyone else gets the others' entry.
#include "core/AccountDatabase.h"

#include <QByteArray>

#include <optional>

#include <sys/stat.h>
#include <sys/types.h>

namespace FileRights {

// The rights of a file as Capture found them.
struct Rights {
    uid_t owner = 0;
    gid_t group = 0;
    // Its permission, set-id and sticky bits (07777). Where it has an access
    // control list, the group's bits are the list's mask.
    mode_t mode = 0;
    // The bytes of its access control list; empty when it has none (the
    // file system keeps none, or the mode says it all).
    QByteArray acl;

    bool operator==(const Rights&) const = default;
};

// What AccessOf answers besides R_OK, W_OK and X_OK: reading and writing
// asked at once (a file opened for both) is granted.
inline constexpr int kReadWrite = 010;

// What the system grants an account on a file of rights, as it answers the
// requests the programs and their users make of a file: opening it for
// reading (R_OK), for writing (W_OK), for both at once (kReadWrite), and
// executing it (X_OK), each asked alone. Bytes that are no list the system
// keeps count as none, and the owning group then as having no right (the
// mode's group bits may be a mask).
int AccessOf(const Rights& rights, const AccountDatabase::Account& account);

// What Capture found at a name.
struct Captured {
    enum Status {
        // No regular file there (none, a link, a folder, a FIFO...).
        NoFile,
        Read,
        // A regular file whose access control list could not be read: its
        // rights are not known.
        Unreadable,
    };
    Status status = NoFile;
    Rights rights;
    // The file as found: its device, inode, size and times tell it apart
    // from a file put at its name later or written since.
    struct stat found = {};
};

// The rights of the regular file named name (its bytes) in the folder open
// at the descriptor folderFd (open for reading, or only as a path), never
// through a link. Its list is read through the system's view of the file
// (/proc), which needs no right to read it; where that is missing, through
// the file opened for reading.
Captured Capture(int folderFd, const QByteArray& name);
// The same of the regular file open for reading at fd, found as st.
Captured Capture(int fd, const struct stat& st);

// The rights of the folder at path (every link followed), found as st, its
// list read by that path; nothing where its list cannot be read.
std::optional<Rights> FolderRights(const QByteArray& path, const struct stat& st);

// True when the system grants the request of the rwx bits want on a file or
// folder of rights (root aside) to its owner and the members of its owning
// group alone: neither the others nor any named user but the owner nor any
// named group but the owning group gets it. A named user or group counts as
// other accounts whoever its members are: the account database may not say
// all the groups a login gets.
bool OwnerAndGroupAlone(const Rights& rights, int want);

// The most named entries an access control list of any file system holds
// (64 KiB of them): a write that would weigh more accounts of its file's
// new group than that cannot name them all.
inline constexpr int kMostNamed = (65536 - 4) / 8;

// The most named entries the file system of the folder open at folderFd
// (open for reading, or only as a path) holds in a file's access control
// list beside its owner's, owning group's, mask and others' entries: found
// by giving lists to a file of ours made there without a name, gone once
// closed; kMostNamed where no such file can be made or it takes no list.
int MostNamedIn(int folderFd);

// What a file of ours is given of rights: its mode, and the bytes of its
// access control list (empty: it gets none); modeAlone where the file
// system keeps no lists.
struct Given {
    mode_t mode = 0;
    QByteArray acl;
    mode_t modeAlone = 0;
    // True where the list names accounts of the new group, each one whose
    // access the group's rights would change.
    bool namesGroupAccounts = false;
    // True where not every account of the new group whose access would
    // change could be weighed: more named than the list could hold before
    // the last was weighed. Nothing else is given, and the file must not
    // replace the old one.
    bool tooManyToName = false;
};

// The rights given for rights to a file of owner and group, which writer
// wrote, such that no account gains any access. What is kept is kept whole.
// Another owner: the old one is named in the list with the rights he had,
// the new one gets the writer's. Another group: the old one is named with
// its rights, and the new group gets the least any account of it could
// have had, whatever other groups it is in; each account the database
// (accounts) lists in the new group whose access that changes is named with
// the least access any of his logins had (reading alone where they read
// and wrote, but not both at once), unless each login keeps its access
// through its groups (in a large group that had the others' rights, more
// than a file system may hold: Give then fails; more than mostNamed once
// weighed: the others are not weighed, their logins not asked of accounts,
// tooManyToName). A named user is left out
// where each of his logins gets the same through its groups, and, where
// the database may not give every name of his id (accounts.allNames), no
// group and not the others give more: a name it does not give gains
// nothing. So every account the database lists in every group its logins
// get keeps exactly its access, one it lists in groups they do not get too
// (where such a group would weigh him, his logins are weighed instead; a
// user whose names' logins had different access gets the least of them);
// one it does not give (none, where it
// lists no one; a name of the old owner's it did not give, outside the
// groups his known names have his access through), or lists in fewer
// groups than its login gets (an entry of the old group its listed members
// do not need goes), may lose.
// Set-id bits go with what is not kept, the sticky bit stays; no entry is
// given that changes no account's access as far as the database tells.
// Where no list can be set (modeAlone), the owning group and the others get
// no more than any entry the list would name whose accounts may fall among
// them. Bytes that are no access control list give no list, and the owning
// group no right.
Given Narrowed(const Rights& rights, uid_t owner, gid_t group, const AccountDatabase::Account& writer,
               const AccountDatabase::Accounts& accounts, int mostNamed = kMostNamed);

// What Give answers where the file's new group has more accounts whose
// access would change than a list names: more than kMostNamed, or more than
// the file system holds beside the list's other entries.
inline constexpr int kTooManyToName = -1;

// The accounts a write names, or leaves out as needless, asked of the
// account database for the file it replaces as that file stood: asked
// before the write takes any lock, so that nothing asks the database while
// one is held; the write under the lock goes on with them only where its
// file has those rights still (AskedFor), else asks again once the lock is
// let go (ClassListLock::Hold). Asking them weighs the rights the write
// gives (Narrowed), for the owner and group Give gives the file written.
class NamedAccounts {
public:
    // Asked for no file: no account known.
    NamedAccounts();
    // Asked for the regular file named name in the folder open at folderFd,
    // found as found, that writer replaces with one of ours made of group
    // made (the folder's where that is set-group-id, else the writer's). A
    // write that keeps both its owner and group asks nothing and reads
    // nothing more: its rights are kept whole. Else its rights are read
    // (Capture), the database gone through where the write gives it another
    // group (AccountDatabase::Load), and the most the folder's file system
    // names found (MostNamedIn), then the accounts it names looked up.
    // Asked again (earlier: the accounts the same write asked for the file
    // as it stood before another program wrote it), the users earlier
    // looked up are not asked again, nor the folder's file system.
    NamedAccounts(int folderFd, const QByteArray& name, const struct stat& found, gid_t made,
                  const AccountDatabase::Account& writer, const NamedAccounts* earlier = nullptr);

    // True when asked for a file of rights: of those very rights, or of
    // their owner and group where the write keeps both.
    bool AskedFor(const Rights& rights) const;
    // The same for the file named name in the folder open at folderFd, as
    // it is now: looked at alone where the write keeps its owner and group,
    // else its rights read (Capture). No regular file there, or one whose
    // rights cannot be read, counts as asked for: the read or the write
    // that meets it tells what it is.
    bool AskedForFileAt(int folderFd, const QByteArray& name) const;
    // The rights given for rights to a file of ours that owner and group
    // own: those weighed when asked, where asked for these; else Narrowed
    // with the answers kept, an account not asked of weighed as one the
    // database does not list.
    Given GivenTo(const Rights& rights, uid_t owner, gid_t group) const;

private:
    AccountDatabase::Account m_writer;
    // The owner and group of the file asked for (none: -1), and its rights
    // where they were read.
    uid_t m_oldOwner = uid_t(-1);
    gid_t m_oldGroup = gid_t(-1);
    std::optional<Rights> m_rights;
    uid_t m_owner = 0;
    gid_t m_group = 0;
    // The most the folder's file system names, where the write gives its
    // file another group.
    std::optional<int> m_mostNamed;
    Given m_given;
    AccountDatabase::Answers m_answers;
};

// Gives the file open at fd, one of ours made for its owner alone and now
// as st says, the rights rights: the owner and group where this process may
// set them, then the list the accounts named give (NamedAccounts::GivenTo,
// asking the database nothing; or none: one the folder's default gave is
// removed) and last the mode, so that at no step anyone may open it whom
// the rights do not let in. Where the file system keeps no lists, the mode
// alone. 0, kTooManyToName, or the errno of the step that failed: the file
// then has not the rights computed (a list longer than the file system
// holds, for one), and must not replace the old one.
int Give(int fd, const struct stat& st, const Rights& rights, const NamedAccounts& named);

} // namespace FileRights
