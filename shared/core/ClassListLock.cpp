#include "core/ClassListLock.h"

#include "core/FileErrors.h"
#include "core/FolderEntries.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a program waiting for the lock sleeps between two tries: the
// lock is held for the milliseconds of a read and a write.
constexpr int kTryEveryMs = 5;

// Opens the lock file at path, never blocking: read-only (the lock is taken
// on any open file, so an account that did not make it needs only to read
// it), made when missing and then readable by every account. -1 and
// blocked set when the entry there is not a regular file or cannot be
// opened; -1 alone when the lock cannot be made there (the folder missing,
// full or read-only).
int openLockFile(const QByteArray& path, bool& blocked)
{
    struct stat st;
    const bool existed = ::lstat(path.constData(), &st) == 0;
    if (existed && !S_ISREG(st.st_mode)) {
        blocked = true;
        return -1;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        blocked = existed || errno == ELOOP || errno == EISDIR || errno == ENXIO;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        blocked = true;
        return -1;
    }
    if (st.st_uid == ::geteuid() && (st.st_mode & 0444) != 0444)
        ::fchmod(fd, (st.st_mode & 07777) | 0444);
    return fd;
}

// The lock file of the class list file at path, whose links are followed.
QString lockBeside(const QString& path)
{
    const QFileInfo list(path);
    return FolderEntries::Path(list.absolutePath(),
                               QFile::decodeName(FileErrors::HiddenName(QFile::encodeName(list.fileName()), ".lock")));
}

} // namespace

ClassListLock::ClassListLock(const QString& listPath, int waitMs)
    : m_listPath(FileErrors::FinalPath(listPath)), m_path(lockBeside(m_listPath))
{
    const int fd = openLockFile(QFile::encodeName(m_path), m_blocked);
    if (fd < 0)
        return;
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            break;
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK || deadline.hasExpired()) {
            // A file system without locks is not busy either: the write goes on.
            m_busy = error == EWOULDBLOCK;
            ::close(fd);
            return;
        }
        QThread::msleep(kTryEveryMs);
    }
    m_fd = fd;
    FileErrors::RemoveLeftovers(m_listPath);
}

ClassListLock::~ClassListLock()
{
    // Closing the file lets the lock go; the file stays for the next one
    // (removing it would let two programs lock two files of one name).
    if (m_fd >= 0)
        ::close(m_fd);
}

QString ClassListLock::LockPath(const QString& listPath) { return lockBeside(FileErrors::FinalPath(listPath)); }
