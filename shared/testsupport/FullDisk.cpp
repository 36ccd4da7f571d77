/*
 * Carries out the full-disk helpers. FileSizeLimit saves the file size limit and the SIGXFSZ
 * handler, then restores them. MountedFileSystem mounts on its temporary folder and detaches the
 * mount when destroyed. FullFileSystem fills its tmpfs, uses up its entries, or remounts it
 * read-only. SmallBlocksFileSystem builds and loop-mounts an ext4 image through the mkfs.ext4 and
 * mount programs. Where a step fails, a reason is stored, the folder stays empty, and the methods
 * that need the folder return false.
 */
#include "testsupport/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    m_soft = old.rlim_cur;
    m_hard = old.rlim_max;
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes. The hard limit stays as it was, so the destructor can raise the
    // soft limit back without privilege.
    const rlimit limit{rlim_t(bytes), old.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    const rlimit old{rlim_t(m_soft), rlim_t(m_hard)};
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, m_handler);
}

MountedFileSystem::MountedFileSystem() = default;

MountedFileSystem::~MountedFileSystem()
{
    // MNT_DETACH lets go even while files are open. m_dir, destroyed after this body, then removes
    // the folder.
    if (!m_folder.isEmpty())
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

QString MountedFileSystem::Folder() const { return m_folder; }

QString MountedFileSystem::Reason() const { return m_reason; }

void MountedFileSystem::Mount(const char* type, const char* options)
{
    if (::mount(type, QFile::encodeName(m_dir.path()).constData(), type, MS_NOSUID | MS_NODEV, options) == 0) {
        m_folder = m_dir.path();
        return;
    }
    m_reason = QStringLiteral("no %1 could be mounted here (").arg(QLatin1String(type))
               + QString::fromLocal8Bit(std::strerror(errno))
               + QStringLiteral("): it takes root and the right to mount");
}

FullFileSystem::FullFileSystem() { Mount("tmpfs", "size=64k,nr_inodes=16,mode=0700"); }

bool FullFileSystem::Fill()
{
    if (m_folder.isEmpty())
        return false;
    const int fd = ::open(QFile::encodeName(m_folder + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    bool full = false;
    // Writes whole blocks while they fit. On each ENOSPC the size halves, 4096, 2048, down to 1,
    // then 0 ends the loop, so the last free bytes are taken too. Any other error stops the loop,
    // and the result is false unless ENOSPC came first.
    for (qsizetype size = block.size(); size > 0;) {
        if (::write(fd, block.constData(), size_t(size)) >= 0)
            continue;
        if (errno != ENOSPC)
            break;
        full = true;
        size /= 2;
    }
    ::close(fd);
    return full;
}

bool FullFileSystem::UseUpEntries()
{
    if (m_folder.isEmpty())
        return false;
    // O_EXCL makes a fresh file each time. The result is true only when open finally fails for
    // want of space, such as the 16 entries running out.
    for (int n = 1;; ++n) {
        const QByteArray path = QFile::encodeName(m_folder + QStringLiteral("/entry%1").arg(n));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno == ENOSPC;
        ::close(fd);
    }
}

bool FullFileSystem::MakeReadOnly()
{
    const QByteArray folder = QFile::encodeName(m_folder);
    // A remount keeps the files already written.
    return !m_folder.isEmpty()
           && ::mount("tmpfs", folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr)
                  == 0;
}

SmallBlocksFileSystem::SmallBlocksFileSystem()
{
    const QString image = m_dir.filePath(QStringLiteral("ext4.img"));
    const QString folder = m_dir.filePath(QStringLiteral("mounted"));
    QFile file(image);
    // 8 << 20 bytes is 8 MiB. The image is only sized here; mkfs.ext4 formats it below.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(8 << 20) || !QDir().mkdir(folder)) {
        m_reason = QStringLiteral("no image file could be made in ") + m_dir.path();
        return;
    }
    file.close();
    const auto run = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        // A program counts as succeeded only when it finishes within 60 seconds, exits normally
        // and returns 0. A program that does not start fails the wait.
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    };
    if (!run(QStringLiteral("mkfs.ext4"), {"-q", "-F", "-b", "1024", image})) {
        m_reason = QStringLiteral("mkfs.ext4 could not make an ext4 file system with 1 KiB blocks here");
        return;
    }
    // m_folder is set only on success, so the destructor unmounts only what was mounted.
    if (run(QStringLiteral("mount"), {"-o", "loop", image, folder}))
        m_folder = folder;
    else
        m_reason = QStringLiteral("no image could be mounted through a loop device here: it takes root, loop devices "
                                  "and the right to mount");
}

RamFileSystem::RamFileSystem() { Mount("ramfs", "mode=0700"); }
