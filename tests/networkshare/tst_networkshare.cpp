// The network file system of the tests (network_share) through two mounts
// of one folder, as two computers reach a server: a folder's lock is held
// through both at once, as the Linux clients of NFS and SMB keep it on the
// computer that took it, while a regular file's lock through one keeps the
// other out until its holder lets go or ends; flock passed on as a
// whole-file record lock needs a file open for writing; a write, a rename
// or a removal through one is seen through the other at once; the
// operations on files, folders, links, FIFOs, modes, times and access lists
// reach the folder; each mount counts the requests it serves, delays each
// one as asked and logs it, naming what it acts on; and, asked to, takes a
// lock file away right after it grants a lock on it.
#include "tests/networkshare/SharedFolder.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <thread>
#include <utility>

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// A descriptor closed at the end of its scope.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    Fd(const QString& path, int flags) : m_fd(::open(native(path).constData(), flags | O_CLOEXEC)) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    operator int() const { return m_fd; }
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// 0 when a call succeeded, or the error it failed with.
int errorOf(int result) { return result == 0 ? 0 : errno; }

// The ways a program locks a regular file: an exclusive flock, or a write
// lock of the whole file of a process (F_SETLK) or of an open file
// (F_OFD_SETLK), tried without waiting.
enum class Lock { Flock, Fcntl, Ofd };

int lockFile(int fd, Lock kind)
{
    if (kind == Lock::Flock)
        return errorOf(::flock(fd, LOCK_EX | LOCK_NB));
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return errorOf(::fcntl(fd, kind == Lock::Fcntl ? F_SETLK : F_OFD_SETLK, &whole));
}

// What a lock that another holds fails with.
bool heldByAnother(int error) { return error == EWOULDBLOCK || error == EAGAIN || error == EACCES; }

struct stat statOf(const QString& path)
{
    struct stat st = {};
    ::lstat(native(path).constData(), &st);
    return st;
}

// Requests whose count a call fixes: each call on an open file makes one.
enum class Request { Getattr, Read, Fsync };

int requestOn(int fd, Request request)
{
    struct stat st;
    char byte;
    switch (request) {
    case Request::Getattr: return errorOf(::fstat(fd, &st));
    case Request::Read: return ::pread(fd, &byte, 1, 0) == 1 ? 0 : EIO;
    case Request::Fsync: return errorOf(::fsync(fd));
    }
    return EINVAL;
}

// The lines of a log, without those before the first skipped ones.
QStringList logLines(const QString& path, qsizetype skipped = 0)
{
    return QString::fromUtf8(ReadFile(path)).split('\n', Qt::SkipEmptyParts).mid(skipped);
}

// How ops are made on a file: by its path, or through a descriptor open on it.
enum class Through { Path, Descriptor };

// Locks the file at path in the shared folder (made when missing) through
// the mount at computer with an exclusive flock, and lets it go; then what
// became of that file on the server: "left alone" at path, "renamed" to
// movedTo, "replaced" by another file at path, or "removed".
QString lockAndSee(const QString& folder, const QString& computer, const QString& path, const QString& movedTo)
{
    const Fd fd(::open(native(computer + path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    const ino_t locked = statOf(folder + path).st_ino;
    if (fd < 0 || locked == 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return QString("not locked: %1").arg(std::strerror(errno));
    // At once, not when the file is released in the background.
    ::flock(fd, LOCK_UN);
    if (statOf(folder + path).st_ino == locked)
        return "left alone";
    if (statOf(folder + movedTo).st_ino == locked)
        return "renamed";
    return statOf(folder + path).st_ino != 0 ? "replaced" : "removed";
}

} // namespace

Q_DECLARE_METATYPE(Lock)
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(Through)

class TestNetworkShare : public QObject {
    Q_OBJECT
private slots:
    // The modes below are those asked.
    void initTestCase() { ::umask(022); }

    void folderLockHeldThroughBoth_data()
    {
        QTest::addColumn<QString>("flockAs");
        QTest::addColumn<QString>("folder");
        QTest::newRow("flock as flock, the shared folder") << "flock"
                                                           << "";
        QTest::newRow("flock as a record lock, a folder in it") << "record"
                                                                << "/6B";
    }
    // Through both mounts at once, as on two computers; twice through one,
    // only once.
    void folderLockHeldThroughBoth()
    {
        QFETCH(QString, flockAs);
        QFETCH(QString, folder);
        const SharedFolder share(flockAs);
        SHARED_FOLDER_MOUNTED(share);
        QVERIFY(QDir().mkpath(share.Folder() + folder));
        const Fd a(share.Computer(0) + folder, O_RDONLY | O_DIRECTORY);
        const Fd b(share.Computer(1) + folder, O_RDONLY | O_DIRECTORY);
        const Fd aAgain(share.Computer(0) + folder, O_RDONLY | O_DIRECTORY);
        QVERIFY(a >= 0 && b >= 0 && aAgain >= 0);
        QCOMPARE(errorOf(::flock(a, LOCK_EX | LOCK_NB)), 0);
        QCOMPARE(errorOf(::flock(b, LOCK_EX | LOCK_NB)), 0);
        QCOMPARE(errorOf(::flock(aAgain, LOCK_EX | LOCK_NB)), EWOULDBLOCK);
    }

    void fileLockKeepsTheOtherOut_data()
    {
        QTest::addColumn<QString>("flockAs");
        QTest::addColumn<Lock>("kind");
        for (const auto& [flockAs, row] :
             {std::pair{"flock", "flock as flock"}, {"record", "flock as a record lock"}}) {
            QTest::addRow("%s, flock", row) << QString(flockAs) << Lock::Flock;
            QTest::addRow("%s, process's record lock", row) << QString(flockAs) << Lock::Fcntl;
            QTest::addRow("%s, open file's record lock", row) << QString(flockAs) << Lock::Ofd;
        }
    }
    // The lock of a file through one mount, held by a program, keeps a
    // program on the other out until the holder ends (killed), as a
    // computer's lock reaches the server.
    void fileLockKeepsTheOtherOut()
    {
        QFETCH(QString, flockAs);
        QFETCH(Lock, kind);
        const SharedFolder share(flockAs);
        SHARED_FOLDER_MOUNTED(share);
        QVERIFY(!WriteFile(share.Folder() + "/List1.orv", "list").isEmpty());
        const QByteArray throughA = native(share.Computer(0) + "/List1.orv");
        int told[2];
        QCOMPARE(::pipe(told), 0);
        const pid_t holder = ::fork();
        if (holder == 0) {
            const char result = char(lockFile(::open(throughA.constData(), O_RDWR), kind));
            if (::write(told[1], &result, 1) == 1)
                ::pause();
            ::_exit(1);
        }
        ::close(told[1]);
        char result = -1;
        const bool heard = ::read(told[0], &result, 1) == 1;
        ::close(told[0]);
        const Fd other(share.Computer(1) + "/List1.orv", O_RDWR);
        const int refused = lockFile(other, kind);
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        QVERIFY(heard);
        QCOMPARE(int(result), 0);
        QVERIFY2(heldByAnother(refused), qPrintable(QString("the other got the lock: %1").arg(refused)));
        // Its files closed, the holder's lock goes with them (the system
        // lets the kernel's release reach the file system in the background).
        QTRY_COMPARE_WITH_TIMEOUT(lockFile(other, kind), 0, 10000);
    }

    void exclusiveFlockOnAFileOpenForReading_data()
    {
        QTest::addColumn<QString>("flockAs");
        QTest::addColumn<int>("error");
        QTest::newRow("flock as flock: taken") << "flock" << 0;
        QTest::newRow("flock as a record lock: refused") << "record" << int(EBADF);
    }
    // As through the NFS client; a shared lock is taken either way.
    void exclusiveFlockOnAFileOpenForReading()
    {
        QFETCH(QString, flockAs);
        QFETCH(int, error);
        const SharedFolder share(flockAs);
        SHARED_FOLDER_MOUNTED(share);
        QVERIFY(!WriteFile(share.Folder() + "/.List1.orv.lock", QByteArray()).isEmpty());
        const Fd reading(share.Computer(0) + "/.List1.orv.lock", O_RDONLY);
        QVERIFY(reading >= 0);
        QCOMPARE(errorOf(::flock(reading, LOCK_EX | LOCK_NB)), error);
        QCOMPARE(errorOf(::flock(reading, LOCK_SH | LOCK_NB)), 0);
    }

    // Nothing is kept on the way: what one mount writes, renames, makes or
    // removes, the other sees at once, even through a file it opened before.
    void changesSeenThroughTheOtherAtOnce()
    {
        const SharedFolder share("flock");
        SHARED_FOLDER_MOUNTED(share);
        const QString a = share.Computer(0);
        const QString b = share.Computer(1);
        QVERIFY(!WriteFile(share.Folder() + "/List1.orv", "first").isEmpty());
        QCOMPARE(ReadFile(b + "/List1.orv"), QByteArray("first"));
        const Fd openedBefore(b + "/List1.orv", O_RDONLY);

        QVERIFY(!WriteFile(a + "/.List1.orv.new", "second list").isEmpty());
        QCOMPARE(::rename(native(a + "/.List1.orv.new").constData(), native(a + "/List1.orv").constData()), 0);
        QCOMPARE(ReadFile(b + "/List1.orv"), QByteArray("second list"));
        QCOMPARE(QFileInfo(b + "/List1.orv").size(), 11);
        QVERIFY(!QFileInfo::exists(b + "/.List1.orv.new"));

        const Fd reopened(b + "/List1.orv", O_RDONLY);
        const Fd writing(a + "/List1.orv", O_WRONLY);
        QCOMPARE(::pwrite(writing, "SECOND", 6, 0), 6);
        char bytes[16] = {};
        QCOMPARE(::pread(reopened, bytes, sizeof bytes, 0), 11);
        QCOMPARE(QByteArray(bytes, 11), QByteArray("SECOND list"));
        // The file opened before the rename is the file it was.
        QCOMPARE(::pread(openedBefore, bytes, sizeof bytes, 0), 5);
        QCOMPARE(QByteArray(bytes, 5), QByteArray("first"));

        QVERIFY(!WriteFile(a + "/List2.orv", "new").isEmpty());
        QVERIFY(QDir(b).entryList(QDir::Files).contains("List2.orv"));
        QVERIFY(QFile::remove(a + "/List1.orv"));
        QVERIFY(!QFileInfo::exists(b + "/List1.orv"));
    }

    // What the programs and the tests of the class list lock do in a folder
    // reaches the folder, and comes back through the other mount.
    void operationsReachTheFolder()
    {
        const SharedFolder share("record");
        SHARED_FOLDER_MOUNTED(share);
        const QString a = share.Computer(0) + "/6B";
        const QString b = share.Computer(1) + "/6B";
        const QString there = share.Folder() + "/6B";
        QCOMPARE(errorOf(::mkdir(native(a).constData(), 0750)), 0);
        QCOMPARE(statOf(there).st_mode, mode_t(S_IFDIR | 0750));

        // A new file, made only where none is, written, synced and cut.
        const QByteArray list = native(a + "/List1.orv");
        Fd made(::open(list.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        QVERIFY(made >= 0);
        QCOMPARE(::open(list.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600), -1);
        QCOMPARE(errno, EEXIST);
        QCOMPARE(::write(made, "class list", 10), 10);
        QCOMPARE(errorOf(::fsync(made)), 0);
        QCOMPARE(errorOf(::ftruncate(made, 5)), 0);
        made.Close();
        QCOMPARE(ReadFile(there + "/List1.orv"), QByteArray("class"));
        QCOMPARE(statOf(there + "/List1.orv").st_mode, mode_t(S_IFREG | 0600));

        // Its mode, owner, times and access, and its extended attributes:
        // an access list giving the account 65534 reading and writing
        // (version 2, then user::rw-, user:65534:rw-, group::r--,
        // mask::rw-, other::---, each a tag, a permission and an id).
        QCOMPARE(errorOf(::chmod(list.constData(), 0640)), 0);
        QCOMPARE(errorOf(::chown(list.constData(), 65534, 65534)), 0);
        const timespec times[2] = {{1000000000, 0}, {1200000000, 0}};
        QCOMPARE(errorOf(::utimensat(AT_FDCWD, list.constData(), times, 0)), 0);
        QCOMPARE(errorOf(::access(list.constData(), R_OK | W_OK)), 0);
        const QByteArray acl = Hex("02000000 01000600FFFFFFFF 02000600FEFF0000 04000400FFFFFFFF 10000600FFFFFFFF "
                                   "20000000FFFFFFFF");
        QCOMPARE(errorOf(::setxattr(list.constData(), "system.posix_acl_access", acl.constData(), acl.size(), 0)), 0);
        QCOMPARE(errorOf(::setxattr(list.constData(), "user.class", "6B", 2, 0)), 0);
        const struct stat st = statOf(there + "/List1.orv");
        QCOMPARE(st.st_mode, mode_t(S_IFREG | 0660));
        QCOMPARE(st.st_uid, uid_t(65534));
        QCOMPARE(st.st_gid, gid_t(65534));
        QCOMPARE(st.st_mtim.tv_sec, 1200000000);
        const QByteArray bList = native(b + "/List1.orv");
        char value[64];
        QCOMPARE(::getxattr(bList.constData(), "system.posix_acl_access", value, sizeof value), ssize_t(acl.size()));
        QCOMPARE(QByteArray(value, acl.size()), acl);
        const ssize_t names = ::listxattr(bList.constData(), value, sizeof value);
        QVERIFY(names > 0);
        QVERIFY(QByteArray(value, names).split('\0').contains("user.class"));
        QCOMPARE(errorOf(::removexattr(list.constData(), "user.class")), 0);
        QCOMPARE(::getxattr(bList.constData(), "user.class", value, sizeof value), -1);
        QCOMPARE(errno, ENODATA);

        // A second name, a link, a FIFO; a rename that replaces nothing.
        QCOMPARE(errorOf(::link(list.constData(), native(a + "/Copy.orv").constData())), 0);
        QCOMPARE(statOf(b + "/List1.orv").st_nlink, nlink_t(2));
        QCOMPARE(errorOf(::symlink("List1.orv", native(a + "/Link.orv").constData())), 0);
        QCOMPARE(QFileInfo(b + "/Link.orv").symLinkTarget(), b + "/List1.orv");
        QCOMPARE(errorOf(::mkfifo(native(a + "/.List1.orv.lock").constData(), 0644)), 0);
        QVERIFY(S_ISFIFO(statOf(there + "/.List1.orv.lock").st_mode));
        QCOMPARE(
            ::renameat2(AT_FDCWD, native(a + "/Copy.orv").constData(), AT_FDCWD, list.constData(), RENAME_NOREPLACE),
            -1);
        QCOMPARE(errno, EEXIST);
        QCOMPARE(errorOf(::renameat2(AT_FDCWD, native(a + "/Copy.orv").constData(), AT_FDCWD,
                                     native(a + "/List2.orv").constData(), RENAME_NOREPLACE)),
                 0);
        QCOMPARE(
            QDir(there).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            QStringList({".List1.orv.lock", "Link.orv", "List1.orv", "List2.orv"}));

        // The folder's file system, and the folder removed once empty.
        struct statvfs mounted = {};
        struct statvfs itself = {};
        QCOMPARE(errorOf(::statvfs(native(a).constData(), &mounted)), 0);
        QCOMPARE(errorOf(::statvfs(native(there).constData(), &itself)), 0);
        QCOMPARE(mounted.f_blocks, itself.f_blocks);
        QCOMPARE(::rmdir(native(a).constData()), -1);
        QCOMPARE(errno, ENOTEMPTY);
        for (const char* name : {"/.List1.orv.lock", "/Link.orv", "/List1.orv", "/List2.orv"})
            QCOMPARE(errorOf(::unlink(native(a + name).constData())), 0);
        QCOMPARE(errorOf(::rmdir(native(a).constData())), 0);
        QVERIFY(!QFileInfo::exists(there));
    }

    void requestsCountedDelayedLogged_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<int>("delayUs");
        QTest::addColumn<QString>("line");
        QTest::newRow("getattr, at once") << Request::Getattr << 0 << "getattr /6B/List1.orv";
        QTest::newRow("read, 2 ms each") << Request::Read << 2000 << "read /6B/List1.orv";
        QTest::newRow("fsync, 20 ms each") << Request::Fsync << 20000 << "fsync /6B/List1.orv";
    }
    // A call that makes one request, made ten times through one mount, is
    // ten more requests served there, not one through the other; each
    // waited the delay and has its line in the log, and reading the count
    // is no request.
    void requestsCountedDelayedLogged()
    {
        QFETCH(Request, request);
        QFETCH(int, delayUs);
        QFETCH(QString, line);
        const SharedFolder share("flock", ShareOptions{delayUs, true, 0, QString()});
        SHARED_FOLDER_MOUNTED(share);
        QVERIFY(!WriteFile(share.Folder() + "/6B/List1.orv", "list").isEmpty());
        const Fd list(share.Computer(0) + "/6B/List1.orv", O_RDWR);
        QVERIFY(list >= 0);
        const qint64 before = share.Requests(0);
        const qint64 otherBefore = share.Requests(1);
        const qsizetype logged = logLines(share.Log(0)).size();
        QVERIFY(before > 0);
        QCOMPARE(share.Requests(0), before);

        constexpr int kTimes = 10;
        QElapsedTimer timer;
        timer.start();
        for (int k = 0; k < kTimes; ++k)
            QCOMPARE(requestOn(list, request), 0);
        const qint64 tookUs = timer.nsecsElapsed() / 1000;
        QCOMPARE(share.Requests(0), before + kTimes);
        QCOMPARE(share.Requests(1), otherBefore);
        QVERIFY2(tookUs >= qint64(kTimes) * delayUs, qPrintable(QString("%1 µs").arg(tookUs)));
        QCOMPARE(logLines(share.Log(0), logged), QStringList(kTimes, line));
    }

    void lockFileTakenAwayAtEveryOtherGrant_data()
    {
        QTest::addColumn<QString>("flockAs");
        QTest::newRow("flock as flock") << "flock";
        QTest::newRow("flock as a record lock") << "record";
    }
    // Told to meddle with a lock file, a mount takes it away on the server
    // right after it grants an exclusive flock on it, before the caller
    // hears of it: at every other grant to each caller (his first
    // included), renamed, replaced by a new empty file and removed in turn.
    // Another file's lock, and a lock on the file once it is no longer at
    // its name, are left alone and not counted. Each mount keeps its own
    // turns and count, as each computer's client its own.
    void lockFileTakenAwayAtEveryOtherGrant()
    {
        QFETCH(QString, flockAs);
        const QString lockName = "/.List1.orv.~koravendel-lock";
        const QString moved = lockName + ".moved";
        ShareOptions options;
        options.meddle = lockName.mid(1);
        const SharedFolder share(flockAs, options);
        SHARED_FOLDER_MOUNTED(share);
        QVERIFY(!WriteFile(share.Folder() + "/List1.orv", "list").isEmpty());
        struct Step {
            QString path;
            bool otherCaller;
            QString became;
        };
        const QList<Step> steps = {
            {lockName, false, "renamed"},  {"/List1.orv", false, "left alone"}, {lockName, false, "left alone"},
            {lockName, false, "replaced"}, {moved, false, "left alone"},        {lockName, false, "left alone"},
            {lockName, false, "removed"},  {lockName, true, "renamed"},         {lockName, false, "left alone"}};
        for (const Step& step : steps) {
            QString became;
            const auto see = [&] { became = lockAndSee(share.Folder(), share.Computer(0), step.path, moved); };
            if (step.otherCaller)
                std::thread(see).join();
            else
                see();
            QCOMPARE(became, step.became);
        }
        QCOMPARE(share.Meddled(0), 4);
        QCOMPARE(share.Meddled(1), 0);
        QCOMPARE(lockAndSee(share.Folder(), share.Computer(1), lockName, moved), QString("renamed"));
        QCOMPARE(share.Meddled(1), 1);
    }

    void logNamesOperationsInOrder_data()
    {
        QTest::addColumn<Through>("through");
        QTest::newRow("by path") << Through::Path;
        QTest::newRow("through a descriptor") << Through::Descriptor;
    }
    // A list written as the programs write it, in a folder made for it:
    // each operation's line, in the order they were made, names the file by
    // its path at the time, the attributes set and the extended attribute.
    void logNamesOperationsInOrder()
    {
        QFETCH(Through, through);
        const SharedFolder share("record", ShareOptions{0, true, 0, QString()});
        SHARED_FOLDER_MOUNTED(share);
        const QByteArray folder = native(share.Computer(0) + "/6B");
        const QByteArray written = folder + "/.List1.orv.new";
        const QByteArray list = folder + "/List1.orv";
        QCOMPARE(errorOf(::mkdir(folder.constData(), 0750)), 0);
        const Fd made(::open(written.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        QVERIFY(made >= 0);
        QCOMPARE(::write(made, "class list", 10), 10);
        const bool byPath = through == Through::Path;
        QCOMPARE(errorOf(byPath ? ::chmod(written.constData(), 0640) : ::fchmod(made, 0640)), 0);
        QCOMPARE(errorOf(byPath ? ::setxattr(written.constData(), "user.class", "6B", 2, 0)
                                : ::fsetxattr(made, "user.class", "6B", 2, 0)),
                 0);
        QCOMPARE(errorOf(::rename(written.constData(), list.constData())), 0);
        QCOMPARE(errorOf(byPath ? ::chown(list.constData(), 65534, 65534) : ::fchown(made, 65534, 65534)), 0);

        const QStringList wanted = {"mkdir /6B mode=0750",
                                    "create /6B/.List1.orv.new rdwr mode=0600",
                                    "write /6B/.List1.orv.new",
                                    "setattr /6B/.List1.orv.new mode=0640",
                                    "setxattr /6B/.List1.orv.new user.class",
                                    "rename /6B/.List1.orv.new /6B/List1.orv",
                                    "setattr /6B/List1.orv uid=65534 gid=65534"};
        // The kernel's own requests come in between (names looked up again,
        // attributes, the capabilities a chown clears); each line names an
        // operation and a path.
        const QStringList lines = logLines(share.Log(0));
        qsizetype found = 0;
        for (const QString& line : lines) {
            QVERIFY2(line.section(' ', 1, 1).startsWith('/'), qPrintable(line));
            if (found < wanted.size() && line == wanted[found])
                ++found;
        }
        QVERIFY2(found == wanted.size(), qPrintable("missing " + wanted.value(found) + " in:\n" + lines.join('\n')));
    }
};

QTEST_MAIN(TestNetworkShare)
#include "tst_networkshare.moc"
