/*
 * Runs the class-list and exercise loopers as two processes on one list, turns the lines they
 * print and the file they leave into Figures, and checks those figures. Run must fill a Figures
 * before Check or CheckRefused reads it: it starts both loopers, waits for each to print "ready",
 * sends both "go", waits for both to end, then parses their output. Each looper is given its own
 * path (paths.teacher, paths.pupils), while the file read back afterwards is paths.list. Meddler
 * runs a thread beside the loopers that keeps replacing or unlinking a file until Stop is called.
 */
#include "tests/twowriters/TwoLoops.h"

#include "core/ClassListChanges.h"
#include "core/ClassListLock.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <tuple>

#include <fcntl.h>
#include <unistd.h>

namespace TwoLoops {

namespace {

// The longest the loops may take, from their start to their end: their
// rounds and the start of the programs take seconds, their waits for each
// other's writes at most half a minute each.
constexpr int kLoopsMs = 120000;

// Waits for the line "ready" of a looper.
bool ready(QProcess& looper, const QDeadlineTimer& deadline)
{
    // Loops until a whole line is buffered. Each wait gets only what is left of the shared
    // deadline, so a looper that never prints makes this return false once the deadline runs out.
    while (!looper.canReadLine())
        if (!looper.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    // Only the first line counts, so anything else printed first fails the start.
    return looper.readLine() == "ready\n";
}

// The lines a looper printed that begin with word, without it.
QStringList linesOf(const QStringList& lines, const QString& word)
{
    QStringList found;
    // Splits at the first space: under "saved", the line "saved 2 Teacher1" gives "2 Teacher1".
    // The trailing empty line left by split never matches, because its first word is empty.
    for (const QString& line : lines)
        if (line.section(QLatin1Char(' '), 0, 0) == word)
            found << line.section(QLatin1Char(' '), 1);
    return found;
}

// Why a looper did not run its rounds: its state and what it told.
QString failure(const char* what, QProcess& looper)
{
    // Standard output is left unread here so that Run can still parse it.
    return QString("%1 (%2, exit code %3): %4")
        .arg(what, looper.errorString())
        .arg(looper.exitCode())
        .arg(QString::fromUtf8(looper.readAllStandardError()));
}

// Each text once, with how many times it came when more than once.
QString counted(const QStringList& texts)
{
    // QMap keeps the texts sorted, so {"b", "a", "b"} gives "a" then "2 times: b".
    QMap<QString, int> times;
    for (const QString& text : texts)
        ++times[text];
    QStringList lines;
    for (auto text = times.cbegin(); text != times.cend(); ++text)
        lines << (text.value() > 1 ? QString("%1 times: %2").arg(text.value()).arg(text.key()) : text.key());
    return lines.join('\n');
}

} // namespace

// The path is kept as encoded bytes for the POSIX calls below. An empty how starts no thread.
Meddler::Meddler(const QString& path, const QString& how) : m_path(QFile::encodeName(path))
{
    if (how.isEmpty())
        return;
    // The thread runs until Stop sets m_stop. Any how other than "replaced" unlinks the path each
    // round.
    m_thread = std::thread([this, how] {
        const QByteArray made = m_path + ".new";
        while (!m_stop) {
            if (how == "replaced") {
                // The rename moves path.new over the list, so each round creates a fresh empty
                // file and puts it in the list's place. Failures of open or rename are ignored.
                const int fd = ::open(made.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
                if (fd >= 0)
                    ::close(fd);
                ::rename(made.constData(), m_path.constData());
            } else {
                ::unlink(m_path.constData());
            }
            // Counts every round, whether or not the calls succeeded.
            ++m_rounds;
        }
    });
}

long Meddler::Stop()
{
    // The join lets the thread finish its current round, so the returned count includes it.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    return m_rounds;
}

// Lists Pupil1 to Pupil<kRounds>, all with the first name "Kim", which the exercise looper
// searches for by name. ::MakeList names the global overload, not this function.
QString MakeList(const QString& path, const QString& listPassword)
{
    QList<Pupil> pupils;
    for (int k = 1; k <= kRounds; ++k)
        pupils.append({QString("Pupil%1").arg(k), "Kim"});
    return ::MakeList(path, pupils, listPassword);
}

QString Figures::Summary() const
{
    const auto refused = [](const QStringList& causes) {
        // Gives "0" when there are no refusals; otherwise {"busy", "busy"} gives "2 times: busy".
        return causes.isEmpty() ? QString("0") : counted(causes).replace('\n', ", ");
    };
    QString summary = QString("%1 passwords stored, %2 lost; %3 pupils saved in %4 saves (%5 in turns with the "
                              "stores), %6 lost; saves refused: %7; stores refused: %8; %9 boxes")
                          .arg(stored.size())
                          .arg(lostPasswords.size())
                          .arg(saved.size())
                          .arg(saves)
                          .arg(inTurns)
                          .arg(lostPupils.size())
                          .arg(refused(saveRefusals), refused(storeRefusals))
                          .arg(saveBoxes.size() + storeBoxes.size());
    if (!unmet.isEmpty())
        summary += "; waited in vain for " + unmet.join(", ");
    return summary;
}

void Run(const Paths& paths, const QString& listPassword, int pauseMs, Figures& figures, const Options& options)
{
    // With the path put first, this matches LIST ROUNDS PAUSE_MS HALF_WAY [LIST_PASSWORD]. With 60
    // rounds, HALF_WAY is 60 / 2 + 1 = 31. An empty password still goes as an empty argument,
    // which Looper::Read reads as none.
    const QStringList arguments{QString::number(options.rounds), QString::number(pauseMs),
                                QString::number(options.waitHalfWay ? options.rounds / 2 + 1 : 0), listPassword};

    // Both open the list, then start their rounds together.
    QProcess classList;
    QProcess exercise;
    // In the child, before exec, a looper given an account switches to it. If that fails, _exit(3)
    // leaves at once, and the exit-code check below reports the failure.
    for (const auto& [looper, account] : {std::pair{&classList, options.teacher}, {&exercise, options.pupils}})
        if (account)
            looper->setChildProcessModifier([account = *account] {
                if (!SwitchTo(account))
                    ::_exit(3);
            });
    classList.start(CLASSLIST_LOOPER, QStringList{paths.teacher} + arguments);
    exercise.start(EXERCISE_LOOPER, QStringList{paths.pupils} + arguments);
    // One deadline covers the readiness, the rounds and the ends of both loopers.
    const QDeadlineTimer deadline(kLoopsMs);
    QVERIFY2(ready(classList, deadline), qPrintable(failure("class-list program", classList)));
    QVERIFY2(ready(exercise, deadline), qPrintable(failure("exercise program", exercise)));
    // "go" is sent only after both loopers are ready, so their rounds start together.
    for (QProcess* looper : {&classList, &exercise}) {
        looper->write("go\n");
        QVERIFY(looper->waitForBytesWritten(int(deadline.remainingTime())));
    }
    QVERIFY2(classList.waitForFinished(int(deadline.remainingTime())) && classList.exitCode() == 0,
             qPrintable(failure("class-list program", classList)));
    QVERIFY2(exercise.waitForFinished(int(deadline.remainingTime())) && exercise.exitCode() == 0,
             qPrintable(failure("exercise program", exercise)));
    const QStringList classListLines = QString::fromUtf8(classList.readAllStandardOutput()).split('\n');
    const QStringList exerciseLines = QString::fromUtf8(exercise.readAllStandardOutput()).split('\n');

    // The file left must open with the password, and it must be private exactly when a password
    // was given.
    const std::optional<ClassListChanges::Reading> left = ClassListChanges::ReadHeld(ReadFile(paths.list),
                                                                                     listPassword);
    QVERIFY(left);
    QCOMPARE(left->isPrivate, !listPassword.isEmpty());
    QHash<QString, QString> passwordOf;
    for (const ClassListChanges::Pupil& p : ClassListChanges::Pupils(left->records))
        passwordOf.insert(p.name, p.password);

    const QStringList saves = linesOf(classListLines, "saved");
    figures.saves = saves.size();
    for (const QString& line : saves) {
        // A "saved" line reads "<passwords> <pupils>". A save counts as in turns when it held
        // some, but not all, of the rounds' passwords: with 60 rounds, a save holding 0 or 60 does
        // not count.
        const int passwords = line.section(' ', 0, 0).toInt();
        figures.inTurns += passwords > 0 && passwords < options.rounds;
        figures.saved << line.section(' ', 1).split(' ');
    }
    for (const QString& name : std::as_const(figures.saved))
        if (!passwordOf.contains(name))
            figures.lostPupils << name;
    figures.stored = linesOf(exerciseLines, "stored");
    // For example, "Pupil3 pw3" is lost when the file left gives Pupil3 any other password, or no
    // entry at all.
    for (const QString& line : std::as_const(figures.stored))
        if (passwordOf.value(line.section(' ', 0, 0)) != line.section(' ', 1))
            figures.lostPasswords << line;
    figures.rounds = options.rounds;
    for (const auto& [lines, refusals, what] : {std::tuple{&classListLines, &figures.saveRefusals, "save"},
                                                {&exerciseLines, &figures.storeRefusals, "store"}})
        for (const QString& line : linesOf(*lines, "refused")) {
            *refusals << line.section(' ', 1);
            // A refusal that took less than ClassListLock::kWaitMs goes into early, as in "save
            // busy after 120 ms".
            if (line.section(' ', 0, 0).toLongLong() < ClassListLock::kWaitMs)
                figures.early << QString("%1 %2 after %3 ms").arg(what, line.section(' ', 1), line.section(' ', 0, 0));
        }
    figures.saveBoxes = linesOf(classListLines, "box");
    figures.storeBoxes = linesOf(exerciseLines, "box");
    figures.unmet = linesOf(classListLines, "unmet") + linesOf(exerciseLines, "unmet");
}

void Check(const Figures& figures, LockFile lockFile)
{
    QVERIFY2(figures.lostPasswords.isEmpty(), qPrintable("passwords lost: " + figures.lostPasswords.join(", ")));
    QVERIFY2(figures.lostPupils.isEmpty(), qPrintable("pupils lost: " + figures.lostPupils.join(", ")));
    // Causes other than "busy" are allowed only when the lock file was taken away.
    const bool takenAway = lockFile == LockFile::TakenAway;
    const QString boxes = counted(figures.saveBoxes + figures.storeBoxes);
    for (const auto& [refusals, lost] :
         {std::pair{&figures.saveRefusals, "lock lost"}, {&figures.storeRefusals, "not saved"}})
        for (const QString& cause : *refusals)
            QVERIFY2(cause == "busy" || (takenAway && cause == lost),
                     qPrintable(QString("a round refused as %1; the boxes:\n%2").arg(cause, boxes)));
    // A lock lost at one try is taken again within the wait: none is
    // refused sooner.
    QVERIFY2(figures.early.isEmpty(), qPrintable("refused before the wait ran out: " + figures.early.join(", ")));
    // Each round either wrote or was refused, so each sum must equal the number of rounds.
    QCOMPARE(figures.saves + figures.saveRefusals.size(), qsizetype(figures.rounds));
    QCOMPARE(figures.stored.size() + figures.storeRefusals.size(), qsizetype(figures.rounds));
    // Each refused round showed its box alone, so a box more is one that a
    // round which wrote showed.
    QVERIFY2(figures.saveBoxes.size() == figures.saveRefusals.size()
                 && figures.storeBoxes.size() == figures.storeRefusals.size(),
             qPrintable("boxes of rounds that wrote:\n" + boxes));
    // Each program wrote: neither was kept out all along.
    QVERIFY2(figures.saves > 0 && !figures.stored.isEmpty(), qPrintable(figures.Summary()));
    // Every wait before round HALF_WAY must have seen the other looper's write.
    QVERIFY2(figures.unmet.isEmpty(), qPrintable("waited in vain for " + figures.unmet.join(", ")));
    QVERIFY2(figures.inTurns > 0, "the two programs did not write in turns");
}

void CheckRefused(const Figures& figures, int rounds, const QString& saveRefused, const QString& storeRefused)
{
    // Used when every round is expected to be refused: nothing may be written or lost, and each
    // looper must show exactly rounds boxes, all with the given text.
    QVERIFY2(figures.lostPasswords.isEmpty() && figures.lostPupils.isEmpty(), qPrintable(figures.Summary()));
    QCOMPARE(figures.stored.size(), 0);
    QCOMPARE(figures.saved.size(), 0);
    QCOMPARE(figures.saveBoxes, QStringList(rounds, saveRefused));
    QCOMPARE(figures.storeBoxes, QStringList(rounds, storeRefused));
}

} // namespace TwoLoops
