#include "testsupport/OtherAccount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

} // namespace

QString OtherAccountReason()
{
    return ::geteuid() == 0 ? QString() : QStringLiteral("another account needs the tests to run as root");
}

std::optional<bool> AsOtherAccount(const std::function<bool()>& routine)
{
    if (!OtherAccountReason().isEmpty())
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        ::_exit(routine() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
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
