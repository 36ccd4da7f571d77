// The lock of a class list file: one lock per list however its path is
// written, held by one program at a time, let go by the system when its
// holder ends (whatever account ran it), and never waiting on an entry at
// its name that is not a lock.
#include "core/ClassListLock.h"
#include "testsupport/OtherAccount.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Takes the lock of the list at path in a child process, which then ends
// (killed, or at its exit) without letting it go. True when it held it.
bool lockThenEnd(const QString& path, bool killed)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const ClassListLock lock(path, 0);
        if (!lock.Held())
            ::_exit(1);
        if (killed)
            ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return false;
    return killed ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL : WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TestClassListLock : public QObject {
    Q_OBJECT
private slots:
    // One program at a time: the second waits its time, is busy, and takes
    // the lock once the first let it go.
    void heldByOneAtATime()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        QVERIFY(!WriteFile(path, "list").isEmpty());
        std::optional<ClassListLock> first(std::in_place, path);
        QVERIFY(first->Held());
        QVERIFY(!first->Busy() && !first->Blocked());
        QCOMPARE(first->Path(), dir.filePath(".List1.orv.lock"));
        QElapsedTimer timer;
        timer.start();
        {
            const ClassListLock second(path, 200);
            QVERIFY(!second.Held());
            QVERIFY(second.Busy());
            QVERIFY(!second.Blocked());
            QVERIFY(timer.elapsed() >= 200);
        }
        first.reset();
        const ClassListLock third(path, 0);
        QVERIFY(third.Held());
        // The lock file stays, empty, for the next one.
        QVERIFY(QFileInfo(third.Path()).isFile());
    }

    // An entry at the lock's name that is not a lock file is refused at
    // once, named, and left as it is; no lock file is made through it.
    void entryThatIsNotALockIsRefusedAtOnce_data()
    {
        OddEntryRows({"FIFO", "link to /dev/zero", "dangling link", "link to a file", "folder", "socket"});
    }
    void entryThatIsNotALockIsRefusedAtOnce()
    {
        QFETCH(QString, entry);
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        QVERIFY(!WriteFile(path, "list").isEmpty());
        const QString lockPath = dir.filePath(".List1.orv.lock");
        const QByteArray native = QFile::encodeName(lockPath);
        QVERIFY(MakeOddEntry(entry, lockPath));
        struct stat before;
        QCOMPARE(::lstat(native.constData(), &before), 0);

        QElapsedTimer timer;
        timer.start();
        const ClassListLock lock(path);
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(!lock.Held());
        QVERIFY(lock.Blocked());
        QVERIFY(!lock.Busy());
        QCOMPARE(lock.Path(), lockPath);
        struct stat after;
        QCOMPARE(::lstat(native.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QVERIFY(!QFile::exists(dir.filePath("missing")));
    }

    // A lock whose holder ended (killed while it held the lock, or ended
    // without letting it go) is taken at once, by the same account or by
    // another one sharing the class folder, and the other way round.
    void lockOfAnEndedHolderIsTaken_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::addColumn<bool>("holderElsewhere");
        QTest::addColumn<bool>("takerElsewhere");
        for (const bool killed : {true, false}) {
            const QString how = killed ? "killed" : "ended";
            QTest::newRow(qPrintable(how + ", same account")) << killed << false << false;
            QTest::newRow(qPrintable(how + ", taken by another account")) << killed << false << true;
            QTest::newRow(qPrintable(how + ", left by another account")) << killed << true << false;
        }
    }
    void lockOfAnEndedHolderIsTaken()
    {
        QFETCH(bool, killed);
        QFETCH(bool, holderElsewhere);
        QFETCH(bool, takerElsewhere);
        if ((holderElsewhere || takerElsewhere) && !OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        QVERIFY(!WriteFile(path, "list").isEmpty());
        OpenToEveryone(dir.path());
        // The owner's umask leaves the lock file to its owner alone to write.
        const mode_t umask = ::umask(022);
        const auto take = [&path] { return ClassListLock(path, 0).Held(); };
        if (holderElsewhere)
            QCOMPARE(AsOtherAccount([&] { return lockThenEnd(path, killed); }), std::optional<bool>(true));
        else
            QVERIFY(lockThenEnd(path, killed));
        QElapsedTimer timer;
        timer.start();
        const bool taken = takerElsewhere ? AsOtherAccount(take) == std::optional<bool>(true) : take();
        ::umask(umask);
        QVERIFY(taken);
        QVERIFY(timer.elapsed() < 1000);
    }

    // Every way of writing one list's path takes one lock, beside the file
    // the path finally names: a link, a chain of links, a path through a
    // linked folder, a link to a list not made yet.
    void onePerListHoweverReached_data()
    {
        QTest::addColumn<QString>("reached");
        QTest::addColumn<bool>("existing");
        QTest::newRow("link") << "Link.orv" << true;
        QTest::newRow("chain of links") << "Chain.orv" << true;
        QTest::newRow("linked folder") << "LinkedFolder/List1.orv" << true;
        QTest::newRow("dot dot") << "Class/../Class/List1.orv" << true;
        QTest::newRow("link to a list not made yet") << "Link.orv" << false;
        QTest::newRow("chain to a list not made yet") << "Chain.orv" << false;
    }
    void onePerListHoweverReached()
    {
        QFETCH(QString, reached);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("Class")));
        const QString path = QFileInfo(dir.filePath("Class")).canonicalFilePath() + "/List1.orv";
        if (existing)
            QVERIFY(!WriteFile(path, "list").isEmpty());
        QVERIFY(QFile::link(path, dir.filePath("Link.orv")));
        QVERIFY(QFile::link(dir.filePath("Link.orv"), dir.filePath("Chain.orv")));
        QVERIFY(QFile::link(dir.filePath("Class"), dir.filePath("LinkedFolder")));

        const ClassListLock lock(dir.filePath(reached), 0);
        QVERIFY(lock.Held());
        QCOMPARE(lock.ListPath(), path);
        QCOMPARE(lock.Path(), QFileInfo(path).absolutePath() + "/.List1.orv.lock");
        QCOMPARE(ClassListLock::LockPath(dir.filePath(reached)), lock.Path());
        const ClassListLock direct(path, 100);
        QVERIFY(direct.Busy());
    }

    // A list of a name up to the longest a file may have is locked: its
    // lock's name is ".NAME.lock" while that fits (the name an earlier
    // version of the programs locks too), else the 64 hex digits of the
    // SHA-256 of the name in its place. One lock per list still: another
    // list of the same length takes its own.
    void longNamesAreLocked_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("accented");
        QTest::addColumn<QString>("hash");
        QTest::newRow("247 bytes") << 247 << false << QString();
        QTest::newRow("249 bytes") << 249 << false << QString();
        QTest::newRow("250 bytes") << 250 << false
                                   << "4fed87665999cf2f42c89a9bdc721aa4884042057460a4894895dadaccbd547b";
        QTest::newRow("255 bytes") << 255 << false
                                   << "fb66cdf5559dbd85ad49b2706e1ce2825d1244e94aef9c6c47b1f98e39f107e7";
        QTest::newRow("249 bytes, accented") << 249 << true << QString();
        QTest::newRow("251 bytes, accented")
            << 251 << true << "2010e9360b515b09038d4ba1d95e192785128242f0a344e17b0118a1cdb024cd";
        QTest::newRow("255 bytes, accented")
            << 255 << true << "cd336bbf50053511799b199328468862be7d387cb8171aa120629cad552ec305";
    }
    void longNamesAreLocked()
    {
        QFETCH(int, bytes);
        QFETCH(bool, accented);
        QFETCH(QString, hash);
        QTemporaryDir dir;
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        const QString name = LongListName(bytes, accented);
        QCOMPARE(QFile::encodeName(name).size(), bytes);
        const QString path = folder + "/" + name;
        QVERIFY(!WriteFile(path, "list").isEmpty());
        const ClassListLock lock(path, 0);
        QVERIFY(lock.Held());
        QCOMPARE(lock.Path(), folder + "/." + (hash.isEmpty() ? name : hash) + ".lock");
        QVERIFY(QFileInfo(lock.Path()).isFile());
        QVERIFY(ClassListLock(path, 50).Busy());
        QString other = name;
        other[0] = 'b';
        QVERIFY(!WriteFile(folder + "/" + other, "list").isEmpty());
        QVERIFY(ClassListLock(folder + "/" + other, 0).Held());
    }
};

QTEST_MAIN(TestClassListLock)
#include "tst_classlistlock.moc"
