#include "core/FileNames.h"

#include "core/FolderEntries.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace FileNames {

namespace {

// What a temporary file's name holds after the name of its file: the mark
// of this suite's writes, then random letters and digits, how many. What a
// lock file's name holds after it.
constexpr char kTemporaryMark[] = ".~koravendel-write-";
constexpr char kLockMark[] = ".~koravendel-lock";
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype kSuffixLength = 8;

// How many links a path is followed through before FinalPath gives up (a
// loop of links).
constexpr int kMostLinks = 40;

// How many bytes of a folder's entries are read at once. Through a FUSE
// share each read is a request to the server, answered with at most that
// many bytes: readdir reads 32 KiB at a time, some 600 results files'
// names; 1 MiB is the most a FUSE client asks for in one request (256
// pages), so a folder of 20,000 results files is read in 3 requests, not
// readdir's 36. On a local disk the size changes nothing measurable.
constexpr size_t kEntriesBytes = 1024 * 1024;

// Random letters and digits, the end of a temporary file's name.
QByteArray randomSuffix()
{
    QByteArray suffix(kSuffixLength, Qt::Uninitialized);
    for (char& c : suffix)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return suffix;
}

// The name of an entry of the file named name (its bytes) that holds mark
// and then ending more bytes: hidden, beside the file and its own, "." +
// name + mark, or, where the whole name would be longer than a file name
// may be (255 bytes), "." + the 64 hex digits of the SHA-256 of name +
// mark, which always fits and still belongs to that one file.
QByteArray markedName(const QByteArray& name, const char* mark, qsizetype ending)
{
    if (1 + name.size() + qsizetype(std::strlen(mark)) + ending <= NAME_MAX)
        return '.' + name + mark;
    return '.' + QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex() + mark;
}

// The name of a temporary file of the file named name up to its random
// letters.
QByteArray temporaryStart(const QByteArray& name) { return markedName(name, kTemporaryMark, kSuffixLength); }

// True when the bytes from begin to end are the random letters or digits
// that end a temporary file's name.
bool isSuffix(const char* begin, const char* end)
{
    return end - begin == kSuffixLength
           && std::all_of(begin, end, [](char c) { return c != 0 && std::strchr(kLetters, c); });
}

// True when entry, a name of length bytes, is the name of a temporary file
// whose name begins with start.
bool isTemporary(const char* entry, size_t length, const QByteArray& start)
{
    return length >= size_t(start.size()) && std::memcmp(entry, start.constData(), size_t(start.size())) == 0
           && isSuffix(entry + start.size(), entry + length);
}

// True when entry, a name of length bytes, is the name of a hidden temporary
// file whose name holds end right before its random letters.
bool isTemporaryEnding(const char* entry, size_t length, const QByteArray& end)
{
    const size_t tail = size_t(end.size() + kSuffixLength);
    if (length < 1 + tail || entry[0] != '.')
        return false;
    const char* at = entry + length - tail;
    return std::memcmp(at, end.constData(), size_t(end.size())) == 0 && isSuffix(at + end.size(), entry + length);
}

// True when this run looked through the folder at folderPath for the
// leftovers what tells (State::lookedAt) less than kLeftoverSeconds ago;
// otherwise notes that it looks now.
bool lookedLately(const QString& folderPath, const QByteArray& what)
{
    State& s = state();
    const qint64 now = Now();
    const std::pair<QString, QByteArray> key{folderPath, what};
    const auto last = s.lookedAt.constFind(key);
    if (last != s.lookedAt.cend() && now - *last < kLeftoverSeconds)
        return true;
    s.lookedAt.insert(key, now);
    return false;
}

// Removes from the folder at folderPath (every link on the way followed) the
// regular files whose names isLeftover takes (a name and its length in
// bytes), last written kLeftoverSeconds ago or more; never a link, a folder
// or an entry of another kind, whatever its name. One pass over the entries
// as the folder gives them: a class folder holds thousands of results files,
// and each name is only compared, as bytes, with what leftovers share.
// Nothing when this run looked there for the same leftovers (what) lately.
template <typename IsLeftover>
void removeLeftoversIn(const QString& folderPath, const QByteArray& what, const IsLeftover& isLeftover)
{
    if (lookedLately(folderPath, what))
        return;
    const int fd = ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const time_t latest = ::time(nullptr) - kLeftoverSeconds;
    // The entries as the system gives them, without readdir's look at the
    // folder itself: one request less to a server.
    const auto entries = std::make_unique_for_overwrite<char[]>(kEntriesBytes);
    for (ssize_t got; (got = ::getdents64(fd, entries.get(), kEntriesBytes)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries.get() + at);
            at += entry->d_reclen;
            struct stat st;
            if (isLeftover(entry->d_name, std::strlen(entry->d_name))
                && ::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
                && st.st_mtime <= latest)
                ::unlinkat(fd, entry->d_name, 0);
        }
    }
    ::close(fd);
}

} // namespace

QString FinalPath(const QString& path)
{
    QString at = QFileInfo(path).absoluteFilePath();
    // A file that is there: one look at each entry of the way.
    if (char* real = ::realpath(QFile::encodeName(at).constData(), nullptr)) {
        const QString final = QFile::decodeName(real);
        std::free(real);
        return final;
    }
    for (int links = 0; links < kMostLinks; ++links) {
        const QFileInfo info(at);
        if (info.exists())
            return info.canonicalFilePath();
        if (!info.isSymLink())
            break;
        at = info.symLinkTarget();
    }
    const QFileInfo info(at);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? at : FolderEntries::Path(folder, info.fileName());
}

qint64 Now()
{
    if (state().Now)
        return state().Now();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QByteArray TemporaryName(const QByteArray& name) { return temporaryStart(name) + randomSuffix(); }

QByteArray LockName(const QByteArray& name) { return markedName(name, kLockMark, 0); }

QString LockPath(const QString& path)
{
    const QFileInfo file(FinalPath(path));
    return FolderEntries::Path(file.absolutePath(), QFile::decodeName(LockName(QFile::encodeName(file.fileName()))));
}

void RemoveLeftovers(const QString& path)
{
    const QFileInfo file(path);
    const QByteArray start = temporaryStart(QFile::encodeName(file.fileName()));
    removeLeftoversIn(file.absolutePath(), start,
                      [&start](const char* entry, size_t length) { return isTemporary(entry, length, start); });
}

void RemoveLeftoversEndingWith(const QString& folderPath, const QByteArray& ending)
{
    const QByteArray end = ending + kTemporaryMark;
    removeLeftoversIn(folderPath, '*' + end,
                      [&end](const char* entry, size_t length) { return isTemporaryEnding(entry, length, end); });
}

} // namespace FileNames
