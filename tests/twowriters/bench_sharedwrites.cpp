// What the two programs' writes of a class list cost through a network
// share whose every request is a round trip to the server: a folder mounted
// through network_share (SharedFolder), each request waiting 200 µs, and
// in it a class list of 30 pupils, written in rounds as the loops of the
// two writers' tests write it:
// - save: the class-list program's save (ListDocument::SaveBin), a pupil
//   "Teacher<i>" added before each one;
// - store: the exercise program's store of a pupil's first password
//   (PupilList::StorePupilPassword), after the list was followed as before
//   an identification, a pupil "Pupil<k>" without a password each round.
// The folder may hold results files besides, as a class folder of a year
// does. Each round also does the true limit of the same work through the
// same mount: the list read whole and written whole (WholeFiles::ReadWhole
// and WriteWhole), with no lock taken and no leftover looked for. Prints,
// for the save and the store, the median time and the median number of
// requests the mount served, ours beside the limit's, and their ratios, and
// the requests of the first round, the one that looks through the folder
// for leftovers; with "log", also the requests of the last round's save and
// store as the mount logged them (the log's lines then cost each request a
// little time).
// Not a test: run it by hand where FUSE may be mounted (as root, or a user
// with /dev/fuse and fusermount3):
//   bench_sharedwrites [rounds (21, at most 30)] [delay µs (200)] [results files (0)] [log]
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListFile.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/ClassListChanges.h"
#include "core/ClassListFile.h"
#include "core/WholeFiles.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalModule.h"
#include "exercise/tests/ExerciseFixture.h"
#include "tests/networkshare/SharedFolder.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <functional>

namespace {

constexpr int kPupils = 30;

// How long a mount that serves no request is taken to have served all.
constexpr int kQuietMs = 5;

// What one round's work cost, and where its requests are in the log.
struct Cost {
    double ms = 0;
    qint64 requests = 0;
    qint64 firstRequest = 0;
};

// The costs of one kind of work over the rounds.
struct Costs {
    QList<Cost> ours, limit;
};

double median(const QList<Cost>& costs, const std::function<double(const Cost&)>& of)
{
    QList<double> values;
    for (const Cost& cost : costs)
        values << of(cost);
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The requests the mount of computer 0 has served, once it serves no more:
// the kernel sends some (the release of a file closed) after the call that
// made them has returned.
qint64 settled(const SharedFolder& share)
{
    qint64 count = share.Requests(0);
    for (qint64 before = -1; count != before;) {
        before = count;
        QThread::msleep(kQuietMs);
        count = share.Requests(0);
    }
    return count;
}

// What work took and the requests the mount of computer 0 served for it.
Cost measured(const SharedFolder& share, const std::function<void()>& work)
{
    const qint64 before = settled(share);
    QElapsedTimer timer;
    timer.start();
    work();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return {ms, settled(share) - before, before};
}

// The true limit of a write of the list at path: read whole, written whole.
void limit(const QString& path)
{
    const WholeFiles::Reading reading = WholeFiles::ReadWhole(path, ClassListFile::kMostFileBytes);
    if (reading.status != WholeFiles::Reading::Read || WholeFiles::WriteWhole(path, reading.bytes) != 0)
        qFatal("the limit's list not read or written");
}

QList<Pupil> pupils()
{
    QList<Pupil> made;
    for (int k = 1; k <= kPupils; ++k)
        made.append({QStringLiteral("Pupil%1").arg(k), QStringLiteral("Kim")});
    return made;
}

// Ends the bench when a round showed a box: it would not be the save or
// store timed.
void noBoxes(const MessageBoxes::Script& boxes, const char* what)
{
    if (!boxes.shown.isEmpty() || !boxes.dialogs.isEmpty())
        qFatal("the %s showed a box: %s", what,
               qPrintable(boxes.shown.isEmpty() ? boxes.dialogs.first().message : boxes.shown.first().text));
}

// Puts files results files in the folder, as the server holds it.
void resultsFiles(const QString& folder, int files)
{
    for (int k = 0; k < files; ++k) {
        QFile results(folder + QStringLiteral("/PuKi(26-12-15 10h%1mn).sec").arg(k));
        if (!results.open(QIODevice::WriteOnly))
            qFatal("results file %d not made", k);
    }
}

Costs saves(const SharedFolder& share, int rounds)
{
    classlist::ClassListFixture fx;
    MakeList(share.Folder() + "/Saved.orv", pupils());
    const QString path = share.Computer(0) + "/Saved.orv";
    classlist::AListModule::state().Merge = false;
    if (!classlist::ListDocument::ReadBinData(path))
        qFatal("the class-list program did not open %s", qPrintable(path));
    Costs costs;
    for (int i = 1; i <= rounds; ++i) {
        costs.limit << measured(share, [&path] { limit(path); });
        fx.AddPupil(QStringLiteral("Teacher%1").arg(i), QStringLiteral("Kim"));
        classlist::App::state().SomeThingHasChanged = true;
        costs.ours << measured(share, [] {
            if (!classlist::ListDocument::SaveBin())
                qFatal("save not done");
        });
        noBoxes(fx.boxes, "save");
    }
    return costs;
}

Costs stores(const SharedFolder& share, int rounds)
{
    exercise::ExerciseFixture fx;
    MakeList(share.Folder() + "/Stored.orv", pupils());
    const QString path = share.Computer(0) + "/Stored.orv";
    exercise::PupilList::ReadBinData(path);
    const exercise::QuimbalModule::State& module = exercise::QuimbalModule::state();
    if (!module.AListIsOpen)
        qFatal("the exercise program did not open %s", qPrintable(path));
    Costs costs;
    for (int k = 1; k <= rounds; ++k) {
        costs.limit << measured(share, [&path] { limit(path); });
        exercise::PupilList::FollowFile();
        const std::optional<qsizetype> record = ClassListChanges::Find(
            module.MyRecord, QStringLiteral("Pupil%1").arg(k), QStringLiteral("Kim"));
        if (!record)
            qFatal("no pupil Pupil%d", k);
        costs.ours << measured(share, [&record, k] {
            if (!exercise::PupilList::StorePupilPassword(*record, QStringLiteral("pw%1").arg(k)))
                qFatal("password not stored");
        });
        noBoxes(fx.boxes, "store");
    }
    return costs;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList numbers = app.arguments().mid(1);
    const bool log = numbers.removeAll(QStringLiteral("log")) > 0;
    const int rounds = numbers.size() > 0 ? numbers[0].toInt() : 21;
    const int delayUs = numbers.size() > 1 ? numbers[1].toInt() : 200;
    const int files = numbers.size() > 2 ? numbers[2].toInt() : 0;
    QTextStream out(stdout);
    if (rounds < 1 || rounds > kPupils || delayUs < 0 || files < 0) {
        out << "usage: bench_sharedwrites [rounds (1 to " << kPupils << ")] [delay µs] [results files] [log]"
            << Qt::endl;
        return 2;
    }
    const SharedFolder share("flock", ShareOptions{delayUs, log, 0, QString()});
    if (!share.Failure().isEmpty()) {
        out << "not mounted: " << share.Failure() << Qt::endl;
        return 1;
    }
    resultsFiles(share.Folder(), files);

    const std::pair<const char*, Costs> works[] = {{"save", saves(share, rounds)}, {"store", stores(share, rounds)}};
    out << "a class list of " << kPupils << " pupils beside " << files << " results files through network_share, "
        << delayUs << " µs a request; median of " << rounds << " rounds\n"
        << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
               .arg("", -6)
               .arg("ours ms", 9)
               .arg("limit ms", 9)
               .arg("ratio", 7)
               .arg("ours req", 9)
               .arg("limit req", 10)
               .arg("ratio", 7)
               .arg("first req", 10);
    for (const auto& [what, costs] : works) {
        const auto ms = [](const Cost& cost) { return cost.ms; };
        const auto requests = [](const Cost& cost) { return double(cost.requests); };
        const double ours = median(costs.ours, ms);
        const double bound = median(costs.limit, ms);
        const double oursRequests = median(costs.ours, requests);
        const double boundRequests = median(costs.limit, requests);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
                   .arg(what, -6)
                   .arg(ours, 9, 'f', 2)
                   .arg(bound, 9, 'f', 2)
                   .arg(QStringLiteral("%1 x").arg(ours / bound, 0, 'f', 2), 7)
                   .arg(oursRequests, 9, 'f', 0)
                   .arg(boundRequests, 10, 'f', 0)
                   .arg(QStringLiteral("%1 x").arg(oursRequests / boundRequests, 0, 'f', 2), 7)
                   .arg(costs.ours.first().requests, 10);
    }
    if (log) {
        const QList<QByteArray> lines = ReadFile(share.Log(0)).split('\n');
        for (const auto& [what, costs] : works) {
            const Cost& last = costs.ours.last();
            out << "\nthe requests of the last " << what << " (" << last.requests << "):\n";
            for (qint64 k = last.firstRequest; k < last.firstRequest + last.requests && k < lines.size(); ++k)
                out << "  " << lines[k] << '\n';
        }
    }
    out.flush();
    return 0;
}
