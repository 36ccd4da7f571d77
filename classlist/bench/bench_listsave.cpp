// Times what a save of a class list does in its folder, in a class folder
// of a few thousand results files and in one of none, beside the true limit
// of the same work, both measured in this run: the list read and written
// whole (a temporary file synced and renamed over it), with no lock taken
// and no leftover looked for. Ours is the save's steps as the class-list
// and exercise programs take them: the leftovers of killed writes removed
// (the folder looked through at the first round only, as a program run
// looks once every ten minutes), then, under the class list lock, the list
// read again and written. Prints, for each folder, the median save beside
// the median limit and their ratio, and the time the lock was held, which
// must not grow with the folder's other entries: another program of this
// computer or of another one waits that long for it. Not a test: run it by
// hand:
//   bench_listsave [results files] [rounds]
#include "bench/Timing.h"
#include "core/ClassListFile.h"
#include "core/ClassListLock.h"
#include "core/FileNames.h"
#include "core/TRecord.h"
#include "core/WholeFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int kPupils = 30;

// A class folder at folder: its list and files results files beside it.
// The list's path.
QString classFolder(const QString& folder, int files)
{
    QList<TRecord> pupils;
    for (int k = 0; k < kPupils; ++k)
        pupils.append(TRecord::Make(QStringLiteral("Pupil%1").arg(k), QStringLiteral("Kim"), QStringLiteral("-")));
    const QString path = folder + QStringLiteral("/List1.orv");
    WholeFiles::WriteWhole(path, ClassListFile::Write(pupils, false));
    for (int k = 0; k < files; ++k) {
        QFile results(folder + QStringLiteral("/PuKi(26-12-15 10h%1mn).sec").arg(k));
        if (!results.open(QIODevice::WriteOnly) || results.write(QByteArray(600, 'r')) != 600)
            qFatal("results file %d not made", k);
    }
    return path;
}

struct Figures {
    double save, held, limit;
};

Figures timed(const QString& path, int rounds)
{
    QList<double> saves, held, limits;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray bytes = WholeFiles::ReadWhole(path, ClassListFile::kMostFileBytes).bytes;
        if (WholeFiles::WriteWhole(path, bytes) != 0)
            qFatal("limit not written");
        limits << Timing::MsSince(timer);

        timer.restart();
        FileNames::RemoveLeftovers(path);
        QElapsedTimer holding;
        {
            ClassListLock lock(path);
            holding.start();
            if (lock.Taken() != ClassListLock::Status::Held
                || lock.Write(lock.Read(ClassListFile::kMostFileBytes).bytes) != 0)
                qFatal("save not written");
        }
        held << Timing::MsSince(holding);
        saves << Timing::MsSince(timer);
    }
    return {Timing::Median(saves), Timing::Median(held), Timing::Median(limits)};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 41;
    QTextStream out(stdout);
    out << "a save of a list of " << kPupils << " pupils, median of " << rounds << " rounds (ms)\n";
    for (const int others : {0, files}) {
        QTemporaryDir dir;
        const Figures f = timed(classFolder(dir.path(), others), rounds);
        out << Qt::left << qSetFieldWidth(22) << QStringLiteral("%1 results files").arg(others) << qSetFieldWidth(0)
            << QStringLiteral("save %1  limit %2  ratio %3 x  lock held %4")
                   .arg(f.save, 0, 'f', 2)
                   .arg(f.limit, 0, 'f', 2)
                   .arg(f.save / f.limit, 0, 'f', 2)
                   .arg(f.held, 0, 'f', 2)
            << Qt::endl;
    }
    return 0;
}
