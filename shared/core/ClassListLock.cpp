#include "core/ClassListLock.h"

#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/WholeFiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// How long a program waiting for the lock sleeps between two tries: the
// lock is held for the milliseconds of a read and a write, and let go for
// as little between two writes of one program.
constexpr int kTryEveryMs = 1;

} // namespace

ClassListLock::ClassListLock(const QString& listPath, int waitMs) : m_listPath(FileNames::FinalPath(listPath))
{
    // Read access is what a lock is taken on; a folder opens without waiting.
    const QByteArray folder = QFile::encodeName(QFileInfo(m_listPath).absolutePath());
    m_folder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        m_status = Status::FolderRefused;
        m_code = FileErrors::CodeOf(errno, true, m_listPath);
        return;
    }
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (::flock(m_folder, LOCK_EX | LOCK_NB) == 0)
            break;
        const int error = errno;
        if (error == EINTR)
            continue;
        // A file system without locks is not busy: the write goes on.
        if (error != EWOULDBLOCK) {
            m_status = Status::NoLocks;
            return;
        }
        if (deadline.hasExpired()) {
            m_status = Status::Busy;
            ::close(m_folder);
            m_folder = -1;
            return;
        }
        QThread::msleep(kTryEveryMs);
    }
    m_status = Status::Held;
}

ClassListLock::~ClassListLock()
{
    // Closing the folder lets the lock go.
    if (m_folder >= 0)
        ::close(m_folder);
}

void ClassListLock::RemoveLeftovers() const
{
    if (m_status == Status::Held)
        FileNames::RemoveLeftovers(m_folder, m_listPath);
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
    return WholeFiles::WriteWholeIn(m_folder, m_listPath, bytes);
}
