// A folder's entries as the file system holds them: paths that keep a name in
// its folder, names taken by any entry, names by their bytes, and regular
// files read without ever waiting on a FIFO, a device or a folder.
#include "core/FolderEntries.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Writes a file at a native path, whatever bytes it holds.
bool write(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
    return ::close(fd) == 0 && written;
}

} // namespace

class TestFolderEntries : public QObject {
    Q_OBJECT
private slots:
    void paths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/class"
                               << "a.sec"
                               << "/class/a.sec";
        QTest::newRow("leading colon") << "/class"
                                       << ":)upont(1).sec"
                                       << "/class/:)upont(1).sec";
        QTest::newRow("folder ending with a slash") << "/class/"
                                                    << "a.sec"
                                                    << "/class/a.sec";
        QTest::newRow("the root") << "/"
                                  << ":a"
                                  << "/:a";
        QTest::newRow("relative folder") << "class"
                                         << ":a"
                                         << "class/:a";
        QTest::newRow("relative folder with a colon") << ":class"
                                                      << "a"
                                                      << "./:class/a";
        QTest::newRow("no folder") << ""
                                   << ":a"
                                   << "./:a";
    }
    void paths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(FolderEntries::Path(folder, name), path);
        QCOMPARE(FolderEntries::NativePath(folder, native(name)), native(path));
    }

    // A file whose name begins with ":" is written and read in its folder.
    void leadingColonStaysInItsFolder()
    {
        QTemporaryDir dir;
        const QString path = FolderEntries::Path(dir.path(), ":)upont Anna(07-05-09 14h32mn7s).sec");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write("results"), 7);
        out.close();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{":)upont Anna(07-05-09 14h32mn7s).sec"});
        QCOMPARE(FolderEntries::ReadRegular(native(path), 100), std::optional<QByteArray>("results"));
    }

    void taken()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        QVERIFY(!FolderEntries::Taken(folder + "/none"));
        QVERIFY(QFile::link(folder + "/missing target", folder + "/dangling"));
        QVERIFY(FolderEntries::Taken(folder + "/dangling"));
        QVERIFY(QDir().mkpath(folder + "/sub"));
        QVERIFY(FolderEntries::Taken(folder + "/sub"));
        QCOMPARE(::mkfifo(native(folder + "/fifo").constData(), 0600), 0);
        QVERIFY(FolderEntries::Taken(folder + "/fifo"));
    }

    // Names are the file system's bytes, valid UTF-8 or not, ordered as text,
    // whatever the entry.
    void namesByTheirBytes()
    {
        QTemporaryDir dir;
        const QByteArray latin1Name("\xe9l\xe8ve(07-05-09 14h32mn7s).sec");
        QVERIFY(write(native(dir.path()) + "/" + latin1Name, "old volume"));
        QVERIFY(write(native(dir.path() + "/b.sec"), "b"));
        QVERIFY(write(native(dir.path() + "/a.sec"), "a"));
        QVERIFY(QDir().mkpath(dir.path() + "/c"));
        QVERIFY(QFile::link(dir.path() + "/a.sec", dir.path() + "/d.sec"));
        QCOMPARE(FolderEntries::NativeEntries(dir.path()),
                 QList<QByteArray>({"a.sec", "b.sec", "c", "d.sec", latin1Name}));
        QCOMPARE(FolderEntries::ReadRegular(FolderEntries::NativePath(dir.path(), latin1Name), 100),
                 std::optional<QByteArray>("old volume"));
        // Removed by its bytes: the temporary folder is removed by names as text.
        QCOMPARE(::unlink(FolderEntries::NativePath(dir.path(), latin1Name).constData()), 0);
        QVERIFY(FolderEntries::NativeEntries(dir.path() + "/none").isEmpty());
    }

    // Only a regular file is read whole, a link followed to one; anything
    // else gives nothing at once, and so does a file larger than the most
    // (told apart) or whose read ends before the size it has (a kernel
    // attribute file, which says it holds a page).
    // A FIFO that some reader opened would hold it until a writer came: the
    // test ends (it fails) rather than hangs, as a writer is let in after a
    // while.
    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("error");
        QTest::newRow("regular file") << "file" << true << 0;
        QTest::newRow("link to a regular file") << "link to file" << true << 0;
        QTest::newRow("FIFO") << "fifo" << false << 0;
        QTest::newRow("link to a FIFO") << "link to fifo" << false << 0;
        QTest::newRow("folder") << "folder" << false << EISDIR;
        QTest::newRow("socket") << "socket" << false << 0;
        QTest::newRow("character device") << "/dev/zero" << false << 0;
        QTest::newRow("dangling link") << "dangling" << false << ENOENT;
        QTest::newRow("missing") << "missing" << false << ENOENT;
        QTest::newRow("larger than the most") << "large" << false << EFBIG;
        QTest::newRow("shorter than its size") << "short" << false << EIO;
    }
    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, entry);
        QFETCH(bool, read);
        QFETCH(int, error);
        const QString shortFile = ShortFile();
        if (entry == "short" && shortFile.isEmpty())
            QSKIP("no file here reads shorter than its size");
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QString path = folder + "/X(07-05-09 14h32mn7s).sec";
        QVERIFY(write(native(folder + "/file"), "results"));
        QCOMPARE(::mkfifo(native(folder + "/fifo").constData(), 0600), 0);
        if (entry == "file")
            QVERIFY(write(native(path), "results"));
        if (entry == "large")
            QVERIFY(write(native(path), QByteArray(101, 'x')));
        if (entry == "link to file")
            QVERIFY(QFile::link(folder + "/file", path));
        if (entry == "fifo")
            QCOMPARE(::mkfifo(native(path).constData(), 0600), 0);
        if (entry == "link to fifo")
            QVERIFY(QFile::link(folder + "/fifo", path));
        if (entry == "folder")
            QVERIFY(QDir().mkpath(path));
        if (entry == "/dev/zero")
            QVERIFY(QFile::link(entry, path));
        if (entry == "short")
            QVERIFY(QFile::link(shortFile, path));
        if (entry == "dangling")
            QVERIFY(QFile::link(folder + "/none", path));
        int listener = -1;
        if (entry == "socket") {
            listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray bytes = native(path);
            QVERIFY(size_t(bytes.size()) < sizeof(address.sun_path));
            qstrcpy(address.sun_path, bytes.constData());
            QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        }

        // Lets a writer in on every FIFO a reader waits on, and counts it.
        std::atomic<bool> done = false;
        std::atomic<int> waited = 0;
        std::thread watch([&] {
            QList<QByteArray> fifos = {native(folder + "/fifo")};
            if (entry == "fifo")
                fifos << native(path);
            while (!done) {
                for (const QByteArray& fifo : fifos) {
                    const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        ++waited;
                        ::close(fd);
                    }
                }
                ::usleep(20000);
            }
        });
        // The short file is not refused for its size.
        const qint64 most = entry == "short" ? QFileInfo(shortFile).size() : 100;
        int failed = -1;
        const std::optional<QByteArray> bytes = FolderEntries::ReadRegular(native(path), most, &failed);
        done = true;
        watch.join();
        if (listener >= 0)
            ::close(listener);
        QCOMPARE(waited.load(), 0);
        QCOMPARE(bytes, read ? std::optional<QByteArray>("results") : std::nullopt);
        QCOMPARE(failed, error);
    }
};

QTEST_MAIN(TestFolderEntries)
#include "tst_folderentries.moc"
