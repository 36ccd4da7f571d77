// The class-list program and the exercise program writing one class list
// file at once, each in its own process, as on a teacher's computer: the
// teacher's list saved again and again, a pupil added each time, while
// pupils store their passwords; the teacher's path to the list may go
// through links, the two may write with no pause at all, and something
// beside them may remove or replace, as fast as it can, the file an earlier
// build locked (".List1.orv.lock"). The class list lock keeps every write
// whole: every password stored and every pupil of a save done is in the
// file they leave, and the class-list program, which takes in the passwords
// added, never has to ask about the other's writes.
#include "core/ClassListChanges.h"
#include "testsupport/LibraryFixture.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

// Rounds of each program, and the pupils of the list, none with a password.
constexpr int kRounds = 60;

// Waits for the line "ready" of a looper.
bool ready(QProcess& looper, const QDeadlineTimer& deadline)
{
    while (!looper.canReadLine())
        if (!looper.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    return looper.readLine() == "ready\n";
}

// The lines a looper printed that begin with word, without it.
QStringList linesOf(const QStringList& lines, const QString& word)
{
    QStringList found;
    for (const QString& line : lines)
        if (line.section(QLatin1Char(' '), 0, 0) == word)
            found << line.section(QLatin1Char(' '), 1);
    return found;
}

// Why a looper did not run its rounds: its state and what it told.
QString failure(const char* what, QProcess& looper)
{
    return QString("%1 (%2, exit code %3): %4")
        .arg(what, looper.errorString())
        .arg(looper.exitCode())
        .arg(QString::fromUtf8(looper.readAllStandardError()));
}

// Removes, or replaces by a new file, the entry at path again and again
// until stopped, as a clean-up or a synchronised folder might; counts its
// rounds.
class Meddler {
public:
    Meddler(const QString& path, const QString& how) : m_path(QFile::encodeName(path))
    {
        if (how.isEmpty())
            return;
        const bool replace = how == "replaced";
        m_thread = std::thread([this, replace] {
            const QByteArray made = m_path + ".new";
            while (!m_stop) {
                const int fd = ::open((replace ? made : m_path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
                if (fd >= 0)
                    ::close(fd);
                if (replace)
                    ::rename(made.constData(), m_path.constData());
                else
                    ::unlink(m_path.constData());
                ++m_rounds;
            }
        });
    }
    ~Meddler() { Stop(); }
    // Stops it; how many times the entry was removed or replaced.
    long Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_rounds;
    }

private:
    QByteArray m_path;
    std::atomic<bool> m_stop = false;
    long m_rounds = 0;
    std::thread m_thread;
};

} // namespace

class TestTwoWriters : public QObject {
    Q_OBJECT
private slots:
    // The teacher may reach the list through a link, or a chain of links,
    // while the pupils reach the file itself: one list all the same.
    void writesOfBothAreKept_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("reached");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<QString>("meddling");
        QTest::newRow("public list") << QString() << "List1.orv" << 40 << QString();
        QTest::newRow("private list") << "alpha"
                                      << "List1.orv" << 40 << QString();
        QTest::newRow("public list, teacher through a link") << QString() << "Link.orv" << 40 << QString();
        QTest::newRow("private list, teacher through a chain of links") << "alpha"
                                                                        << "Chain.orv" << 40 << QString();
        QTest::newRow("public list, no pause, old lock removed meanwhile")
            << QString() << "List1.orv" << 0 << "removed";
        QTest::newRow("private list, no pause, old lock replaced meanwhile") << "alpha"
                                                                             << "Link.orv" << 0 << "replaced";
    }
    void writesOfBothAreKept()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, reached);
        QFETCH(int, pauseMs);
        QFETCH(QString, meddling);
        LibraryFixture fx;
        QList<Pupil> pupils;
        for (int k = 1; k <= kRounds; ++k)
            pupils.append({QString("Pupil%1").arg(k), "Kim"});
        const QString path = MakeList(fx.home.Documents() + "/List1.orv", pupils, listPassword);
        QVERIFY(QFile::link(path, fx.home.Documents() + "/Link.orv"));
        QVERIFY(QFile::link(fx.home.Documents() + "/Link.orv", fx.home.Documents() + "/Chain.orv"));
        const QString pause = QString::number(pauseMs);
        const QStringList arguments{path, QString::number(kRounds), pause, listPassword};
        const QStringList teacher{fx.home.Documents() + "/" + reached, QString::number(kRounds), pause, listPassword};

        // Both open the list, then start their rounds together.
        QProcess classList;
        QProcess exercise;
        classList.start(CLASSLIST_LOOPER, teacher);
        exercise.start(EXERCISE_LOOPER, arguments);
        const QDeadlineTimer deadline(60000);
        QVERIFY2(ready(classList, deadline), qPrintable(failure("class-list program", classList)));
        QVERIFY2(ready(exercise, deadline), qPrintable(failure("exercise program", exercise)));
        Meddler meddler(fx.home.Documents() + "/.List1.orv.lock", meddling);
        for (QProcess* looper : {&classList, &exercise}) {
            looper->write("go\n");
            QVERIFY(looper->waitForBytesWritten(int(deadline.remainingTime())));
        }
        QVERIFY2(classList.waitForFinished(int(deadline.remainingTime())) && classList.exitCode() == 0,
                 qPrintable(failure("class-list program", classList)));
        QVERIFY2(exercise.waitForFinished(int(deadline.remainingTime())) && exercise.exitCode() == 0,
                 qPrintable(failure("exercise program", exercise)));
        const long meddled = meddler.Stop();
        const QStringList classListLines = QString::fromUtf8(classList.readAllStandardOutput()).split('\n');
        const QStringList exerciseLines = QString::fromUtf8(exercise.readAllStandardOutput()).split('\n');

        const std::optional<ClassListChanges::Reading> left = ClassListChanges::ReadHeld(ReadFile(path), listPassword);
        QVERIFY(left);
        QCOMPARE(left->isPrivate, !listPassword.isEmpty());
        QHash<QString, QString> passwordOf;
        for (const ClassListChanges::Pupil& p : ClassListChanges::Pupils(left->records))
            passwordOf.insert(p.name, p.password);

        QStringList saved;
        // Saves that took in some of the passwords stored, not all: the two
        // programs wrote in turns.
        qsizetype inTurns = 0;
        const QStringList saves = linesOf(classListLines, "saved");
        for (const QString& line : saves) {
            const int passwords = line.section(' ', 0, 0).toInt();
            inTurns += passwords > 0 && passwords < kRounds;
            saved << line.section(' ', 1).split(' ');
        }
        QStringList lostPupils;
        for (const QString& name : saved)
            if (!passwordOf.contains(name))
                lostPupils << name;
        const QStringList stored = linesOf(exerciseLines, "stored");
        QStringList lostPasswords;
        for (const QString& line : stored)
            if (passwordOf.value(line.section(' ', 0, 0)) != line.section(' ', 1))
                lostPasswords << line;
        const QStringList boxes = linesOf(classListLines, "box") + linesOf(exerciseLines, "box");
        qInfo("%lld passwords stored, %lld lost; %lld pupils saved in %lld saves (%lld in turns with the stores), "
              "%lld lost; %lld boxes; the old lock's name %s %ld times",
              stored.size(), lostPasswords.size(), saved.size(), saves.size(), inTurns, lostPupils.size(), boxes.size(),
              qPrintable(meddling.isEmpty() ? "untouched" : meddling), meddled);

        QVERIFY2(lostPasswords.isEmpty(), qPrintable("passwords lost: " + lostPasswords.join(", ")));
        QVERIFY2(lostPupils.isEmpty(), qPrintable("pupils lost: " + lostPupils.join(", ")));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        // Nothing was asked or refused: every round wrote.
        QCOMPARE(stored.size(), kRounds);
        QCOMPARE(saved.size(), kRounds);
        QVERIFY2(inTurns > 0, "the two programs did not write in turns");
        // The links stay links to the list.
        QCOMPARE(QFileInfo(fx.home.Documents() + "/Chain.orv").symLinkTarget(), fx.home.Documents() + "/Link.orv");
        QCOMPARE(QFileInfo(fx.home.Documents() + "/Link.orv").symLinkTarget(), path);
    }
};

QTEST_MAIN(TestTwoWriters)
#include "tst_twowriters.moc"
