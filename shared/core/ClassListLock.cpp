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
#include <ctime>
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

// The mode of every lock file: every account that may write the list must
// be able to open it for writing, whoever made it; no one but its owner may
// read it, so it carries no bytes from one account to another.
constexpr mode_t kLockFileMode = 0622;

constexpr char kAclName[] = "system.posix_acl_access";

// How a lock file is opened: for writing, as a network file system's lock
// needs; never through a link, never waiting on what is no regular file.
constexpr int kLockFileFlags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// What a try of a system lock came to.
enum class Flock {
    Got,
    Busy,
    // The file system offers no such lock: it is done without.
    None,
    // The lock is not granted now (a network file system's client whose
    // server's lock service does not answer, ENOLCK; any other failure).
    Failed,
    // The file is no longer the server's: a network file system's client
    // answers so (ESTALE) for a file removed or replaced on the server.
    Gone,
};

static_assert(ENOTSUP == EOPNOTSUPP, "one answer of a file system without locks");

Flock tryLock(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Flock::Got;
        switch (errno) {
        case EINTR: continue;
        case EWOULDBLOCK: return Flock::Busy;
        // What a file system answers that offers no lock: the kernel passes
        // on the answer of a FUSE server or a file system driver that has
        // none. Every other answer (EINVAL too: the request is a valid one)
        // is a lock not granted now.
        case EOPNOTSUPP:
        case ENOSYS: return Flock::None;
        case ESTALE: return Flock::Gone;
        default: return Flock::Failed;
        }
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

// True when st is a lock file's: an empty regular file of one name. Nothing
// else is opened for writing or given a mode: another account's private
// file moved to the lock file's name holds bytes, a second name of the list
// has two.
bool lockFileShape(const struct stat& st) { return S_ISREG(st.st_mode) && st.st_size == 0 && st.st_nlink == 1; }

// True when st, another account's file that this one may not open for
// writing, may be a lock file that its program is making: made or changed
// within a wait, and no wider than a lock file, as a new one is until its
// maker gives it its mode (the umask or the folder's default list narrowed
// it).
bool inTheMaking(const struct stat& st)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 ageMs = (qint64(now.tv_sec) - st.st_ctim.tv_sec) * 1000 + (now.tv_nsec - st.st_ctim.tv_nsec) / 1000000;
    const mode_t mode = st.st_mode & 07777;
    return (mode & ~kLockFileMode) == 0 && (mode & 0600) == 0600 && ageMs < ClassListLock::kWaitMs;
}

// Gives this account's own lock file, open at fd (for reading or writing)
// and found as st, the lock file's rights: no access control list (one the
// folder's default gave it goes), mode 0622 whatever the umask; nothing is
// changed on a lock file that has them, unless this program made it (its
// list may hold entries its mode does not show).
void giveLockFileRights(int fd, const struct stat& st, bool made)
{
    if (st.st_uid != ::geteuid() || !lockFileShape(st) || (!made && (st.st_mode & 07777) == kLockFileMode))
        return;
    ::fremovexattr(fd, kAclName);
    if ((st.st_mode & 07777) != kLockFileMode)
        ::fchmod(fd, kLockFileMode);
}

} // namespace

ClassListLock::Wait::Wait(const QDeadlineTimer& deadline) : m_deadline(deadline), m_pauseMs(kFirstPauseMs) {}

void ClassListLock::Wait::Pause()
{
    const qint64 left = m_deadline.remainingTime();
    if (left > 0)
        QThread::msleep(unsigned(std::min<qint64>(m_pauseMs, left)));
    m_pauseMs = std::min(2 * m_pauseMs, kLongestPauseMs);
}

void ClassListLock::Wait::PausesAnew() { m_pauseMs = kFirstPauseMs; }

void ClassListLock::Wait::PauseToTheEnd()
{
    if (const qint64 left = m_deadline.remainingTime(); left > 0)
        QThread::msleep(unsigned(left));
}

ClassListLock::ClassListLock(const QString& listPath, int waitMs) : ClassListLock(listPath, QDeadlineTimer(waitMs)) {}

ClassListLock::ClassListLock(const QString& listPath, const QDeadlineTimer& deadline)
    : ClassListLock(Final{FileNames::FinalPath(listPath)}, Wait(deadline), WholeFiles::AskAccountsFor(listPath))
{
}

ClassListLock::ClassListLock(const Final& list, Wait&& wait, FileRights::NamedAccounts&& named)
    : ClassListLock(list, wait, named)
{
}

ClassListLock::ClassListLock(const Final& list, Wait& wait, const FileRights::NamedAccounts& named)
    : m_listPath(list.path), m_listName(QFile::encodeName(QFileInfo(m_listPath).fileName())),
      m_lockName(FileNames::LockName(m_listName)), m_named(named)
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
    for (;;) {
        // The folder first, then the lock file: every program takes them in
        // that order, and waits holding neither.
        const Flock folder = m_folderLock >= 0 ? tryLock(m_folderLock) : Flock::None;
        if (folder == Flock::None)
            closeAt(m_folderLock);
        Try file = folder == Flock::Busy ? Try::Busy : Try::Failed;
        if (folder == Flock::Got || folder == Flock::None) {
            file = tryLockFile();
            if (file == Try::Got || file == Try::None)
                break;
            if (folder == Flock::Got)
                ::flock(m_folderLock, LOCK_UN);
        }
        // What waiting cannot change is refused at once; what may pass, once
        // the wait is over, for what stood in the way at its last try.
        if (file == Try::InTheWay || file == Try::Refused || wait.Over()) {
            switch (file) {
            case Try::Busy: m_code = FileErrors::FileInUse; break;
            case Try::Again: m_code = FileErrors::LockLost; break;
            case Try::InTheMaking:
            case Try::InTheWay: m_code = FileErrors::LockFileRefused; break;
            case Try::Failed: m_code = FileErrors::LockUnavailable; break;
            default: break;
            }
            m_status = file == Try::Busy ? Status::Busy : Status::Refused;
            closeAt(m_lockFile);
            closeAt(m_folderLock);
            closeAt(m_folder);
            return;
        }
        // Every other failure waits as a lock held elsewhere does: a cause
        // that lasts (a lock service that does not answer, a lock file
        // removed again and again) costs a few dozen tries, not a loop.
        wait.Pause();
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
    case Flock::Failed: return Try::Failed;
    case Flock::Gone: closeAt(m_lockFile); return failedOnLockFile(ESTALE);
    case Flock::None: break;
    }
    closeAt(m_lockFile);
    return Try::None;
}

ClassListLock::Try ClassListLock::openLockFile()
{
    // Looked at before it is opened, never through a link: a FIFO or a
    // device at its name is not opened.
    const int at = ::openat(m_folder, m_lockName.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (at < 0) {
        if (errno != ENOENT)
            return failedOnLockFile(errno);
        const int fd = ::openat(m_folder, m_lockName.constData(), kLockFileFlags | O_CREAT | O_EXCL, kLockFileMode);
        if (fd >= 0)
            return opened(fd, true);
        // Made by another program meanwhile; else what the write itself
        // would meet: the folder refusing a new entry, a full disk.
        return errno == EEXIST ? Try::Again : refuse(errno);
    }
    // Looked at as found: one with no name left was removed or replaced
    // meanwhile; anything but a lock file is left as it is.
    struct stat named;
    const Try found = ::fstat(at, &named) != 0 ? failedOnLockFile(errno)
                      : named.st_nlink == 0    ? Try::Again
                      : lockFileShape(named)   ? openFound(at, named)
                                               : Try::InTheWay;
    ::close(at);
    return found;
}

ClassListLock::Try ClassListLock::openFound(int at, const struct stat& named)
{
    int fd = FolderEntries::Reopen(at, named, m_folder, m_lockName, kLockFileFlags);
    const bool own = named.st_uid == ::geteuid();
    if (fd < 0 && (errno == EACCES || errno == EPERM) && own) {
        // This account's own lock file, which its mode keeps it from
        // opening for writing (an earlier build made it read only): given
        // its rights through the file opened for reading, which needs no
        // /proc, then opened again.
        const int readable = FolderEntries::Reopen(at, named, m_folder, m_lockName,
                                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat st;
        if (readable >= 0 && ::fstat(readable, &st) == 0)
            giveLockFileRights(readable, st, false);
        if (readable >= 0)
            ::close(readable);
        fd = FolderEntries::Reopen(at, named, m_folder, m_lockName, kLockFileFlags);
    }
    if (fd >= 0)
        return opened(fd, false);
    switch (errno) {
    // Removed or replaced meanwhile.
    case ENOENT: return Try::Again;
    // A lock file this account may not write: another account's, made for
    // itself alone (by an earlier build, or set so since), unless it may be
    // a new one that its maker has not yet opened to every account.
    case EACCES:
    case EPERM: return !own && inTheMaking(named) ? Try::InTheMaking : Try::InTheWay;
    // A file system read only, for one.
    default: return failedOnLockFile(errno);
    }
}

ClassListLock::Try ClassListLock::opened(int fd, bool made)
{
    // Looked at again once open: what was written into it or linked to it
    // meanwhile makes it no lock file; removed or replaced meanwhile, it has
    // no name left.
    if (::fstat(fd, &m_lockStat) != 0) {
        const int error = errno;
        ::close(fd);
        return failedOnLockFile(error);
    }
    if (!lockFileShape(m_lockStat)) {
        ::close(fd);
        return m_lockStat.st_nlink == 0 ? Try::Again : Try::InTheWay;
    }
    m_lockFile = fd;
    giveLockFileRights(m_lockFile, m_lockStat, made);
    return Try::Got;
}

ClassListLock::Try ClassListLock::failedOnLockFile(int error)
{
    // A network file system's client answers ESTALE for a file that its
    // server no longer has: the lock file removed or replaced meanwhile,
    // unless the list's folder is gone too.
    struct stat folder;
    if (error == ESTALE && (::fstat(m_folder, &folder) == 0 || errno != ESTALE))
        return Try::Again;
    return refuse(error);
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

bool ClassListLock::rightsAsAsked() const
{
    return (m_status != Status::Held && m_status != Status::NoLocks) || m_folder < 0
           || m_named.AskedForFileAt(m_folder, m_listName);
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
    // Replaced while it was read, which a network file system's client
    // answers with ESTALE, or before its rights were: another program wrote
    // it under a lock this one no longer holds.
    struct stat named;
    if (read.code == FileErrors::OfSystemError(ESTALE)
        || (read.status == WholeFiles::Reading::Read && found.status == FileRights::Captured::Unreadable
            && (::fstatat(m_folder, m_listName.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0
                || !sameFile(named, found.found))))
        return {WholeFiles::Reading::Failed, {}, lose()};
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
    // The list as read under this lock, else as it is now: a list whose
    // rights changed since its accounts were asked is not written with
    // accounts never asked of.
    const FileRights::Captured found = m_read ? *m_read : FileRights::Capture(m_folder, m_listName);
    if (found.status == FileRights::Captured::Read && !m_named.AskedFor(found.rights)) {
        m_askAgain = true;
        return lose();
    }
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
        &found, &m_named);
}
