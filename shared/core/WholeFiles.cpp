#include "core/WholeFiles.h"

#include "core/AccountDatabase.h"
#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/FileRights.h"
#include "core/FolderEntries.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace WholeFiles {

namespace {

// How many names a new file tries before it gives up: names of temporary
// files (random, all taken only by chance or by design) and free names taken
// since they were found free.
constexpr int kMostNames = 64;

// Writes every byte to fd. 0, or the errno of the write that failed (EIO for
// a write that wrote nothing and gave no error).
int writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0)
            return EIO;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

// A temporary file of a whole write, new in the folder open at the
// descriptor folderFd, named FileNames::TemporaryName of a file's name:
// created without following or replacing any entry, with mode less the
// umask (the folder's default access control list applying), every byte
// written and synced (where the file system syncs at all). Its descriptor
// stays open while it lives, so that no other file takes its inode, which
// its name, and the file's once renamed, must lead to.
class Temporary {
public:
    Temporary(int folderFd, const QByteArray& name, mode_t mode, const QByteArray& bytes) : m_folderFd(folderFd)
    {
        for (int tries = 0; m_fd < 0 && tries < kMostNames; ++tries) {
            m_name = FileNames::TemporaryName(name);
            m_fd = ::openat(folderFd, m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (m_fd < 0 && errno != EEXIST) {
                m_error = errno;
                return;
            }
        }
        if (m_fd < 0) {
            m_error = EEXIST;
            return;
        }
        if (::fstat(m_fd, &m_made) != 0) {
            m_error = errno;
            ::unlinkat(folderFd, m_name.constData(), 0);
            return;
        }
        m_error = writeAll(m_fd, bytes);
        if (m_error == 0 && ::fsync(m_fd) != 0 && errno != EINVAL)
            m_error = errno;
        if (m_error != 0)
            Remove();
    }
    ~Temporary()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    // 0 once made, written and synced; else the errno of the step that
    // failed, and no temporary file is left.
    int Error() const { return m_error; }
    int Fd() const { return m_fd; }
    // The file as made (its status once created).
    const struct stat& Made() const { return m_made; }
    const QByteArray& Name() const { return m_name; }
    // True when the entry named name in the folder is this file.
    bool At(const QByteArray& name) const
    {
        struct stat st;
        return ::fstatat(m_folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
               && st.st_dev == m_made.st_dev && st.st_ino == m_made.st_ino;
    }
    // Removes its name, only while it is this file's.
    void Remove() const
    {
        if (At(m_name))
            ::unlinkat(m_folderFd, m_name.constData(), 0);
    }

private:
    int m_folderFd;
    int m_fd = -1;
    int m_error = 0;
    QByteArray m_name;
    struct stat m_made = {};
};

// Gives the file named from the name to, both in the folder open at the
// descriptor folderFd, replacing no entry there (a link included). 0, or
// the errno of the failure: EEXIST when to is taken.
int renameNoReplace(int folderFd, const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(folderFd, from.constData(), folderFd, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot rename so: a second link, which no entry at
    // the name lets be made, then the first one removed.
    if (::linkat(folderFd, from.constData(), folderFd, to.constData(), 0) != 0)
        return errno;
    ::unlinkat(folderFd, from.constData(), 0);
    return 0;
}

// Syncs the entries of the folder open at the descriptor folderFd (open for
// reading, or else opened so here), where it can be read and synced: a
// renamed file keeps its name through a crash.
void syncFolder(int folderFd)
{
    if (::fsync(folderFd) == 0 || errno != EBADF)
        return;
    const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Opens the folder at folderPath only as a path, for the calls that name an
// entry in it: its own right to be read is not needed. The descriptor, or
// -1 with errno set.
int openFolder(const QString& folderPath)
{
    return ::open(QFile::encodeName(folderPath).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The reading of the file at path that ReadRegular gave as bytes, or refused
// or failed with error.
Reading reading(std::optional<QByteArray>&& bytes, int error, const QString& path)
{
    if (bytes)
        return {Reading::Read, std::move(*bytes), 0};
    if (error == EFBIG)
        return {Reading::TooLarge, {}, 0};
    if (error != 0)
        return {Reading::Failed, {}, FileErrors::CodeOf(error, false, path)};
    return {Reading::Special, {}, 0};
}

// The code of a rename of a temporary file that failed with error: a
// missing entry is the temporary file, removed meanwhile (its folder cannot
// go while it holds it).
int renameCode(int error, const QString& path)
{
    return error == ENOENT ? int(FileErrors::TemporaryGone) : FileErrors::CodeOf(error, true, path);
}

// WriteNew in the folder open at the descriptor folderFd, whose path is
// folderPath.
int writeNewIn(int folderFd, const QString& folderPath, const QByteArray& bytes,
               const std::function<QString()>& freeName, QString& nameTaken)
{
    const Temporary temp(folderFd, QFile::encodeName(nameTaken), 0666, bytes);
    if (temp.Error() != 0)
        return FileErrors::CodeOf(temp.Error(), true, FolderEntries::Path(folderPath, nameTaken));
    for (int tries = 1;; ++tries) {
        if (!temp.At(temp.Name()))
            return FileErrors::TemporaryGone;
        const int error = renameNoReplace(folderFd, temp.Name(), QFile::encodeName(nameTaken));
        if (error == 0)
            break;
        if (error != EEXIST || tries == kMostNames) {
            temp.Remove();
            return renameCode(error, FolderEntries::Path(folderPath, nameTaken));
        }
        nameTaken = freeName();
    }
    if (!temp.At(QFile::encodeName(nameTaken)))
        return FileErrors::NameTaken;
    syncFolder(folderFd);
    return 0;
}

// The accounts a write names of the file named name, found as found (none:
// no regular file to replace), in the folder open at the descriptor
// folderFd, asked now (again, after earlier, where given).
FileRights::NamedAccounts namedBy(int folderFd, const QByteArray& name, const struct stat* found,
                                  const FileRights::NamedAccounts* earlier = nullptr)
{
    if (!found)
        return {};
    // A file of ours gets its folder's group where that is set-group-id.
    struct stat folder;
    const gid_t made = ::fstat(folderFd, &folder) == 0 && (folder.st_mode & S_ISGID) ? folder.st_gid : ::getegid();
    return FileRights::NamedAccounts(folderFd, name, *found, made, AccountDatabase::Account::Current(), earlier);
}

} // namespace

FileRights::NamedAccounts AskAccountsFor(const QString& path, const FileRights::NamedAccounts* earlier)
{
    const QString target = FileNames::FinalPath(path);
    const int folderFd = openFolder(QFileInfo(target).absolutePath());
    if (folderFd < 0)
        return {};
    const QByteArray name = QFile::encodeName(QFileInfo(target).fileName());
    struct stat found;
    const bool regular = ::fstatat(folderFd, name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0
                         && S_ISREG(found.st_mode);
    const FileRights::NamedAccounts named = namedBy(folderFd, name, regular ? &found : nullptr, earlier);
    ::close(folderFd);
    return named;
}

Reading ReadWhole(const QString& path, qint64 most, FolderEntries::Stamp* stamp)
{
    int error = 0;
    std::optional<QByteArray> bytes = FolderEntries::ReadRegularIn(AT_FDCWD, QFile::encodeName(path), most, &error,
                                                                   [stamp](int, const struct stat& st) {
                                                                       if (stamp)
                                                                           *stamp = FolderEntries::StampOf(st);
                                                                   });
    return reading(std::move(bytes), error, path);
}

Reading ReadWholeIn(int folderFd, const QString& path, qint64 most, FileRights::Captured* rights)
{
    int error = 0;
    std::optional<QByteArray> bytes = FolderEntries::ReadRegularIn(
        folderFd, QFile::encodeName(QFileInfo(path).fileName()), most, &error, [rights](int fd, const struct stat& st) {
            if (rights)
                *rights = FileRights::Capture(fd, st);
        });
    return reading(std::move(bytes), error, path);
}

int WriteWhole(const QString& path, const QByteArray& bytes)
{
    const QString target = FileNames::FinalPath(path);
    const int folderFd = openFolder(QFileInfo(target).absolutePath());
    if (folderFd < 0)
        return FileErrors::CodeOf(errno, true, path);
    const int code = WriteWholeIn(folderFd, target, bytes);
    ::close(folderFd);
    return code;
}

int WriteWholeIn(int folderFd, const QString& path, const QByteArray& bytes,
                 const std::function<int(const struct stat* replaced)>& beforeRename, const FileRights::Captured* known,
                 const FileRights::NamedAccounts* named)
{
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    const FileRights::Captured old = known ? *known : FileRights::Capture(folderFd, name);
    const bool replacing = old.status != FileRights::Captured::NoFile;
    if (old.status == FileRights::Captured::Unreadable)
        return FileErrors::RightsUnread;
    // No file there: a FIFO or socket is replaced by the rename alone, never
    // opened, the new file given a new file's rights (a pipe's rights are no
    // file's); a folder (which the rename would refuse) or a device is not
    // replaced.
    struct stat other;
    const bool otherEntry = !replacing && ::fstatat(folderFd, name.constData(), &other, AT_SYMLINK_NOFOLLOW) == 0;
    if (otherEntry && S_ISDIR(other.st_mode))
        return FileErrors::FolderAtName;
    if (otherEntry && (S_ISCHR(other.st_mode) || S_ISBLK(other.st_mode)))
        return FileErrors::OfSystemError(ENODEV);
    const bool pipe = otherEntry && (S_ISFIFO(other.st_mode) || S_ISSOCK(other.st_mode));
    // The rename needs only the folder's right: the file's own is weighed
    // here (root's is every right).
    if (replacing && ::geteuid() != 0
        && (FileRights::AccessOf(old.rights, AccountDatabase::Account::Current()) & W_OK) == 0)
        return FileErrors::AccessDenied;
    // Written without a lock, the database is asked here, before the file
    // is made.
    std::optional<FileRights::NamedAccounts> asked;
    if (!named)
        named = &asked.emplace(
            namedBy(folderFd, name, old.status == FileRights::Captured::Read ? &old.found : nullptr));
    // A file that replaces one is no one else's until it has that one's
    // rights: no one opens it whom that file does not let in.
    const Temporary temp(folderFd, name, replacing ? 0600 : 0666, bytes);
    if (temp.Error() != 0)
        return FileErrors::CodeOf(temp.Error(), true, path);
    if (const int given = replacing ? FileRights::Give(temp.Fd(), temp.Made(), old.rights, *named) : 0; given != 0) {
        temp.Remove();
        return given == FileRights::kTooManyToName ? FileErrors::TooManyToName : FileErrors::RightsNotGiven;
    }
    if (const int code = beforeRename ? beforeRename(replacing ? &old.found : pipe ? &other : nullptr) : 0; code != 0) {
        temp.Remove();
        return code;
    }
    if (!temp.At(temp.Name()))
        return FileErrors::TemporaryGone;
    if (::renameat(folderFd, temp.Name().constData(), folderFd, name.constData()) != 0) {
        const int error = errno;
        temp.Remove();
        return renameCode(error, path);
    }
    if (!temp.At(name))
        return FileErrors::NameTaken;
    syncFolder(folderFd);
    return 0;
}

int WriteNew(const QString& folderPath, const QByteArray& bytes, const std::function<QString()>& freeName,
             QString& nameTaken)
{
    nameTaken = freeName();
    const int folderFd = openFolder(folderPath);
    if (folderFd < 0)
        return FileErrors::CodeOf(errno, true, FolderEntries::Path(folderPath, nameTaken));
    const int code = writeNewIn(folderFd, folderPath, bytes, freeName, nameTaken);
    ::close(folderFd);
    return code;
}

bool Reading::Tells() const
{
    return status != Failed || code == FileErrors::FileNotFound || code == FileErrors::DestinationMissing;
}

} // namespace WholeFiles
