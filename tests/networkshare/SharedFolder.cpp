/*
 * Mounts a fresh temporary folder twice through network_share, one child process per computer,
 * turning the ShareOptions into command-line flags and waiting for each process to print "mounted"
 * before starting the next. The first mount that does not come up stops the constructor, which
 * records why in m_failure and whether the system refused FUSE. The destructor lazily unmounts
 * each started mount, then waits for its process to end, terminating or killing it if it lingers.
 * Counts are read back as extended attributes of each mount's root.
 */
#include "tests/networkshare/SharedFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/xattr.h>

namespace {

// The longest a mount may take to come or to go on a busy machine.
constexpr int kMountMs = 30000;

// The exit code of network_share when the system refuses the mount.
constexpr int kMountRefused = 3;

} // namespace

SharedFolder::SharedFolder(const QString& flockAs, const ShareOptions& options) : m_options(options)
{
    // Without /dev/fuse no mount can succeed, so this counts as refused and no process is started;
    // both m_mounts slots stay null, which the destructor skips.
    if (!QFileInfo::exists("/dev/fuse")) {
        m_refused = true;
        m_failure = "the system offers no FUSE here: /dev/fuse is missing";
        return;
    }
    // The folder is what the server holds; computer0 and computer1 are the mount points.
    const QDir dir(m_dir.path());
    for (const char* folder : {"folder", "computer0", "computer1"})
        dir.mkpath(folder);
    for (int computer = 0; computer < 2; ++computer) {
        std::unique_ptr<QProcess>& mount = m_mounts[computer];
        mount = std::make_unique<QProcess>();
        QStringList arguments;
        if (options.delayUs > 0)
            arguments << "--delay-us" << QString::number(options.delayUs);
        if (options.log)
            arguments << "--log" << Log(computer);
        if (options.lockError != 0)
            arguments << "--lock-error" << QString::number(options.lockError);
        // lockErrors defaults to -1, so the flag is passed only for 0 or more.
        if (options.lockErrors >= 0)
            arguments << "--lock-errors" << QString::number(options.lockErrors);
        if (!options.meddle.isEmpty())
            arguments << "--meddle" << options.meddle;
        if (options.meddleAtOpen)
            arguments << "--meddle-at"
                      << "open";
        if (options.goneError != 0)
            arguments << "--gone-error" << QString::number(options.goneError);
        // The last three arguments are positional: flockAs, then the served folder, then the mount
        // point.
        mount->start(NETWORK_SHARE, arguments << flockAs << Folder() << Computer(computer));
        const QDeadlineTimer deadline(kMountMs);
        // One 30 s deadline covers this wait for the first line and the waitForFinished below; a
        // process that dies or stays silent ends the loop.
        while (!mount->canReadLine() && mount->waitForReadyRead(int(deadline.remainingTime()))) {}
        if (mount->canReadLine() && mount->readLine() == "mounted\n")
            continue;
        mount->waitForFinished(int(deadline.remainingTime()));
        // Only a normal exit with code 3 counts as refused, so a crash or a failed start fails the
        // test instead of skipping it.
        m_refused = mount->exitStatus() == QProcess::NormalExit && mount->exitCode() == kMountRefused;
        m_failure = QString("%1 at %2 (%3, exit code %4): %5")
                        .arg(m_refused ? "the system refused the FUSE mount" : "network_share did not mount",
                             Computer(computer), mount->errorString())
                        .arg(mount->exitCode())
                        .arg(QString::fromLocal8Bit(mount->readAllStandardError()).trimmed());
        // Computer 1 is not started once computer 0 fails; its slot stays null.
        return;
    }
}

SharedFolder::~SharedFolder()
{
    for (int computer = 0; computer < 2; ++computer) {
        QProcess* mount = m_mounts[computer].get();
        if (!mount)
            continue;
        // Lazily, even when network_share ended: what is still open there
        // keeps the mount alive, out of the folder's tree, until it is
        // closed. The connection then ends and network_share with it; one
        // stopped ends the connection itself.
        QProcess unmount;
        unmount.start("fusermount3", {"-u", "-z", "-q", Computer(computer)});
        unmount.waitForFinished(kMountMs);
        // The process gets up to 30 s to end after the unmount before it is terminated, then
        // killed.
        if (mount->state() != QProcess::NotRunning && !mount->waitForFinished(kMountMs)) {
            mount->terminate();
            if (!mount->waitForFinished(kMountMs))
                mount->kill();
        }
    }
}

QString SharedFolder::Folder() const { return m_dir.filePath("folder"); }

QString SharedFolder::Computer(int computer) const { return m_dir.filePath(QString("computer%1").arg(computer)); }

qint64 SharedFolder::Requests(int computer) const { return count(computer, "user.network_share.requests"); }

qint64 SharedFolder::Meddled(int computer) const { return count(computer, "user.network_share.meddled"); }

qint64 SharedFolder::count(int computer, const char* name) const
{
    char value[32];
    const ssize_t length = ::getxattr(QFile::encodeName(Computer(computer)).constData(), name, value, sizeof value);
    // At most 32 bytes are read as decimal text; a failed call (-1) or an empty value gives -1.
    return length > 0 ? QByteArray(value, int(length)).toLongLong() : -1;
}

QString SharedFolder::Log(int computer) const
{
    return m_options.log ? m_dir.filePath(QString("computer%1.log").arg(computer)) : QString();
}
