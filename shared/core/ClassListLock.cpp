#include "core/ClassListLock.h"

#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/FolderEntries.h"
#include "core/WholeFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// How long a program waiting for the lock sleeps between two tries, first
// and at most: the lock is held for the milliseconds of a read and a write,
// and a wait that doubles does not ask a server thousands of times while a
// program of another computer holds it.
constexpr int kFirstPauseMs = 1;
constexpr int kLongestPauseMs = 32;

// The mode of every lock file: it holds nothing, and every account that
// may write the list must be able to open it for writing, whoever made it.
constexpr mode_t kLockFileMode = 0666;

constexpr char kAclName[] = "system.posix_acl_access";

// What a try of a system lock came to.
enum class Flock {
    Got,
    Busy,
    // The file system has no such lock: it is done without.
    None,
};

Flock tryLock(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Flock::Got;
        if (errno == EWOULDBLOCK)
            return Flock::Busy;
        if (errno != EINTR)
            return Flock::None;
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

// True when st and other are one file, not written or changed between.
bool unchanged(const struct stat& st, const struct stat& other)
{
    const auto same = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return sameFile(st, other) && st.st_size == other.st_size && same(st.st_mtim, other.st_mtim)
           && same(st.st_ctim, other.st_ctim);
}

// Opens the lock file open at fd, found as st, to every account: no access
// control list (one the folder's default gave it goes), mode 0666 whatever
// the umask. Only for this account's own lock file of one name: a hard link
// made at its name to a private file is not opened to anyone.
void openToEveryone(int fd, const struct stat& st, bool made)
{
    if (st.st_uid != ::geteuid() || st.st_nlink != 1 || (!made && (st.st_mode & 07777) == kLockFileMode))
        return;
    ::fremovexattr(fd, kAclName);
    if ((st.st_mode & 07777) != kLockFileMode)
        ::fchmod(fd, kLockFileMode);
}

// Opens this account's own lock file, open only as a path at fd, which its
// mode keeps it from opening for writing (made so by an earlier build), to
// every account: through the system's view of the file itself (/proc),
// never through a link. True when done.
bool reopenOwn(int fd)
{
    const QByteArray at = "/proc/self/fd/" + QByteArray::number(fd);
    if (::chmod(at.constData(), kLockFileMode) != 0)
        return false;
    ::removexattr(at.constData(), kAclName);
    return true;
}

} // namespace

ClassListLock::ClassListLock(const QString& listPath, int waitMs)
    : ClassListLock(Final{FileNames::FinalPath(listPath)}, QDeadlineTimer(waitMs))
{
}

ClassListLock::ClassListLock(const QString& listPath, const QDeadlineTimer& deadline)
    : ClassListLock(Final{FileNames::FinalPath(listPath)}, deadline)
{
}

ClassListLock::ClassListLock(const Final& list, const QDeadlineTimer& deadline)
    : m_listPath(list.path), m_listName(QFile::encodeName(QFileInfo(m_listPath).fileName())),
      m_lockName(FileNames::LockName(m_listName))
{
    // Opened only as a path, the folder needs no right to be read.
    m_folder = ::open(QFile::encodeName(QFileInfo(m_listPath).absolutePath()).constData(),
                      O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        m_status = Status::Refused;
        m_code = FileErrors::CodeOf(errno, true, m_listPath);
        return;
    }
    // Read access is what a folder's lock is taken on.
    m_folderLock = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int pauseMs = kFirstPauseMs;
    for (;;) {
        // The folder first, then the lock file: every program takes them in
        // that order, and waits holding neither.
        const Flock folder = m_folderLock >= 0 ? tryLock(m_folderLock) : Flock::None;
        if (folder == Flock::None)
            closeAt(m_folderLock);
        Try file = Try::Busy;
        if (folder != Flock::Busy) {
            file = tryLockFile();
            if (file == Try::Got || file == Try::None)
                break;
            if (folder == Flock::Got)
                ::flock(m_folderLock, LOCK_UN);
        }
        if (file == Try::Refused || deadline.hasExpired()) {
            // Held by another program, or made and removed by others, to
            // the end: busy. What stands in the way is named.
            if (file != Try::Refused)
                m_code = file == Try::InTheWay ? int(FileErrors::LockFileRefused) : int(FileErrors::FileInUse);
            m_status = file == Try::Refused || file == Try::InTheWay ? Status::Refused : Status::Busy;
            closeAt(m_lockFile);
            closeAt(m_folderLock);
            closeAt(m_folder);
            return;
        }
        // Made, removed or replaced meanwhile: at once.
        if (file == Try::Again)
            continue;
        QThread::msleep(unsigned(pauseMs));
        pauseMs = std::min(2 * pauseMs, kLongestPauseMs);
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

ClassListLock::Try ClassListLock::tryLockFile()
{
    if (m_lockFile < 0)
        if (const Try opened = openLockFile(); opened != Try::Got)
            return opened;
    // Removed or replaced after it was opened, it is no longer the lock:
    // the write, which checks it right before its rename, is not made then.
    switch (tryLock(m_lockFile)) {
    case Flock::Got: return Try::Got;
    case Flock::Busy: return Try::Busy;
    case Flock::None: break;
    }
    closeAt(m_lockFile);
    return Try::None;
}

ClassListLock::Try ClassListLock::openLockFile()
{
    const int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Looked at before it is opened, never through a link: a FIFO or a
    // device at its name is not opened.
    const int at = ::openat(m_folder, m_lockName.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (at < 0) {
        if (errno != ENOENT)
            return refuse(errno);
        const int fd = ::openat(m_folder, m_lockName.constData(), flags | O_CREAT | O_EXCL, kLockFileMode);
        if (fd >= 0)
            return opened(fd, nullptr);
        // Made by another program meanwhile; else what the write itself
        // would meet: the folder refusing a new entry, a full disk.
        return errno == EEXIST ? Try::Again : refuse(errno);
    }
    struct stat named;
    int fd = -1;
    if (::fstat(at, &named) == 0 && S_ISREG(named.st_mode)) {
        fd = FolderEntries::Reopen(at, named, m_folder, m_lockName, flags);
        if (fd < 0 && (errno == EACCES || errno == EPERM) && named.st_uid == ::geteuid() && named.st_nlink == 1
            && reopenOwn(at))
            fd = FolderEntries::Reopen(at, named, m_folder, m_lockName, flags);
    } else {
        errno = EWOULDBLOCK;
    }
    const int error = errno;
    ::close(at);
    if (fd >= 0)
        return opened(fd, &named);
    switch (error) {
    // Removed meanwhile.
    case ENOENT: return Try::Again;
    // Another account's that this one may not write, another kind of entry,
    // or another entry put at its name meanwhile.
    case EACCES:
    case EPERM:
    case ELOOP:
    case ENXIO:
    case EISDIR:
    case ETXTBSY:
    case EWOULDBLOCK: return Try::InTheWay;
    // A file system read only, for one.
    default: return refuse(error);
    }
}

ClassListLock::Try ClassListLock::opened(int fd, const struct stat* named)
{
    if (named) {
        m_lockStat = *named;
    } else if (::fstat(fd, &m_lockStat) != 0 || !S_ISREG(m_lockStat.st_mode)) {
        ::close(fd);
        return Try::InTheWay;
    }
    m_lockFile = fd;
    openToEveryone(m_lockFile, m_lockStat, !named);
    return Try::Got;
}

ClassListLock::Try ClassListLock::refuse(int error)
{
    m_code = FileErrors::CodeOf(error, true, m_listPath);
    return Try::Refused;
}

bool ClassListLock::lockFileAtItsName() const
{
    struct stat named;
    return ::fstatat(m_folder, m_lockName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(m_lockStat, named);
}

int ClassListLock::lose()
{
    m_lost = true;
    return FileErrors::LockLost;
}

WholeFiles::Reading ClassListLock::Read(qint64 most)
{
    if (m_folder < 0)
        return {WholeFiles::Reading::Failed, {}, m_code};
    FileRights::Captured found;
    WholeFiles::Reading read = WholeFiles::ReadWholeIn(m_folder, m_listPath, most, &found);
    if (read.status == WholeFiles::Reading::Read)
        m_read = found;
    else if (read.code == FileErrors::FileNotFound || read.code == FileErrors::DestinationMissing)
        m_read = FileRights::Captured();
    return read;
}

int ClassListLock::Write(const QByteArray& bytes)
{
    if (m_folder < 0)
        return m_code;
    // Through the folder open for reading where there is one: it is synced
    // without being opened again.
    const int folder = m_folderLock >= 0 ? m_folderLock : m_folder;
    return WholeFiles::WriteWholeIn(
        folder, m_listPath, bytes,
        [this](const struct stat* replaced) {
            if (m_lockFile >= 0 && !lockFileAtItsName())
                return lose();
            // The list is still the file read (or found) under this lock: no
            // other program wrote it meanwhile.
            struct stat now;
            const bool there = ::fstatat(m_folder, m_listName.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0;
            if (replaced ? !there || !unchanged(now, *replaced) : there)
                return lose();
            return 0;
        },
        m_read ? &*m_read : nullptr);
}
