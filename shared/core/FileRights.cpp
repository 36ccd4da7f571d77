#include "core/FileRights.h"

#include <QtEndian>

#include <array>
#include <bit>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace FileRights {

namespace {

constexpr char kAclName[] = "system.posix_acl_access";
constexpr quint32 kAclVersion = 2;
constexpr qsizetype kHeaderBytes = 4;
constexpr qsizetype kEntryBytes = 8;

// The tags of the entries, each a bit of its own; an entry's index in a
// table by tag is its bit's place.
enum Tag : quint16 { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Group = 0x08, Mask = 0x10, Other = 0x20 };
constexpr int kTags = 6;
constexpr int place(Tag tag) { return std::countr_zero(unsigned(tag)); }

// How many times a list that grows between asking its size and reading it
// is read again before it is taken as unreadable.
constexpr int kMostReads = 4;

// The permissions of each tag's entry in acl (of a named tag's, the last
// one's), a missing mask as all: nothing when acl is no well-formed list.
std::optional<std::array<int, kTags>> permissionsOf(const QByteArray& acl)
{
    if (acl.size() < kHeaderBytes || (acl.size() - kHeaderBytes) % kEntryBytes != 0
        || qFromLittleEndian<quint32>(acl.constData()) != kAclVersion)
        return std::nullopt;
    std::array<int, kTags> permissions{};
    std::array<int, kTags> counts{};
    permissions[place(Mask)] = 7;
    for (qsizetype at = kHeaderBytes; at < acl.size(); at += kEntryBytes) {
        const quint16 tag = qFromLittleEndian<quint16>(acl.constData() + at);
        const quint16 permission = qFromLittleEndian<quint16>(acl.constData() + at + 2);
        if (!std::has_single_bit(unsigned(tag)) || tag > Other || permission > 7)
            return std::nullopt;
        permissions[std::countr_zero(unsigned(tag))] = permission;
        ++counts[std::countr_zero(unsigned(tag))];
    }
    const bool named = counts[place(User)] + counts[place(Group)] > 0;
    if (counts[place(UserObj)] != 1 || counts[place(GroupObj)] != 1 || counts[place(Other)] != 1
        || counts[place(Mask)] > 1 || (named && counts[place(Mask)] == 0))
        return std::nullopt;
    return permissions;
}

// Reads the access control list of the file at path into acl, empty when
// it has none or its file system keeps none. False when it could not be
// read.
bool readAcl(const QByteArray& path, QByteArray& acl)
{
    for (int reads = 0; reads < kMostReads; ++reads) {
        const ssize_t size = ::getxattr(path.constData(), kAclName, nullptr, 0);
        if (size < 0) {
            acl.clear();
            return errno == ENODATA || errno == ENOTSUP;
        }
        acl.resize(size);
        const ssize_t read = ::getxattr(path.constData(), kAclName, acl.data(), size_t(size));
        if (read >= 0) {
            acl.resize(read);
            return true;
        }
        if (errno != ERANGE)
            break;
    }
    acl.clear();
    return false;
}

} // namespace

std::optional<Rights> Capture(int folderFd, const QByteArray& name)
{
    const int fd = ::openat(folderFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<Rights> rights;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // The file itself, whatever is renamed meanwhile, reached through its
        // descriptor: no right to read it is needed.
        const QByteArray at = "/proc/self/fd/" + QByteArray::number(fd);
        rights = Rights{st.st_uid, st.st_gid, mode_t(st.st_mode & 07777), {}, 0};
        for (const int right : {R_OK, W_OK, X_OK})
            if (::faccessat(AT_FDCWD, at.constData(), right, AT_EACCESS) == 0)
                rights->own |= right;
        if (!readAcl(at, rights->acl))
            rights->mode &= ~mode_t(S_IRWXG);
    }
    ::close(fd);
    return rights;
}

Given Narrowed(const Rights& rights, bool ownerKept, bool groupKept)
{
    const int ownerMost = ownerKept ? 7 : rights.own & 7;
    const mode_t special = rights.mode & (S_ISVTX | (ownerKept ? S_ISUID : 0) | (groupKept ? S_ISGID : 0));
    const auto mode = [&](int owner, int group, int others) {
        return special | mode_t(owner & ownerMost) << 6 | mode_t(groupKept ? group : 0) << 3 | mode_t(others);
    };
    const int owner = rights.mode >> 6 & 7;
    const int others = rights.mode & 7;
    if (rights.acl.isEmpty())
        return {mode(owner, rights.mode >> 3 & 7, others), {}};
    const std::optional<std::array<int, kTags>> permissions = permissionsOf(rights.acl);
    if (!permissions)
        return {mode(owner, 0, others), {}};
    const std::array<int, kTags>& p = *permissions;
    QByteArray acl = rights.acl;
    for (qsizetype at = kHeaderBytes; at < acl.size(); at += kEntryBytes) {
        const quint16 tag = qFromLittleEndian<quint16>(acl.constData() + at);
        const quint16 permission = qFromLittleEndian<quint16>(acl.constData() + at + 2);
        if (tag == UserObj)
            qToLittleEndian<quint16>(quint16(permission & ownerMost), acl.data() + at + 2);
        else if (tag == GroupObj && !groupKept)
            qToLittleEndian<quint16>(0, acl.data() + at + 2);
    }
    return {mode(p[place(UserObj)], p[place(GroupObj)] & p[place(Mask)], p[place(Other)]), acl};
}

void Give(int fd, const Rights& rights)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return;
    if (st.st_uid != rights.owner || st.st_gid != rights.group) {
        // The owner too where this process may give it (root), else the
        // group alone, which a member of it may give.
        if (::fchown(fd, rights.owner, rights.group) != 0)
            ::fchown(fd, uid_t(-1), rights.group);
        if (::fstat(fd, &st) != 0)
            return;
    }
    const Given given = Narrowed(rights, st.st_uid == rights.owner, st.st_gid == rights.group);
    ::fchmod(fd, given.mode);
    // A list the folder's default gave the file at its making goes, as does
    // one this file system refuses: the mode is then all there is.
    if (given.acl.isEmpty() || ::fsetxattr(fd, kAclName, given.acl.constData(), size_t(given.acl.size()), 0) != 0)
        ::fremovexattr(fd, kAclName);
}

} // namespace FileRights
