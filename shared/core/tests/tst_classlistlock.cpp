// The lock of a class list file: the lock of its folder and of its lock
// file, one for every way of writing the list's path, held by one program
// at a time, let go by the system when its holder ends (whatever account
// ran it), and broken by no entry made, removed or replaced in the folder;
// waited for four seconds, in pauses that grow, and begin again once a store
// asked again. The list is read and written in the folder locked. (Two
// computers sharing the folder: tests/sharedfolder.)
#include "core/ClassListLock.h"
#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/WholeFiles.h"
#include "testsupport/AccessLists.h"
#include "testsupport/OtherAccount.h"
#include "testsupport/Sleeps.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

// Where set, runs right before this thread's next look-up of a user's entry
// (a write asking of the accounts it names), and is emptied.
thread_local std::function<void()> atNextUserLookUp;

extern "C" int getpwuid_r(uid_t user, struct passwd* entry, char* buffer, size_t size, struct passwd** found)
{
    static const auto real = reinterpret_cast<int (*)(uid_t, struct passwd*, char*, size_t, struct passwd**)>(
        ::dlsym(RTLD_NEXT, "getpwuid_r"));
    if (const std::function<void()> look = std::exchange(atNextUserLookUp, {}))
        look();
    return real(user, entry, buffer, size, found);
}

namespace {

// Takes the lock of the list at path in a child process, which then ends
// (killed, or at its exit) without letting it go. True when it held it.
bool lockThenEnd(const QString& path, bool killed)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ClassListLock lock(path, 0);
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

// The lock file of "List1.orv".
const QString kLockFile = ".List1.orv.~koravendel-lock";

// Holds the system's lock of the file at path, as a program of another
// computer does through a network file system, which passes on the locks of
// regular files and keeps those of folders; let go when destroyed.
class LockedElsewhere {
public:
    explicit LockedElsewhere(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666))
    {
    }
    ~LockedElsewhere() { ::close(m_fd); }
    bool Held() const { return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }

private:
    int m_fd;
};

} // namespace

class TestClassListLock : public QObject {
    Q_OBJECT
private slots:
    // One program at a time: the second waits its time, is busy, and takes
    // the lock once the first let it go. The one entry made beside the list
    // is its lock file, an empty file that stays.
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
            ClassListLock second(path, 200);
            QCOMPARE(second.Taken(), ClassListLock::Status::Busy);
            QCOMPARE(second.Code(), int(FileErrors::FileInUse));
            QVERIFY(timer.elapsed() >= 200);
            QCOMPARE(second.Read(100).code, int(FileErrors::FileInUse));
            QCOMPARE(second.Write("other"), int(FileErrors::FileInUse));
        }
        first.reset();
        ClassListLock third(path, 0);
        QCOMPARE(third.Taken(), ClassListLock::Status::Held);
        QCOMPARE(entriesOf(dir.path()), QStringList({kLockFile, "List1.orv"}));
        QCOMPARE(ReadFile(dir.filePath(kLockFile)), QByteArray());
    }

    // Whatever is done in the folder while a program holds the lock (by a
    // person, a clean-up, a synchronised folder, a program of an earlier
    // build that locked a file ".NAME.lock"), a second program cannot take
    // it until the first lets it go, and then takes it at once; what stands
    // at the lock file's name or the old lock's is left as it is.
    void nothingInTheFolderBreaksTheLock_data()
    {
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("entry");
        for (const QString& entry : {QString(".List1.orv.lock"), kLockFile}) {
            const QString which = entry == kLockFile ? "lock file" : "old lock file";
            for (const char* done : {"removed", "replaced", "renamed away"})
                QTest::addRow("%s %s", qPrintable(which), done) << QString(done) << entry;
            for (const QString& kind : OldLockEntryKinds())
                QTest::addRow("%s at the %s's name", qPrintable(kind), qPrintable(which)) << kind << entry;
        }
        for (const char* done : {"list removed", "list replaced", "list renamed", "every entry removed"})
            QTest::newRow(done) << QString(done) << kLockFile;
    }
    void nothingInTheFolderBreaksTheLock()
    {
        QFETCH(QString, done);
        QFETCH(QString, entry);
        if (done == "another account's file" && !OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        const QString lock = dir.filePath(entry);
        QVERIFY(!WriteFile(path, "list").isEmpty());
        QVERIFY(!WriteFile(dir.filePath(".List1.orv.lock"), QByteArray()).isEmpty());
        std::optional<ClassListLock> first(std::in_place, path, 0);
        QCOMPARE(first->Taken(), ClassListLock::Status::Held);

        if (done == "removed") {
            QVERIFY(QFile::remove(lock));
        } else if (done == "replaced") {
            QVERIFY(QFile::remove(lock));
            QVERIFY(!WriteFile(lock, QByteArray()).isEmpty());
        } else if (done == "renamed away") {
            QVERIFY(QFile::rename(lock, dir.filePath("elsewhere")));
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
            QVERIFY(QFile::remove(lock));
            QVERIFY(MakeOddEntry(done, lock));
        }
        const QString entryBefore = EntryState(lock);
        QCOMPARE(ClassListLock(path, 100).Taken(), ClassListLock::Status::Busy);
        first.reset();
        // Another entry at the lock file's name stands in the way of the
        // lock (this account, root, may open any file: another account's
        // empty file is a lock file to it, a second name of a private file
        // is not).
        const bool inTheWay = entry == kLockFile && OldLockEntryKinds().contains(done)
                              && done != "another account's file";
        const int sleeps = ThreadSleeps();
        ClassListLock second(path, inTheWay ? 200 : ClassListLock::kWaitMs);
        // Taken, or refused, at its first try.
        QCOMPARE(ThreadSleeps(), sleeps);
        if (inTheWay) {
            QCOMPARE(second.Taken(), ClassListLock::Status::Refused);
            QCOMPARE(second.Code(), int(FileErrors::LockFileRefused));
            QCOMPARE(second.Write("written"), int(FileErrors::LockFileRefused));
            QCOMPARE(ReadFile(path), QByteArray("list"));
        } else {
            QCOMPARE(second.Taken(), ClassListLock::Status::Held);
        }
        // The lock file removed or replaced is made again; nothing else is.
        // (An empty file of this account at its name is its lock file, given
        // a lock file's mode: lockFileOpenToEveryWriter.)
        if (entry != kLockFile || (OldLockEntryKinds().contains(done) && done != "another account's file"))
            QCOMPARE(EntryState(lock), entryBefore);
    }

    // A lock whose holder ended (killed while it held the lock, or ended
    // without letting it go) is taken at once (at a first try that may not
    // wait), by the same account or by another one sharing the class
    // folder, and the other way round.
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
        const bool taken = takerElsewhere ? AsOtherAccount(take) == std::optional<bool>(true) : take();
        QVERIFY(taken);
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

        ClassListLock lock(dir.filePath(reached), 0);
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
        ClassListLock lock(path, 0);
        QCOMPARE(lock.Taken(), ClassListLock::Status::Held);
        QCOMPARE(ClassListLock(path, 50).Taken(), ClassListLock::Status::Busy);
        QCOMPARE(lock.Read(100).bytes, QByteArray("list"));
        QCOMPARE(lock.Write("written"), 0);
        QCOMPARE(ReadFile(path), QByteArray("written"));
        const QStringList entries = entriesOf(dir.path());
        QCOMPARE(entries.size(), 2);
        QVERIFY(entries.contains(name));
        const QString lockFile = entries.value(entries.indexOf(name) == 0 ? 1 : 0);
        QVERIFY(lockFile.endsWith(".~koravendel-lock"));
        QCOMPARE(lockFile == "." + name + ".~koravendel-lock", bytes + 18 <= 255);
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
        ClassListLock lock(path, 0);
        QCOMPARE(lock.Taken(), ClassListLock::Status::Held);
        QVERIFY(QDir(dir.path()).rename("Class", "Moved"));
        QVERIFY(!WriteFile(path, "other list").isEmpty());
        QCOMPARE(ClassListLock(path, 0).Taken(), ClassListLock::Status::Held);
        QCOMPARE(lock.Read(100).bytes, QByteArray("list"));
        QCOMPARE(lock.Write("written"), 0);
        QCOMPARE(ReadFile(dir.filePath("Moved/List1.orv")), QByteArray("written"));
        QCOMPARE(ReadFile(path), QByteArray("other list"));
    }

    // Another computer sharing the folder: its program's lock of the lock
    // file, which the network file system passes on, keeps this computer's
    // program waiting (the lock of the folder stays on each computer), until
    // it lets it go.
    void lockFileKeepsOtherComputersOut()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        QVERIFY(!WriteFile(path, "list").isEmpty());
        std::optional<LockedElsewhere> elsewhere(std::in_place, dir.filePath(kLockFile));
        QVERIFY(elsewhere->Held());
        {
            ClassListLock lock(path, 100);
            QCOMPARE(lock.Taken(), ClassListLock::Status::Busy);
            QCOMPARE(lock.Write("other"), int(FileErrors::FileInUse));
        }
        elsewhere.reset();
        ClassListLock lock(path, 0);
        QCOMPARE(lock.Taken(), ClassListLock::Status::Held);
        QVERIFY(!LockedElsewhere(dir.filePath(kLockFile)).Held());
    }

    // The lock file holds nothing and every account that reaches the folder
    // may open it for writing, whoever made it, whatever the umask, the
    // folder's default access list or the list's rights: so every account
    // that may write the list may take its lock, and no lock file of an
    // earlier build shuts its own owner out. No one but its owner may read
    // it (0622): one of an earlier build open to every account is narrowed
    // by its owner.
    void lockFileOpenToEveryWriter_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<int>("listMode");
        QTest::newRow("made by the teacher, the list opened to every account after") << "teacher" << 0666;
        QTest::newRow("made by a pupil, another pupil added to the list after") << "pupil" << 0660;
        QTest::newRow("made before its list") << "before the list" << 0666;
        QTest::newRow("made read only by an earlier build, its owner shut out")
            << "read only by an earlier build" << 0644;
        QTest::newRow("made open to every account by an earlier build")
            << "open to every account by an earlier build" << 0660;
        QTest::newRow("made with the list's access list by an earlier build")
            << "access list of an earlier build" << 0660;
    }
    void lockFileOpenToEveryWriter()
    {
        QFETCH(QString, made);
        QFETCH(int, listMode);
        QTemporaryDir dir;
        if (const QString why = RightsTestReason(dir.path(), true); !why.isEmpty())
            QSKIP(qPrintable(why));
        OpenToEveryone(dir.path());
        const QString folder = dir.filePath("class");
        QVERIFY(QDir().mkdir(folder));
        OpenToEveryone(folder);
        // A default that names the owner's and the group's rights alone.
        QVERIFY(SetAccessList(folder, "02000000 01000700ffffffff 04000700ffffffff 10000700ffffffff 20000000ffffffff",
                              true));
        const QString path = folder + "/List1.orv";
        const QString lockFile = folder + "/" + kLockFile;
        const TestAccount teacher{1000, 1000, {}};
        const TestAccount pupil{1001, 100, {}};
        const TestAccount other{1002, 100, {}};
        const auto lockedBy = [&](const TestAccount& account) {
            return AsAccount(account, [&] {
                ClassListLock lock(path, 0);
                return lock.Taken() == ClassListLock::Status::Held && !LockedElsewhere(lockFile).Held()
                       && lock.Read(100).bytes == "list" && lock.Write("list") == 0;
            });
        };
        const mode_t mask = ::umask(027);
        if (made == "before the list")
            QCOMPARE(AsAccount(teacher, [&] { return ClassListLock(path, 0).Taken() == ClassListLock::Status::Held; }),
                     std::optional<bool>(true));
        QVERIFY(!WriteFile(path, "list").isEmpty());
        const QByteArray native = QFile::encodeName(path);
        QVERIFY(SetAccessList(path, {}));
        QCOMPARE(::chown(native.constData(), teacher.user, pupil.group), 0);
        QCOMPARE(::chmod(native.constData(), 0660), 0);
        if (made == "teacher" || made == "pupil")
            QCOMPARE(lockedBy(made == "teacher" ? teacher : pupil), std::optional<bool>(true));
        if (made.contains("earlier build")) {
            QVERIFY(!WriteFile(lockFile, QByteArray()).isEmpty());
            QCOMPARE(::chown(QFile::encodeName(lockFile).constData(), teacher.user, teacher.group), 0);
            const bool listed = made.startsWith("access list");
            QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), made.startsWith("read only") ? 0444
                                                                      : listed                     ? 0660
                                                                                                   : 0666),
                     0);
            QVERIFY(SetAccessList(lockFile, listed ? QByteArray("02000000 01000600ffffffff 02000600e9030000 "
                                                                "04000000ffffffff 10000600ffffffff 20000000ffffffff")
                                                   : QByteArray()));
            QCOMPARE(lockedBy(teacher), std::optional<bool>(true));
        }
        ::umask(mask);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(lockFile).constData(), &st), 0);
        QCOMPARE(QString::number(st.st_mode & 07777, 8), QString("622"));
        QCOMPARE(AccessList(lockFile), QByteArray());
        for (const TestAccount& account : {teacher, pupil, other})
            QCOMPARE(AccessAs(account, lockFile), account.user == st.st_uid ? R_OK | W_OK : W_OK);
        // The list's rights change: every account that may write it takes
        // its lock and writes it.
        QCOMPARE(::chmod(native.constData(), mode_t(listMode)), 0);
        for (const TestAccount& account : {teacher, pupil, other})
            QCOMPARE(lockedBy(account), std::optional<bool>(account.user == teacher.user || (listMode & 022) != 0));
    }

    // A lock file removed or replaced while the lock is held (by a person, a
    // clean-up) may be another computer's lock by the time the list is
    // written: the list is not written (the lock was lost), the old one stays
    // whole, nothing of the write is left; the next lock takes the file at
    // its name.
    void lockFileLostMeanwhile_data()
    {
        QTest::addColumn<QString>("done");
        for (const char* done : {"removed", "replaced", "renamed away"})
            QTest::newRow(done) << QString(done);
    }
    void lockFileLostMeanwhile()
    {
        QFETCH(QString, done);
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        const QString lockFile = dir.filePath(kLockFile);
        QVERIFY(!WriteFile(path, "list").isEmpty());
        std::optional<ClassListLock> lock(std::in_place, path, 0);
        QCOMPARE(lock->Taken(), ClassListLock::Status::Held);
        if (done == "renamed away")
            QVERIFY(QFile::rename(lockFile, dir.filePath("elsewhere")));
        else
            QVERIFY(QFile::remove(lockFile));
        if (done == "replaced")
            QVERIFY(!WriteFile(lockFile, QByteArray()).isEmpty());
        QCOMPARE(lock->Write("written"), int(FileErrors::LockLost));
        QVERIFY(lock->Lost());
        QCOMPARE(ReadFile(path), QByteArray("list"));
        QStringList left{"List1.orv"};
        if (done == "renamed away")
            left.append("elsewhere");
        if (done == "replaced")
            left.prepend(kLockFile);
        QCOMPARE(entriesOf(dir.path()), left);
        lock.reset();
        ClassListLock next(path, 0);
        QCOMPARE(next.Taken(), ClassListLock::Status::Held);
        QCOMPARE(next.Write("written"), 0);
        QCOMPARE(ReadFile(path), QByteArray("written"));
    }

    // Where the lock file cannot be had and waiting cannot change it
    // (something that is no lock file at its name, another account's lock
    // file that this account may not write), the lock is refused at once,
    // saying so: nothing is read or written without it, in a hand-in folder
    // (no folder lock to fall back on), beside the folder's lock (which
    // keeps no other computer out), or in a folder where each account
    // removes only its own entries. What stands there is left as it is.
    void lockFileInTheWay_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("entry");
        for (const int mode : {0777, 0733, 01777})
            for (const char* entry : {"FIFO", "another account's file", "another account's file set to 000",
                                      "dangling link", "folder", "file that is not empty", "hard link to the list"})
                QTest::addRow("%s, folder %o", entry, mode) << mode << QString(entry);
    }
    void lockFileInTheWay()
    {
        QFETCH(int, folderMode);
        QFETCH(QString, entry);
        if (!OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        QTemporaryDir dir;
        OpenToEveryone(dir.path());
        const QString folder = dir.filePath("class");
        const QString path = folder + "/List1.orv";
        QVERIFY(!WriteFile(path, "list").isEmpty());
        OpenToEveryone(folder);
        const QString lockFile = folder + "/" + kLockFile;
        const QByteArray native = QFile::encodeName(lockFile);
        if (entry.startsWith("another account's file")) {
            QVERIFY(!WriteFile(lockFile, QByteArray()).isEmpty());
            QCOMPARE(::chmod(native.constData(), entry.endsWith("000") ? 0 : 0644), 0);
        } else if (entry == "file that is not empty") {
            QVERIFY(!WriteFile(lockFile, "bytes").isEmpty());
        } else if (entry == "hard link to the list") {
            QCOMPARE(::link(QFile::encodeName(path).constData(), native.constData()), 0);
        } else {
            QVERIFY(MakeOddEntry(entry, lockFile));
        }
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
        const QString before = EntryState(lockFile);
        const auto refused = [&] {
            const int sleeps = ThreadSleeps();
            ClassListLock lock(path);
            return lock.Taken() == ClassListLock::Status::Refused && lock.Code() == FileErrors::LockFileRefused
                   && ThreadSleeps() == sleeps && lock.Read(100).code == FileErrors::LockFileRefused
                   && lock.Write("written") == FileErrors::LockFileRefused;
        };
        QCOMPARE(AsOtherAccount(refused), std::optional<bool>(true));
        QCOMPARE(ReadFile(path), QByteArray("list"));
        QCOMPARE(EntryState(lockFile), before);
    }

    // Another account's lock file that this one may not write yet, made just
    // now, may be one that its maker has not opened to every account yet
    // (the umask narrows a new file): it is waited for, and taken once it is.
    void lockFileInTheMakingIsWaitedFor()
    {
        if (!OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        const QString lockFile = dir.filePath(kLockFile);
        QVERIFY(!WriteFile(path, "list").isEmpty());
        QVERIFY(!WriteFile(lockFile, QByteArray()).isEmpty());
        QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), 0600), 0);
        OpenToEveryone(dir.path());
        QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), 0600), 0);
        // Its maker is a process of its own, as another program is: a thread
        // of this one could hold a lock of the allocator when the other
        // account's child is forked, which would then wait on it for ever.
        const QByteArray native = QFile::encodeName(lockFile);
        const pid_t maker = ::fork();
        if (maker == 0) {
            const timespec pause{0, 300'000'000};
            ::nanosleep(&pause, nullptr);
            ::_exit(::chmod(native.constData(), 0622) == 0 ? 0 : 1);
        }
        QVERIFY(maker > 0);
        const std::optional<bool> taken = AsOtherAccount([&] {
            ClassListLock lock(path);
            return lock.Taken() == ClassListLock::Status::Held && lock.Write("written") == 0;
        });
        int status = 0;
        QCOMPARE(::waitpid(maker, &status, 0), maker);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(taken, std::optional<bool>(true));
        QCOMPARE(ReadFile(path), QByteArray("written"));
    }

    // A private file of the teacher's (read and write, or read only) that a
    // pupil moved to the lock file's name, or a second name of the list
    // there, in a folder the pupils may write in (listed or a hand-in
    // folder): the teacher's save neither opens it for writing nor changes
    // its rights, and is refused at once, saying so. No other account may
    // read it after the save, asked as each; it is byte for byte as it was.
    void privateFileAtTheLockFileName_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("entry");
        for (const int mode : {0777, 0733})
            for (const char* entry : {"private file 0600", "private file 0400", "hard link to the list"})
                QTest::addRow("%s, folder %o", entry, mode) << mode << QString(entry);
    }
    void privateFileAtTheLockFileName()
    {
        QFETCH(int, folderMode);
        QFETCH(QString, entry);
        if (!OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        QTemporaryDir dir;
        OpenToEveryone(dir.path());
        const QString folder = dir.filePath("class");
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + "/List1.orv";
        const QString lockFile = folder + "/" + kLockFile;
        // The teacher 1000 (group 1000), a pupil 1001 of the list's group
        // 100, another account 1003 outside it.
        const TestAccount teacher{1000, 1000, {}};
        const QList<TestAccount> others = {{1001, 100, {}}, {1003, 1003, {}}};
        QVERIFY(!WriteFile(path, "list").isEmpty());
        QCOMPARE(::chown(QFile::encodeName(path).constData(), teacher.user, 100), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0660), 0);
        if (entry == "hard link to the list") {
            QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(lockFile).constData()), 0);
        } else {
            const QString privateFile = folder + "/marks.txt";
            QVERIFY(!WriteFile(privateFile, "private").isEmpty());
            const QByteArray native = QFile::encodeName(privateFile);
            QCOMPARE(::chown(native.constData(), teacher.user, teacher.group), 0);
            QCOMPARE(::chmod(native.constData(), entry.endsWith("0600") ? 0600 : 0400), 0);
            QVERIFY(QFile::rename(privateFile, lockFile));
        }
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
        const QString before = EntryState(lockFile);
        QList<int> access;
        for (const TestAccount& account : others)
            access << AccessAs(account, lockFile);
        const std::optional<bool> refused = AsAccount(teacher, [&] {
            const int sleeps = ThreadSleeps();
            ClassListLock lock(path);
            return lock.Taken() == ClassListLock::Status::Refused && lock.Code() == FileErrors::LockFileRefused
                   && ThreadSleeps() == sleeps && lock.Write("written") == FileErrors::LockFileRefused;
        });
        QCOMPARE(refused, std::optional<bool>(true));
        QCOMPARE(EntryState(lockFile), before);
        QCOMPARE(ReadFile(path), QByteArray("list"));
        // The pupil of the list's group reads the list, and so its second
        // name, as before; the account outside the group reads nothing.
        for (qsizetype i = 0; i < others.size(); ++i)
            QCOMPARE(AccessAs(others[i], lockFile), access[i]);
        QCOMPARE(AccessAs(others[1], lockFile) & R_OK, 0);
        if (entry != "hard link to the list")
            QCOMPARE(AccessAs(others[0], lockFile) & R_OK, 0);
    }

    // Where /proc is missing, this account's own lock file of an earlier
    // build (read only, which shut its owner out; open to every account) is
    // given the lock file's mode through the file opened for reading, and
    // taken at once.
    void ownLockFileOfAnEarlierBuildWithoutProc_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("read only") << 0444;
        QTest::newRow("open to every account") << 0666;
    }
    void ownLockFileOfAnEarlierBuildWithoutProc()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        OpenToEveryone(dir.path());
        const QString path = dir.filePath("List1.orv");
        const QString lockFile = dir.filePath(kLockFile);
        QVERIFY(!WriteFile(path, "list").isEmpty());
        QVERIFY(!WriteFile(lockFile, QByteArray()).isEmpty());
        const TestAccount teacher{1000, 1000, {}};
        for (const QString& file : {path, lockFile})
            QCOMPARE(::chown(QFile::encodeName(file).constData(), teacher.user, teacher.group), 0);
        QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), mode_t(mode)), 0);
        QString why;
        const std::optional<bool> taken = WithoutProc(
            [&] {
                return AsAccount(teacher,
                                 [&] {
                                     const int sleeps = ThreadSleeps();
                                     ClassListLock lock(path);
                                     return lock.Taken() == ClassListLock::Status::Held
                                            && ThreadSleeps() == sleeps && lock.Write("written") == 0;
                                 })
                       == std::optional<bool>(true);
            },
            why);
        if (!taken)
            QSKIP(qPrintable(why));
        QVERIFY(*taken);
        QCOMPARE(ReadFile(path), QByteArray("written"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(lockFile).constData(), &st), 0);
        QCOMPARE(QString::number(st.st_mode & 07777, 8), QString("622"));
    }

    // A lock lost while it was held (the lock file removed or replaced by a
    // tool that tidies hidden files) is taken again and the work done again,
    // within the same wait: such a tool costs a try, not a refused write.
    // Where it is lost at every try, the write says so once the wait is over.
    void takenAgainWhenLost_data()
    {
        QTest::addColumn<QString>("done");
        QTest::addColumn<bool>("everyTime");
        for (const char* done : {"removed", "replaced"}) {
            QTest::addRow("lock file %s once", done) << QString(done) << false;
            QTest::addRow("lock file %s at every try", done) << QString(done) << true;
        }
    }
    void takenAgainWhenLost()
    {
        QFETCH(QString, done);
        QFETCH(bool, everyTime);
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        const QString lockFile = dir.filePath(kLockFile);
        QVERIFY(!WriteFile(path, "list").isEmpty());
        int tries = 0;
        QElapsedTimer timer;
        timer.start();
        const int code = ClassListLock::Hold(path, [&](ClassListLock& lock) {
            ++tries;
            if (lock.Taken() != ClassListLock::Status::Held || lock.Read(100).bytes.isEmpty())
                return -1;
            if (tries == 1 || everyTime) {
                QFile::remove(lockFile);
                if (done == "replaced")
                    WriteFile(lockFile, QByteArray());
            }
            return lock.Write("written " + QByteArray::number(tries));
        });
        if (everyTime) {
            QCOMPARE(code, int(FileErrors::LockLost));
            QCOMPARE(ReadFile(path), QByteArray("list"));
            QVERIFY(timer.elapsed() >= ClassListLock::kWaitMs);
        } else {
            QCOMPARE(code, 0);
            QCOMPARE(tries, 2);
            QCOMPARE(ReadFile(path), QByteArray("written 2"));
        }
        QStringList left{kLockFile, "List1.orv"};
        if (everyTime && done == "removed")
            left.removeFirst();
        QCOMPARE(entriesOf(dir.path()), left);
    }

    // A run whose write found the lock lost (another program wrote the list
    // without it) lets both locks go before the pause that comes before the
    // next run, which takes them again: at every pause of the wait, another
    // program of this computer or of another one may take them. Lost once,
    // the next run writes; lost at every run, the last comes at the wait's
    // end and the write says so.
    void noLockHeldWhilePausing_data()
    {
        QTest::addColumn<bool>("everyTime");
        QTest::newRow("lost once") << false;
        QTest::newRow("lost at every run") << true;
    }
    void noLockHeldWhilePausing()
    {
        QFETCH(bool, everyTime);
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        QVERIFY(!WriteFile(path, "other 0").isEmpty());
        QList<bool> lockFree;
        atEverySleep = [&](std::chrono::nanoseconds) {
            lockFree << (ClassListLock(path, 0).Taken() == ClassListLock::Status::Held);
        };
        int runs = 0;
        const int code = ClassListLock::Hold(path, [&](ClassListLock& lock) {
            ++runs;
            if (lock.Taken() != ClassListLock::Status::Held || lock.Read(100).status != WholeFiles::Reading::Read)
                return -1;
            if (runs == 1 || everyTime)
                WholeFiles::WriteWhole(path, "other " + QByteArray::number(runs));
            return lock.Write("written");
        });
        atEverySleep = {};
        QCOMPARE(code, everyTime ? int(FileErrors::LockLost) : 0);
        QCOMPARE(ReadFile(path), everyTime ? "other " + QByteArray::number(runs) : QByteArray("written"));
        QVERIFY(runs > 1);
        QVERIFY(!lockFree.isEmpty());
        QCOMPARE(lockFree, QList<bool>(lockFree.size(), true));
    }

    // A store waits four seconds, as the README tells, for a lock another
    // program holds (the stores of the classmates before it), trying again
    // less and less often: after 1 ms, then twice as long each time up to
    // 32 ms. Let go once the store's pauses came to two seconds, the lock is
    // taken at the next try and the list written; held all the while, the
    // store is refused as the list in use, not before the four seconds are
    // over, its work run once without the lock. A wait cut short refuses a
    // class's stores in its first lesson.
    void waitsFourSecondsForTheLock_data()
    {
        QTest::addColumn<int>("letGoAfterMs");
        QTest::newRow("let go after two seconds of pauses") << 2000;
        QTest::newRow("held all the while") << -1;
    }
    void waitsFourSecondsForTheLock()
    {
        QFETCH(int, letGoAfterMs);
        constexpr qint64 kFourSeconds = 4000;
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        QVERIFY(!WriteFile(path, "list").isEmpty());
        std::optional<ClassListLock> other(std::in_place, path, 0);
        QCOMPARE(other->Taken(), ClassListLock::Status::Held);
        QList<qint64> pauses;
        qint64 paused = 0;
        atEverySleep = [&](std::chrono::nanoseconds asked) {
            pauses << asked / std::chrono::milliseconds(1);
            paused += pauses.last();
            if (letGoAfterMs >= 0 && paused >= letGoAfterMs)
                other.reset();
        };
        QElapsedTimer timer;
        timer.start();
        int runs = 0;
        const int code = ClassListLock::Hold(path, [&](ClassListLock& lock) {
            ++runs;
            return lock.Taken() == ClassListLock::Status::Held ? lock.Write("written") : lock.Code();
        });
        const qint64 waited = timer.elapsed();
        atEverySleep = {};
        qInfo("%lld pauses, %lld ms asked", static_cast<long long>(pauses.size()), static_cast<long long>(paused));
        QCOMPARE(runs, 1);
        QVERIFY(pauses.size() > 6);
        QCOMPARE(pauses.first(6), QList<qint64>({1, 2, 4, 8, 16, 32}));
        QVERIFY(std::all_of(pauses.cbegin(), pauses.cend(), [](qint64 pause) { return pause > 0 && pause <= 32; }));
        if (letGoAfterMs >= 0) {
            QCOMPARE(code, 0);
            QCOMPARE(ReadFile(path), QByteArray("written"));
        } else {
            QCOMPARE(code, int(FileErrors::FileInUse));
            QCOMPARE(ReadFile(path), QByteArray("list"));
            QVERIFY2(waited >= kFourSeconds, qPrintable(QString("refused after %1 ms").arg(waited)));
        }
    }

    // A pupil's store that finds, as it takes the lock, the list written
    // meanwhile (a classmate's store, which made the list his) lets the lock
    // go, asks again of its new owner, and then pauses as a new wait does:
    // 1 ms first, however long its pauses had grown. The classmate has just
    // let go; the next to hold the lock (another store waiting, looking at
    // the list a moment as this one asks) soon lets go too: a class's stores
    // follow one another closely.
    void pausesBeginAgainOnceAskedAgain()
    {
        QTemporaryDir dir;
        if (const QString why = RightsTestReason(dir.path(), false); !why.isEmpty())
            QSKIP(qPrintable(why));
        OpenToEveryone(dir.path());
        const QString path = dir.filePath("List1.orv");
        const QString classmates = dir.filePath("classmate's");
        constexpr gid_t kClass = 6100;
        for (const auto& [file, owner] : {std::pair(path, uid_t(6000)), std::pair(classmates, uid_t(6001))}) {
            QVERIFY(!WriteFile(file, file == path ? "list" : "list classmate").isEmpty());
            QVERIFY(::chown(QFile::encodeName(file).constData(), owner, kClass) == 0);
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0660) == 0);
        }
        const std::optional<bool> anew = AsAccount(TestAccount{6002, kClass, {}}, [&] {
            std::optional<ClassListLock> other(std::in_place, path, 0);
            bool looking = false;
            QList<qint64> pauses;
            atEverySleep = [&](std::chrono::nanoseconds asked) {
                pauses << asked / std::chrono::milliseconds(1);
                if (looking) {
                    other.reset();
                } else if (pauses.last() == 32) {
                    // The classmate's store takes the list's name and lets
                    // go; another store takes the lock as this one asks.
                    ::rename(QFile::encodeName(classmates).constData(), QFile::encodeName(path).constData());
                    other.reset();
                    atNextUserLookUp = [&] {
                        other.emplace(path, 0);
                        looking = other->Taken() == ClassListLock::Status::Held;
                    };
                }
            };
            int runs = 0;
            const int code = ClassListLock::Hold(path, [&](ClassListLock& lock) {
                ++runs;
                if (lock.Taken() != ClassListLock::Status::Held)
                    return lock.Code();
                const WholeFiles::Reading read = lock.Read(100);
                return read.status == WholeFiles::Reading::Read ? lock.Write(read.bytes + " stored") : read.code;
            });
            atEverySleep = {};
            QStringList paused;
            for (const qint64 pause : std::as_const(pauses))
                paused << QString::number(pause);
            qInfo("stored: %d after %d runs, another store looking: %d; pauses of %s ms", code, runs, int(looking),
                  qPrintable(paused.join(' ')));
            return code == 0 && runs == 1 && looking && pauses == QList<qint64>({1, 2, 4, 8, 16, 32, 1});
        });
        QCOMPARE(anew, std::optional<bool>(true));
        QCOMPARE(ReadFile(path), QByteArray("list classmate stored"));
    }

    // A list that another program wrote, removed or made while the lock was
    // held (one that takes no lock, or whose lock was taken away from this
    // one) is not written over: the lock was lost, what the other program
    // left stays.
    void listWrittenMeanwhile_data()
    {
        QTest::addColumn<QString>("done");
        for (const char* done : {"replaced", "written in place", "removed", "made"})
            QTest::newRow(done) << QString(done);
    }
    void listWrittenMeanwhile()
    {
        QFETCH(QString, done);
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        if (done != "made")
            QVERIFY(!WriteFile(path, "list").isEmpty());
        ClassListLock lock(path, 0);
        QCOMPARE(lock.Taken(), ClassListLock::Status::Held);
        lock.Read(100);
        if (done == "replaced" || done == "made") {
            QCOMPARE(WholeFiles::WriteWhole(path, "other"), 0);
        } else if (done == "written in place") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.write("other") == 5);
        } else {
            QVERIFY(QFile::remove(path));
        }
        const QByteArray left = QFile::exists(path) ? ReadFile(path) : QByteArray();
        QCOMPARE(lock.Write("written"), int(FileErrors::LockLost));
        QVERIFY(lock.Lost());
        QCOMPARE(QFile::exists(path) ? ReadFile(path) : QByteArray(), left);
    }

    // After a write by any account, every account keeps exactly the access it
    // had to the list and to its lock file, and none gains any: a pupil's
    // account storing his password in a list every account may write, in a
    // list its group shares, in one shared through its access list with the
    // pupils alone (not its owner) or with their group. Each account asked
    // as the system answers it, before and after; the write made where the
    // account database lists these accounts, as a school's does.
    void everyAccountKeepsItsAccess_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<uint>("owner");
        QTest::addColumn<uint>("group");
        QTest::addColumn<QByteArray>("acl");
        // The teacher 1000 (group 1000), the pupils 1001 and 1002 (group 100),
        // another account 1003 (group 1003), a colleague 1004 in the
        // teacher's group; 1001 writes.
        QTest::newRow("every account may write, root's list") << 0666 << 0u << 0u << QByteArray();
        QTest::newRow("the pupils' group may write") << 0664 << 1000u << 100u << QByteArray();
        QTest::newRow("the pupils named in its access list, not its owner")
            << 0660 << 1000u << 1000u
            << QByteArray("02000000 01000600ffffffff 02000600e9030000 02000600ea030000 04000000ffffffff "
                          "10000600ffffffff 20000000ffffffff");
        QTest::newRow("the pupils' group named in its access list")
            << 0660 << 1000u << 1000u
            << QByteArray("02000000 01000600ffffffff 04000400ffffffff 0800060064000000 10000600ffffffff "
                          "20000000ffffffff");
    }
    void everyAccountKeepsItsAccess()
    {
        QFETCH(int, mode);
        QFETCH(uint, owner);
        QFETCH(uint, group);
        QFETCH(QByteArray, acl);
        QTemporaryDir dir;
        if (const QString why = RightsTestReason(dir.path(), !acl.isEmpty()); !why.isEmpty())
            QSKIP(qPrintable(why));
        OpenToEveryone(dir.path());
        const QString path = dir.filePath("List1.orv");
        QVERIFY(!WriteFile(path, "list").isEmpty());
        const QByteArray native = QFile::encodeName(path);
        QCOMPARE(::chown(native.constData(), owner, group), 0);
        QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
        QVERIFY(SetAccessList(path, acl));
        const TestAccount writer{1001, 100, {}};
        const QList<TestAccount> accounts = {
            {1000, 1000, {}}, writer, {1002, 100, {}}, {1003, 1003, {}}, {1004, 1000, {}}};
        const auto accessOfEach = [&](const QString& file) {
            QList<int> access;
            for (const TestAccount& account : accounts)
                access << AccessAs(account, file);
            return access;
        };
        // The lock file as the first lock makes it.
        QCOMPARE(ClassListLock(path, 0).Taken(), ClassListLock::Status::Held);
        const QList<int> list = accessOfEach(path);
        const QList<int> lockFile = accessOfEach(dir.filePath(kLockFile));
        QCOMPARE(lockFile, QList<int>(accounts.size(), W_OK));
        QString why;
        const std::optional<bool> written = WithAccounts(
            accounts,
            [&] {
                return AsAccount(writer,
                                 [&] {
                                     ClassListLock lock(path, 0);
                                     return lock.Read(100).bytes == "list" && lock.Write("written") == 0;
                                 })
                       == std::optional<bool>(true);
            },
            why);
        if (!written)
            QSKIP(qPrintable(why));
        QVERIFY(*written);
        QCOMPARE(ReadFile(path), QByteArray("written"));
        QCOMPARE(accessOfEach(path), list);
        QCOMPARE(accessOfEach(dir.filePath(kLockFile)), lockFile);
    }

    // A folder the user may write in and enter but not list (a hand-in
    // folder, by its mode or through its group; a shared one where each
    // account replaces only its own files) cannot be locked itself:
    // the lock file alone keeps two programs apart there, and the list is
    // read and written. Done by another account, to whom the folder refuses
    // its listing (root is refused nothing).
    void handInFolder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("throughGroup");
        QTest::newRow("0733") << 0733 << false;
        QTest::newRow("1733, the user's own list") << 01733 << false;
        QTest::newRow("0333") << 0333 << false;
        QTest::newRow("0730, the user's group") << 0730 << true;
    }
    void handInFolder()
    {
        QFETCH(int, mode);
        QFETCH(bool, throughGroup);
        if (!OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        QTemporaryDir dir;
        const QString folder = dir.filePath("Class");
        const QString path = folder + "/List1.orv";
        QVERIFY(!WriteFile(path, "list").isEmpty());
        OpenToEveryone(folder);
        const QByteArray native = QFile::encodeName(folder);
        if (throughGroup)
            QCOMPARE(::chown(native.constData(), 0, 65534), 0);
        // Where each account replaces only its own files.
        if (mode & S_ISVTX)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
        const auto tried = [&] {
            ClassListLock lock(path, 0);
            return lock.Taken() == ClassListLock::Status::Held && !LockedElsewhere(folder + "/" + kLockFile).Held()
                   && ClassListLock(path, 50).Taken() == ClassListLock::Status::Busy && lock.Read(100).bytes == "list"
                   && lock.Write("written") == 0;
        };
        QCOMPARE(AsOtherAccount(tried), std::optional<bool>(true));
        QCOMPARE(ReadFile(path), QByteArray("written"));
        QCOMPARE(entriesOf(folder), QStringList({kLockFile, "List1.orv"}));
    }

    // The lock file's name: hidden, the list's name and the mark of the
    // suite's lock, or the SHA-256 of a name too long to hold them (251 "a"s
    // and ".orv" here), as its temporary files are named.
    void lockFileNames_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("lockFile");
        QTest::newRow("list") << QByteArray("List1.orv") << QByteArray(".List1.orv.~koravendel-lock");
        QTest::newRow("237 bytes, the longest held") << QByteArray(233, 'a') + ".orv"
                                                     << "." + QByteArray(233, 'a') + ".orv.~koravendel-lock";
        QTest::newRow("255 bytes")
            << QByteArray(251, 'a') + ".orv"
            << QByteArray(".fb66cdf5559dbd85ad49b2706e1ce2825d1244e94aef9c6c47b1f98e39f107e7.~koravendel-lock");
    }
    void lockFileNames()
    {
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, lockFile);
        QCOMPARE(FileNames::LockName(list), lockFile);
    }

    // A folder that is missing gives no lock and no file, and its code.
    void missingFolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Class/List1.orv");
        ClassListLock lock(path, 0);
        QCOMPARE(lock.Taken(), ClassListLock::Status::Refused);
        QCOMPARE(lock.Code(), int(FileErrors::DestinationMissing));
        QCOMPARE(lock.Read(100).code, int(FileErrors::DestinationMissing));
        QCOMPARE(lock.Write("written"), int(FileErrors::DestinationMissing));
        QVERIFY(!QFileInfo::exists(dir.filePath("Class")));
    }
};

QTEST_MAIN(TestClassListLock)
#include "tst_classlistlock.moc"
