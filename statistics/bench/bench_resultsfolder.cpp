// Times opening a private class list whose folder holds 10,000 results files
// made by the library's writer, as the teacher opens it (the list button
// clicked, the list read, its password typed, the folder read in batches by
// the event loop, the table filled), against the true limit of the same work
// measured in this run: a bare routine, in system calls and the cipher alone,
// that reads the list, lists the folder, reads each results file whole and
// deciphers from where it lies what the program must decipher (the list's marker
// and pupils; of each results file its series lines and records, its marker
// only when it does not hold the very bytes of the list's, and never the
// heading, which no reader uses), keeping the texts. The program reads the
// files ahead on a thread of its own while its event loop deciphers them,
// so the limit times the two apart, the reading (the list, the folder and
// each file read whole) and the deciphering (of the same bytes in memory),
// and takes the longer: no overlap of the two does better. The two one
// after the other are printed beside it.
// Each round starts the program afresh in a child process, which opens the
// list once, as a teacher meets it, then once more; the limit runs between
// the rounds. Figures, each beside its goal, the time and the memory also
// beside the limit's (their ratio ours/limit):
// - the time from the click until the table is full, at the first opening
//   (the median of the rounds), and at the second, for comparison;
// - the longest stall, the longest time the event loop did not turn, from
//   the click (the list read and the folder listed included), the worst of
//   all openings;
// - the memory grown per results file: the peak of an opening less the idle
//   program before it (the median of the rounds), and for the limit the same
//   of the bare routine run in a child process, its texts kept one byte a
//   character, after a first run and its memory given back. The goal is
//   weighed like for like, at the second opening, the memory of the first
//   given back; the first opening's figure, with what the program makes
//   once, is printed beside it;
// - of which, where the time of an opening goes: the same files' bytes, in
//   memory, read by the library's reader and made into rows, file by file
//   as the opening does, in the program of the round after its openings
//   (its ciphers keyed with the list password once, as opening the list
//   left them), the medians of the rounds: parts of the first opening's
//   time, each no more than the opening spends on it.
// Not a test: run it by hand (QT_QPA_PLATFORM=offscreen where there is no
// display), with a folder to keep the files in for later runs:
// bench_resultsfolder [folder [rounds]].
#include "bench/Timing.h"
#include "core/Blowfish.h"
#include "core/ClassLib.h"
#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/ResultsFile.h"
#include "services/SplashScreen.h"
#include "statistics/FolderScan.h"
#include "statistics/MW.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/Results.h"
#include "statistics/ResultsRows.h"
#include "statistics/Startup.h"
#include "widgets/Dialogs.h"
#include "widgets/PswDlg.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace statistics;

namespace {

namespace Record = ResultsFile::Record;

constexpr int kFiles = 10000;
constexpr int kOperations = 10;
const QString kPassword = QStringLiteral("tulipe");

// The goals: the opening within twice the limit's time and memory, and the
// event loop turning at least as often as the folder reading promises (a
// turn at least every two batches).
constexpr double kTimeGoal = 2.0;
constexpr double kMemoryGoal = 2.0;
constexpr double kStallGoalMs = 2 * FolderScan::kBatchMilliseconds;
// The figures from before the rows were held once (held twice, an object
// per cell): the first opening, which this bench did not print then, the
// median of the later openings in one program, which it printed (both
// beside the limit of then, the reading and the deciphering one after the
// other), the stall, and the memory at the first opening and at the second.
constexpr char kBeforeFirst[] = "2.45-2.65 x, not printed";
constexpr char kBeforeAgain[] = "1.87-2.60 x, the median printed";
constexpr char kBeforeStall[] = "106-192 ms";
constexpr char kBeforeFirstMemory[] = "2306 bytes, 5.04 x";
constexpr char kBeforeMemory[] = "1495 bytes, 3.27 x";
// The limit before the reading and the deciphering were timed apart, and
// the first opening beside it.
constexpr char kBeforeLimit[] = "one after the other only, 79-104 ms; the first opening 1.53-1.87 x that";
// The parts as this bench timed them before in its own process, its
// ciphers keyed again for every file: the reader alone some eight times
// the whole opening.
constexpr char kBeforeParts[] = "1212-1220 ms read, 23 ms rows, with a whole of 131-179 ms";
// The argument that makes this bench a round's child: bench_resultsfolder --first list.
constexpr char kFirstArgument[] = "--first";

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
        series.identity = ResultsFile::IdentityLine(QStringLiteral("Prénom%1").arg(i % 25),
                                                    QStringLiteral("Nom%1").arg(i % 25), moment);
        series.difficulty = ResultsFile::DifficultyLine(QStringLiteral("Difficulty"), QString::number(i % 3));
        for (int k = 1; k <= kOperations; ++k)
            series.records << ResultsFile::RecordPart({{Record::Arg1, QString::number(k + 3)},
                                                       {Record::Op, QStringLiteral("x")},
                                                       {Record::Arg2, QStringLiteral("7")},
                                                       {Record::Result, QString::number((k + 3) * 7)},
                                                       {Record::Answer, QString::number(k % 4 ? (k + 3) * 7 : 0)},
                                                       {Record::Verdict, QString::number(k % 4 ? 1 : 0)},
                                                       {Record::Points, QString::number(k)},
                                                       {Record::Mark, ClassLib::Format(20.0 * k / kOperations, "00.0")},
                                                       {Record::Elapsed, ResultsFile::ElapsedText(k * 9)},
                                                       {Record::Tries, QStringLiteral("1")}});
        writeFile(
            QDir(folder).filePath(ResultsFile::FileName(QStringLiteral("No%1").arg(i), ResultsFile::TimeStamp(moment))),
            ResultsFile::Write(series, true));
    }
    return list;
}

// The limit: the list and the results files of its folder read and
// deciphered with nothing but system calls and the cipher.
class BareOpening {
public:
    // key: the list password's stored bytes; marker: the marker text's.
    BareOpening(const QByteArray& key, const QByteArray& marker) : m_key(key), m_marker(marker) {}

    // Reads list and the results files of folder, keeping the texts each
    // file gave, deciphered, in a string of its own in kept; the number of
    // results files that opened under the key, -1 when the list did not.
    qsizetype Open(const QByteArray& list, const QByteArray& folder, QList<QByteArray>& kept)
    {
        start(kept);
        const qsizetype listSize = readWhole(AT_FDCWD, list.constData());
        if (!openList(Cursor{m_buffer.constData(), listSize}, kept))
            return -1;
        return eachResultsFile(folder, [&](int at, const char* name) {
            const qsizetype size = readWhole(at, name);
            return openResults(Cursor{m_buffer.constData(), size}, kept);
        });
    }

    // The reading alone: list and the results files of folder read whole,
    // nothing deciphered; the number of results files read, -1 when the
    // list was not.
    qsizetype Read(const QByteArray& list, const QByteArray& folder)
    {
        m_buffer.resize(ResultsFile::kMostFileBytes + 1);
        if (readWhole(AT_FDCWD, list.constData()) == 0)
            return -1;
        return eachResultsFile(folder, [&](int at, const char* name) { return readWhole(at, name) > 0; });
    }

    // The deciphering alone: the bytes of the list and of the results
    // files, already in memory, deciphered and kept as Open keeps them.
    qsizetype Decipher(const QByteArray& list, const QList<QByteArray>& files, QList<QByteArray>& kept)
    {
        start(kept);
        if (!openList(Cursor{list.constData(), list.size()}, kept))
            return -1;
        qsizetype opened = 0;
        for (const QByteArray& bytes : files)
            opened += openResults(Cursor{bytes.constData(), bytes.size()}, kept) ? 1 : 0;
        return opened;
    }

private:
    // The stored fields of a file's bytes.
    struct Cursor {
        const char* data;
        qsizetype size;
        qsizetype at = 0;

        bool Int32(qint32& value)
        {
            if (size - at < 4)
                return false;
            value = qFromBigEndian<qint32>(data + at);
            at += 4;
            return true;
        }
        // A field's bytes and their count, or nothing past the end.
        const char* Field(qint32& count)
        {
            if (!Int32(count) || count < 0 || count > size - at)
                return nullptr;
            const char* bytes = data + at;
            at += count;
            return bytes;
        }
    };

    void start(QList<QByteArray>& kept)
    {
        m_cipher.SetKey(m_key);
        m_buffer.resize(ResultsFile::kMostFileBytes + 1);
        m_clear.resize(ResultsFile::kMostFileBytes);
        kept.clear();
    }

    // Calls take(at, name) for each results file of folder; the number of
    // calls that returned true.
    template <typename Take>
    qsizetype eachResultsFile(const QByteArray& folder, Take take)
    {
        DIR* dir = opendir(folder.constData());
        if (!dir)
            return 0;
        const int at = dirfd(dir);
        qsizetype taken = 0;
        while (const dirent* entry = readdir(dir)) {
            const size_t length = strlen(entry->d_name);
            if (length >= 5 && strcasecmp(entry->d_name + length - 5, ").sec") == 0 && take(at, entry->d_name))
                ++taken;
        }
        closedir(dir);
        return taken;
    }

    // The bytes of a file of folder at into the buffer; their count (0 when unread).
    qsizetype readWhole(int at, const char* name)
    {
        const int fd = openat(at, name, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return 0;
        const ssize_t n = read(fd, m_buffer.data(), size_t(m_buffer.size()));
        close(fd);
        return n > 0 && n < m_buffer.size() ? qsizetype(n) : 0;
    }

    // An enciphered field deciphered from where it lies; its text appended to texts.
    bool decipher(Cursor& file, QByteArray& texts)
    {
        qint32 count = 0;
        const char* bytes = file.Field(count);
        if (!bytes || count < 10)
            return false;
        char* clear = m_clear.data();
        m_cipher.Decrypt(bytes, clear, count / 8 * 8);
        qsizetype length = 0;
        for (int i = 0; i < 10; ++i)
            length = length * 10 + (clear[i] - '0');
        texts.append(clear + 10, std::clamp<qsizetype>(length, 0, count - 10)).append('\n');
        return true;
    }

    // The header of an enciphered file and its marker: true when it opens under the key.
    bool openMarker(Cursor& file)
    {
        qint32 flag = 0, cipher = 0, platform = 0, count = 0;
        if (!file.Int32(flag) || !file.Int32(cipher) || !file.Int32(platform) || flag != 1)
            return false;
        const qsizetype at = file.at;
        const char* bytes = file.Field(count);
        if (!bytes)
            return false;
        if (count == m_markerField.size() && count > 0 && memcmp(bytes, m_markerField.constData(), size_t(count)) == 0)
            return true;
        const QByteArray field(bytes, count);
        QByteArray text;
        file.at = at;
        if (!decipher(file, text) || text.chopped(1) != m_marker)
            return false;
        m_markerField = field;
        return true;
    }

    // The list's texts into a string of their own in kept.
    bool openList(Cursor file, QList<QByteArray>& kept)
    {
        m_texts.clear();
        m_markerField.clear();
        qint32 count = 0;
        if (!openMarker(file) || !file.Int32(count))
            return false;
        for (qint32 i = 0; i < 3 * count; ++i)
            if (!decipher(file, m_texts))
                return false;
        kept.append(QByteArray(m_texts.constData(), m_texts.size()));
        return true;
    }

    // A results file's texts into a string of their own in kept.
    bool openResults(Cursor file, QList<QByteArray>& kept)
    {
        m_texts.clear();
        qint32 count = 0;
        if (!openMarker(file))
            return false;
        // The lines in the library's order, the heading passed over.
        for (int line = 0; line < ResultsFile::kLines; ++line)
            if (line == int(ResultsFile::Line::Heading) ? !file.Field(count) : !decipher(file, m_texts))
                return false;
        if (!file.Int32(count))
            return false;
        for (qint32 i = 0; i < count; ++i)
            if (!decipher(file, m_texts))
                return false;
        kept.append(QByteArray(m_texts.constData(), m_texts.size()));
        return true;
    }

    const QByteArray m_key, m_marker;
    Blowfish m_cipher;
    // The file read, a field deciphered, the marker as the list holds it, a
    // file's texts.
    QByteArray m_buffer, m_clear, m_markerField, m_texts;
};

// A line of /proc/self/status in kibibytes ("VmRSS", "VmHWM").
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

// The peak memory brought down to what the process holds now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The bytes the limit's peak grows by, in a child process.
qint64 bareGrowth(BareOpening& bare, const QByteArray& list, const QByteArray& folder)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        // Once first, so that the code it runs is in memory before the idle size is taken.
        QList<QByteArray> kept;
        bare.Open(list, folder, kept);
        kept = QList<QByteArray>();
        malloc_trim(0);
        const qint64 idleKiB = statusKiB("VmRSS:");
        resetPeak();
        bare.Open(list, folder, kept);
        const qint64 grown = (statusKiB("VmHWM:") - idleKiB) * 1024;
        const bool sent = ::write(pipe[1], &grown, sizeof grown) == ssize_t(sizeof grown);
        _exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    qint64 grown = 0;
    if (child < 0 || ::read(pipe[0], &grown, sizeof grown) != ssize_t(sizeof grown))
        grown = 0;
    ::close(pipe[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return grown;
}

QString goal(double ours, double limit, double most, const char* unit, const char* before)
{
    return QStringLiteral("%1 %2 beside the limit's %3 %2: %4 x (goal: at most %5 x, %6; before: %7)")
        .arg(ours, 0, 'f', 1)
        .arg(QLatin1String(unit))
        .arg(limit, 0, 'f', 1)
        .arg(ours / limit, 0, 'f', 2)
        .arg(most)
        .arg(ours <= most * limit ? QStringLiteral("met") : QStringLiteral("MISSED"))
        .arg(QLatin1String(before));
}

// What a round's child measured: the first opening and the second, the
// longest stall of both, the memory each grew by, the rows shown, and the
// parts of an opening timed in memory with the files they read whole.
struct Round {
    double firstMs = 0, againMs = 0, stallMs = 0;
    qint64 firstGrownBytes = 0, againGrownBytes = 0;
    int rows = 0;
    double readMs = 0, rowsMs = 0;
    int partsRead = 0;
};

// The bytes of the results files of folder, each read whole.
QList<QByteArray> resultsFilesIn(const QString& folder)
{
    QList<QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*).sec")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.append(file.readAll());
    }
    return files;
}

// The library's reader and the rows, timed apart over the bytes of the
// results files of folder, each file read under the open list's password
// and made into its row as the opening does.
void timeParts(const QString& folder, Round& round)
{
    const QList<QByteArray> files = resultsFilesIn(folder);
    const PendraquolixModule::State& t = PendraquolixModule::state();
    const ResultsRows::Texts texts{t.StrAt, t.StrDifficultyX, t.StrNoWeakPoints};
    const QString password = Results::ListPassword();
    QElapsedTimer timer;
    qint64 readNs = 0, rowsNs = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        timer.start();
        const ResultsFile::Reading reading = ResultsFile::Read(files[i], password);
        readNs += timer.nsecsElapsed();
        round.partsRead += reading.outcome == ResultsFile::Outcome::Ok ? 1 : 0;
        timer.start();
        ResultsRows::Make(reading, qint32(i), texts);
        rowsNs += timer.nsecsElapsed();
    }
    round.readMs = readNs / 1e6;
    round.rowsMs = rowsNs / 1e6;
}

// A round's child: the program as it starts for the teacher, list opened
// twice; the figures on one line of standard output.
int openTwice(const QString& list)
{
    MW& mw = MW::Instance();
    mw.show();
    // The list chosen in the open dialog and its password typed, at each opening.
    FileDialogs::Script files;
    ModalDialogs::Script dialogs;
    const ModalDialogs::Script::Action typePassword = [](QDialog& d) {
        PswDlg& psw = static_cast<PswDlg&>(d);
        psw.EFPsw->setText(kPassword);
        psw.PBPswOk->click();
    };
    // The longest time the event loop did not turn, from the click to the table full.
    QElapsedTimer sinceTurn;
    qint64 longestStallNs = 0;
    QEventLoop reading;
    QTimer watch;
    watch.setInterval(0);
    bool clicked = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!clicked)
            return;
        longestStallNs = qMax(longestStallNs, sinceTurn.nsecsElapsed());
        sinceTurn.restart();
        if (!FolderScan::Running())
            reading.quit();
    });
    QElapsedTimer sinceClick;
    const auto open = [&] {
        Results::Clear();
        clicked = false;
        files.answers << list;
        dialogs.actions << typePassword;
        QTimer::singleShot(0, [&] {
            clicked = true;
            sinceClick.start();
            sinceTurn.start();
            mw.PBSelectList->click();
        });
        watch.start();
        reading.exec();
        watch.stop();
        return sinceClick.nsecsElapsed() / 1e6;
    };

    // The idle program, then its peak while the list opens (the peak reset);
    // before the second opening, the rows emptied and their memory given
    // back, as the limit's is.
    const auto idle = [] {
        Results::Clear();
        QCoreApplication::processEvents();
        malloc_trim(0);
        const qint64 kib = statusKiB("VmRSS:");
        resetPeak();
        return kib;
    };
    Round round;
    qint64 idleKiB = idle();
    round.firstMs = open();
    round.firstGrownBytes = (statusKiB("VmHWM:") - idleKiB) * 1024;
    round.rows = mw.LBResults->model()->rowCount();
    idleKiB = idle();
    round.againMs = open();
    round.againGrownBytes = (statusKiB("VmHWM:") - idleKiB) * 1024;
    round.stallMs = longestStallNs / 1e6;
    timeParts(QFileInfo(list).path(), round);
    QTextStream(stdout) << round.firstMs << ' ' << round.againMs << ' ' << round.stallMs << ' ' << round.firstGrownBytes
                        << ' ' << round.againGrownBytes << ' ' << round.rows << ' ' << round.readMs << ' '
                        << round.rowsMs << ' ' << round.partsRead << Qt::endl;
    return 0;
}

// A round run in a fresh program; all zero when the child gave no figures.
Round runRound(const QString& list)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kFirstArgument), list});
    Round round;
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return round;
    QTextStream figures(child.readAllStandardOutput());
    figures >> round.firstMs >> round.againMs >> round.stallMs >> round.firstGrownBytes >> round.againGrownBytes
        >> round.rows >> round.readMs >> round.rowsMs >> round.partsRead;
    return round;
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
    ShellStartup::ProcessStart(Startup::Program());
    ShellStartup::OpenEvent(Startup::Program());
    SplashScreen::Instance().TimerSplash.stop();
    SplashScreen::Instance().hide();
    if (argc > 2 && qstrcmp(argv[1], kFirstArgument) == 0)
        return openTwice(QString::fromLocal8Bit(argv[2]));
    const int rounds = argc > 2 ? qMax(1, QString::fromLatin1(argv[2]).toInt()) : 7;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : home.filePath(QStringLiteral("School/Year/Grade/Room"));
    QDir().mkpath(folder);
    QString list = QDir(folder).filePath(QStringLiteral("CM1 A.orv"));
    if (!QFile::exists(list)) {
        out << "writing " << kFiles << " results files..." << Qt::endl;
        list = makeFolder(folder);
    }

    BareOpening bare(kPassword.toLatin1(), CryptModule::ShownMarker());
    const QByteArray nativeList = QFile::encodeName(list), nativeFolder = QFile::encodeName(folder);
    // The bytes the limit's deciphering takes from memory.
    QByteArray listBytes;
    if (QFile file(list); file.open(QIODevice::ReadOnly))
        listBytes = file.readAll();
    const QList<QByteArray> files = resultsFilesIn(folder);
    qint64 fileBytes = 0;
    for (const QByteArray& bytes : files)
        fileBytes += bytes.size();
    QList<QByteArray> kept;
    qsizetype bareFiles = bare.Open(nativeList, nativeFolder, kept);
    qint64 keptBytes = 0;
    for (const QByteArray& texts : kept)
        keptBytes += texts.size();
    kept = QList<QByteArray>();
    const qint64 bareGrownBytes = bareGrowth(bare, nativeList, nativeFolder);

    // Rounds alternated: the program started afresh and the list opened,
    // then the limit: the reading and deciphering one after the other, the
    // reading alone, the deciphering alone.
    QElapsedTimer timer;
    QList<double> serialMs, bareReadMs, bareDecipherMs, firstMs, againMs, firstGrown, againGrown, readMs, rowsMs;
    double stallMs = 0;
    bool whole = bareFiles == kFiles, partsWhole = true;
    for (int round = 0; round < rounds; ++round) {
        const Round child = runRound(list);
        firstMs << child.firstMs;
        againMs << child.againMs;
        firstGrown << double(child.firstGrownBytes);
        againGrown << double(child.againGrownBytes);
        stallMs = qMax(stallMs, child.stallMs);
        readMs << child.readMs;
        rowsMs << child.rowsMs;
        whole = whole && child.rows == kFiles;
        partsWhole = partsWhole && child.partsRead == kFiles;
        timer.start();
        bare.Open(nativeList, nativeFolder, kept);
        serialMs << timer.nsecsElapsed() / 1e6;
        kept = QList<QByteArray>();
        timer.start();
        bareFiles = qMin(bareFiles, bare.Read(nativeList, nativeFolder));
        bareReadMs << timer.nsecsElapsed() / 1e6;
        timer.start();
        bareFiles = qMin(bareFiles, bare.Decipher(listBytes, files, kept));
        bareDecipherMs << timer.nsecsElapsed() / 1e6;
        kept = QList<QByteArray>();
    }

    const double limit = qMax(qMax(Timing::Median(bareReadMs), Timing::Median(bareDecipherMs)), 1e-3);
    const double serial = Timing::Median(serialMs);
    const double first = Timing::Median(firstMs);
    const double again = Timing::Median(againMs);
    const double parts = Timing::Median(readMs) + Timing::Median(rowsMs);
    const double firstPerFile = Timing::Median(firstGrown) / kFiles;
    const double againPerFile = Timing::Median(againGrown) / kFiles;
    const double bareGrownPerFile = qMax(bareGrownBytes / double(kFiles), 1.0);
    out << kFiles << " results files, " << fileBytes << " bytes, in a private list's folder; medians of " << rounds
        << " rounds, each in a fresh program, alternated with the limit\n"
        << "the limit: the list read, the folder listed and each results file read whole ("
        << QString::number(Timing::Median(bareReadMs), 'f', 1)
        << " ms), and, overlapped with that as the program's reading ahead overlaps them, the fields deciphered "
           "from where they lie, the texts kept ("
        << keptBytes << " bytes; " << QString::number(Timing::Median(bareDecipherMs), 'f', 1) << " ms): the longer, "
        << QString::number(limit, 'f', 1) << " ms" << (bareFiles == kFiles ? "" : " (FILES MISSING)")
        << "; one after the other " << QString::number(serial, 'f', 1) << " ms, the first opening "
        << QString::number(first / serial, 'f', 2) << " x that (before: " << kBeforeLimit << ")\n"
        << "time from the click to the table full, first opening: " << goal(first, limit, kTimeGoal, "ms", kBeforeFirst)
        << (whole ? "" : " (ROWS MISSING)") << "\n"
        << "the same list opened again in that program: " << QString::number(again, 'f', 1)
        << " ms: " << QString::number(again / limit, 'f', 2) << " x (before: " << kBeforeAgain << ")\n"
        << "longest stall from the click: " << QString::number(stallMs, 'f', 1) << " ms (goal: at most " << kStallGoalMs
        << " ms, " << (stallMs <= kStallGoalMs ? "met" : "MISSED") << "; before: " << kBeforeStall << ")\n"
        << "memory grown per file, first opening: " << QString::number(firstPerFile, 'f', 1)
        << " bytes: " << QString::number(firstPerFile / bareGrownPerFile, 'f', 2)
        << " x the limit's (with what the program makes once: code met, dialogs, caches; before: " << kBeforeFirstMemory
        << ")\n"
        << "memory grown per file, opened again as the limit is measured (after one opening, memory given back): "
        << goal(againPerFile, bareGrownPerFile, kMemoryGoal, "bytes", kBeforeMemory) << "\n"
        << "of which, in memory, in the same program, its ciphers keyed once: the files read by the library's reader "
        << QString::number(Timing::Median(readMs), 'f', 1) << " ms, made into rows "
        << QString::number(Timing::Median(rowsMs), 'f', 1) << " ms, together "
        << QString::number(100 * parts / first, 'f', 0) << " % of the first opening"
        << (parts <= first ? "" : " (MORE THAN THE WHOLE)") << (partsWhole ? "" : " (FILES UNREAD)")
        << " (before: " << kBeforeParts << ")\n";
    return whole && partsWhole ? 0 : 1;
}
