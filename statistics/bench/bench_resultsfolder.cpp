// Times opening a private class list whose folder holds 10,000 results files
// made by the library's writer, as the teacher opens it (the folder read in
// batches by the event loop, the table filled), beside a plain POSIX read of
// the same files (one listing, every file opened, read whole into one buffer
// and closed), both in this run; their ratio. Also tells the longest time the
// window went without repainting while the folder was read, and the peak
// memory of the opening beside the idle program plus the bytes of the rows
// shown. The plain read and the opening alternate over several rounds;
// their medians are compared, the longest repaint gap is the worst of all
// rounds. Not a test: run it by hand (QT_QPA_PLATFORM=offscreen where there is
// no display), with a folder to keep the files in for later runs:
// bench_resultsfolder [folder [rounds]].
#include "core/ClassLib.h"
#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "widgets/Dialogs.h"
#include "statistics/FolderScan.h"
#include "statistics/ListReading.h"
#include "statistics/MW.h"
#include "widgets/PswDlg.h"
#include "core/ResultsFile.h"
#include "statistics/Results.h"
#include "statistics/ResultsRows.h"
#include "services/SplashScreen.h"
#include "statistics/Startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace statistics;

namespace {

constexpr int kFiles = 10000;
constexpr int kOperations = 10;
const QString kPassword = QStringLiteral("tulipe");

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// The class list and its results files, enciphered under the list password.
QString makeFolder(const QString& folder)
{
    CryptModule::KeyCiphers(kPassword);
    QList<TRecord> pupils;
    for (int p = 0; p < 25; ++p)
        pupils.append(TRecord::Make(QStringLiteral("Nom%1").arg(p), QStringLiteral("Prénom%1").arg(p), "-"));
    const QString list = QDir(folder).filePath(QStringLiteral("CM1 A.orv"));
    writeFile(list, ClassListFile::Write(pupils, true));
    const QDateTime start(QDate(2009, 9, 1), QTime(8, 30));
    for (int i = 0; i < kFiles; ++i) {
        const QDateTime moment = start.addSecs(qint64(i) * 997);
        ResultsFile::Series series;
        series.identity = ResultsFile::IdentityLine(QStringLiteral("Prénom%1").arg(i % 25), QStringLiteral("Nom%1").arg(i % 25), moment);
        series.difficulty = ResultsFile::DifficultyLine(QStringLiteral("Difficulty"), QString::number(i % 3));
        for (int k = 1; k <= kOperations; ++k)
            series.records << QStringLiteral("%1;x;7;%2;%3;%4;%5;%6;%7 (s);1")
                                  .arg(k + 3).arg((k + 3) * 7).arg(k % 4 ? (k + 3) * 7 : 0).arg(k % 4 ? 1 : 0)
                                  .arg(k).arg(ClassLib::Format(20.0 * k / kOperations, "00.0")).arg(k * 9);
        writeFile(QDir(folder).filePath(ResultsFile::FileName(QStringLiteral("No%1").arg(i), moment)),
                  ResultsFile::Write(series, true));
    }
    return list;
}

// One listing, every results file read whole: what any reader of the folder
// pays, in plain system calls (the files kept in files when asked).
qint64 plainRead(const QString& folder, QList<QByteArray>* files = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray dirName = QFile::encodeName(folder);
    DIR* dir = opendir(dirName.constData());
    if (!dir)
        return 0;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    const int at = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (!ResultsFile::IsResultsName(QFile::decodeName(entry->d_name)))
            continue;
        const int fd = openat(at, entry->d_name, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const ssize_t n = read(fd, buffer.data(), size_t(buffer.size()));
        close(fd);
        if (n > 0) {
            total += n;
            if (files)
                files->append(buffer.left(n));
        }
    }
    closedir(dir);
    const qint64 ns = timer.nsecsElapsed();
    return total > 0 ? ns : 0;
}

// A line of /proc/self/status in kibibytes ("VmRSS", "VmHWM").
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

qint64 statusKiB(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(int(qstrlen(name)) + 1).trimmed().split(' ').first().toLongLong();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // The files stay in the folder named on the command line, for the next runs.
    QTemporaryDir home;
    // The program starts as it does for the teacher, its settings kept apart.
    QStandardPaths::setTestModeEnabled(true);
    Startup::ProcessStart();
    Startup::Event_Open();
    SplashScreen::Instance().TimerSplash.stop();
    SplashScreen::Instance().hide();
    const int rounds = argc > 2 ? qMax(1, QString::fromLatin1(argv[2]).toInt()) : 7;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : home.filePath(QStringLiteral("School/Year/Grade/Room"));
    QDir().mkpath(folder);
    QString list = QDir(folder).filePath(QStringLiteral("CM1 A.orv"));
    if (!QFile::exists(list)) {
        out << "writing " << kFiles << " results files..." << Qt::endl;
        list = makeFolder(folder);
    }
    MW::Instance().show();
    plainRead(folder);

    // The list password typed in the password dialog, at each opening.
    ModalDialogs::Script dialogs;
    const ModalDialogs::Script::Action typePassword = [](QDialog& d) {
        PswDlg& psw = static_cast<PswDlg&>(d);
        psw.EFPsw->setText(kPassword);
        psw.PBPswOk->click();
    };
    // The longest stretch the window waited for its turn while the folder was read.
    QElapsedTimer sinceTurn;
    qint64 longestWaitNs = 0;
    int turns = 0;
    QEventLoop reading;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        longestWaitNs = qMax(longestWaitNs, sinceTurn.nsecsElapsed());
        sinceTurn.restart();
        ++turns;
        if (!FolderScan::Running())
            reading.quit();
    });

    // The longest stretch without a repaint of the window while the folder was read.
    QElapsedTimer sincePaint;
    qint64 longestPaintNs = 0;
    int paints = 0;
    struct PaintWatch : QObject {
        std::function<void()> painted;
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && watched->isWidgetType()
                && static_cast<QWidget*>(watched)->window() == &MW::Instance())
                painted();
            return false;
        }
    } paintWatch;
    // Counted from the first repaint once the folder's files are read (the
    // list opened, its password taken, the folder listed), to the end.
    bool scanning = false;
    paintWatch.painted = [&] {
        if (!FolderScan::Running())
            return;
        if (scanning)
            longestPaintNs = qMax(longestPaintNs, sincePaint.nsecsElapsed());
        scanning = true;
        sincePaint.restart();
        ++paints;
    };
    app.installEventFilter(&paintWatch);

    // The idle program, then its peak while the list opens (the peak reset).
    QCoreApplication::processEvents();
    const qint64 idleKiB = statusKiB("VmRSS:");
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
    }

    // Rounds alternated: a plain read, then the list opened anew; the peak
    // memory of the first opening.
    QElapsedTimer timer;
    QList<double> plainMs, loadMs;
    qint64 peakKiB = 0;
    for (int round = 0; round < rounds; ++round) {
        plainMs << plainRead(folder) / 1e6;
        dialogs.actions << typePassword;
        scanning = false;
        timer.start();
        sinceTurn.start();
        watch.start();
        ListReading::ReadBinData(list);
        reading.exec();
        loadMs << timer.nsecsElapsed() / 1e6;
        if (scanning)
            longestPaintNs = qMax(longestPaintNs, sincePaint.nsecsElapsed());
        watch.stop();
        if (round == 0)
            peakKiB = statusKiB("VmHWM:");
    }
    app.removeEventFilter(&paintWatch);
    // The bytes of the rows shown: their texts and their series texts.
    qint64 rowBytes = 0;
    for (const ResultsRows::Row& row : Results::state().LBStore)
        for (const QString& cell : row.cells)
            rowBytes += cell.size() * qint64(sizeof(QChar));
    for (const QString& series : Results::state().Exercice)
        rowBytes += series.size() * qint64(sizeof(QChar));

    QList<QByteArray> files;
    plainRead(folder, &files);
    qint64 bytes = 0;
    for (const QByteArray& file : files)
        bytes += file.size();

    const int rows = MW::Instance().LBResults->model()->rowCount();
    // Where the time goes: the same files' bytes made into rows in memory.
    timer.restart();
    QList<ResultsFile::Reading> readings;
    for (const QByteArray& file : files)
        readings.append(ResultsFile::Read(file, kPassword));
    const qint64 parseNs = timer.nsecsElapsed();
    timer.restart();
    const ResultsRows::Texts texts{QStringLiteral(" at "), {"Beginner", "Standard", "Expert"}, QStringLiteral("none")};
    for (qsizetype i = 0; i < readings.size(); ++i)
        ResultsRows::Make(readings[i], qint32(i), texts);
    const qint64 rowsNs = timer.nsecsElapsed();

    const double plain = qMax(median(plainMs), 1e-3);
    const double load = median(loadMs);
    out << kFiles << " results files, " << bytes << " bytes, in a private list's folder; medians of " << rounds
        << " rounds, alternated\n"
        << "plain POSIX read (one listing, each file opened, read whole, closed): " << plain << " ms\n"
        << "opening the list, the folder read into the table: " << load << " ms, " << load / plain
        << " x the plain read" << (rows == kFiles ? "" : " (ROWS MISSING)") << "\n"
        << "the window's turns while reading: " << turns << ", the longest wait " << longestWaitNs / 1e6 << " ms\n"
        << "the window's repaints while the files were read: " << paints << ", the longest time without one "
        << longestPaintNs / 1e6 << " ms\n"
        << "memory: idle " << idleKiB / 1024.0 << " MiB, rows shown " << rowBytes / 1048576.0 << " MiB, peak "
        << peakKiB / 1024.0 << " MiB: " << peakKiB * 1024.0 / (idleKiB * 1024.0 + rowBytes)
        << " x (idle + rows); growth " << (peakKiB - idleKiB) * 1024.0 / qMax<qint64>(rowBytes, 1)
        << " x the rows\n"
        << "of which, in memory: the files read by the library's reader " << parseNs / 1e6 << " ms, made into rows "
        << rowsNs / 1e6 << " ms\n";
    return rows == kFiles ? 0 : 1;
}
