// Times opening a private class list whose folder holds 10,000 results files
// made by the library's writer, as the teacher opens it (the folder read in
// batches by the event loop, the table filled), beside a plain read of the
// same files (one listing, every file read whole), both in this run. Also
// tells how often the window had its turn while the folder was read. Not a
// test: run it by hand (QT_QPA_PLATFORM=offscreen where there is no display),
// with a folder to keep the files in for later runs: bench_resultsfolder [folder].
#include "ClassLib.h"
#include "ClassListFile.h"
#include "CryptModule.h"
#include "Dialogs.h"
#include "FolderScan.h"
#include "ListReading.h"
#include "MW.h"
#include "PswDlg.h"
#include "ResultsFile.h"
#include "ResultsRows.h"
#include "SplashScreen.h"
#include "Startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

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

// One listing, every results file read whole: what any reader of the folder pays.
qint64 plainRead(const QString& folder, QList<QByteArray>& files)
{
    QElapsedTimer timer;
    timer.start();
    const QDir dir(folder);
    files.clear();
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (!FolderScan::IsResultsFile(name))
            continue;
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            files.append(f.readAll());
    }
    return timer.nsecsElapsed();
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
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : home.filePath(QStringLiteral("School/Year/Grade/Room"));
    QDir().mkpath(folder);
    QString list = QDir(folder).filePath(QStringLiteral("CM1 A.orv"));
    if (!QFile::exists(list)) {
        out << "writing " << kFiles << " results files..." << Qt::endl;
        list = makeFolder(folder);
    }
    MW::Instance().show();

    QList<QByteArray> files;
    plainRead(folder, files);
    const qint64 plainNs = plainRead(folder, files);
    qint64 bytes = 0;
    for (const QByteArray& file : files)
        bytes += file.size();

    // The list password typed in the password dialog.
    ModalDialogs::Script dialogs;
    dialogs.actions << [](QDialog& d) {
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

    QElapsedTimer timer;
    timer.start();
    sinceTurn.start();
    watch.start();
    ListReading::ReadBinData(list);
    reading.exec();
    const qint64 loadNs = timer.nsecsElapsed();
    watch.stop();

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

    const double plainMs = qMax<qint64>(plainNs, 1) / 1e6;
    out << kFiles << " results files, " << bytes << " bytes, in a private list's folder\n"
        << "plain read (one listing, each file read whole): " << plainMs << " ms\n"
        << "opening the list, the folder read into the table: " << loadNs / 1e6 << " ms, " << loadNs / 1e6 / plainMs
        << " x the plain read" << (rows == kFiles ? "" : " (ROWS MISSING)") << "\n"
        << "the window's turns while reading: " << turns << ", the longest wait " << longestWaitNs / 1e6 << " ms\n"
        << "of which, in memory: the files read by the library's reader " << parseNs / 1e6 << " ms, made into rows "
        << rowsNs / 1e6 << " ms\n";
    return rows == kFiles ? 0 : 1;
}
