#pragma once
// Access control lists for the tests of file rights: a list given as its
// bytes (hex vectors written by hand in the layout core/FileRights.h names)
// set on a file or folder and read back, and whether a folder's file system
// keeps them at all.
#include <QByteArray>
#include <QString>

// An access control list written by hand: the version, then entries of a
// tag, permissions and an id. The owner and the named user 1234 may read and
// write, the owning group only read, within a mask of read and write; the
// others nothing.
inline constexpr char kNamedUserList[] = "02000000 01000600ffffffff 02000600d2040000 04000400ffffffff "
                                         "10000600ffffffff 20000000ffffffff";

// The access control list `setfacl -m g:users:rwx` gives a folder of mode
// 0770: its owner, its owning group and the group "users" (100, which
// adduser puts every account in) may read, write and enter it, within a
// mask of all; the others nothing.
inline constexpr char kUsersWriteList[] = "02000000 01000700ffffffff 04000700ffffffff 0800070064000000 "
                                          "10000700ffffffff 20000000ffffffff";

// The access control list of the file or folder at path (its extended
// attribute "system.posix_acl_access"), or, with folderDefault, the list a
// folder gives what is made in it ("system.posix_acl_default"): its bytes,
// or "" when it has none.
QByteArray AccessList(const QString& path, bool folderDefault = false);
// Sets that list to the bytes hex gives (spaces passed over); "" removes
// it. True when done.
bool SetAccessList(const QString& path, const QByteArray& hex, bool folderDefault = false);
// Why the file system of the folder at path keeps no access control list,
// or "" when it keeps them.
QString AccessListsReason(const QString& folder);
