#include "core/FileRights.h"

#include "core/FolderEntries.h"

#include <QMap>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/xattr.h>
#include <unistd.h>

namespace FileRights {

namespace {

constexpr char kAclName[] = "system.posix_acl_access";
constexpr quint32 kAclVersion = 2;
constexpr qsizetype kHeaderBytes = 4;
constexpr qsizetype kEntryBytes = 8;

// The tags of the entries, each a bit of its own.
enum Tag : quint16 { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Group = 0x08, Mask = 0x10, Other = 0x20 };

// How many times a list that grows between asking its size and reading it
// is read again before it is taken as unreadable.
constexpr int kMostReads = 4;

// A well-formed access control list, its entries by what they are for.
struct Acl {
    int owner = 0;
    int group = 0;
    int other = 0;
    // All where the list has none.
    int mask = 7;
    bool hasMask = false;
    // The named entries in their order, by id.
    QList<std::pair<quint32, int>> users;
    QList<std::pair<quint32, int>> groups;
};

// The list acl holds; nothing when its bytes are no access control list (a
// wrong version or size, an unknown tag, permissions past rwx, a missing or
// doubled entry, no mask beside named entries).
std::optional<Acl> parse(const QByteArray& acl)
{
    if (acl.size() < kHeaderBytes || (acl.size() - kHeaderBytes) % kEntryBytes != 0
        || qFromLittleEndian<quint32>(acl.constData()) != kAclVersion)
        return std::nullopt;
    Acl parsed;
    int counts[6] = {};
    for (qsizetype at = kHeaderBytes; at < acl.size(); at += kEntryBytes) {
        const quint16 tag = qFromLittleEndian<quint16>(acl.constData() + at);
        const int permission = qFromLittleEndian<quint16>(acl.constData() + at + 2);
        const quint32 id = qFromLittleEndian<quint32>(acl.constData() + at + 4);
        const int index = std::countr_zero(unsigned(tag));
        if (!std::has_single_bit(unsigned(tag)) || index >= int(std::size(counts)) || permission > 7)
            return std::nullopt;
        ++counts[index];
        switch (tag) {
        case UserObj: parsed.owner = permission; break;
        case User: parsed.users.append({id, permission}); break;
        case GroupObj: parsed.group = permission; break;
        case Group: parsed.groups.append({id, permission}); break;
        case Mask:
            parsed.mask = permission;
            parsed.hasMask = true;
            break;
        default: parsed.other = permission; break;
        }
    }
    const bool named = !parsed.users.isEmpty() || !parsed.groups.isEmpty();
    if (counts[0] != 1 || counts[2] != 1 || counts[5] != 1 || counts[4] > 1 || (named && counts[4] == 0))
        return std::nullopt;
    return parsed;
}

// The rights of rights by whom they are for, every entry within the mask:
// what the system grants each. Bytes that are no list give the mode's owner
// and others, the owning group nothing.
struct Classes {
    int owner = 0;
    int group = 0;
    int other = 0;
    // By id: a user's first entry (the one the system weighs), a group's
    // entries together (a member gets what any of them grants).
    QMap<quint32, int> users;
    QMap<quint32, int> groups;
};

Classes classesOf(const Rights& rights)
{
    Classes c{int(rights.mode >> 6 & 7), int(rights.mode >> 3 & 7), int(rights.mode & 7), {}, {}};
    if (rights.acl.isEmpty())
        return c;
    const std::optional<Acl> acl = parse(rights.acl);
    if (!acl) {
        c.group = 0;
        return c;
    }
    c = {acl->owner, acl->group & acl->mask, acl->other, {}, {}};
    for (const auto& [id, permission] : acl->users)
        if (!c.users.contains(id))
            c.users.insert(id, permission & acl->mask);
    for (const auto& [id, permission] : acl->groups)
        c.groups[id] |= permission & acl->mask;
    return c;
}

void appendEntry(QByteArray& acl, Tag tag, int permission, quint32 id)
{
    char entry[kEntryBytes];
    qToLittleEndian<quint16>(tag, entry);
    qToLittleEndian<quint16>(quint16(permission), entry + 2);
    qToLittleEndian<quint32>(id, entry + 4);
    acl.append(entry, kEntryBytes);
}

// The bytes of a list of the entries given, in the system's order.
QByteArray aclOf(int owner, const QMap<quint32, int>& users, int group, const QMap<quint32, int>& groups, int mask,
                 int other)
{
    constexpr quint32 kNoId = 0xffffffff;
    QByteArray acl(kHeaderBytes, Qt::Uninitialized);
    qToLittleEndian<quint32>(kAclVersion, acl.data());
    appendEntry(acl, UserObj, owner, kNoId);
    for (auto user = users.cbegin(); user != users.cend(); ++user)
        appendEntry(acl, User, user.value(), user.key());
    appendEntry(acl, GroupObj, group, kNoId);
    for (auto g = groups.cbegin(); g != groups.cend(); ++g)
        appendEntry(acl, Group, g.value(), g.key());
    appendEntry(acl, Mask, mask, kNoId);
    appendEntry(acl, Other, other, kNoId);
    return acl;
}

// Reads an access control list with get (a getxattr of its name into a
// buffer of a size, 0 asking the size) into acl, empty when the file has
// none or its file system keeps none. 0, or the errno of the read that
// failed.
int readAcl(const std::function<ssize_t(char*, size_t)>& get, QByteArray& acl)
{
    acl.clear();
    for (int reads = 0; reads < kMostReads; ++reads) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return errno == ENODATA || errno == ENOTSUP ? 0 : errno;
        acl.resize(size);
        const ssize_t read = get(acl.data(), size_t(size));
        if (read >= 0) {
            acl.resize(read);
            return 0;
        }
        acl.clear();
        if (errno != ERANGE)
            return errno;
    }
    return ERANGE;
}

} // namespace

Account Account::Current()
{
    Account account{::geteuid(), {::getegid()}};
    const int count = ::getgroups(0, nullptr);
    QList<gid_t> groups(std::max(count, 0));
    if (count > 0 && ::getgroups(count, groups.data()) == count)
        account.groups += groups;
    return account;
}

int AccessOf(const Rights& rights, const Account& account)
{
    const Classes c = classesOf(rights);
    if (account.user == rights.owner)
        return c.owner;
    if (c.users.contains(account.user))
        return c.users.value(account.user);
    bool member = false;
    int granted = 0;
    if (account.groups.contains(rights.group)) {
        member = true;
        granted |= c.group;
    }
    for (auto g = c.groups.cbegin(); g != c.groups.cend(); ++g)
        if (account.groups.contains(g.key())) {
            member = true;
            granted |= g.value();
        }
    return member ? granted : c.other;
}

Captured Capture(int folderFd, const QByteArray& name)
{
    Captured captured;
    const int fd = ::openat(folderFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return captured;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        captured = {Captured::Read, {st.st_uid, st.st_gid, mode_t(st.st_mode & 07777), {}}, st};
        // The file itself, whatever is renamed meanwhile, reached through
        // its descriptor: no right to read it is needed.
        const QByteArray at = "/proc/self/fd/" + QByteArray::number(fd);
        const int error = readAcl(
            [&at](char* value, size_t size) { return ::getxattr(at.constData(), kAclName, value, size); },
            captured.rights.acl);
        if (error == ENOENT) {
            // No /proc here: the file opened for reading, checked to be the
            // one found.
            const int readable = FolderEntries::Reopen(fd, st, folderFd, name,
                                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            captured.status = Captured::Unreadable;
            if (readable >= 0) {
                captured = Capture(readable, st);
                ::close(readable);
            }
        } else if (error != 0) {
            captured.status = Captured::Unreadable;
        }
    }
    ::close(fd);
    return captured;
}

Captured Capture(int fd, const struct stat& st)
{
    Captured captured{Captured::Read, {st.st_uid, st.st_gid, mode_t(st.st_mode & 07777), {}}, st};
    if (readAcl([fd](char* value, size_t size) { return ::fgetxattr(fd, kAclName, value, size); }, captured.rights.acl)
        != 0)
        captured.status = Captured::Unreadable;
    return captured;
}

Given Narrowed(const Rights& rights, uid_t owner, gid_t group, const Account& writer)
{
    const bool ownerKept = owner == rights.owner;
    const bool groupKept = group == rights.group;
    const mode_t special = rights.mode & (S_ISVTX | (ownerKept ? S_ISUID : 0) | (groupKept ? S_ISGID : 0));
    Classes c = classesOf(rights);
    // The mode alone gives the owning group and the others no more than
    // every named entry had.
    const auto modes = [&](int owner, int group, int mask, const QByteArray& acl) {
        int narrowest = 7;
        for (const int permission : std::as_const(c.users))
            narrowest &= permission;
        for (const int permission : std::as_const(c.groups))
            narrowest &= permission;
        const auto mode = [&](int groupBits, int others) {
            return special | mode_t(owner) << 6 | mode_t(groupBits) << 3 | mode_t(others);
        };
        return Given{mode(mask, c.other), acl, mode(group & narrowest, c.other & narrowest)};
    };
    // Kept whole, the list stays as it was, its entries beyond the mask too;
    // the mode's group bits are its mask, or the owning group's own where it
    // has none.
    if (const std::optional<Acl> acl = ownerKept && groupKept ? parse(rights.acl) : std::nullopt)
        return modes(c.owner, c.group, acl->hasMask ? acl->mask : acl->group, rights.acl);
    int ownerRights = c.owner;
    if (!ownerKept) {
        c.users.insert(rights.owner, c.owner);
        ownerRights = AccessOf(rights, writer.user == owner ? writer : Account{owner, {group}});
    }
    c.users.remove(owner);
    int groupRights = c.group;
    if (!groupKept) {
        groupRights = c.other & c.group;
        for (const int permission : std::as_const(c.groups))
            groupRights &= permission;
        c.groups[rights.group] |= c.group;
    }
    if (c.users.isEmpty() && c.groups.isEmpty())
        return modes(ownerRights, groupRights, groupRights, {});
    int mask = groupRights;
    for (const int permission : std::as_const(c.users))
        mask |= permission;
    for (const int permission : std::as_const(c.groups))
        mask |= permission;
    return modes(ownerRights, groupRights, mask, aclOf(ownerRights, c.users, groupRights, c.groups, mask, c.other));
}

void Give(int fd, const struct stat& made, const Rights& rights)
{
    struct stat st = made;
    if (st.st_uid != rights.owner || st.st_gid != rights.group) {
        // The owner too where this process may give it (root), else the
        // group alone, which a member of it may give.
        if (::fchown(fd, rights.owner, rights.group) != 0)
            ::fchown(fd, uid_t(-1), rights.group);
        if (::fstat(fd, &st) != 0)
            return;
    }
    const Given given = Narrowed(rights, st.st_uid, st.st_gid, Account::Current());
    // The list first: setting it sets the mode's rights too, and until then
    // the file is its owner's alone.
    if (!given.acl.isEmpty() && ::fsetxattr(fd, kAclName, given.acl.constData(), size_t(given.acl.size()), 0) == 0) {
        if ((given.mode & 07000) != 0)
            ::fchmod(fd, given.mode);
        return;
    }
    // A list the folder's default gave the file at its making goes while the
    // mode still keeps it the owner's alone; then the mode.
    ::fremovexattr(fd, kAclName);
    const mode_t mode = given.acl.isEmpty() ? given.mode : given.modeAlone;
    if (mode != (st.st_mode & 07777))
        ::fchmod(fd, mode);
}

} // namespace FileRights
