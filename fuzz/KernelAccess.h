#pragma once
// How Linux weighs a request to a file against its rights (its owner, group,
// mode and POSIX access control list), written from the system's own rules
// in their own order, so that the fuzz target of access lists judges what
// FileRights gives by a model that is not FileRights' own; tst_kernelaccess
// checks it against the system itself. For every account but root:
// - the owner: the mode's owner bits;
// - where the file has a list and the mode's group bits are not empty, the
//   list's entries in their order: a named user, his entry within the mask
//   (a mask entry after it); an account in the owning group or a named group,
//   the first such entry that holds every bit asked, within the mask, and
//   where none does, nothing; anyone else the others' entry;
// - else the owning group's members the mode's group bits, where they differ
//   from the others' in a bit asked, and everyone else the others' bits.
// The list is taken as the system keeps it: lists it would not keep count
// as none (Kept), and the mode's bits are those it holds beside a list
// (ModeBeside).
#include <QByteArray>
#include <QList>

#include <sys/types.h>

namespace KernelAccess {

struct Account {
    uid_t user = 0;
    QList<gid_t> groups;
};

struct File {
    uid_t owner = 0;
    gid_t group = 0;
    // Its permission, set-id and sticky bits.
    mode_t mode = 0;
    // The bytes of its access control list; empty for none.
    QByteArray acl;
};

// True when the system keeps the bytes acl as a file's access control list
// (it refuses to set any other): version 2, whole entries of the tags
// 0x01, 0x02, 0x04, 0x08, 0x10, 0x20 in that order, one each of 0x01, 0x04
// and 0x20, at most one 0x10 and one wherever 0x02 or 0x08 are, permissions
// within rwx, no named entry of the id 0xffffffff.
bool Kept(const QByteArray& acl);

// The mode the system holds beside the list acl that it keeps: the owner's
// bits from the list's owner entry, the group's from its mask (its owning
// group's where it has none), the others' from its others' entry; the
// set-id and sticky bits of mode. mode itself beside no list.
mode_t ModeBeside(mode_t mode, const QByteArray& acl);

// True when the system grants account the request of the rwx bits want
// (4, 2, 1), asked at once, on file.
bool Grants(const File& file, const Account& account, int want);

// Every request the system grants account on file: bit 1 << want for each
// want from 1 to 7 granted.
int Requests(const File& file, const Account& account);

} // namespace KernelAccess
