#include "core/WholeFiles.h"

#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/FileRights.h"
#include "core/FolderEntries.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

// Puts bytes on the disk in a new temporary file of the folder open at the
// descriptor folderFd, named FileNames::TemporaryName of name: created
// without following or replacing any entry, permissions as the umask leaves
// them, every byte written, synced (where the file system syncs at all) and
// closed. With rights (of the file it replaces) it is made for its owner
// alone and given them only once written and synced: no one else opens it
// before. 0 and temp its name, or the errno of the step that failed and no
// temporary file.
int writeTemporary(int folderFd, const QByteArray& name, const QByteArray& bytes,
                   const std::optional<FileRights::Rights>& rights, QByteArray& temp)
{
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < kMostNames; ++tries) {
        temp = FileNames::TemporaryName(name);
        fd = ::openat(folderFd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rights ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (error == 0 && rights)
        FileRights::Give(fd, *rights);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0)
        ::unlinkat(folderFd, temp.constData(), 0);
    return error;
}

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

// Syncs the entries of the folder open at the descriptor folderFd, where it
// can be read and synced: a renamed file keeps its name through a crash.
void syncFolder(int folderFd)
{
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

// The reading of the file at path that ReadRegular gave as bytes, or failed
// with error.
Reading reading(std::optional<QByteArray>&& bytes, int error, const QString& path)
{
    if (bytes)
        return {Reading::Read, std::move(*bytes), 0};
    if (error != 0)
        return {Reading::Failed, {}, FileErrors::CodeOf(error, false, path)};
    return {};
}

} // namespace

Reading ReadWhole(const QString& path, qint64 most)
{
    int error = 0;
    std::optional<QByteArray> bytes = FolderEntries::ReadRegular(QFile::encodeName(path), most, &error);
    return reading(std::move(bytes), error, path);
}

Reading ReadWholeIn(int folderFd, const QString& path, qint64 most)
{
    int error = 0;
    std::optional<QByteArray> bytes = FolderEntries::ReadRegularIn(
        folderFd, QFile::encodeName(QFileInfo(path).fileName()), most, &error);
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

int WriteWholeIn(int folderFd, const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    const std::optional<FileRights::Rights> rights = FileRights::Capture(folderFd, name);
    // The rename needs only the folder's right: the file's own is asked here.
    if (rights && ::faccessat(folderFd, name.constData(), W_OK, AT_EACCESS) != 0)
        return FileErrors::CodeOf(errno, true, path);
    QByteArray temp;
    int error = writeTemporary(folderFd, name, bytes, rights, temp);
    if (error == 0 && ::renameat(folderFd, temp.constData(), folderFd, name.constData()) != 0) {
        error = errno;
        ::unlinkat(folderFd, temp.constData(), 0);
    }
    if (error != 0)
        return FileErrors::CodeOf(error, true, path);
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
    QByteArray temp;
    int error = writeTemporary(folderFd, QFile::encodeName(nameTaken), bytes, std::nullopt, temp);
    if (error == 0) {
        for (int tries = 1;; ++tries) {
            error = renameNoReplace(folderFd, temp, QFile::encodeName(nameTaken));
            if (error != EEXIST || tries == kMostNames)
                break;
            nameTaken = freeName();
        }
        if (error != 0)
            ::unlinkat(folderFd, temp.constData(), 0);
        else
            syncFolder(folderFd);
    }
    ::close(folderFd);
    return error == 0 ? 0 : FileErrors::CodeOf(error, true, FolderEntries::Path(folderPath, nameTaken));
}

} // namespace WholeFiles
