#include "core/AccountDatabase.h"

#include <QHash>
#include <QSet>

#include <grp.h>
#include <cerrno>
#include <pwd.h>

namespace AccountDatabase {

namespace {

// What the pass found: each user's account and name, by the first entry of
// its id; each group's members.
struct Pass {
    QHash<uid_t, FileRights::Account> accounts;
    QHash<uid_t, QByteArray> names;
    QHash<gid_t, QList<FileRights::Account>> members;
};

Pass made()
{
    struct User {
        uid_t id;
        gid_t group;
        QByteArray name;
    };
    QList<User> users;
    ::setpwent();
    while (const struct passwd* user = ::getpwent())
        users.append({user->pw_uid, user->pw_gid, QByteArray(user->pw_name)});
    ::endpwent();
    // Each group entry's id and the names it lists.
    QList<std::pair<gid_t, QList<QByteArray>>> groups;
    ::setgrent();
    while (const struct group* group = ::getgrent()) {
        QList<QByteArray> names;
        for (char** name = group->gr_mem; name && *name; ++name)
            names.append(QByteArray(*name));
        groups.append({group->gr_gid, names});
    }
    ::endgrent();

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
    Pass pass;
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
    return pass;
}

// The pass, made at the first call (by one thread, the others waiting).
const Pass& pass()
{
    static const Pass once = made();
    return once;
}

} // namespace

void Load() { pass(); }

std::optional<FileRights::Account> AccountOf(uid_t user)
{
    const auto found = pass().accounts.constFind(user);
    return found == pass().accounts.cend() ? std::nullopt : std::optional(*found);
}

QList<FileRights::Account> MembersOf(gid_t group) { return pass().members.value(group); }

QString NameOf(uid_t user)
{
    if (const auto found = pass().names.constFind(user); found != pass().names.cend())
        return QString::fromLocal8Bit(*found);
    QByteArray buffer(16384, Qt::Uninitialized);
    struct passwd entry = {};
    struct passwd* found = nullptr;
    while (::getpwuid_r(user, &entry, buffer.data(), size_t(buffer.size()), &found) == ERANGE)
        buffer.resize(2 * buffer.size());
    return found ? QString::fromLocal8Bit(found->pw_name) : QString::number(user);
}

} // namespace AccountDatabase
