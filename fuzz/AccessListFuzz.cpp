// The entry of the rights a whole write gives the file that replaces a list
// (FileRights::Narrowed), judged account by account by the system's own rules
// (KernelAccess), not by FileRights' own weighing.
#include "fuzz/FuzzEntries.h"

#include "core/AccountDatabase.h"
#include "core/FileRights.h"
#include "fuzz/KernelAccess.h"

#include <QtEndian>

#include <algorithm>
#include <optional>
#include <unistd.h>

namespace FuzzEntries {

namespace {

constexpr uid_t kOwner = 1000, kWriter = 1001;
constexpr gid_t kGroup = 100, kWritersGroup = 200, kOtherGroup = 300;
// The users of every set of accounts besides those the list names, and how
// many of the list's named users and groups join them.
constexpr uid_t kUsers[] = {kOwner, kWriter, 4242, 5001, 5002};
constexpr qsizetype kMostNamed = 5;
// More entries than any list holds.
constexpr qsizetype kMostEntries = 1 << 16;
// The groups whose every set of members is weighed where the database lists
// no one.
constexpr qsizetype kMostGroupsWeighed = 6;

// The requests the programs and their users make of a list: reading,
// writing, both at once, executing (KernelAccess::Requests' bits).
constexpr int kJudged = 1 << R_OK | 1 << W_OK | 1 << (R_OK | W_OK) | 1 << X_OK;
constexpr int kAlone = 1 << R_OK | 1 << W_OK | 1 << X_OK;

// The named users (tag 0x02) or groups (0x08) of the bytes of a list, the
// first most of them, once each.
QList<quint32> namedIn(const QByteArray& acl, quint16 tag, qsizetype most = kMostEntries)
{
    QList<quint32> ids;
    for (qsizetype at = 4; at + 8 <= acl.size() && ids.size() < most; at += 8)
        if (qFromLittleEndian<quint16>(acl.constData() + at) == tag) {
            const quint32 id = qFromLittleEndian<quint32>(acl.constData() + at + 4);
            if (!ids.contains(id))
                ids << id;
        }
    return ids;
}

// The bytes of the list acl without its entry of tag and id.
QByteArray withoutEntry(const QByteArray& acl, quint16 tag, quint32 id)
{
    for (qsizetype at = 4; at + 8 <= acl.size(); at += 8)
        if (qFromLittleEndian<quint16>(acl.constData() + at) == tag
            && qFromLittleEndian<quint32>(acl.constData() + at + 4) == id)
            return acl.left(at) + acl.mid(at + 8);
    return acl;
}

AccountDatabase::Account rightsAccount(const KernelAccess::Account& account) { return {account.user, account.groups}; }

} // namespace

// The bytes: the list's mode (16 bits, little-endian); a byte of whether its
// owner (bit 0) and group (bit 1) are kept, whether the database lists the
// accounts (bit 2) and which of the first five it leaves out all the same
// (bits 3 to 7: 1000, 1001, 4242, 5001, 5002, so that it lists some of a
// group's members and not others); a byte whose low four bits count (modulo
// 11) the bytes that follow, one per user of the accounts in order (1000,
// 1001, 4242, 5001, 5002, then the users the list names), whose bits put its
// login in the groups in order (100, 200, 300, then the groups the list
// names); where bit 4 of that byte is set, as many bytes again, one per user
// in the same order, whose bits are the groups of his logins that the
// database's listing leaves out (a directory that lists groups without
// their members); where its bit 6 is set, as many bytes again, whose bits
// are groups the listing gives his logins that they do not get (a
// directory the switch's initgroups line leaves out); where its bit 5 is
// set, a byte that picks a user (its
// value modulo the number of users) with a second name, and a byte of the
// groups of that name's login; then the list, of owner 1000 and group 100.
// The database gives each user it lists his logins with all their groups;
// its listing puts him in every group of his logins that it does not leave
// out and in those it gives him besides, each login with its groups that
// it does not leave out and those (as the
// system's listing gives each name of his id its primary group and the
// groups listing that name). Another account (1001) writes where the owner is not kept, into
// group 200 where the group is not; the writer is in the group of the file
// written. Every login of those users, with its groups (where the database
// lists him) or with every set of the groups (where it does not), keeps
// the access it had (KernelAccess, the list as the system keeps it, bytes
// it does not keep read as no list and the owning group as having no
// right), and none gains any, but: the new owner keeps each right alone
// that the writer had, not the requests of several at once (an owner may
// give himself any right); where the group is not kept, a login of the new
// or the old group of a user the list given does not name may lose where
// the database does not list him or its listing leaves out a group of that
// login (the listing is what finds the new group's accounts whose access
// changes, and weighs the old group's), and a login of a user with
// several may lose down to the least access all of them had (where that
// reads and writes, never both at once, reading or writing alone, which one
// entry gives without more). Through the mode alone nobody gains, and,
// where the old file had no list, each class (the new group, the others)
// gets every right that its accounts all had (a user with several logins
// counted at that least) and an account in it alone had (the kept group's,
// else the others'), no more than the old group had where it is not kept
// (an account of either class may be in it). A user or group the write
// names changes the access of some login (a user the database does not
// list, a group it lists no one of, or one that gives less than the others
// or whose listed accounts it gives other groups than their logins',
// aside). What is kept whole is given again as it is; the mode given is
// the one the system holds beside the list given; set-id bits go with what
// is not kept.
QString GiveAccessList(const QByteArray& bytes)
{
    if (bytes.size() < 4)
        return QString();
    const quint8 flags = quint8(bytes[2]);
    const bool ownerKept = flags & 1;
    const bool groupKept = flags & 2;
    const bool listed = flags & 4;
    // Whether the database lists the user at index u of the users below.
    const auto listedAt = [&](qsizetype u) { return listed && (u >= 5 || !(flags & 1 << (3 + u))); };
    const quint8 counts = quint8(bytes[3]);
    const qsizetype memberships = (counts & 15) % 11;
    const qsizetype missedAt = 4 + memberships;
    const qsizetype addedAt = missedAt + (counts & 16 ? memberships : 0);
    const qsizetype secondAt = addedAt + (counts & 64 ? memberships : 0);
    const qsizetype listAt = secondAt + (counts & 32 ? 2 : 0);
    if (bytes.size() < listAt)
        return QString();
    const QByteArray acl = bytes.mid(listAt);
    const mode_t mode = qFromLittleEndian<quint16>(bytes.constData()) & 07777;
    const bool kept = acl.isEmpty() || KernelAccess::Kept(acl);
    const KernelAccess::File before{kOwner, kGroup, kept ? KernelAccess::ModeBeside(mode, acl) : mode_t(mode & ~070),
                                    kept ? acl : QByteArray()};
    const FileRights::Rights rights{kOwner, kGroup, kept ? before.mode : mode, acl};

    QList<uid_t> users(std::begin(kUsers), std::end(kUsers));
    // No account has the id that names no one.
    for (const quint32 id : namedIn(acl, 0x02, kMostNamed))
        if (!users.contains(id) && id != 0xffffffff)
            users << id;
    QList<gid_t> groups{kGroup, kWritersGroup, kOtherGroup};
    for (const quint32 id : namedIn(acl, 0x08, kMostNamed))
        if (!groups.contains(id) && groups.size() < 8)
            groups << id;
    const uid_t owner = ownerKept ? kOwner : kWriter;
    const gid_t group = groupKept ? kGroup : kWritersGroup;
    // The groups whose bits are set in a byte.
    const auto groupsIn = [&](quint8 bits) {
        QList<gid_t> in;
        for (qsizetype g = 0; g < groups.size(); ++g)
            if (bits & 1 << g)
                in << groups[g];
        return in;
    };
    const auto byteAt = [&](qsizetype at, qsizetype u) { return u < memberships ? quint8(bytes[at + u]) : quint8(0); };
    const qsizetype secondName = counts & 32 ? quint8(bytes[secondAt]) % users.size() : -1;
    // Each user's logins; the groups the listing gives each of them and
    // those it puts him in.
    QList<QList<KernelAccess::Account>> logins;
    QList<QList<QList<gid_t>>> listedGroups;
    QList<QList<gid_t>> listedIn;
    for (qsizetype u = 0; u < users.size(); ++u) {
        KernelAccess::Account first{users[u], groupsIn(byteAt(4, u))};
        if (first.user == owner && !first.groups.contains(group))
            first.groups << group;
        logins << QList{first};
        if (u == secondName)
            logins[u] << KernelAccess::Account{users[u], groupsIn(quint8(bytes[secondAt + 1]))};
        const QList<gid_t> missed = counts & 16 ? groupsIn(byteAt(missedAt, u)) : QList<gid_t>();
        const QList<gid_t> added = counts & 64 ? groupsIn(byteAt(addedAt, u)) : QList<gid_t>();
        const auto asListed = [&](const QList<gid_t>& of) {
            QList<gid_t> kept;
            for (const gid_t g : of + added)
                if (!missed.contains(g) && !kept.contains(g))
                    kept << g;
            return kept;
        };
        QList<QList<gid_t>> listed;
        QList<gid_t> in;
        for (const KernelAccess::Account& login : std::as_const(logins[u])) {
            listed << asListed(login.groups);
            in += login.groups;
        }
        listedGroups << listed;
        listedIn << asListed(in);
    }
    const KernelAccess::Account writer = logins[users.indexOf(owner)].first();
    const auto isListed = [&](uid_t user) { return users.contains(user) && listedAt(users.indexOf(user)); };
    const auto membersOf = [&](gid_t g) {
        QList<AccountDatabase::Account> members;
        for (qsizetype u = 0; u < users.size(); ++u)
            if (listedAt(u) && listedIn[u].contains(g))
                for (const QList<gid_t>& listed : std::as_const(listedGroups[u]))
                    members << AccountDatabase::Account{users[u], listed};
        return members;
    };
    const AccountDatabase::Accounts database{
        [&](uid_t user) {
            QList<AccountDatabase::Account> given;
            if (isListed(user))
                for (const KernelAccess::Account& login : std::as_const(logins[users.indexOf(user)]))
                    given << rightsAccount(login);
            return given;
        },
        membersOf,
        isListed,
        {},
    };
    const FileRights::Given given = FileRights::Narrowed(rights, owner, group, rightsAccount(writer), database);

    const mode_t special = given.mode & 07000;
    if ((given.mode & ~mode_t(07777)) != 0 || (given.modeAlone & 07000) != special || (special & ~rights.mode) != 0
        || (!ownerKept && (special & S_ISUID)) || (!groupKept && (special & S_ISGID)))
        return QStringLiteral("a set-id or sticky bit given that the file did not have or does not keep");
    if (!given.acl.isEmpty()
        && (!KernelAccess::Kept(given.acl) || KernelAccess::ModeBeside(given.mode, given.acl) != given.mode))
        return QStringLiteral("a list given that the system does not keep, or another mode beside it");
    if (ownerKept && groupKept && kept && !given.acl.isEmpty() && given.acl != acl)
        return QStringLiteral("a list kept whole given otherwise");
    const KernelAccess::File after{owner, group, given.mode, given.acl};
    const KernelAccess::File alone{owner, group, given.modeAlone, {}};

    // Every account weighed: each login of the users the database lists,
    // and of the new owner; every other user with every set of the first
    // groups.
    QList<KernelAccess::Account> world, accounts;
    const qsizetype weighed = std::min(groups.size(), kMostGroupsWeighed);
    for (qsizetype u = 0; u < users.size(); ++u) {
        world += logins[u];
        if (isListed(users[u]) || users[u] == owner) {
            accounts += logins[u];
            continue;
        }
        for (int set = 0; set < 1 << weighed; ++set) {
            KernelAccess::Account some{users[u], {}};
            for (qsizetype g = 0; g < weighed; ++g)
                if (set & 1 << g)
                    some.groups << groups[g];
            accounts << some;
        }
    }
    // Whether the database gives user several logins, and the requests
    // every one of them had. Where those read and write, never both at
    // once, one entry gives them only without reading or without writing.
    const auto several = [&](uid_t user) { return isListed(user) && logins[users.indexOf(user)].size() > 1; };
    const auto leastOf = [&](uid_t user) {
        int least = kJudged;
        for (const KernelAccess::Account& login : std::as_const(logins[users.indexOf(user)]))
            least &= KernelAccess::Requests(before, login);
        return least;
    };
    const auto apart = [](int requests) {
        return (requests & 1 << R_OK) && (requests & 1 << W_OK) && !(requests & 1 << (R_OK | W_OK));
    };
    // The listing of the login account of a user the database lists;
    // nothing where it lists him not.
    const auto listingOf = [&](const KernelAccess::Account& account) -> std::optional<QList<gid_t>> {
        if (!isListed(account.user))
            return std::nullopt;
        const qsizetype u = users.indexOf(account.user);
        for (qsizetype l = 0; l < logins[u].size(); ++l)
            if (logins[u][l].groups == account.groups)
                return listedGroups[u][l];
        return std::nullopt;
    };
    // Whether the listing leaves out a group of account, or lists it not;
    // whether it gives the user a single login, with its groups alone.
    const auto listedShort = [&](const KernelAccess::Account& account) {
        const std::optional<QList<gid_t>> listing = listingOf(account);
        return !listing || std::any_of(account.groups.cbegin(), account.groups.cend(), [&](gid_t g) {
            return !listing->contains(g);
        });
    };
    const auto listedWhole = [&](uid_t user) {
        const QList<KernelAccess::Account>& of = logins[users.indexOf(user)];
        const std::optional<QList<gid_t>> listing = of.size() == 1 ? listingOf(of.first()) : std::nullopt;
        return listing && !listedShort(of.first()) && listing->size() == of.first().groups.size();
    };
    const int writers = KernelAccess::Requests(before, writer) & kAlone;
    const QList<quint32> givenUsers = namedIn(given.acl, 0x02);
    for (const KernelAccess::Account& account : accounts) {
        const bool newOwner = account.user == owner && !ownerKept;
        const int judged = newOwner ? kAlone : kJudged;
        const int had = newOwner ? writers : KernelAccess::Requests(before, account) & judged;
        const int has = KernelAccess::Requests(after, account) & judged;
        if ((KernelAccess::Requests(alone, account) & judged & ~had) != 0)
            return QStringLiteral("an account given more through the mode alone than it had");
        if (newOwner) {
            if (has != had)
                return QStringLiteral("the new owner given other rights than the writer had");
            continue;
        }
        if ((has & ~had) != 0)
            return QStringLiteral("an account given more through the list than it had");
        // A login the write does not name, of a group whose accounts it
        // finds or weighs by the listing, which lists it otherwise; a login
        // of a user with several, down to the least of them.
        const bool notFound = !givenUsers.contains(account.user) && listedShort(account)
                              && (account.groups.contains(group) || account.groups.contains(kGroup));
        const int least = several(account.user) ? leastOf(account.user) : 0;
        const auto holds = [has](int requests) { return (has & requests) == requests; };
        const bool atTheLeast = several(account.user)
                                && (holds(least)
                                    || (apart(least) && (holds(least & ~(1 << W_OK)) || holds(least & ~(1 << R_OK)))));
        const bool mayLose = !groupKept && (notFound || atTheLeast);
        if ((had & ~has) != 0 && !mayLose)
            return QStringLiteral("an account lost access it had");
    }

    // Where the old file had no list, what every account of a class had
    // and an account in it alone had (the group's rights where it is kept,
    // else the others'), the class gets through the mode alone; a login of
    // a user with several counts as the least of them.
    if (before.acl.isEmpty()) {
        const int others = int(before.mode & 7);
        int common[2] = {groupKept ? int(before.mode >> 3 & 7) : others, others};
        bool weighed[2] = {false, false};
        for (const KernelAccess::Account& account : accounts) {
            if (account.user == owner)
                continue;
            const int had = several(account.user) ? leastOf(account.user) : KernelAccess::Requests(before, account);
            const int in = account.groups.contains(group) ? 0 : 1;
            common[in] &= (had & 1 << R_OK ? R_OK : 0) | (had & 1 << W_OK ? W_OK : 0) | (had & 1 << X_OK ? X_OK : 0);
            weighed[in] = true;
        }
        // Where it is not kept, an account of the old group may be of either
        // class.
        if (!groupKept)
            for (const int in : {0, 1})
                common[in] &= int(before.mode >> 3 & 7);
        const int byMode[2] = {int(given.modeAlone >> 3 & 7), int(given.modeAlone & 7)};
        for (const int in : {0, 1})
            if (weighed[in] && (common[in] & ~byMode[in]) != 0)
                return QStringLiteral("a class given less through the mode alone than its accounts all had");
    }

    // A user or group named by this write changes some login's access.
    if (kept) {
        const auto changesSome = [&](quint16 tag, quint32 id) {
            const KernelAccess::File less{owner, group, given.mode, withoutEntry(given.acl, tag, id)};
            return std::any_of(world.cbegin(), world.cend(), [&](const KernelAccess::Account& a) {
                return (KernelAccess::Requests(after, a) & kJudged) != (KernelAccess::Requests(less, a) & kJudged);
            });
        };
        for (const quint32 user : givenUsers)
            if (!namedIn(acl, 0x02).contains(user) && isListed(user) && !changesSome(0x02, user))
                return QStringLiteral("a user named where no account's access needs it");
        // The old group's entry, within the mask, beside the others'.
        int oldGroup = 0, mask = 7, others = 0;
        for (qsizetype at = 4; at + 8 <= given.acl.size(); at += 8) {
            const quint16 tag = qFromLittleEndian<quint16>(given.acl.constData() + at);
            const int permission = qFromLittleEndian<quint16>(given.acl.constData() + at + 2);
            if (tag == 0x08 && qFromLittleEndian<quint32>(given.acl.constData() + at + 4) == kGroup)
                oldGroup = permission;
            mask = tag == 0x10 ? permission : mask;
            others = tag == 0x20 ? permission : others;
        }
        // Where the listing gives an account of the old group other groups
        // than its login's, the entry may stay for it.
        const QList<AccountDatabase::Account> oldMembers = membersOf(kGroup);
        if (!groupKept && namedIn(given.acl, 0x08).contains(kGroup) && !namedIn(acl, 0x08).contains(kGroup)
            && (others & ~(oldGroup & mask)) == 0 && !oldMembers.isEmpty()
            && std::all_of(oldMembers.cbegin(), oldMembers.cend(),
                           [&](const AccountDatabase::Account& a) { return listedWhole(a.user); })
            && !changesSome(0x08, kGroup))
            return QStringLiteral("the old group named where no account's access needs it");
    }

    const FileRights::Given again = FileRights::Narrowed({owner, group, given.mode, given.acl}, owner, group,
                                                         rightsAccount(writer), database);
    if (again.acl != given.acl || again.mode != given.mode)
        return QStringLiteral("the rights given read otherwise when given again");
    return QString();
}

} // namespace FuzzEntries
