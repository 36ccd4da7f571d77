#include "testsupport/CursorWhileWaiting.h"

#include "core/FileNames.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The longest the program may take to open the lock file.
constexpr int kOpenedWithinMs = 60000;

} // namespace

CursorWhileWaiting::CursorWhileWaiting(const QString& listPath)
{
    const QByteArray lockPath = QFile::encodeName(FileNames::LockPath(listPath));
    m_lockFile = ::open(lockPath.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0622);
    if (m_lockFile < 0 || ::flock(m_lockFile, LOCK_EX) != 0)
        return;
    m_watch = ::inotify_init1(IN_CLOEXEC);
    if (m_watch < 0 || ::inotify_add_watch(m_watch, lockPath.constData(), IN_OPEN) < 0)
        return;
    m_thread = std::thread([this] {
        pollfd opened{m_watch, POLLIN, 0};
        if (::poll(&opened, 1, kOpenedWithinMs) == 1) {
            // The program set its cursor before it opened the lock file, and
            // touches it no more while it waits.
            const QCursor* cursor = QGuiApplication::overrideCursor();
            m_shown = cursor ? int(cursor->shape()) : -1;
        }
        ::close(m_lockFile);
        m_lockFile = -1;
    });
}

CursorWhileWaiting::~CursorWhileWaiting()
{
    if (m_thread.joinable())
        m_thread.join();
    if (m_lockFile >= 0)
        ::close(m_lockFile);
    if (m_watch >= 0)
        ::close(m_watch);
}

std::optional<int> CursorWhileWaiting::Shown()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_shown;
}
