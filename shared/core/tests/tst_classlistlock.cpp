// The lock of a class list file: the lock of its folder, one for every way
// of writing the list's path, held by one program at a time, let go by the
// system when its holder ends (whatever account ran it), and broken by no
// entry made, removed or replaced in the folder. The list is read and
// written in the folder locked.
#include "core/ClassListLock.h"
#include "core/FileErrors.h"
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
        if (lock.Taken() != ClassListLock::Status::Held)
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

// Every entry of a folder, hidden ones too, by name.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestClassListLock : public QObject {
    Q_OBJECT
private slots:
    // One program at a time: the second waits its time, is busy, and takes
    // the lock once the first let it go. No entry is made beside the list.
    void heldByOneAtATime()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        QVERIFY(!WriteFile(path, "list").isEmpty());
        std::optional<ClassListLock> first(std::in_place, path);
        QCOMPARE(first->Taken(), ClassListLock::Status::Held);
        QCOMPARE(first->Code(), 0);
        QElapsedTimer timer;
        timer.start();
        {
            const ClassListLock second(path, 200);
            QCOMPARE(second.Taken(), ClassListLock::Status::Busy);
            QCOMPARE(second.Code(), 0);
            QVERIFY(timer.elapsed() >= 200);
            QCOMPARE(second.Read(100).code, int(FileErrors::FileInUse));
            QCOMPARE(second.Write("other"), int(FileErrors::FileInUse));
        }
        first.reset();
        const ClassListLock third(path, 0);
        QCOMPARE(third.Taken(), ClassListLock::Status::Held);
        QCOMPARE(entriesOf(dir.path()), QStringList{"List1.orv"});
    }

    // Whatever is done in the folder while a program holds the lock (by a
    // person, a clean-up, a synchronised folder, a program of an earlier
    // build that locked a file ".NAME.lock"), a second program cannot take
    // it until the first lets it go, and then takes it at once.
    void nothingInTheFolderBreaksTheLock_data()
    {
        QTest::addColumn<QString>("done");
        for (const char* done : {"old lock file removed", "old lock file replaced", "old lock file renamed away",
                                 "list removed", "list replaced", "list renamed", "every entry removed"})
            QTest::newRow(done) << QString(done);
        for (const QString& kind : OldLockEntryKinds())
            QTest::addRow("%s at the old lock's name", qPrintable(kind)) << kind;
    }
    void nothingInTheFolderBreaksTheLock()
    {
        QFETCH(QString, done);
        if (done == "another account's file" && !OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        const QString oldLock = dir.filePath(".List1.orv.lock");
        QVERIFY(!WriteFile(path, "list").isEmpty());
        QVERIFY(!WriteFile(oldLock, QByteArray()).isEmpty());
        std::optional<ClassListLock> first(std::in_place, path, 0);
        QCOMPARE(first->Taken(), ClassListLock::Status::Held);

        if (done == "old lock file removed") {
            QVERIFY(QFile::remove(oldLock));
        } else if (done == "old lock file replaced") {
            QVERIFY(QFile::remove(oldLock));
            QVERIFY(!WriteFile(oldLock, QByteArray()).isEmpty());
        } else if (done == "old lock file renamed away") {
            QVERIFY(QFile::rename(oldLock, dir.filePath("elsewhere")));
        } else if (done == "list removed") {
            QVERIFY(QFile::remove(path));
        } else if (done == "list replaced") {
            QVERIFY(QFile::remove(path));
            QVERIFY(!WriteFile(path, "new").isEmpty());
        } else if (done == "list renamed") {
            QVERIFY(QFile::rename(path, dir.filePath("List2.orv")));
        } else if (done == "every entry removed") {
            for (const QString& name : entriesOf(dir.path()))
                QVERIFY(QFile::remove(dir.filePath(name)));
        } else {
            QVERIFY(QFile::remove(oldLock));
            QVERIFY(MakeOddEntry(done, oldLock));
        }
        const QString entryBefore = EntryState(oldLock);
        QCOMPARE(ClassListLock(path, 100).Taken(), ClassListLock::Status::Busy);
        first.reset();
        QElapsedTimer timer;
        timer.start();
        const ClassListLock second(path);
        QCOMPARE(second.Taken(), ClassListLock::Status::Held);
        QVERIFY(timer.elapsed() < 1000);
        QCOMPARE(EntryState(oldLock), entryBefore);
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
        const auto take = [&path] { return ClassListLock(path, 0).Taken() == ClassListLock::Status::Held; };
        if (holderElsewhere)
            QCOMPARE(AsOtherAccount([&] { return lockThenEnd(path, killed); }), std::optional<bool>(true));
        else
            QVERIFY(lockThenEnd(path, killed));
        QElapsedTimer timer;
        timer.start();
        const bool taken = takerElsewhere ? AsOtherAccount(take) == std::optional<bool>(true) : take();
        QVERIFY(taken);
        QVERIFY(timer.elapsed() < 1000);
    }

    // Every way of writing one list's path takes one lock, the lock of the
    // folder of the file the path finally names: a link, a chain of links, a
    // path through a linked folder, a link to a list not made yet. Another
    // list of that folder shares it.
    void onePerListHoweverReached_data()
    {
        QTest::addColumn<QString>("reached");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("list");
        QTest::newRow("link") << "Link.orv" << true << "List1.orv";
        QTest::newRow("chain of links") << "Chain.orv" << true << "List1.orv";
        QTest::newRow("linked folder") << "LinkedFolder/List1.orv" << true << "List1.orv";
        QTest::newRow("dot dot") << "Class/../Class/List1.orv" << true << "List1.orv";
        QTest::newRow("link to a list not made yet") << "Link.orv" << false << "List1.orv";
        QTest::newRow("chain to a list not made yet") << "Chain.orv" << false << "List1.orv";
        QTest::newRow("another list of the folder") << "LinkedFolder/List2.orv" << true << "List2.orv";
    }
    void onePerListHoweverReached()
    {
        QFETCH(QString, reached);
        QFETCH(bool, existing);
        QFETCH(QString, list);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("Class")));
        const QString path = QFileInfo(dir.filePath("Class")).canonicalFilePath() + "/List1.orv";
        if (existing)
            QVERIFY(!WriteFile(path, "list").isEmpty());
        QVERIFY(QFile::link(path, dir.filePath("Link.orv")));
        QVERIFY(QFile::link(dir.filePath("Link.orv"), dir.filePath("Chain.orv")));
        QVERIFY(QFile::link(dir.filePath("Class"), dir.filePath("LinkedFolder")));

        const ClassListLock lock(dir.filePath(reached), 0);
        QCOMPARE(lock.Taken(), ClassListLock::Status::Held);
        QCOMPARE(lock.ListPath(), QFileInfo(path).absolutePath() + "/" + list);
        QCOMPARE(ClassListLock(path, 100).Taken(), ClassListLock::Status::Busy);
    }

    // A list of a name up to the longest a file may have is locked, read and
    // written, with nothing made beside it.
    void longNamesAreLocked_data() { LongNameRows(); }
    void longNamesAreLocked()
    {
        QFETCH(int, bytes);
        QFETCH(bool, accented);
        QTemporaryDir dir;
        const QString name = LongListName(bytes, accented);
        QCOMPARE(QFile::encodeName(name).size(), bytes);
        const QString path = dir.filePath(name);
        QVERIFY(!WriteFile(path, "list").isEmpty());
        const ClassListLock lock(path, 0);
        QCOMPARE(lock.Taken(), ClassListLock::Status::Held);
        QCOMPARE(ClassListLock(path, 50).Taken(), ClassListLock::Status::Busy);
        QCOMPARE(lock.Read(100).bytes, QByteArray("list"));
        QCOMPARE(lock.Write("written"), 0);
        QCOMPARE(ReadFile(path), QByteArray("written"));
        QCOMPARE(entriesOf(dir.path()), QStringList{name});
    }

    // The list is read and written in the folder that was locked, though
    // that folder is renamed and another one made at its name while the
    // lock is held: the other folder's list, which another program may lock
    // meanwhile, is not touched.
    void writtenInTheFolderLocked()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Class/List1.orv");
        QVERIFY(!WriteFile(path, "list").isEmpty());
        const ClassListLock lock(path, 0);
        QCOMPARE(lock.Taken(), ClassListLock::Status::Held);
        QVERIFY(QDir(dir.path()).rename("Class", "Moved"));
        QVERIFY(!WriteFile(path, "other list").isEmpty());
        QCOMPARE(ClassListLock(path, 0).Taken(), ClassListLock::Status::Held);
        QCOMPARE(lock.Read(100).bytes, QByteArray("list"));
        QCOMPARE(lock.Write("written"), 0);
        QCOMPARE(ReadFile(dir.filePath("Moved/List1.orv")), QByteArray("written"));
        QCOMPARE(ReadFile(path), QByteArray("other list"));
    }

    // The temporary files a killed write left beside the list are removed by
    // the holder's own step, not by taking the lock; a program that waited in
    // vain removes nothing (the holder's write may be under way).
    void leftoversRemovedByTheHolderOnly_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("removing");
        QTest::addColumn<bool>("removed");
        QTest::newRow("held, lock taken only") << false << false << false;
        QTest::newRow("held, leftovers removed") << false << true << true;
        QTest::newRow("busy, leftovers removed") << true << true << false;
    }
    void leftoversRemovedByTheHolderOnly()
    {
        QFETCH(bool, busy);
        QFETCH(bool, removing);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        const QString leftover = ".List1.orv.~koravendel-write-Ab3xYz12";
        QVERIFY(!WriteFile(path, "list").isEmpty());
        QVERIFY(!WriteFile(dir.filePath(leftover), "cut").isEmpty());
        std::optional<ClassListLock> holder;
        if (busy)
            holder.emplace(path, 0);
        const ClassListLock lock(path, 0);
        QCOMPARE(lock.Taken(), busy ? ClassListLock::Status::Busy : ClassListLock::Status::Held);
        if (removing)
            lock.RemoveLeftovers();
        const QStringList left = removed ? QStringList{"List1.orv"} : QStringList{leftover, "List1.orv"};
        QCOMPARE(entriesOf(dir.path()), left);
    }

    // A folder that cannot be opened gives no lock and no file: missing, or
    // one the user may write in but not read (another account's, mode
    // 0733), where no lock can be taken. Its code says why; nothing is made.
    void folderThatCannotBeOpened_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::addColumn<int>("code");
        QTest::newRow("missing") << true << int(FileErrors::DestinationMissing);
        QTest::newRow("not readable") << false << int(FileErrors::AccessDenied);
    }
    void folderThatCannotBeOpened()
    {
        QFETCH(bool, missing);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Class");
        const QString path = folder + "/List1.orv";
        if (!missing) {
            if (!OtherAccountReason().isEmpty())
                QSKIP(qPrintable(OtherAccountReason()));
            QVERIFY(!WriteFile(path, "list").isEmpty());
            OpenToEveryone(folder);
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0733), 0);
        }
        const auto tried = [&] {
            const ClassListLock lock(path, 0);
            return lock.Taken() == ClassListLock::Status::FolderRefused && lock.Code() == code
                   && lock.Read(100).code == code && lock.Write("written") == code;
        };
        if (missing)
            QVERIFY(tried());
        else
            QCOMPARE(AsOtherAccount(tried), std::optional<bool>(true));
        QCOMPARE(ReadFile(path), missing ? QByteArray("<unreadable>") : QByteArray("list"));
        if (!missing)
            QCOMPARE(entriesOf(folder), QStringList{"List1.orv"});
    }
};

QTEST_MAIN(TestClassListLock)
#include "tst_classlistlock.moc"
