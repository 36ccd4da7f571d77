// Times the write of a pupil's results file in a class folder of many
// results files and in one of none, beside the true limit of the same work,
// both measured in this run: the same bytes written as a new file of a name
// known free (a temporary file synced and given its name), with no leftover
// looked for. Ours is the write as the exercise program does it: the
// leftovers of killed writes of results files removed, a free name found,
// the file written. A program run looks through the folder for those
// leftovers at its first write there, then once every ten minutes at most:
// ours is timed as every later write (no look), in turn with the limit, and
// apart as the first write of a run (the looks forgotten first: one look
// through the folder). Prints, for each folder, the median write beside the
// median limit and their ratio, and the median first write beside the
// median time the folder's names take to be read alone (the limit of any
// look). Not a test: run it by hand:
//   bench_resultswrite [results files] [rounds]
#include "bench/Timing.h"
#include "core/FileNames.h"
#include "core/FolderEntries.h"
#include "core/ModuleState.h"
#include "core/ResultsFile.h"
#include "core/WholeFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <functional>

namespace {

constexpr int kOperations = 10;

// A class folder at folder: a list and files results files beside it.
void classFolder(const QString& folder, int files)
{
    QFile list(folder + QStringLiteral("/List1.orv"));
    if (!list.open(QIODevice::WriteOnly) || list.write(QByteArray(900, 'l')) != 900)
        qFatal("list not made");
    for (int k = 0; k < files; ++k) {
        QFile results(folder + QStringLiteral("/PuKi(26-12-15 10h%1mn).sec").arg(k));
        if (!results.open(QIODevice::WriteOnly) || results.write(QByteArray(600, 'r')) != 600)
            qFatal("results file %d not made", k);
    }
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
    double write, first, limit, names;
};

// The milliseconds work took.
double msOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return Timing::MsSince(timer);
}

Figures timed(const QString& folder, int rounds)
{
    const QByteArray bytes = seriesBytes();
    const QString name = ResultsFile::FileName(QStringLiteral("DuAn"), QStringLiteral("(26-12-15 10h30mn0s)"));
    const auto limit = [&] { writeAndRemove(folder, bytes, [&] { return name; }); };
    // The write of a results file as the exercise program does it.
    const auto ours = [&] {
        FileNames::RemoveLeftoversEndingWith(folder, ResultsFile::kNameEnd);
        writeAndRemove(folder, bytes, [&] { return ResultsFile::FreeName(folder, name); });
    };
    QList<double> writes, firsts, limits, names;
    // The folder looked through once, as by this run's first write.
    ours();
    for (int round = 0; round < rounds; ++round) {
        // Each first every other round: a write finds the disk as the one
        // before it left it.
        if (round % 2 == 0) {
            limits << msOf(limit);
            writes << msOf(ours);
        } else {
            writes << msOf(ours);
            limits << msOf(limit);
        }
    }
    // Apart: reading the whole folder leaves the processor's caches cold
    // for whatever comes next.
    for (int round = 0; round < rounds; ++round) {
        // As at the start of a program run: no folder looked through yet.
        ModuleStates::ResetAll();
        firsts << msOf(ours);
        names << msOf([&folder] { readNames(folder); });
    }
    return {Timing::Median(writes), Timing::Median(firsts), Timing::Median(limits), Timing::Median(names)};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 41;
    QTextStream out(stdout);
    out << "a results file of " << kOperations << " operations written, median of " << rounds << " rounds (ms)\n";
    for (const int others : {0, files}) {
        QTemporaryDir dir;
        classFolder(dir.path(), others);
        const Figures f = timed(dir.path(), rounds);
        out << Qt::left << qSetFieldWidth(22) << QStringLiteral("%1 results files").arg(others) << qSetFieldWidth(0)
            << QStringLiteral("write %1  limit %2  ratio %3 x  a run's first write %4, the folder's names read %5")
                   .arg(f.write, 0, 'f', 2)
                   .arg(f.limit, 0, 'f', 2)
                   .arg(f.write / f.limit, 0, 'f', 2)
                   .arg(f.first, 0, 'f', 2)
                   .arg(f.names, 0, 'f', 2)
            << Qt::endl;
    }
    return 0;
}
