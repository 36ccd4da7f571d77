// The class list lock through a network share, where every request is a
// round trip to the server (network_share counts and logs them): a program
// waiting for another computer's lock asks less and less often, and a save
// asks nothing that changes nothing.
#include "core/ClassListLock.h"
#include "core/FileErrors.h"
#include "tests/networkshare/SharedFolder.h"
#include "testsupport/Sleeps.h"
#include "testsupport/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// The lines of a mount's log from line first on.
QStringList logFrom(const QString& log, qsizetype first)
{
    return QString::fromUtf8(ReadFile(log)).split('\n', Qt::SkipEmptyParts).mid(first);
}

// The tries of List1.orv's lock file among lines of a log.
qsizetype lockTries(const QStringList& lines)
{
    return lines.filter(QRegularExpression("^flock /\\.List1\\.orv\\.~koravendel-lock ex")).size();
}

// A wait long enough for anything but a fault: what a test waits for at
// any speed.
constexpr int kLongWaitMs = 60000;

} // namespace

class TestSharedLock : public QObject {
    Q_OBJECT
private slots:
    // While a program of another computer holds the lock for a second, one
    // waiting for it asks the server a few dozen times, not once a
    // millisecond, and takes the lock once it is let go.
    void waitBacksOff()
    {
        const SharedFolder share("flock");
        SHARED_FOLDER_MOUNTED(share);
        QVERIFY(!WriteFile(share.Folder() + "/List1.orv", "list").isEmpty());
        const QString lockFile = share.Computer(1) + "/.List1.orv.~koravendel-lock";
        QCOMPARE(ClassListLock(share.Computer(1) + "/List1.orv", 0).Taken(), ClassListLock::Status::Held);
        const int held = ::open(QFile::encodeName(lockFile).constData(), O_WRONLY | O_CLOEXEC);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        std::thread letGo([held] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            ::close(held);
        });
        const qint64 before = share.Requests(0);
        QElapsedTimer timer;
        timer.start();
        const ClassListLock lock(share.Computer(0) + "/List1.orv", 5000);
        const qint64 asked = share.Requests(0) - before;
        letGo.join();
        QCOMPARE(lock.Taken(), ClassListLock::Status::Held);
        QVERIFY(timer.elapsed() >= 900);
        QVERIFY2(asked < 150, qPrintable(QString("%1 requests while waiting").arg(asked)));
    }

    // A save takes the lock of a lock file already as it should be, reads
    // the list's rights once and gives them only to its own new file:
    // nothing that is as it should be is written again.
    void nothingRewrittenThatIsAsItIs()
    {
        const SharedFolder share("flock", ShareOptions{0, true, 0, QString()});
        SHARED_FOLDER_MOUNTED(share);
        QVERIFY(!WriteFile(share.Folder() + "/List1.orv", "list").isEmpty());
        const QString path = share.Computer(0) + "/List1.orv";
        QCOMPARE(ClassListLock(path, 0).Taken(), ClassListLock::Status::Held);
        const qsizetype first = logFrom(share.Log(0), 0).size();
        const int written = ClassListLock::Hold(path, [](ClassListLock& lock) {
            return lock.Taken() == ClassListLock::Status::Held ? lock.Write(lock.Read(100).bytes) : -1;
        });
        QCOMPARE(written, 0);
        const QStringList saved = logFrom(share.Log(0), first);
        QVERIFY(!saved.isEmpty());
        for (const QString& line : saved)
            if (line.contains(".~koravendel-lock"))
                QVERIFY2(!line.contains(QRegularExpression("^(setattr|setxattr|removexattr) ")), qPrintable(line));
        QCOMPARE(saved.filter(QRegularExpression("^getxattr /List1\\.orv system\\.posix_acl_access")).size(), 1);
    }

    // A file system that does not grant the lock file's lock (a server whose
    // lock service does not answer, ENOLCK; any other failure) keeps the
    // list from being written: the lock is tried again, less and less often,
    // until the wait runs out, then refused, saying so; granted again, it is
    // taken. Only the answers of a file system that offers no such lock
    // (ENOSYS, EOPNOTSUPP) let the list be written without it, under the
    // folder's lock alone, which the client keeps on this computer.
    void lockNotGranted_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("noLocks");
        QTest::newRow("ENOLCK") << ENOLCK << false;
        QTest::newRow("EIO") << EIO << false;
        QTest::newRow("EINVAL") << EINVAL << false;
        QTest::newRow("ENOSYS") << ENOSYS << true;
        QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP << true;
    }
    void lockNotGranted()
    {
        QFETCH(int, error);
        QFETCH(bool, noLocks);
        const SharedFolder share("flock", ShareOptions{0, true, error, QString()});
        SHARED_FOLDER_MOUNTED(share);
        const QString list = share.Folder() + "/List1.orv";
        QVERIFY(!WriteFile(list, "list").isEmpty());
        const qsizetype first = logFrom(share.Log(0), 0).size();
        const int waitMs = 1000;
        QElapsedTimer timer;
        timer.start();
        ClassListLock lock(share.Computer(0) + "/List1.orv", waitMs);
        const qint64 elapsed = timer.elapsed();
        const QStringList asked = logFrom(share.Log(0), first);
        const qsizetype tries = lockTries(asked);
        if (noLocks) {
            // Done without at the first answer: asked once, never waited for.
            QCOMPARE(lock.Taken(), ClassListLock::Status::Held);
            QCOMPARE(tries, 1);
            QCOMPARE(lock.Write("written"), 0);
            QCOMPARE(ReadFile(list), QByteArray("written"));
            return;
        }
        QCOMPARE(lock.Taken(), ClassListLock::Status::Refused);
        QCOMPARE(lock.Code(), int(FileErrors::LockUnavailable));
        QVERIFY(elapsed >= waitMs);
        QCOMPARE(lock.Write("written"), int(FileErrors::LockUnavailable));
        QCOMPARE(ReadFile(list), QByteArray("list"));
        QVERIFY2(tries >= 1 && asked.size() < 150,
                 qPrintable(QString("%1 tries, %2 requests while waiting").arg(tries).arg(asked.size())));

        // Not granted at two tries, then granted: taken at the third, each
        // try again after a pause, however long each try took.
        ShareOptions grantedAtLast{0, true, error, QString()};
        grantedAtLast.lockErrors = 2;
        const SharedFolder again("flock", grantedAtLast);
        SHARED_FOLDER_MOUNTED(again);
        QVERIFY(!WriteFile(again.Folder() + "/List1.orv", "list").isEmpty());
        const int sleeps = ThreadSleeps();
        ClassListLock taken(again.Computer(0) + "/List1.orv", kLongWaitMs);
        QCOMPARE(taken.Taken(), ClassListLock::Status::Held);
        QCOMPARE(lockTries(logFrom(again.Log(0), 0)), 3);
        QCOMPARE(ThreadSleeps() - sleeps, 2);
        QCOMPARE(taken.Write("written"), 0);
        QCOMPARE(ReadFile(again.Folder() + "/List1.orv"), QByteArray("written"));
    }

    // Another program that writes the list without the lock between every
    // read and write of a save (as the NFS client answers, ESTALE for the
    // file it replaced) makes every write find the lock lost: the work is
    // run again within the one wait, whose pauses go on from run to run,
    // asking the server no more than a wait does, and refused once the wait
    // is over. The other program's list is left as it wrote it.
    void listReplacedAtEveryRun()
    {
        ShareOptions options;
        options.log = true;
        options.goneError = ESTALE;
        const SharedFolder share("flock", options);
        SHARED_FOLDER_MOUNTED(share);
        const QString list = share.Folder() + "/List1.orv";
        QVERIFY(!WriteFile(list, "other 0").isEmpty());
        const qsizetype first = logFrom(share.Log(0), 0).size();
        int runs = 0;
        QElapsedTimer timer;
        timer.start();
        const int written = ClassListLock::Hold(share.Computer(0) + "/List1.orv", [&](ClassListLock& lock) {
            if (lock.Taken() != ClassListLock::Status::Held)
                return lock.Code();
            if (const WholeFiles::Reading read = lock.Read(100); read.status != WholeFiles::Reading::Read)
                return read.code;
            ++runs;
            const QString other = list + ".other";
            if (WriteFile(other, "other " + QByteArray::number(runs)).isEmpty()
                || ::rename(QFile::encodeName(other).constData(), QFile::encodeName(list).constData()) != 0)
                return -1;
            return lock.Write("saved");
        });
        const qint64 elapsed = timer.elapsed();
        const qsizetype asked = logFrom(share.Log(0), first).size();
        QCOMPARE(written, int(FileErrors::LockLost));
        QVERIFY(runs > 1);
        QVERIFY(elapsed >= ClassListLock::kWaitMs);
        QCOMPARE(ReadFile(list), "other " + QByteArray::number(runs));
        QVERIFY2(asked < 150, qPrintable(QString("%1 runs, %2 requests").arg(runs).arg(asked)));
    }

    // Through a network file system's client, what a program opened of a
    // lock file that was removed or replaced on the server answers ESTALE:
    // the lock file is taken again, as one removed meanwhile, within the
    // wait, and every save is made. The share takes the lock file away
    // right after every other open of it: renamed, replaced and removed in
    // turn, twice over.
    void lockFileGoneOnTheServer_data()
    {
        QTest::addColumn<QString>("flockAs");
        QTest::newRow("flock as flock") << "flock";
        QTest::newRow("flock as a whole-file record lock") << "record";
    }
    void lockFileGoneOnTheServer()
    {
        QFETCH(QString, flockAs);
        ShareOptions options;
        options.meddle = ".List1.orv.~koravendel-lock";
        options.meddleAtOpen = true;
        options.goneError = ESTALE;
        const SharedFolder share(flockAs, options);
        SHARED_FOLDER_MOUNTED(share);
        const QString list = share.Folder() + "/List1.orv";
        QVERIFY(!WriteFile(list, "save 0").isEmpty());
        const int saves = 6;
        for (int save = 1; save <= saves; ++save) {
            const QByteArray bytes = "save " + QByteArray::number(save);
            const int written = ClassListLock::Hold(share.Computer(0) + "/List1.orv", [&](ClassListLock& lock) {
                if (lock.Taken() != ClassListLock::Status::Held)
                    return lock.Code();
                const WholeFiles::Reading read = lock.Read(100);
                if (read.bytes != "save " + QByteArray::number(save - 1))
                    return -1;
                return lock.Write(bytes);
            });
            QVERIFY2(written == 0, qPrintable(QString("save %1: %2").arg(save).arg(FileErrors::Text(written))));
        }
        QCOMPARE(ReadFile(list), "save " + QByteArray::number(saves));
        QCOMPARE(share.Meddled(0), qint64(saves));
    }
};

QTEST_MAIN(TestSharedLock)
#include "tst_sharedlock.moc"
