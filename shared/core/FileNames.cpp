#include "core/FileNames.h"

#include "core/FolderEntries.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileNames {

namespace {

// What a temporary file's name holds after the name of its file: the mark
// of this suite's writes, then random letters and digits, how many.
constexpr char kTemporaryMark[] = ".~koravendel-write-";
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype kSuffixLength = 8;

// How many links a path is followed through before FinalPath gives up (a
// loop of links).
constexpr int kMostLinks = 40;

// Random letters and digits, the end of a temporary file's name.
QByteArray randomSuffix()
{
    QByteArray suffix(kSuffixLength, Qt::Uninitialized);
    for (char& c : suffix)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return suffix;
}

// The name of a temporary file of the file named name (its bytes) up to its
// random letters: hidden, beside the file and its own, "." + name + the
// mark, or, where the whole name would be longer than a file name may be
// (255 bytes), "." + the 64 hex digits of the SHA-256 of name + the mark,
// which always fits and still belongs to that one file.
QByteArray temporaryStart(const QByteArray& name)
{
    if (1 + name.size() + qsizetype(sizeof kTemporaryMark - 1) + kSuffixLength <= NAME_MAX)
        return '.' + name + kTemporaryMark;
    return '.' + QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex() + kTemporaryMark;
}

// True when entry is the name of a temporary file of the file named name.
bool isTemporaryOf(const QByteArray& entry, const QByteArray& name)
{
    const QByteArray start = temporaryStart(name);
    if (entry.size() != start.size() + kSuffixLength || !entry.startsWith(start))
        return false;
    const QByteArray suffix = entry.mid(start.size());
    return std::all_of(suffix.begin(), suffix.end(), [](char c) { return c != 0 && std::strchr(kLetters, c); });
}

} // namespace

QString FinalPath(const QString& path)
{
    QString at = QFileInfo(path).absoluteFilePath();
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

QByteArray TemporaryName(const QByteArray& name) { return temporaryStart(name) + randomSuffix(); }

void RemoveLeftovers(int folder, const QString& path)
{
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    for (const QByteArray& entry : FolderEntries::NativeEntriesIn(folder)) {
        struct stat st;
        if (isTemporaryOf(entry, name) && ::fstatat(folder, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(st.st_mode))
            ::unlinkat(folder, entry.constData(), 0);
    }
}

} // namespace FileNames
