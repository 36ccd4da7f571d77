/*
 * Runs test routines in forked children that first change their identity or their mounts, and
 * turns the child's exit code into the result. Codes 0 and 1 carry the routine's true or false,
 * while any other code or an abnormal end means the setup failed. Switching needs an effective
 * root, which OtherAccountReason checks before every fork. WithAccounts and WithOwnSystem build
 * their files in a temporary folder in the parent and bind or overlay them inside a private mount
 * namespace, so the parent's view of /etc never changes.
 */
#include "testsupport/OtherAccount.h"

#include "testsupport/AccessLists.h"
#include "testsupport/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs routine in a child process after prepare, which may fail it (exit
// code 2); the child's exit code, or -1 where it did not end by itself.
int inChild(const std::function<bool()>& prepare, const std::function<int()>& routine)
{
    // The child never returns into the caller: _exit skips atexit handlers and static destructors,
    // which stay the parent's to run.
    const pid_t child = ::fork();
    if (child == 0) {
        // A failed preparation exits with 2, which each caller tells apart from its routine's
        // codes. AsAccount and the With functions take only 0 and 1, AccessAs only 8 and above,
        // and RequestsAs only odd codes.
        if (!prepare())
            ::_exit(2);
        ::_exit(routine());
    }
    int status = 0;
    // A failed fork, a failed wait or a child ended by a signal each give -1. An exit status holds
    // only 0 to 255, so every routine's encoding must fit in one byte.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

bool SwitchTo(const TestAccount& account)
{
    // Supplementary groups are replaced first, and an empty others list clears them. setuid comes
    // last because, once root is given up, the process could no longer change its groups or its
    // group id.
    std::vector<gid_t> groups(account.others.begin(), account.others.end());
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(account.group) == 0
           && ::setuid(account.user) == 0;
}

QString OtherAccountReason()
{
    // Only an effective root may set arbitrary groups and ids, so for any other user every
    // switching function returns nothing or -1.
    return ::geteuid() == 0 ? QString() : QStringLiteral("another account needs the tests to run as root");
}

QString RightsTestReason(const QString& folder, bool lists)
{
    const QString reason = OtherAccountReason();
    // Access lists are checked only when lists are wanted and root is present; otherwise the root
    // reason is returned, empty or not.
    return reason.isEmpty() && lists ? AccessListsReason(folder) : reason;
}

std::optional<bool> AsAccount(const TestAccount& account, const std::function<bool()>& routine)
{
    if (!OtherAccountReason().isEmpty())
        return std::nullopt;
    const int code = inChild([&account] { return SwitchTo(account); }, [&routine] { return routine() ? 0 : 1; });
    // Code 2 means the switch failed and -1 an abnormal end; in both cases the routine's answer is
    // unknown.
    if (code < 0 || code > 1)
        return std::nullopt;
    return code == 0;
}

std::optional<bool> AsOtherAccount(const std::function<bool()>& routine) { return AsAccount(TestAccount(), routine); }

int AccessAs(const TestAccount& account, const QString& path)
{
    if (!OtherAccountReason().isEmpty())
        return -1;
    const QByteArray native = QFile::encodeName(path);
    // Bit 3 set: the switch happened.
    const int code = inChild([&account] { return SwitchTo(account); },
                             [&native] {
                                 // R_OK and W_OK are 4 and 2. Without the marker 8, a failed
                                 // switch (exit 2) would read as write-only.
                                 return 8 | (::access(native.constData(), R_OK) == 0 ? R_OK : 0)
                                        | (::access(native.constData(), W_OK) == 0 ? W_OK : 0);
                             });
    // For example, read without write makes the child exit 12, and 12 & 6 gives 4; a failed switch
    // exits 2 and gives -1.
    return code >= 8 ? code & (R_OK | W_OK) : -1;
}

int RequestsAs(const TestAccount& account, const QString& path)
{
    if (!OtherAccountReason().isEmpty())
        return -1;
    const QByteArray native = QFile::encodeName(path);
    // Bit 0 set: the switch happened.
    const int code = inChild([&account] { return SwitchTo(account); },
                             [&native] {
                                 int requests = 1;
                                 // Each want from 1 to 7 combines X_OK, W_OK and R_OK (1, 2, 4) in
                                 // a single access call. A granted want sets bit want: a read-only
                                 // file grants want 4 and sets bit 16. The largest code is 255, so
                                 // it still fits.
                                 for (int want = 1; want <= 7; ++want)
                                     if (::access(native.constData(), want) == 0)
                                         requests |= 1 << want;
                                 return requests;
                             });
    // Bit 0 is removed. An even code, such as the failed switch's 2, cannot come from the routine
    // and gives -1.
    return code >= 1 && (code & 1) != 0 ? code & ~1 : -1;
}

QList<std::pair<QByteArray, QByteArray>> MoreAccountFiles::Memberships(const QList<QByteArray>& memberships)
{
    QList<std::pair<QByteArray, QByteArray>> records;
    for (const QByteArray& membership : memberships) {
        // Each entry is expected to hold a colon: the user is the text before it and the group the
        // text after it. For example, "u7001:g7200" gives the file "u7001:g7200.membership"
        // holding a JSON record of both names.
        const qsizetype colon = membership.indexOf(':');
        const QByteArray user = membership.first(colon), group = membership.sliced(colon + 1);
        records.append(
            {membership + ".membership", "{\"userName\":\"" + user + "\",\"groupName\":\"" + group + "\"}\n"});
    }
    return records;
}

std::optional<bool> WithAccounts(const QList<TestAccount>& accounts, const std::function<bool()>& routine,
                                 QString& reason, const QByteArray& groupSources, const MoreAccountFiles& more)
{
    reason = OtherAccountReason();
    if (!reason.isEmpty())
        return std::nullopt;
    QTemporaryDir dir;
    // Root is always the first user, and group 0 always gets a line through the seed entry in
    // members, whatever accounts are given.
    QByteArray users = "root:x:0:0:root:/root:/bin/sh\n";
    QMap<gid_t, QStringList> members{{0, {}}};
    QHash<uid_t, int> names;
    for (const TestAccount& account : accounts) {
        // A user listed again is a second name of his id.
        const int name = names[account.user]++;
        const QString user = QStringLiteral("u%1").arg(account.user)
                             + (name > 0 ? QStringLiteral("n%1").arg(name + 1) : QString());
        users += QStringLiteral("%1:x:%2:%3::/nonexistent:/usr/sbin/nologin\n")
                     .arg(user)
                     .arg(account.user)
                     .arg(account.group)
                     .toUtf8();
        // Indexing inserts the primary group with no listed members, so it gets a line even when
        // no account lists it among its others.
        members[account.group];
        for (const gid_t other : account.others)
            members[other] << user;
    }
    QByteArray groups;
    // QMap keeps its keys sorted, so lines come out by ascending gid with root first. For example,
    // account 7001 in group 7100 with others {7200} gives "g7100:x:7100:" and
    // "g7200:x:7200:u7001".
    for (auto group = members.cbegin(); group != members.cend(); ++group)
        groups += (group.key() == 0 ? QStringLiteral("root:x:0:%2\n")
                                    : QStringLiteral("g%1:x:%1:%2\n").arg(group.key()))
                      .arg(group.value().join(','))
                      .toUtf8();
    groups += more.groupLines;
    // The system's switch, its lines for a login's groups left out, then
    // the group line given.
    QByteArray lines;
    // Without groupSources, lines stays empty: the switch file is written empty but never bound.
    // Line prefixes are tested after simplified() strips leading blanks, and an unreadable system
    // switch leaves only the new group line.
    if (!groupSources.isEmpty()) {
        QFile system(QStringLiteral("/etc/nsswitch.conf"));
        if (system.open(QIODevice::ReadOnly))
            for (const QByteArray& line : system.readAll().split('\n'))
                if (const QByteArray database = line.simplified();
                    !database.startsWith("group:") && !database.startsWith("initgroups:"))
                    lines += line + '\n';
        lines += "group: " + groupSources + '\n' + more.switchLines;
    }
    const QByteArray passwdFile = QFile::encodeName(dir.filePath("passwd"));
    const QByteArray groupFile = QFile::encodeName(dir.filePath("group"));
    const QByteArray switchFile = QFile::encodeName(dir.filePath("nsswitch.conf"));
    QFile passwd(dir.filePath("passwd"));
    QFile group(dir.filePath("group"));
    QFile sources(dir.filePath("nsswitch.conf"));
    // Each write must be complete. QTemporaryDir removes the folder and its files when the
    // function returns, which is after the child has ended.
    if (!dir.isValid() || !passwd.open(QIODevice::WriteOnly) || passwd.write(users) != users.size()
        || !group.open(QIODevice::WriteOnly) || group.write(groups) != groups.size()
        || !sources.open(QIODevice::WriteOnly) || sources.write(lines) != lines.size()) {
        reason = QStringLiteral("the account database could not be written in ") + dir.path();
        return std::nullopt;
    }
    // Closing flushes the buffered bytes before the fork, so the child binds complete files.
    passwd.close();
    group.close();
    sources.close();
    // The records in the upper folder of an overlay over /etc.
    const QDir base(dir.path());
    const QByteArray overlay = "lowerdir=/etc,upperdir=" + QFile::encodeName(base.filePath(QStringLiteral("etc")))
                               + ",workdir=" + QFile::encodeName(base.filePath(QStringLiteral("work")));
    // The overlay's upper folder is etc, so a record at etc/userdb/name appears as
    // /etc/userdb/name in the child. The work folder the overlay needs is made only when there are
    // records.
    if (!more.records.isEmpty()) {
        bool written = base.mkdir(QStringLiteral("work"));
        for (const auto& [name, bytes] : more.records)
            written = written && !WriteFile(base.filePath("etc/userdb/" + QFile::decodeName(name)), bytes).isEmpty();
        if (!written) {
            reason = QStringLiteral("systemd's records could not be written in ") + dir.path();
            return std::nullopt;
        }
    }
    const int code = inChild(
        [&] {
            // The namespace is made private first so that no later mount propagates to the parent.
            // The overlay goes on before the binds, because an overlay mounted on /etc afterwards
            // would hide the bound passwd and group.
            return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                   && (more.records.isEmpty() || ::mount("overlay", "/etc", "overlay", 0, overlay.constData()) == 0)
                   && ::mount(passwdFile.constData(), "/etc/passwd", nullptr, MS_BIND, nullptr) == 0
                   && ::mount(groupFile.constData(), "/etc/group", nullptr, MS_BIND, nullptr) == 0
                   && (groupSources.isEmpty()
                       || ::mount(switchFile.constData(), "/etc/nsswitch.conf", nullptr, MS_BIND, nullptr) == 0);
        },
        [&routine] { return routine() ? 0 : 1; });
    // Any other code, such as the 2 of a failed mount or -1, is reported as a setup failure.
    if (code == 0 || code == 1)
        return code == 0;
    reason = QStringLiteral("no account database of its own could be bound over /etc in a mount namespace here");
    return std::nullopt;
}

std::optional<bool> WithOwnSystem(const std::function<bool()>& routine, QString& reason)
{
    reason = OtherAccountReason();
    if (!reason.isEmpty())
        return std::nullopt;
    QTemporaryDir dir;
    const QDir base(dir.path());
    // Each folder of its own, and where it goes: /tmp last, since it hides
    // the temporary folder they are bound from.
    const QList<std::pair<QString, QByteArray>> fresh{{QStringLiteral("home"), "/home"},
                                                      {QStringLiteral("srv"), "/srv"},
                                                      {QStringLiteral("run"), "/run"},
                                                      {QStringLiteral("tmp"), "/tmp"}};
    // upper and work serve the /etc overlay, and the four fresh folders are made beside them.
    bool made = dir.isValid() && base.mkdir(QStringLiteral("upper")) && base.mkdir(QStringLiteral("work"));
    QList<QByteArray> sources;
    for (const auto& [name, target] : fresh) {
        sources << QFile::encodeName(base.filePath(name));
        // The folder bound on /tmp gets 01777 (sticky and writable by all), and the others get
        // 0755.
        made = made && base.mkdir(name) && ::chmod(sources.last().constData(), target == "/tmp" ? 01777 : 0755) == 0;
    }
    if (!made) {
        reason = QStringLiteral("the folders of a system of its own could not be made in ") + dir.path();
        return std::nullopt;
    }
    const QByteArray overlay = "lowerdir=/etc,upperdir=" + QFile::encodeName(base.filePath(QStringLiteral("upper")))
                               + ",workdir=" + QFile::encodeName(base.filePath(QStringLiteral("work")));
    // The test's own programs, which the routine runs as the accounts it
    // makes, stay where they are: where a folder of its own hides them (a
    // build under /tmp or /home), they are bound again at their path.
    const QByteArray programs = QFile::encodeName(QCoreApplication::applicationDirPath());
    const int code = inChild(
        [&] {
            // As in WithAccounts, privacy comes before the overlay so that no mount reaches the
            // parent.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount("overlay", "/etc", "overlay", 0, overlay.constData()) != 0)
                return false;
            // Opened in the namespace of its own: only a folder of that one
            // can be bound in it.
            const int kept = ::open(programs.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (kept < 0)
                return false;
            // fresh and sources share one order, so index i pairs each made folder with its
            // target.
            for (qsizetype i = 0; i < fresh.size(); ++i)
                if (::mount(sources[i].constData(), fresh[i].second.constData(), nullptr, MS_BIND, nullptr) != 0)
                    return false;
            struct stat there;
            struct stat found;
            // A different device or inode, or a path that no longer exists, means a bind has
            // hidden the program folder. For example, a build under /home/t/build now resolves
            // into the empty home folder, so that path is recreated there and the original folder
            // is bound onto it.
            if (::stat(programs.constData(), &there) != 0 || ::fstat(kept, &found) != 0 || there.st_dev != found.st_dev
                || there.st_ino != found.st_ino) {
                // The descriptor, opened before the binds, still reaches the original folder, and
                // /proc/self/fd/N names it as a path that mount accepts.
                const QByteArray from = "/proc/self/fd/" + QByteArray::number(kept);
                if (!QDir().mkpath(QFile::decodeName(programs))
                    || ::mount(from.constData(), programs.constData(), nullptr, MS_BIND, nullptr) != 0)
                    return false;
            }
            ::close(kept);
            // The read-only remount comes last, after every bind and mkpath that must write.
            // Without MS_REC it changes only the root mount, so the /etc overlay and the fresh
            // folders, as mounts of their own, stay writable.
            return ::mount(nullptr, "/", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        },
        [&routine] { return routine() ? 0 : 1; });
    if (code == 0 || code == 1)
        return code == 0;
    reason = QStringLiteral("no system of its own (an overlay over /etc, folders of its own, the rest read-only) "
                            "could be mounted in a mount namespace here");
    return std::nullopt;
}

void OpenToEveryone(const QString& path)
{
    const QDir folder(path);
    // Only regular files directly in the folder change, hidden ones included. Subfolders keep
    // their modes, and chmod failures are ignored.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden))
        ::chmod(QFile::encodeName(file.absoluteFilePath()).constData(), 0666);
    ::chmod(QFile::encodeName(folder.absolutePath()).constData(), 0777);
    // Each folder above keeps its bits and gains search rights for all, so 0700 becomes 0711. The
    // loop stops before reaching /, which keeps its mode.
    for (QDir above(folder.absolutePath()); above.cdUp() && !above.isRoot();) {
        struct stat st;
        const QByteArray native = QFile::encodeName(above.absolutePath());
        if (::stat(native.constData(), &st) == 0)
            ::chmod(native.constData(), (st.st_mode & 07777) | 0111);
    }
}

std::optional<bool> WithoutProc(const std::function<bool()>& routine, QString& reason)
{
    reason = OtherAccountReason();
    if (!reason.isEmpty())
        return std::nullopt;
    const int code = inChild(
        [] {
            // MNT_DETACH removes /proc even while it is busy. The final check fails the
            // preparation if /proc/self/fd can still be reached after the unmount.
            return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                   && ::umount2("/proc", MNT_DETACH) == 0 && ::access("/proc/self/fd", F_OK) != 0;
        },
        [&routine] { return routine() ? 0 : 1; });
    if (code == 0 || code == 1)
        return code == 0;
    reason = QStringLiteral("/proc could not be taken away in a mount namespace of the test's own here");
    return std::nullopt;
}
