// The rights of a file taken from one file and given to another: what a file
// is given of an access control list and a mode (hex vectors written by hand:
// the version, then entries of a tag, permissions and an id, little-endian),
// what is taken of a file, and the mode given where the list cannot be set.
#include "core/FileRights.h"
#include "testsupport/AccessLists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// kNamedUserList, the owning group with no right.
constexpr char kNamedUserNoGroup[] = "02000000 01000600ffffffff 02000600d2040000 04000000ffffffff "
                                     "10000600ffffffff 20000000ffffffff";
// The same, the owner reading only.
constexpr char kNamedUserOwnerReads[] = "02000000 01000400ffffffff 02000600d2040000 04000400ffffffff "
                                        "10000600ffffffff 20000000ffffffff";
// The owning group's own entry (read and write) wider than the mask (read).
constexpr char kNarrowMask[] = "02000000 01000600ffffffff 02000400d2040000 04000600ffffffff "
                               "10000400ffffffff 20000400ffffffff";
// No named entry, no mask.
constexpr char kNoMask[] = "02000000 01000600ffffffff 04000400ffffffff 20000000ffffffff";

// A ramfs mounted on a private folder: a file system that keeps modes but no
// access control list; only where the test may mount one.
class RamFileSystem {
public:
    RamFileSystem()
    {
        m_mounted = ::mount("ramfs", QFile::encodeName(m_dir.path()).constData(), "ramfs", MS_NOSUID | MS_NODEV,
                            "mode=0700")
                    == 0;
        if (!m_mounted)
            m_reason = QStringLiteral("no ramfs could be mounted here (") + QString::fromLocal8Bit(std::strerror(errno))
                       + QStringLiteral("): it takes root and the right to mount");
    }
    ~RamFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    RamFileSystem(const RamFileSystem&) = delete;
    RamFileSystem& operator=(const RamFileSystem&) = delete;

    // Its folder, or "" when none could be mounted (Reason() says why).
    QString Folder() const { return m_mounted ? m_dir.path() : QString(); }
    QString Reason() const { return m_reason; }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};

bool makeFile(const QString& path, mode_t mode)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("list") == 4 && file.flush()
           && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// The rights of the entry named name in folder.
std::optional<FileRights::Rights> rightsIn(const QString& folder, const QByteArray& name)
{
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return std::nullopt;
    std::optional<FileRights::Rights> rights = FileRights::Capture(folderFd, name);
    ::close(folderFd);
    return rights;
}

} // namespace

class TestFileRights : public QObject {
    Q_OBJECT
private slots:
    // What a file is given: the rights taken, less what the owner or group
    // not kept had; bytes that are no list give none, and the owning group
    // no right (the mode's group bits may be the mask).
    void narrowed_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("acl");
        QTest::addColumn<int>("own");
        QTest::addColumn<bool>("ownerKept");
        QTest::addColumn<bool>("groupKept");
        QTest::addColumn<int>("givenMode");
        QTest::addColumn<QByteArray>("givenAcl");
        const QByteArray none;
        const QByteArray named(kNamedUserList);
        QTest::newRow("mode, all kept") << 0640 << none << 7 << true << true << 0640 << none;
        QTest::newRow("mode, owner not kept: what the writer had")
            << 0764 << none << 4 << false << true << 0464 << none;
        QTest::newRow("mode, group not kept: nothing") << 0664 << none << 7 << true << false << 0604 << none;
        QTest::newRow("set-id bits of what is not kept dropped, sticky bit kept")
            << 07775 << none << 7 << false << false << 01705 << none;
        QTest::newRow("set-id bits of what is kept kept") << 06750 << none << 7 << true << true << 06750 << none;
        QTest::newRow("list kept whole; mode with the group's own rights")
            << 0660 << named << 7 << true << true << 0640 << named;
        QTest::newRow("list, group not kept: its entry nothing")
            << 0660 << named << 7 << true << false << 0600 << QByteArray(kNamedUserNoGroup);
        QTest::newRow("list, owner not kept: what the writer had")
            << 0660 << named << 4 << false << true << 0440 << QByteArray(kNamedUserOwnerReads);
        QTest::newRow("list, the group's own rights within the mask")
            << 0644 << QByteArray(kNarrowMask) << 7 << true << true << 0644 << QByteArray(kNarrowMask);
        QTest::newRow("list without named entries or mask")
            << 0640 << QByteArray(kNoMask) << 7 << true << true << 0640 << QByteArray(kNoMask);
        const QList<std::pair<const char*, QByteArray>> broken = {
            {"version 1", "01000000 01000600ffffffff 04000400ffffffff 20000000ffffffff"},
            {"header alone", "02000000"},
            {"entry cut short", "02000000 01000600ffffffff 04000400ffffffff 20000000ffff"},
            {"unknown tag", "02000000 01000600ffffffff 04000400ffffffff 40000000ffffffff"},
            {"permissions past rwx", "02000000 01000800ffffffff 04000400ffffffff 20000000ffffffff"},
            {"two owner entries", "02000000 01000600ffffffff 01000600ffffffff 04000400ffffffff 20000000ffffffff"},
            {"two masks", "02000000 01000600ffffffff 04000400ffffffff 10000600ffffffff 10000600ffffffff "
                          "20000000ffffffff"},
            {"named entry without mask", "02000000 01000600ffffffff 02000600d2040000 04000400ffffffff "
                                         "20000000ffffffff"},
            {"no entry for the others", "02000000 01000600ffffffff 04000400ffffffff"},
            {"no entry for the owning group", "02000000 01000600ffffffff 20000000ffffffff"},
        };
        for (const auto& [name, bytes] : broken)
            QTest::newRow(qPrintable(QString("no list: ") + name))
                << 0664 << bytes << 7 << true << true << 0604 << none;
    }
    void narrowed()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, acl);
        QFETCH(int, own);
        QFETCH(bool, ownerKept);
        QFETCH(bool, groupKept);
        QFETCH(int, givenMode);
        QFETCH(QByteArray, givenAcl);
        const FileRights::Rights rights{0, 0, mode_t(mode), QByteArray::fromHex(acl), own};
        const FileRights::Given given = FileRights::Narrowed(rights, ownerKept, groupKept);
        QCOMPARE(int(given.mode), givenMode);
        QCOMPARE(given.acl.toHex(' '), QByteArray::fromHex(givenAcl).toHex(' '));
    }

    // The rights of a regular file, its list read as its bytes; nothing of
    // what is no regular file, a link to one included.
    void captured_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("regular");
        QTest::newRow("file") << "List.orv" << true;
        QTest::newRow("missing") << "Other.orv" << false;
        QTest::newRow("link to the file") << "Link.orv" << false;
        QTest::newRow("FIFO") << "Fifo" << false;
        QTest::newRow("folder") << "Folder" << false;
    }
    void captured()
    {
        QFETCH(QString, name);
        QFETCH(bool, regular);
        QTemporaryDir dir;
        const QString reason = AccessListsReason(dir.path());
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        const QString path = dir.filePath("List.orv");
        QVERIFY(makeFile(path, 0640));
        QCOMPARE(::chown(QFile::encodeName(path).constData(), ::geteuid(), 4321), 0);
        QVERIFY(SetAccessList(path, kNamedUserList));
        QVERIFY(QFile::link(path, dir.filePath("Link.orv")));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("Fifo")).constData(), 0666), 0);
        QVERIFY(QDir(dir.path()).mkdir("Folder"));
        const std::optional<FileRights::Rights> rights = rightsIn(dir.path(), QFile::encodeName(name));
        QCOMPARE(rights.has_value(), regular);
        if (!regular)
            return;
        QCOMPARE(rights->owner, ::geteuid());
        QCOMPARE(rights->group, gid_t(4321));
        QCOMPARE(int(rights->mode), 0660);
        QCOMPARE(rights->acl.toHex(' '), QByteArray::fromHex(kNamedUserList).toHex(' '));
        QCOMPARE(rights->own, R_OK | W_OK);
    }

    // Where the file given the rights keeps no list, its mode gives no one
    // more than the list did: the owning group its own entry's rights within
    // the mask (not the mask), the named entries nothing.
    void fallbackWhereNoListIsKept_data()
    {
        QTest::addColumn<QByteArray>("acl");
        QTest::addColumn<int>("givenMode");
        QTest::newRow("group reads, mask reads and writes") << QByteArray(kNamedUserList) << 0640;
        QTest::newRow("group reads and writes, mask reads") << QByteArray(kNarrowMask) << 0644;
    }
    void fallbackWhereNoListIsKept()
    {
        QFETCH(QByteArray, acl);
        QFETCH(int, givenMode);
        QTemporaryDir dir;
        const QString reason = AccessListsReason(dir.path());
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        const RamFileSystem ram;
        if (ram.Folder().isEmpty())
            QSKIP(qPrintable(ram.Reason()));
        QVERIFY(makeFile(dir.filePath("List.orv"), 0600));
        QVERIFY(SetAccessList(dir.filePath("List.orv"), acl));
        const std::optional<FileRights::Rights> rights = rightsIn(dir.path(), "List.orv");
        QVERIFY(rights);
        const QString given = ram.Folder() + "/List.orv";
        const int fd = ::open(QFile::encodeName(given).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        FileRights::Give(fd, *rights);
        struct stat st;
        QCOMPARE(::fstat(fd, &st), 0);
        ::close(fd);
        QCOMPARE(int(st.st_mode & 07777), givenMode);
        QCOMPARE(AccessList(given), QByteArray());
    }
};

QTEST_MAIN(TestFileRights)
#include "tst_filerights.moc"
