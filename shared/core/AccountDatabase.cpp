#include "core/AccountDatabase.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cerrno>
#include <grp.h>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AccountDatabase {

namespace {

// What the files of the local database (/etc/passwd, /etc/group) were at a
// pass: a file changed by an administrator (adduser writes a new one) or
// bound over is told apart by these.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 changedNs = 0;
    bool operator==(const Stamp&) const = default;
};

std::array<Stamp, 2> stampsNow()
{
    std::array<Stamp, 2> stamps;
    const char* files[] = {"/etc/passwd", "/etc/group"};
    for (std::size_t k = 0; k < stamps.size(); ++k)
        if (struct stat st; ::stat(files[k], &st) == 0)
            stamps[k] = {st.st_dev, st.st_ino, st.st_size,
                          qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    return stamps;
}

// What the pass found: each user's account and name, by the first entry of
// its id; each group's members; the local files it read, as they were.
struct Pass {
    QHash<uid_t, Account> accounts;
    QHash<uid_t, QByteArray> names;
    QHash<gid_t, QList<Account>> members;
    std::array<Stamp, 2> stamps;
};

// A pass of the database; none where an enumeration failed (a directory
// that timed out, a file it may not read): what it listed is part of the
// accounts.
std::shared_ptr<const Pass> made()
{
    struct User {
        uid_t id;
        gid_t group;
        QByteArray name;
    };
    const std::array<Stamp, 2> stamps = stampsNow();
    // An enumeration ends at its first null: an error where errno is set
    // then, zero before each call.
    QList<User> users;
    ::setpwent();
    errno = 0;
    for (const struct passwd* user; (user = ::getpwent()); errno = 0)
        users.append({user->pw_uid, user->pw_gid, QByteArray(user->pw_name)});
    const int usersError = errno;
    ::endpwent();
    if (usersError != 0)
        return nullptr;
    // Each group entry's id and the names it lists.
    QList<std::pair<gid_t, QList<QByteArray>>> groups;
    ::setgrent();
    errno = 0;
    for (const struct group* group; (group = ::getgrent()); errno = 0) {
        QList<QByteArray> names;
        for (char** name = group->gr_mem; name && *name; ++name)
            names.append(QByteArray(*name));
        groups.append({group->gr_gid, names});
    }
    const int groupsError = errno;
    ::endgrent();
    if (groupsError != 0)
        return nullptr;

    // A name stands for the first user of that name, as a look-up by name
    // answers.
    QHash<QByteArray, uid_t> byName;
    QHash<QByteArray, QList<gid_t>> listedIn;
    for (const User& user : std::as_const(users))
        byName.insert(user.name, byName.value(user.name, user.id));
    for (const auto& [group, names] : std::as_const(groups))
        for (const QByteArray& name : names)
            if (QList<gid_t>& in = listedIn[name]; !in.contains(group))
                in.append(group);
    auto made = std::make_shared<Pass>();
    Pass& pass = *made;
    pass.stamps = stamps;
    for (const User& user : std::as_const(users))
        if (!pass.accounts.contains(user.id)) {
            QList<gid_t> in{user.group};
            for (const gid_t group : listedIn.value(user.name))
                if (!in.contains(group))
                    in.append(group);
            pass.accounts.insert(user.id, {user.id, in});
            pass.names.insert(user.id, user.name);
        }
    QHash<gid_t, QSet<uid_t>> seen;
    const auto add = [&](gid_t group, uid_t user) {
        if (QSet<uid_t>& in = seen[group]; !in.contains(user)) {
            in.insert(user);
            pass.members[group].append(pass.accounts.value(user));
        }
    };
    for (const User& user : std::as_const(users))
        add(user.group, user.id);
    for (const auto& [group, names] : std::as_const(groups))
        for (const QByteArray& name : names)
            if (const auto user = byName.constFind(name); user != byName.cend())
                add(group, *user);
    return made;
}

std::mutex current;
// The last pass, kept for the run: none before a write that weighs accounts,
// nor after a pass that failed, which the next such write makes again.
std::shared_ptr<const Pass> last;

// The last pass; an empty one where none was made.
std::shared_ptr<const Pass> lastPass()
{
    static const auto none = std::make_shared<const Pass>();
    const std::lock_guard<std::mutex> held(current);
    return last ? last : none;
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

void Load()
{
    const std::lock_guard<std::mutex> held(current);
    if (!last || last->stamps != stampsNow())
        last = made();
}

Accounts SystemAccounts()
{
    // A write weighs the pass as it was when the write began.
    const std::shared_ptr<const Pass> known = lastPass();
    return {[known](uid_t user) {
                const auto account = known->accounts.constFind(user);
                return account == known->accounts.cend() ? std::nullopt : std::optional(*account);
            },
            [known](gid_t group) { return known->members.value(group); }};
}

QString NameOf(uid_t user)
{
    const std::shared_ptr<const Pass> known = lastPass();
    if (const auto name = known->names.constFind(user); name != known->names.cend())
        return QString::fromLocal8Bit(*name);
    QByteArray buffer(16384, Qt::Uninitialized);
    struct passwd entry = {};
    struct passwd* found = nullptr;
    while (::getpwuid_r(user, &entry, buffer.data(), size_t(buffer.size()), &found) == ERANGE)
        buffer.resize(2 * buffer.size());
    return found ? QString::fromLocal8Bit(found->pw_name) : QString::number(user);
}

} // namespace AccountDatabase
