/*
 * Fuzz entries of the statistics program. ScanFolder turns the input into real filesystem entries
 * inside a fixture's class folder and opens a list there, so that the program reads that folder.
 * It then removes the entries and checks that the reading ended and produced no more rows than
 * there were regular results files. Input hands out bytes in order, entryName and makeEntry turn
 * each record into a name and an entry, and readable counts the entries that may yield rows.
 * FolderEntry builds those records for seeds, and ReadStatisticsPreferences plugs the program's
 * preferences reader into PreferencesFuzz::Read.
 */
#include "fuzz/FuzzEntries.h"

#include "core/FolderEntries.h"
#include "core/ResultsFile.h"
#include "fuzz/PreferencesFuzz.h"
#include "statistics/App.h"
#include "statistics/FolderScan.h"
#include "statistics/Preferences.h"
#include "statistics/PreferencesFile.h"
#include "statistics/tests/StatisticsFixture.h"

#include <QFile>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace statistics;

namespace FuzzEntries {

namespace {

// A reader that takes the input's bytes in order; past the end, zeros.
struct Input {
    // A reference: the bytes must outlive the Input.
    const QByteArray& bytes;
    qsizetype at = 0;
    bool AtEnd() const { return at >= bytes.size(); }
    quint8 Byte() { return AtEnd() ? 0 : quint8(bytes[at++]); }
    // Returns fewer than count bytes when the input ends first; at then rests at the end, so AtEnd
    // stops the loop in ScanFolder.
    QByteArray Take(qsizetype count)
    {
        const QByteArray taken = bytes.mid(at, count);
        at += taken.size();
        return taken;
    }
};

QByteArray entryName(QByteArray name, bool results)
{
    // Keeps each name a single component, so every entry is made directly inside the folder.
    name.replace('/', '_').replace('\0', '_');
    if (name.isEmpty() || name == "." || name == "..")
        name = "_";
    // Example: an empty name with results set becomes "_).sec".
    return results ? name + ").sec" : name;
}

// Makes the entry at path; false when it could not be made (a name taken).
bool makeEntry(quint8 kind, const QByteArray& path, Input& in, const QList<QByteArray>& made, const QByteArray& outside,
               QList<int>& sockets)
{
    switch (kind) {
    case 0: {
        const qsizetype length = (qsizetype(in.Byte()) << 8) | in.Byte();
        const QByteArray content = in.Take(length);
        // O_EXCL makes a name already made, or the list's own file, fail instead of being
        // overwritten, so no path is recorded twice.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const bool written = ::write(fd, content.constData(), size_t(content.size())) == ssize_t(content.size());
        return ::close(fd) == 0 && written;
    }
    case 1: return ::mkdir(path.constData(), 0700) == 0;
    case 2: return ::mkfifo(path.constData(), 0600) == 0;
    case 3: {
        const qsizetype back = in.Byte();
        // back counts from the latest entry made, 1 being the last one; a back of 0, or one past
        // the list, links the path to itself.
        const QByteArray target = back > 0 && back <= made.size() ? made[made.size() - back] : path;
        return ::symlink(target.constData(), path.constData()) == 0;
    }
    case 4: return ::symlink((path + ".missing").constData(), path.constData()) == 0;
    case 5: return ::symlink(outside.constData(), path.constData()) == 0;
    case 6: return ::symlink("/dev/zero", path.constData()) == 0;
    default: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must fit in sun_path together with its terminating NUL; a longer path makes no
        // entry.
        if (size_t(path.size()) >= sizeof(address.sun_path))
            return false;
        qstrcpy(address.sun_path, path.constData());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        // Recorded before bind, so the descriptor is closed even when binding fails.
        sockets << fd;
        return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    }
}

// True for a regular file (a link followed) whose name the folder reading takes.
bool readable(const QByteArray& path)
{
    struct stat st;
    // stat follows links, so a link to a results file counts as well, while FIFOs, sockets,
    // devices and missing targets do not.
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode)
           && ResultsFile::IsResultsName(QFile::decodeName(path));
}

} // namespace

QString ScanFolder(const QByteArray& bytes)
{
    StatisticsFixture fx;
    const QString folder = fx.ListFolder();
    const QString list = MakeList(folder + QStringLiteral("/List1.orv"),
                                  {{QStringLiteral("Dupont"), QStringLiteral("Anna")}});
    const QByteArray outside = QFile::encodeName(StatisticsFixture::MakeResults(
        fx.home.Documents() + QStringLiteral("/outside"), QStringLiteral("kept.sec"),
        StatisticsFixture::MakeSeries(QStringLiteral("Anna"), QStringLiteral("Dupont"),
                                      QDateTime(QDate(2009, 5, 7), QTime(14, 32, 7)), QStringLiteral("2"),
                                      StatisticsFixture::MakeRecords(3, {1}, 12))));
    Input in{bytes};
    QList<QByteArray> made;
    QList<int> sockets;
    qsizetype results = 0;
    while (!in.AtEnd()) {
        const quint8 kind = in.Byte();
        // The kind's high bit picks the results suffix, and only its low three bits choose the
        // entry type, so bits 3 to 6 are ignored.
        const QByteArray name = entryName(in.Take(in.Byte()), kind & 0x80);
        const QByteArray path = FolderEntries::NativePath(folder, name);
        if (makeEntry(kind & 0x07, path, in, made, outside, sockets))
            made << path;
    }
    // Counted before the folder is opened, while every entry is still in place.
    for (const QByteArray& path : made)
        results += readable(path) ? 1 : 0;

    fx.Open(list);
    // The sockets are closed only after the reading, so the scan meets them bound.
    for (int fd : sockets)
        ::close(fd);
    // The entries go by their bytes: a name that is no UTF-8 would stay
    // behind the removal of the test's folder.
    for (const QByteArray& path : made)
        if (::unlink(path.constData()) != 0)
            ::rmdir(path.constData());
    if (FolderScan::Running())
        return QStringLiteral("the folder reading did not end");
    // Each row needs its own readable results file, so more rows than such files means a row came
    // from something else.
    if (fx.Rows().size() > results)
        return QStringLiteral("%1 rows from %2 results files").arg(fx.Rows().size()).arg(results);
    return QString();
}

QByteArray FolderEntry(quint8 kind, const QByteArray& name, bool results, const QByteArray& after)
{
    // The name's length goes in one byte, followed by the name and whatever the kind reads after
    // it.
    return QByteArray(1, char(kind | (results ? 0x80 : 0))) + char(name.size()) + name + after;
}

QString ReadStatisticsPreferences(const QByteArray& bytes)
{
    StatisticsFixture fx;
    // The window's left is raised to the tool palette's width; files of
    // version 2 or less have no automatic language line.
    return PreferencesFuzz::Read(
        bytes, fx.boxes,
        PreferencesFuzz::BesidePalette(
            {.path = App::state().PrefFile,
             .read = Preferences::Read,
             .lines = PreferencesFile::Lines,
             .automaticSince = 3,
             .outOfRange = [] { return PreferencesFuzz::HeadOutOfRange(App::state().Unit, App::state().Orientation); }},
            PreferencesFile::ReadLines));
}

} // namespace FuzzEntries
