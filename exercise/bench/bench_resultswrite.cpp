// Times the write of a pupil's results file in a class folder of many
// results files and in one of none, beside a public and a private class list
// of kPupils pupils, beside the true limit of the same work, both measured in
// this run: the same bytes written as a new file of a name known free (a
// temporary file synced and given its name), with no leftover looked for and
// no list looked at. Ours is the write as the exercise program does it: the
// list looked at (does it still open as the turn began it?), the leftovers
// of killed writes of results files removed, a free name found, the file
// written; also apart without the look at the list, as before the program
// looked. A program run looks through the folder for those
// leftovers at its first write there, then once every ten minutes at most:
// ours is timed as every later write (no look), in turn with the limit, and
// apart as the first write of a run (the looks forgotten first: one look
// through the folder). Prints, for each folder, the median write beside the
// median limit and their ratio, the write without the look and ours' ratio
// to it, and the median first write beside the median time the folder's
// names take to be read alone (the limit of any look). Given an empty
// folder, each class folder is that folder, emptied after each: a network
// share's mount (network_share), whose requests per write are then printed
// too, ours beside the limit's and the write's without the look. Not a
// test: run it by hand:
//   bench_resultswrite [results files] [rounds] [folder]
#include "bench/Timing.h"
#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/FileNames.h"
#include "core/FolderEntries.h"
#include "core/ModuleState.h"
#include "core/ResultsFile.h"
#include "core/WholeFiles.h"
#include "exercise/PupilList.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <sys/xattr.h>

namespace {

constexpr int kOperations = 10;
constexpr int kPupils = 3000;
const QString kPassword = QStringLiteral("alpha");

// A class folder at folder: a list of kPupils pupils, private under kPassword
// or public, and files results files beside it.
void classFolder(const QString& folder, int files, bool isPrivate)
{
    QList<TRecord> records;
    for (int k = 0; k < kPupils; ++k)
        records << TRecord::Make(QStringLiteral("Dupont%1").arg(k), QStringLiteral("Anna"), QStringLiteral("rose"));
    QByteArray bytes;
    {
        const CryptModule::KeySnapshot keep;
        if (isPrivate)
            CryptModule::KeyCiphers(kPassword);
        bytes = ClassListFile::Write(records, isPrivate);
    }
    QFile list(folder + QStringLiteral("/List1.orv"));
    if (!list.open(QIODevice::WriteOnly) || list.write(bytes) != bytes.size())
        qFatal("list not made");
    for (int k = 0; k < files; ++k) {
        QFile results(folder + QStringLiteral("/PuKi(26-12-15 10h%1mn).sec").arg(k));
        if (!results.open(QIODevice::WriteOnly) || results.write(QByteArray(600, 'r')) != 600)
            qFatal("results file %d not made", k);
    }
}

// The requests the network share mounted at folder has served, or -1 where
// folder is no such mount.
qint64 requestsServed(const QString& folder)
{
    char count[32] = {};
    const ssize_t n = ::getxattr(QFile::encodeName(folder).constData(), "user.network_share.requests", count,
                                 sizeof count - 1);
    return n > 0 ? QByteArray(count, int(n)).toLongLong() : -1;
}

// The bytes of a series of kOperations operations, as a plain results file.
QByteArray seriesBytes()
{
    ResultsFile::Series series;
    series.identity = ResultsFile::IdentityLine(QStringLiteral("Anna"), QStringLiteral("Dupont"),
                                                QDateTime(QDate(2015, 12, 26), QTime(10, 30)));
    series.difficulty = ResultsFile::DifficultyLine(QStringLiteral("Difficulty"), QStringLiteral("Standard"));
    for (int k = 0; k < kOperations; ++k)
        series.records << QStringLiteral("5;+;2;7;7;1;1;20.0;12 (s);1");
    return ResultsFile::Write(series, false);
}

// Writes bytes as the new file named name of folder (name is free) and
// removes it again, so that every round finds the same folder.
void writeAndRemove(const QString& folder, const QByteArray& bytes, const std::function<QString()>& freeName)
{
    QString taken;
    if (WholeFiles::WriteNew(folder, bytes, freeName, taken) != 0)
        qFatal("results file not written");
    if (!QFile::remove(FolderEntries::Path(folder, taken)))
        qFatal("results file not removed");
}

// Reads the names of the folder's entries and does nothing with them.
void readNames(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        qFatal("folder not read");
    qsizetype bytes = 0;
    while (const dirent* entry = ::readdir(dir))
        bytes += qsizetype(std::strlen(entry->d_name));
    ::closedir(dir);
    if (bytes == 0)
        qFatal("folder empty");
}

struct Figures {
    double write, unlooked, first, limit, names;
    qint64 writeRequests, unlookedRequests, limitRequests;
};

// The milliseconds work took.
double msOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return Timing::MsSince(timer);
}

// The requests work made of the share mounted at folder; -1 off a share.
qint64 requestsOf(const QString& folder, const std::function<void()>& work)
{
    const qint64 before = requestsServed(folder);
    work();
    return before < 0 ? -1 : requestsServed(folder) - before;
}

Figures timed(const QString& folder, bool isPrivate, int rounds)
{
    const QByteArray bytes = seriesBytes();
    const QString name = ResultsFile::FileName(QStringLiteral("DuAn"), QStringLiteral("(26-12-15 10h30mn0s)"));
    const QString list = folder + QStringLiteral("/List1.orv");
    TPsw password;
    password.SetText(isPrivate ? kPassword : QString());
    password.HidePsw();
    const auto limit = [&] { writeAndRemove(folder, bytes, [&] { return name; }); };
    // The write of a results file as the exercise program did it before it
    // looked at the list.
    const auto unlooked = [&] {
        FileNames::RemoveLeftoversEndingWith(folder, ResultsFile::kNameEnd);
        writeAndRemove(folder, bytes, [&] { return ResultsFile::FreeName(folder, name); });
    };
    // The write of a results file as the exercise program does it.
    const auto ours = [&] {
        if (exercise::PupilList::ListNow(list, isPrivate, password) != exercise::PupilList::Now::Opens)
            qFatal("the list no longer opens");
        unlooked();
    };
    QList<double> writes, unlookeds, firsts, limits, names;
    // The folder looked through and the list looked at once, as by this
    // run's first write.
    ours();
    for (int round = 0; round < rounds; ++round) {
        // Each first in turn: a write finds the disk as the one before it left it.
        QList<std::pair<QList<double>*, std::function<void()>>> works{
            {&limits, limit}, {&writes, ours}, {&unlookeds, unlooked}};
        std::rotate(works.begin(), works.begin() + round % 3, works.end());
        for (const auto& [times, work] : works)
            *times << msOf(work);
    }
    const qint64 writeRequests = requestsOf(folder, ours);
    const qint64 unlookedRequests = requestsOf(folder, unlooked);
    const qint64 limitRequests = requestsOf(folder, limit);
    // Apart: reading the whole folder leaves the processor's caches cold
    // for whatever comes next.
    for (int round = 0; round < rounds; ++round) {
        // As at the start of a program run: no folder looked through yet.
        ModuleStates::ResetAll();
        firsts << msOf(ours);
        names << msOf([&folder] { readNames(folder); });
    }
    return {Timing::Median(writes), Timing::Median(unlookeds),
            Timing::Median(firsts), Timing::Median(limits),
            Timing::Median(names),  writeRequests,
            unlookedRequests,       limitRequests};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 41;
    const QString given = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (!given.isEmpty() && !QDir(given).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        qFatal("%s is not an empty folder", qPrintable(given));
    QTextStream out(stdout);
    out << "a results file of " << kOperations << " operations written beside a list of " << kPupils
        << " pupils, median of " << rounds << " rounds (ms)\n";
    for (const int others : {0, files}) {
        for (const bool isPrivate : {false, true}) {
            QTemporaryDir dir;
            const QString folder = given.isEmpty() ? dir.path() : given;
            // The given folder emptied of what this class folder made.
            const auto emptied = qScopeGuard([&given] {
                if (!given.isEmpty())
                    for (const QString& name : QDir(given).entryList(QDir::Files | QDir::Hidden))
                        QFile::remove(given + QLatin1Char('/') + name);
            });
            classFolder(folder, others, isPrivate);
            const Figures f = timed(folder, isPrivate, rounds);
            out << Qt::left << qSetFieldWidth(34)
                << QStringLiteral("%1 results files, %2 list").arg(others).arg(isPrivate ? "private" : "public")
                << qSetFieldWidth(0)
                << QStringLiteral("write %1  limit %2  ratio %3 x  without the look %4, ratio %5 x  a run's first "
                                  "write %6, the folder's names read %7")
                       .arg(f.write, 0, 'f', 2)
                       .arg(f.limit, 0, 'f', 2)
                       .arg(f.write / f.limit, 0, 'f', 2)
                       .arg(f.unlooked, 0, 'f', 2)
                       .arg(f.write / f.unlooked, 0, 'f', 2)
                       .arg(f.first, 0, 'f', 2)
                       .arg(f.names, 0, 'f', 2);
            if (f.writeRequests >= 0)
                out << QStringLiteral("  requests %1, limit %2, without the look %3")
                           .arg(f.writeRequests)
                           .arg(f.limitRequests)
                           .arg(f.unlookedRequests);
            out << Qt::endl;
        }
    }
    return 0;
}
