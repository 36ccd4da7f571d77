// Times the write of a pupil's results file in a class folder of many
// results files and in one of none, beside the true limit of the same work,
// both measured in this run: the same bytes written as a new file of a name
// known free (a temporary file synced and given its name), with no leftover
// looked for. Ours is the write as the exercise program does it: the
// leftovers of killed writes of results files removed (one look through the
// folder), a free name found, the file written. Prints, for each folder, the
// median write beside the median limit, their ratio, and the median time the
// look through the folder took beside that of its names read alone (the
// limit of any look). Not a test: run it by hand:
//   bench_resultswrite [results files] [rounds]
#include "bench/Timing.h"
#include "core/FileNames.h"
#include "core/FolderEntries.h"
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
    double write, look, limit, names;
};

Figures timed(const QString& folder, int rounds)
{
    const QByteArray bytes = seriesBytes();
    const QString name = ResultsFile::FileName(QStringLiteral("DuAn"), QStringLiteral("(26-12-15 10h30mn0s)"));
    QList<double> writes, looks, limits, names;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        writeAndRemove(folder, bytes, [&] { return name; });
        limits << Timing::MsSince(timer);

        timer.restart();
        FileNames::RemoveLeftoversEndingWith(folder, ResultsFile::kNameEnd);
        looks << Timing::MsSince(timer);
        writeAndRemove(folder, bytes, [&] { return ResultsFile::FreeName(folder, name); });
        writes << Timing::MsSince(timer);

        timer.restart();
        readNames(folder);
        names << Timing::MsSince(timer);
    }
    return {Timing::Median(writes), Timing::Median(looks), Timing::Median(limits), Timing::Median(names)};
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
            << QStringLiteral("write %1  limit %2  ratio %3 x  folder looked through %4, its names read %5")
                   .arg(f.write, 0, 'f', 2)
                   .arg(f.limit, 0, 'f', 2)
                   .arg(f.write / f.limit, 0, 'f', 2)
                   .arg(f.look, 0, 'f', 2)
                   .arg(f.names, 0, 'f', 2)
            << Qt::endl;
    }
    return 0;
}
