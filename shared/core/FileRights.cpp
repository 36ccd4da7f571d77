#include "core/FileRights.h"

#include "core/FolderEntries.h"

#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/xattr.h>
#include <unistd.h>

namespace FileRights {

using AccountDatabase::Account;
using AccountDatabase::Accounts;

namespace {

constexpr char kAclName[] = "system.posix_acl_access";
constexpr quint32 kAclVersion = 2;
constexpr qsizetype kHeaderBytes = 4;
constexpr qsizetype kEntryBytes = 8;
// The id of the entries that name no one, which no one has.
constexpr quint32 kNoId = 0xffffffff;

// The tags of the entries, in the order the system keeps them.
enum Tag : quint16 { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Group = 0x08, Mask = 0x10, Other = 0x20 };

// How many times a list that grows between asking its size and reading it
// is read again before it is taken as unreadable.
constexpr int kMostReads = 4;

// A named entry: whom it names and its permissions.
struct Entry {
    quint32 id = kNoId;
    int permission = 0;
};

// A list as the system keeps it, its entries by what they are for.
struct Acl {
    int owner = 0;
    int group = 0;
    int other = 0;
    // All where the list has none.
    int mask = 7;
    bool hasMask = false;
    // The named entries in the list's order.
    QList<Entry> users;
    QList<Entry> groups;
};

// The list acl holds; nothing when its bytes are no list the system keeps:
// a wrong version or size, an unknown tag, permissions past rwx, entries out
// of the order of their tags, a missing or doubled entry of the owner, the
// owning group, the mask or the others, no mask beside named entries, a
// named entry of no one's id.
std::optional<Acl> parse(const QByteArray& acl)
{
    if (acl.size() < kHeaderBytes || (acl.size() - kHeaderBytes) % kEntryBytes != 0
        || qFromLittleEndian<quint32>(acl.constData()) != kAclVersion)
        return std::nullopt;
    Acl parsed;
    quint16 last = 0;
    int singles = 0;
    for (qsizetype at = kHeaderBytes; at < acl.size(); at += kEntryBytes) {
        const quint16 tag = qFromLittleEndian<quint16>(acl.constData() + at);
        const int permission = qFromLittleEndian<quint16>(acl.constData() + at + 2);
        const quint32 id = qFromLittleEndian<quint32>(acl.constData() + at + 4);
        const bool named = tag == User || tag == Group;
        // Tags only rise; named ones may come again.
        if (permission > 7 || tag < last || (tag == last && !named) || (named && id == kNoId))
            return std::nullopt;
        switch (tag) {
        case UserObj: parsed.owner = permission; break;
        case User: parsed.users.append({id, permission}); break;
        case GroupObj: parsed.group = permission; break;
        case Group: parsed.groups.append({id, permission}); break;
        case Mask:
            parsed.mask = permission;
            parsed.hasMask = true;
            break;
        case Other: parsed.other = permission; break;
        default: return std::nullopt;
        }
        singles += named ? 0 : 1;
        last = tag;
    }
    // Rising tags, three entries besides the mask, the others' last: the
    // owner's, the owning group's and the others'.
    const bool named = !parsed.users.isEmpty() || !parsed.groups.isEmpty();
    if (singles != 3 + int(parsed.hasMask) || last != Other || (named && !parsed.hasMask))
        return std::nullopt;
    return parsed;
}

// True when the request of the rwx bits want lies within permission.
bool within(int want, int permission) { return (want & ~permission) == 0; }

// What AccessOf answers for an account the single entry permission is for.
int accessOf(int permission) { return permission | (within(R_OK | W_OK, permission) ? kReadWrite : 0); }

// The entry that gives an account the access AccessOf answered: its rights,
// but where it was granted reading and writing apart, never both at once,
// which no single entry gives: then reading alone.
int entryOf(int access)
{
    const int permission = access & (R_OK | W_OK | X_OK);
    return within(R_OK | W_OK, permission) && !(access & kReadWrite) ? permission & ~W_OK : permission;
}

// The rights of rights by whom they are for, each as the system weighs it:
// the named entries and the owning group within the mask. Where there is no
// list, or the system does not look at it (the mode's group bits are empty),
// the mode's; bytes that are no list give the mode's owner and others, the
// owning group nothing.
struct Classes {
    int owner = 0;
    int group = 0;
    int other = 0;
    // In the list's order: a user's first entry is the one weighed.
    QList<Entry> users;
    QList<Entry> groups;
};

Classes classesOf(const Rights& rights)
{
    Classes c{int(rights.mode >> 6 & 7), int(rights.mode >> 3 & 7), int(rights.mode & 7), {}, {}};
    if (rights.acl.isEmpty())
        return c;
    const std::optional<Acl> acl = parse(rights.acl);
    if (!acl)
        c.group = 0;
    if (!acl || c.group == 0)
        return c;
    c.group = acl->group & acl->mask;
    c.other = acl->other;
    for (const Entry& user : acl->users)
        c.users.append({user.id, user.permission & acl->mask});
    for (const Entry& group : acl->groups)
        c.groups.append({group.id, group.permission & acl->mask});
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

// A list in the making for a file of ours: its owner's rights, its named
// entries (each within what the mask will be), its owning group's and the
// others'.
struct Draft {
    int owner = 0;
    QList<Entry> users;
    int group = 0;
    QList<Entry> groups;
    int other = 0;
};

// What the mode alone may give the owning group and the others where no
// list can be set: no more than any named entry whose accounts then fall
// among them.
struct Narrowest {
    int group = 7;
    int other = 7;
};

// The rights a draft gives, with the set-id and sticky bits special: its
// mode and list, and the mode alone, within narrowest, where no list can be
// set.
Given givenOf(const Draft& d, mode_t special, const Narrowest& narrowest = {})
{
    int mask = d.group;
    for (const QList<Entry>* named : {&d.users, &d.groups})
        for (const Entry& entry : *named)
            mask |= entry.permission;
    const auto mode = [&](int group, int other) {
        return special | mode_t(d.owner) << 6 | mode_t(group) << 3 | mode_t(other);
    };
    const mode_t alone = mode(d.group & narrowest.group, d.other & narrowest.other);
    if (d.users.isEmpty() && d.groups.isEmpty())
        return {mode(d.group, d.other), {}, alone};
    // An empty mask would have the system pass over the list, and the
    // entries that shut accounts out with it: some right the entries then
    // hold none of.
    if (mask == 0)
        mask = d.other;
    QByteArray acl(kHeaderBytes, Qt::Uninitialized);
    qToLittleEndian<quint32>(kAclVersion, acl.data());
    appendEntry(acl, UserObj, d.owner, kNoId);
    for (const Entry& user : d.users)
        appendEntry(acl, User, user.permission, user.id);
    appendEntry(acl, GroupObj, d.group, kNoId);
    for (const Entry& group : d.groups)
        appendEntry(acl, Group, group.permission, group.id);
    appendEntry(acl, Mask, mask, kNoId);
    appendEntry(acl, Other, d.other, kNoId);
    return {mode(mask, d.other), acl, alone};
}

// The users and groups a write names that the old file's list did not:
// the owner and group it does not keep, the new group's accounts whose
// access its rights would change. The database is asked of them alone:
// an old list's own entries say that its file system keeps lists, and they
// are weighed by the rules that hold whoever the accounts are.
struct Named {
    QList<quint32> users;
    QList<quint32> groups;
};

// Every named entry of a draft bounds what the mode alone gives both the
// owning group and the others: its accounts may be among either; but one of
// the owning group's own id bounds only the owning group's. A user the
// write names (named) whose account the database lists bounds only the class
// he falls in. A group the write names bounds the others' (whoever of its
// members the database does not list falls among them), and the owning
// group's where the database lists none of the owning group's accounts
// (members, the owner and named users aside, whose own entries weigh them),
// or one of them is in it.
Narrowest narrowestOf(const Draft& d, uid_t owner, gid_t group, const Named& named, const QList<Account>& members,
                      const Accounts& accounts)
{
    Narrowest narrowest;
    const auto bound = [&](int permission, bool inGroup, bool inOthers) {
        narrowest.group &= inGroup ? permission : 7;
        narrowest.other &= inOthers ? permission : 7;
    };
    for (const Entry& user : d.users) {
        const std::optional<Account> account = named.users.contains(user.id) ? accounts.of(user.id) : std::nullopt;
        const bool in = account && account->groups.contains(group);
        bound(user.permission, !account || in, !account || !in);
    }
    const auto weighedByGroup = [&](const Account& a) {
        return a.user != owner
               && std::none_of(d.users.cbegin(), d.users.cend(), [&](const Entry& u) { return u.id == a.user; });
    };
    for (const Entry& g : d.groups) {
        // The owning group's own accounts fall among it alone.
        if (g.id == group) {
            bound(g.permission, true, false);
            continue;
        }
        const bool inGroup = !named.groups.contains(g.id) || members.isEmpty()
                             || std::any_of(members.cbegin(), members.cend(), [&](const Account& a) {
                                    return weighedByGroup(a) && a.groups.contains(g.id);
                                });
        bound(g.permission, inGroup, true);
    }
    return narrowest;
}

// A draft's list and mode, as a file of owner and group holds them.
Rights rightsOf(const Draft& d, uid_t owner, gid_t group)
{
    const Given given = givenOf(d, 0);
    return {owner, group, given.mode, given.acl};
}

// The draft without the named entry at index of users or groups.
Draft without(Draft d, QList<Entry> Draft::*named, qsizetype index)
{
    (d.*named).removeAt(index);
    return d;
}

// True when every account of accounts has the same access to a file of
// owner and group with the rights of one draft as of the other.
bool sameAccess(const QList<Account>& accounts, const Draft& one, const Draft& other, uid_t owner, gid_t group)
{
    const Rights a = rightsOf(one, owner, group);
    const Rights b = rightsOf(other, owner, group);
    return std::all_of(accounts.cbegin(), accounts.cend(),
                       [&](const Account& account) { return AccessOf(a, account) == AccessOf(b, account); });
}

// True when the named user at index changes no account's access: every
// account gets its rights anyway (the others and every group entry grant
// just those), or, one this write names, the database knows the user and
// he keeps his access without it.
bool needlessUser(const Draft& d, qsizetype index, bool named, const Accounts& accounts, uid_t owner, gid_t group)
{
    const int permission = d.users[index].permission;
    if (d.other == permission && d.group == permission
        && std::all_of(d.groups.cbegin(), d.groups.cend(), [&](const Entry& g) { return g.permission == permission; }))
        return true;
    if (!named)
        return false;
    const std::optional<Account> account = accounts.of(d.users[index].id);
    return account && sameAccess({*account}, d, without(d, &Draft::users, index), owner, group);
}

// True when the named group at index changes no account's access: the same
// accounts are named again with every right of it (the owning group, or
// another entry of its id); its rights are the others' and within every
// other group entry's, which its members get anyway; or, one this write
// names that gives at least the others' rights, every account the database
// lists in it keeps its access without it.
bool needlessGroup(const Draft& d, qsizetype index, bool named, const Accounts& accounts, uid_t owner, gid_t group)
{
    const Entry entry = d.groups[index];
    bool withinEveryOther = within(entry.permission, d.group);
    for (qsizetype other = 0; other < d.groups.size(); ++other) {
        if (other == index)
            continue;
        if (d.groups[other].id == entry.id && within(entry.permission, d.groups[other].permission))
            return true;
        withinEveryOther = withinEveryOther && within(entry.permission, d.groups[other].permission);
    }
    if ((entry.id == group && within(entry.permission, d.group)) || (withinEveryOther && entry.permission == d.other))
        return true;
    // Its members the database does not list (a directory's) would get the
    // others' rights without it: one that gives less is kept.
    if (!named || !within(d.other, entry.permission))
        return false;
    const QList<Account> members = accounts.members(entry.id);
    return !members.isEmpty() && sameAccess(members, d, without(d, &Draft::groups, index), owner, group);
}

// Takes from the draft, one at a time, every named entry that changes no
// account's access (needlessUser, needlessGroup). The owning group named
// again with more rights than its own gives them to the owning group
// instead: the same accounts.
void leaveOutNeedless(Draft& d, const Named& named, const Accounts& accounts, uid_t owner, gid_t group)
{
    for (bool left = true; left;) {
        left = false;
        for (qsizetype i = 0; i < d.groups.size() && !left; ++i)
            if (d.groups[i].id == group && within(d.group, d.groups[i].permission)) {
                d.group = d.groups.takeAt(i).permission;
                left = true;
            }
        for (qsizetype i = 0; i < d.users.size() && !left; ++i)
            if (needlessUser(d, i, named.users.contains(d.users[i].id), accounts, owner, group)) {
                d.users.removeAt(i);
                left = true;
            }
        for (qsizetype i = 0; i < d.groups.size() && !left; ++i)
            if (needlessGroup(d, i, named.groups.contains(d.groups[i].id), accounts, owner, group)) {
                d.groups.removeAt(i);
                left = true;
            }
    }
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

int AccessOf(const Rights& rights, const Account& account)
{
    const Classes c = classesOf(rights);
    if (account.user == rights.owner)
        return accessOf(c.owner);
    for (const Entry& user : c.users)
        if (user.id == account.user)
            return accessOf(user.permission);
    bool member = false;
    int access = 0;
    const auto weigh = [&](gid_t group, int permission) {
        if (account.groups.contains(group)) {
            member = true;
            access |= accessOf(permission);
        }
    };
    weigh(rights.group, c.group);
    for (const Entry& group : c.groups)
        weigh(group.id, group.permission);
    return member ? access : accessOf(c.other);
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

Given Narrowed(const Rights& rights, uid_t owner, gid_t group, const Account& writer, const Accounts& accounts)
{
    const bool ownerKept = owner == rights.owner;
    const bool groupKept = group == rights.group;
    const mode_t special = rights.mode & (S_ISVTX | (ownerKept ? S_ISUID : 0) | (groupKept ? S_ISGID : 0));
    const Classes c = classesOf(rights);
    // Kept whole, the list stays as it was, its entries beyond the mask too;
    // setting it gives the mode's rights from it.
    if (const std::optional<Acl> acl = ownerKept && groupKept ? parse(rights.acl) : std::nullopt) {
        const Draft whole{c.owner, c.users, c.group, c.groups, c.other};
        Given given = givenOf(whole, special, narrowestOf(whole, owner, group, {}, {}, accounts));
        const auto bits = [](int owner, int group, int other) {
            return mode_t(owner) << 6 | mode_t(group) << 3 | mode_t(other);
        };
        given.mode = special | bits(acl->owner, acl->hasMask ? acl->mask : acl->group, acl->other);
        given.acl = rights.acl;
        return given;
    }
    Draft d{c.owner, {}, c.group, c.groups, c.other};
    // A user's first entry is the one weighed; none for the owner.
    for (const Entry& user : c.users)
        if (user.id != owner
            && std::none_of(d.users.cbegin(), d.users.cend(), [&](const Entry& u) { return u.id == user.id; }))
            d.users.append(user);
    Named named;
    if (!ownerKept) {
        d.users.removeIf([&](const Entry& user) { return user.id == rights.owner; });
        d.users.append({rights.owner, c.owner});
        named.users << rights.owner;
        d.owner = AccessOf(rights, writer.user == owner ? writer : Account{owner, {group}}) & 7;
    }
    QList<Account> members;
    if (!groupKept) {
        d.groups.append({quint32(rights.group), c.group});
        named.groups << rights.group;
        // Its members had what the new group's own entries gave them, where
        // the list has some, else the others' rights: the new group gets
        // that, less any right those entries did not grant together.
        bool hadEntries = false;
        d.group = 7;
        for (const Entry& g : std::as_const(c.groups))
            if (g.id == group) {
                d.group &= g.permission;
                hadEntries = true;
            }
        if (!hadEntries)
            d.group = c.other;
        members = accounts.members(group);
        if (members.isEmpty()) {
            // No member known: the least any could have had, whatever groups
            // he is in.
            if (!hadEntries)
                for (const Entry& g : std::as_const(d.groups))
                    d.group &= g.permission;
        } else {
            // A member whose access that changes is named with what he had.
            const Rights after = rightsOf(d, owner, group);
            for (const Account& member : std::as_const(members))
                if (const int had = AccessOf(rights, member); member.user != owner && AccessOf(after, member) != had) {
                    d.users.append({member.user, entryOf(had)});
                    named.users << member.user;
                }
        }
    }
    // Weighed before the needless entries go: without a list, the accounts
    // they name (the old owner in the new group) fall in a class again.
    const Narrowest narrowest = narrowestOf(d, owner, group, named, members, accounts);
    leaveOutNeedless(d, named, accounts, owner, group);
    const auto byId = [](const Entry& a, const Entry& b) { return a.id < b.id; };
    std::stable_sort(d.users.begin(), d.users.end(), byId);
    std::stable_sort(d.groups.begin(), d.groups.end(), byId);
    return givenOf(d, special, narrowest);
}

int Give(int fd, const struct stat& made, const Rights& rights)
{
    struct stat st = made;
    if (st.st_uid != rights.owner || st.st_gid != rights.group) {
        // The owner too where this process may give it (root), else the
        // group alone, which a member of it may give.
        if (::fchown(fd, rights.owner, rights.group) != 0)
            ::fchown(fd, uid_t(-1), rights.group);
        if (::fstat(fd, &st) != 0)
            return errno;
    }
    const Given given = Narrowed(rights, st.st_uid, st.st_gid, Account::Current(), AccountDatabase::SystemAccounts());
    const auto noList = [] { return errno == ENOTSUP || errno == ENODATA; };
    // The list first: setting it sets the mode's rights too, and until then
    // the file is its owner's alone.
    if (!given.acl.isEmpty()) {
        if (::fsetxattr(fd, kAclName, given.acl.constData(), size_t(given.acl.size()), 0) == 0)
            return (given.mode & 07000) == 0 || ::fchmod(fd, given.mode) == 0 ? 0 : errno;
        if (errno != ENOTSUP)
            return errno;
    }
    // A list the folder's default gave the file at its making goes while the
    // mode still keeps it the owner's alone; then the mode.
    if (::fremovexattr(fd, kAclName) != 0 && !noList())
        return errno;
    const mode_t mode = given.acl.isEmpty() ? given.mode : given.modeAlone;
    return mode == (st.st_mode & 07777) || ::fchmod(fd, mode) == 0 ? 0 : errno;
}

} // namespace FileRights
