#include "testsupport/OtherAccount.h"

#include "testsupport/AccessLists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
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
    const pid_t child = ::fork();
    if (child == 0) {
        if (!prepare())
            ::_exit(2);
        ::_exit(routine());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

bool SwitchTo(const TestAccount& account)
{
    std::vector<gid_t> groups(account.others.begin(), account.others.end());
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(account.group) == 0
           && ::setuid(account.user) == 0;
}

QString OtherAccountReason()
{
    return ::geteuid() == 0 ? QString() : QStringLiteral("another account needs the tests to run as root");
}

QString RightsTestReason(const QString& folder, bool lists)
{
    const QString reason = OtherAccountReason();
    return reason.isEmpty() && lists ? AccessListsReason(folder) : reason;
}

std::optional<bool> AsAccount(const TestAccount& account, const std::function<bool()>& routine)
{
    if (!OtherAccountReason().isEmpty())
        return std::nullopt;
    const int code = inChild([&account] { return SwitchTo(account); }, [&routine] { return routine() ? 0 : 1; });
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
                                 return 8 | (::access(native.constData(), R_OK) == 0 ? R_OK : 0)
                                        | (::access(native.constData(), W_OK) == 0 ? W_OK : 0);
                             });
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
                                 for (int want = 1; want <= 7; ++want)
                                     if (::access(native.constData(), want) == 0)
                                         requests |= 1 << want;
                                 return requests;
                             });
    return code >= 1 && (code & 1) != 0 ? code & ~1 : -1;
}

void OpenToEveryone(const QString& path)
{
    const QDir folder(path);
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden))
        ::chmod(QFile::encodeName(file.absoluteFilePath()).constData(), 0666);
    ::chmod(QFile::encodeName(folder.absolutePath()).constData(), 0777);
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
            return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                   && ::umount2("/proc", MNT_DETACH) == 0 && ::access("/proc/self/fd", F_OK) != 0;
        },
        [&routine] { return routine() ? 0 : 1; });
    if (code == 0 || code == 1)
        return code == 0;
    reason = QStringLiteral("/proc could not be taken away in a mount namespace of the test's own here");
    return std::nullopt;
}
