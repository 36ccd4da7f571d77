#include "core/ClassListLock.h"

#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/FileRights.h"
#include "core/WholeFiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a program waiting for the lock sleeps between two tries: the
// lock is held for the milliseconds of a read and a write, and let go for
// as little between two writes of one program.
constexpr int kTryEveryMs = 1;

// What a try of a lock came to.
enum class Try {
    Got,
    Busy,
    // The file system has no such lock: it is done without.
    None,
};

Try tryLock(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Try::Got;
        if (errno == EWOULDBLOCK)
            return Try::Busy;
        if (errno != EINTR)
            return Try::None;
    }
}

void closeAt(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// True when st and other are one file.
bool sameFile(const struct stat& st, const struct stat& other)
{
    return st.st_dev == other.st_dev && st.st_ino == other.st_ino;
}

// Opens the lock file lockName of the folder open at the descriptor folder
// for writing (what a lock passed on to a server needs), making it when
// missing with the rights a new list gets (what the umask and the folder's
// default access list leave); never blocking, never through a link, never
// anything but a regular file (a FIFO or a device at its name is not
// opened). The descriptor, or -1 when it cannot be had.
int openLockFile(int folder, const QByteArray& lockName)
{
    for (int tries = 0; tries < 2; ++tries) {
        struct stat st;
        if (::fstatat(folder, lockName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
            return -1;
        const int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::openat(folder, lockName.constData(), flags);
        if (fd < 0 && errno == ENOENT)
            fd = ::openat(folder, lockName.constData(), flags | O_CREAT | O_EXCL, 0666);
        if (fd < 0) {
            // Made or removed by another program meanwhile: once more.
            if (errno == EEXIST || errno == ENOENT)
                continue;
            return -1;
        }
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
            return fd;
        ::close(fd);
        return -1;
    }
    return -1;
}

// Gives the lock file open at lockFile, when it is this account's own (and
// at no other name: a hard link there is not), the rights of the list named
// listName in the folder open at folder, where there is one: every account
// that may write the list may then open it for writing, and no other one.
void giveListRights(int folder, const QByteArray& listName, int lockFile)
{
    struct stat st;
    if (::fstat(lockFile, &st) != 0 || st.st_uid != ::geteuid() || st.st_nlink != 1)
        return;
    if (const FileRights::Captured list = FileRights::Capture(folder, listName);
        list.status == FileRights::Captured::Read)
        FileRights::Give(lockFile, list.rights);
}

} // namespace

ClassListLock::ClassListLock(const QString& listPath, int waitMs)
    : m_listPath(FileNames::FinalPath(listPath)),
      m_lockName(FileNames::LockName(QFile::encodeName(QFileInfo(m_listPath).fileName())))
{
    // Opened only as a path, the folder needs no right to be read.
    m_folder = ::open(QFile::encodeName(QFileInfo(m_listPath).absolutePath()).constData(),
                      O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        m_status = Status::FolderRefused;
        m_code = FileErrors::CodeOf(errno, true, m_listPath);
        return;
    }
    // Read access is what a folder's lock is taken on.
    m_folderLock = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto lockFolder = [this] {
        const Try folder = m_folderLock >= 0 ? tryLock(m_folderLock) : Try::None;
        if (folder == Try::None)
            closeAt(m_folderLock);
        return folder;
    };
    bool lockFileRefused = false;
    const QByteArray listName = QFile::encodeName(QFileInfo(m_listPath).fileName());
    const auto lockFile = [this, &lockFileRefused, &listName] {
        if (!lockFileRefused && m_lockFile < 0)
            m_lockFile = openLockFile(m_folder, m_lockName);
        const Try file = m_lockFile >= 0 ? tryLock(m_lockFile) : Try::None;
        if (file == Try::None) {
            closeAt(m_lockFile);
            lockFileRefused = true;
        } else if (file == Try::Got && !lockFileAtItsName()) {
            // Removed or replaced before it was locked: the one at its name
            // is the lock, tried at the next round.
            closeAt(m_lockFile);
            return Try::Busy;
        }
        if (file == Try::Got)
            giveListRights(m_folder, listName, m_lockFile);
        return file;
    };
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        // The folder first, then the lock file: every program takes them in
        // that order, and waits holding neither.
        const Try folder = lockFolder();
        if (folder != Try::Busy) {
            if (lockFile() != Try::Busy)
                break;
            if (folder == Try::Got)
                ::flock(m_folderLock, LOCK_UN);
        }
        if (deadline.hasExpired()) {
            m_status = Status::Busy;
            closeAt(m_lockFile);
            closeAt(m_folderLock);
            closeAt(m_folder);
            return;
        }
        QThread::msleep(kTryEveryMs);
    }
    m_status = m_folderLock >= 0 || m_lockFile >= 0 ? Status::Held : Status::NoLocks;
}

ClassListLock::~ClassListLock()
{
    // Closing the files lets the locks go; the lock file stays for the next
    // one (removing it would let two programs lock two files of one name).
    closeAt(m_lockFile);
    closeAt(m_folderLock);
    closeAt(m_folder);
}

bool ClassListLock::lockFileAtItsName() const
{
    struct stat held;
    struct stat named;
    return ::fstat(m_lockFile, &held) == 0
           && ::fstatat(m_folder, m_lockName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, named);
}

WholeFiles::Reading ClassListLock::Read(qint64 most) const
{
    if (m_folder < 0)
        return {WholeFiles::Reading::Failed, {}, m_status == Status::Busy ? int(FileErrors::FileInUse) : m_code};
    return WholeFiles::ReadWholeIn(m_folder, m_listPath, most);
}

int ClassListLock::Write(const QByteArray& bytes) const
{
    if (m_folder < 0)
        return m_status == Status::Busy ? int(FileErrors::FileInUse) : m_code;
    return WholeFiles::WriteWholeIn(m_folder, m_listPath, bytes, [this] {
        return m_lockFile < 0 || lockFileAtItsName() ? 0 : int(FileErrors::FileInUse);
    });
}
