#pragma once
// The rights of a file (its owner, group, mode and POSIX access control
// list) taken from one file and given to another one of ours, never wider:
// the file a whole write puts in a list's place gets the list's rights, and
// so may a file made beside the list for it (its lock file).
//
// The access control list is the extended attribute
// "system.posix_acl_access", copied as its bytes: a version (2, 32 bits),
// then entries of a tag (16 bits), permissions (16 bits, rwx as 4, 2, 1)
// and an id (32 bits), all little-endian; the tags are the owner 0x01, a
// named user 0x02, the owning group 0x04, a named group 0x08, the mask 0x10
// (what named entries and the owning group get at most) and the others 0x20.
#include <QByteArray>

#include <optional>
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
    // What the process that captured the rights was allowed to do with the
    // file: R_OK, W_OK and X_OK (4, 2, 1: the bits of rwx).
    int own = 0;
};

// The rights of the regular file named name (its bytes) in the folder open
// at the descriptor folderFd (open for reading, or only as a path); nothing
// when no regular file is there (none, a link, a folder, a FIFO...). The
// file need not be readable by its caller. Where its access control list
// cannot be read (but is not missing), the owning group's bits are taken as
// none: the mode's may be the mask, more than the group's own.
std::optional<Rights> Capture(int folderFd, const QByteArray& name);

// What a file of ours is given of rights: its mode, and the bytes of its
// access control list (empty: it gets none).
struct Given {
    mode_t mode = 0;
    QByteArray acl;
};

// The rights given for rights, to a file whose owner and group are (or
// not) those of rights: nobody gets more than rights gave. An owner that is
// not kept (another account writes) gets the owner's rights only as far as
// own allowed; a group that is not kept gets no right, nor does a set-id
// bit of what is not kept. The access control list is kept, but for those
// two entries; the mode is the one the file keeps where the list cannot be
// set: the owning group's own rights within the mask (named entries get
// nothing). Bytes that are no access control list (a wrong version or
// size, an unknown tag, a missing or doubled entry, no mask beside named
// entries) give no list, and the group no right.
Given Narrowed(const Rights& rights, bool ownerKept, bool groupKept);

// Gives the file open at fd, one of ours (made for its owner alone), the
// rights rights: the owner and group where this process may set them, then
// the mode Narrowed gives, then its access control list (or none: one the
// folder's default gave it is removed). What the file system cannot keep
// leaves the file with less: the list refused, the mode stays.
void Give(int fd, const Rights& rights);

} // namespace FileRights
