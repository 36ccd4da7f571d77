// The whole-file write every program saves through, on a full disk: a real
// full file system (out of space or out of entries) where the test may mount
// one, and everywhere a file size limit that fails the write as a full disk
// does. The write either puts every byte in place or leaves the old file byte
// for byte, and says why. A file reached through links is written where it
// is, the links kept; a file its user may not write is not replaced; the
// leftovers of a killed write are removed under the list's lock, a folder
// looked through for them once every ten minutes of a run at most. The file
// that replaces another one gets its rights (owner, group, access control
// list), never more, and no one else may open it before; a write is done only
// when the file's name leads to the file written. And the new file, which
// never goes through a link.
#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/FolderEntries.h"
#include "core/ResultsFile.h"
#include "core/WholeFiles.h"
#include "testsupport/AccessLists.h"
#include "testsupport/FullDisk.h"
#include "testsupport/KillDuringWrite.h"
#include "testsupport/OtherAccount.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Removes the leftovers of the file at path once every entry of its folder
// was last written long ago, as those of a write killed long ago are.
void removeLeftovers(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        QVERIFY(WrittenAgo(folder + "/" + name, FileNames::kLeftoverSeconds));
    FileNames::RemoveLeftovers(path);
}

// Every entry of a folder, hidden ones too, by name.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The names of the temporary files of the file named name in folder.
QStringList temporariesOf(const QString& folder, const QString& name)
{
    return entriesOf(folder).filter(
        QRegularExpression("^\\." + QRegularExpression::escape(name) + "\\.~koravendel-write-"));
}

// How an entry at a temporary file's name takes its place: the file at that
// name removed, and something else put there, or not.
enum class Meanwhile { Fifo, SymbolicLink, OtherFile, LinkToTheList, Removed };

// Does to the temporary file name of folder what meanwhile says, as another
// program able to write in the folder may: a prepared entry renamed over
// it, or the file removed. list: the file the temporary file is of; outside:
// a file of another folder.
void replaceTemporary(const QString& folder, const QString& temp, Meanwhile meanwhile, const QString& list,
                      const QString& outside)
{
    const QString prepared = folder + "/prepared";
    const QByteArray native = QFile::encodeName(prepared);
    switch (meanwhile) {
    case Meanwhile::Fifo: QCOMPARE(::mkfifo(native.constData(), 0666), 0); break;
    case Meanwhile::SymbolicLink: QVERIFY(QFile::link(outside, prepared)); break;
    case Meanwhile::OtherFile: QVERIFY(write(prepared, "other")); break;
    case Meanwhile::LinkToTheList: QCOMPARE(::link(QFile::encodeName(list).constData(), native.constData()), 0); break;
    case Meanwhile::Removed: QVERIFY(QFile::remove(folder + "/" + temp)); return;
    }
    QCOMPARE(::rename(native.constData(), QFile::encodeName(folder + "/" + temp).constData()), 0);
}

void meanwhileRows()
{
    QTest::addColumn<int>("meanwhile");
    QTest::newRow("a FIFO at its name") << int(Meanwhile::Fifo);
    QTest::newRow("a link at its name") << int(Meanwhile::SymbolicLink);
    QTest::newRow("another file at its name") << int(Meanwhile::OtherFile);
    QTest::newRow("a second name of the old file at its name") << int(Meanwhile::LinkToTheList);
    QTest::newRow("removed") << int(Meanwhile::Removed);
}

// The owner, group, mode and access control list of the file at path.
struct Rights {
    uint owner = 0, group = 0;
    int mode = 0;
    QByteArray acl;
    bool operator==(const Rights&) const = default;
};

QDebug operator<<(QDebug debug, const Rights& r)
{
    const QDebugStateSaver saver(debug);
    return debug.nospace() << "owner " << r.owner << ", group " << r.group << ", mode " << Qt::oct << r.mode << Qt::dec
                           << ", list " << r.acl.toHex(' ');
}

Rights rightsOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_uid, st.st_gid, int(st.st_mode & 07777), AccessList(path)};
}

// Access control lists (see kNamedUserList). The file "nobody" may write
// but not read, 1234 may read.
constexpr char kWriteOnly[] = "02000000 01000600ffffffff 02000400d2040000 "
                              "02000200feff0000 04000400ffffffff "
                              "10000600ffffffff 20000000ffffffff";
// The same given by "nobody": his own entry as owner (write only), root, not
// kept, named with what it had, nobody's group with no right (the others had
// none); root's group, of no member but root, who has his own entry, not
// named.
constexpr char kWriteOnlyGiven[] = "02000000 01000200ffffffff 0200060000000000 02000400d2040000 "
                                   "04000000ffffffff 10000600ffffffff 20000000ffffffff";
// Root's list that the group "nobody" may write, given by "nobody": root
// named with what it had.
constexpr char kGroupGiven[] = "02000000 01000600ffffffff 0200060000000000 04000600ffffffff "
                               "10000600ffffffff 20000000ffffffff";
// A folder's default: 1234 may do everything.
constexpr char kFolderDefault[] = "02000000 01000700ffffffff 02000700d2040000 04000500ffffffff "
                                  "10000700ffffffff 20000500ffffffff";
constexpr uint kNobody = 65534;

// A file of 61 bytes rewritten: its new bytes fit the save file's buffer and
// meet the full disk only when they are flushed. A file of 40 KiB: the write
// itself comes back short.
struct Size {
    const char* name;
    QByteArray old, now;
    bool existing;
};
const Size kSizes[] = {
    {"small file rewritten", QByteArray(61, 'o'), QByteArray(70, 'n'), true},
    {"large file rewritten", QByteArray(61, 'o'), QByteArray(40 * 1024, 'n'), true},
    {"small new file", QByteArray(), QByteArray(195, 'n'), false},
    {"large new file", QByteArray(), QByteArray(40 * 1024, 'n'), false},
};

void sizeColumns()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<bool>("existing");
}

void sizes()
{
    sizeColumns();
    for (const Size& size : kSizes)
        QTest::newRow(size.name) << size.old << size.now << size.existing;
}

// What a failed write leaves: the old file as it was (or none) and nothing
// beside it.
void checkNothingChanged(const QString& folder, const QString& path, const QByteArray& old, bool existing,
                         const QStringList& others = {})
{
    QCOMPARE(QFile::exists(path), existing);
    if (existing)
        QCOMPARE(bytesOf(path), old);
    QStringList expected = others;
    if (existing)
        expected << QFileInfo(path).fileName();
    expected.sort();
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
}

} // namespace

Q_DECLARE_METATYPE(Rights)

class TestWholeFileWrite : public QObject {
    Q_OBJECT
private slots:
    // The leftovers' clock, and the folders looked through, as at the start.
    void cleanup() { ResetAll(); }

    void written_data() { sizes(); }
    void written()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, now);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString path = dir.filePath("List.orv");
        if (existing)
            QVERIFY(write(path, old));
        QCOMPARE(WholeFiles::WriteWhole(path, now), 0);
        QCOMPARE(bytesOf(path), now);
    }

    // A full disk: no space left, or no entry left for the new file.
    void fullFileSystem_data()
    {
        sizeColumns();
        QTest::addColumn<bool>("noEntry");
        for (const bool noEntry : {false, true})
            for (const Size& size : kSizes)
                QTest::newRow(qPrintable(QString(noEntry ? "no entry left, " : "no space left, ") + size.name))
                    << size.old << size.now << size.existing << noEntry;
    }
    void fullFileSystem()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, now);
        QFETCH(bool, existing);
        QFETCH(bool, noEntry);
        FullFileSystem disk;
        if (disk.Folder().isEmpty())
            QSKIP(qPrintable(disk.Reason()));
        const QString path = disk.Folder() + "/List.orv";
        if (existing)
            QVERIFY(write(path, old));
        QStringList others{"filler"};
        if (noEntry) {
            QVERIFY(disk.UseUpEntries());
            others = QDir(disk.Folder()).entryList(QDir::Files);
            others.removeOne("List.orv");
        } else {
            QVERIFY(disk.Fill());
        }
        QCOMPARE(WholeFiles::WriteWhole(path, now), int(FileErrors::DiskFull));
        checkNothingChanged(disk.Folder(), path, old, existing, others);
    }

    void fileSizeLimit_data() { sizes(); }
    void fileSizeLimit()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, now);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString path = dir.filePath("List.orv");
        if (existing)
            QVERIFY(write(path, old));
        int code = 0;
        {
            FileSizeLimit limit(32);
            code = WholeFiles::WriteWhole(path, now);
        }
        QCOMPARE(code, FileErrors::OfSystemError(EFBIG));
        checkNothingChanged(dir.path(), path, old, existing);
    }

    // A rewritten file keeps its permissions; a new one gets those the umask
    // leaves.
    void permissions_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("file rewritten") << true;
        QTest::newRow("new file") << false;
    }
    void permissions()
    {
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString path = dir.filePath("List.orv");
        const QByteArray native = QFile::encodeName(path);
        const mode_t umask = ::umask(022);
        ::umask(umask);
        if (existing) {
            QVERIFY(write(path, "old"));
            QCOMPARE(::chmod(native.constData(), 0604), 0);
        }
        QCOMPARE(WholeFiles::WriteWhole(path, "now"), 0);
        struct stat st;
        QCOMPARE(::stat(native.constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, existing ? 0604u : 0666u & ~umask);
    }

    // A file that replaces another one is made for its owner alone and gets
    // the old file's rights only once written: a write killed half-way
    // leaves a temporary file no one else may open, whatever the old file's
    // mode.
    void killedWriteLeavesAPrivateTemporary_data()
    {
        QTest::addColumn<int>("mode");
        for (const int mode : {0600, 0640, 0644, 0666})
            QTest::newRow(qPrintable("list of mode " + QString::number(mode, 8))) << mode;
    }
    void killedWriteLeavesAPrivateTemporary()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("List.orv");
        QVERIFY(write(path, "old"));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        const QByteArray now(40 * 1024, 'n');
        QVERIFY(KillDuringWrite(rlim_t(now.size() / 2), [&] { WholeFiles::WriteWhole(path, now); }));
        const QStringList temps = temporariesOf(dir.path(), "List.orv");
        QCOMPARE(temps.size(), 1);
        QCOMPARE(rightsOf(dir.filePath(temps[0])).mode, 0600);
        QCOMPARE(bytesOf(path), QByteArray("old"));
    }

    // The file that replaces another one keeps its owner and group where the
    // writer may give them (root any, a member of the group that group), and
    // its access control list; an owner or group not kept (another account
    // writes) is named in the list with what it had, the new owner gets what
    // the writer had, the new group the others' rights (no account listed
    // but "nobody" is in it), and no entry that changes no account's access
    // is named. Never the mask as the group's rights, never a folder's
    // default list the old file did not have. The list is read where the
    // writer may neither read the file nor list its folder. "nobody" writes
    // where the account database lists him alone besides root.
    void rightsKept_data()
    {
        QTest::addColumn<bool>("byNobody");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<uint>("folderGroup");
        QTest::addColumn<QByteArray>("folderDefault");
        QTest::addColumn<Rights>("before");
        QTest::addColumn<Rights>("after");
        const QByteArray none;
        QTest::newRow("access list: named user kept, group not widened to the mask")
            << false << 0755 << 0u << none << Rights{0, 0, 0640, kNamedUserList} << Rights{0, 0, 0660, kNamedUserList};
        QTest::newRow("owner and group kept by root")
            << false << 0755 << 0u << none << Rights{1234, 4321, 0640, {}} << Rights{1234, 4321, 0640, {}};
        QTest::newRow("folder's default list not given")
            << false << 0755 << 0u << QByteArray(kFolderDefault) << Rights{0, 0, 0640, {}} << Rights{0, 0, 0640, {}};
        QTest::newRow("group kept by a writer in it, in a folder giving another")
            << true << 02777 << 4321u << none << Rights{0, kNobody, 0660, {}}
            << Rights{kNobody, kNobody, 0660, kGroupGiven};
        QTest::newRow("everyone's list: owner and group not kept, no one named")
            << true << 0777 << 0u << none << Rights{0, 0, 0666, {}} << Rights{kNobody, kNobody, 0666, {}};
        QTest::newRow("access list of a file the writer may not read, in a folder "
                      "he may not list")
            << true << 0733 << 0u << none << Rights{0, 0, 0660, kWriteOnly}
            << Rights{kNobody, kNobody, 0260, kWriteOnlyGiven};
    }
    void rightsKept()
    {
        QFETCH(bool, byNobody);
        QFETCH(int, folderMode);
        QFETCH(uint, folderGroup);
        QFETCH(QByteArray, folderDefault);
        QFETCH(Rights, before);
        QFETCH(Rights, after);
        QTemporaryDir dir;
        if (const QString why = RightsTestReason(dir.path(), !(before.acl + after.acl + folderDefault).isEmpty());
            !why.isEmpty())
            QSKIP(qPrintable(why));
        OpenToEveryone(dir.path());
        const QString folder = dir.filePath("class");
        const QByteArray nativeFolder = QFile::encodeName(folder);
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(SetAccessList(folder, folderDefault, true));
        const QString path = folder + "/List.orv";
        const QByteArray native = QFile::encodeName(path);
        QVERIFY(write(path, "old"));
        QVERIFY(SetAccessList(path, {}));
        QCOMPARE(::chown(native.constData(), before.owner, before.group), 0);
        QCOMPARE(::chmod(native.constData(), mode_t(before.mode)), 0);
        QVERIFY(SetAccessList(path, before.acl));
        QCOMPARE(::chown(nativeFolder.constData(), 0, folderGroup), 0);
        QCOMPARE(::chmod(nativeFolder.constData(), mode_t(folderMode)), 0);
        const auto writeNow = [&] { return WholeFiles::WriteWhole(path, "now") == 0; };
        QString why;
        const std::optional<bool> written
            = byNobody ? WithAccounts(
                  {TestAccount()}, [&] { return AsOtherAccount(writeNow) == std::optional<bool>(true); }, why)
                       : writeNow();
        if (!written)
            QSKIP(qPrintable(why));
        QVERIFY(*written);
        QCOMPARE(bytesOf(path), QByteArray("now"));
        after.acl = QByteArray::fromHex(after.acl);
        QCOMPARE(rightsOf(path), after);
        QCOMPARE(temporariesOf(folder, "List.orv"), QStringList());
    }

    // Where /proc is missing (some sandboxes and containers), the rights are
    // read another way: the list keeps its mode and list. A writer that may
    // not read the list then cannot know them, and says so: the list stays
    // whole, nothing of the write is left.
    void rightsKeptWithoutProc_data()
    {
        QTest::addColumn<bool>("byNobody");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("acl");
        QTest::addColumn<int>("code");
        QTest::newRow("mode") << false << 0664 << QByteArray() << 0;
        QTest::newRow("access list") << false << 0660 << QByteArray(kNamedUserList) << 0;
        QTest::newRow("a list its writer may not read")
            << true << 0662 << QByteArray() << int(FileErrors::RightsUnread);
    }
    void rightsKeptWithoutProc()
    {
        QFETCH(bool, byNobody);
        QFETCH(int, mode);
        QFETCH(QByteArray, acl);
        QFETCH(int, code);
        QTemporaryDir dir;
        if (!acl.isEmpty() && !AccessListsReason(dir.path()).isEmpty())
            QSKIP(qPrintable(AccessListsReason(dir.path())));
        OpenToEveryone(dir.path());
        const QString path = dir.filePath("List.orv");
        QVERIFY(write(path, "old"));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        QVERIFY(SetAccessList(path, acl));
        const Rights before = rightsOf(path);
        const auto writeNow = [&] { return WholeFiles::WriteWhole(path, "now") == code; };
        QString why;
        const std::optional<bool> done = WithoutProc(
            [&] { return byNobody ? AsOtherAccount(writeNow) == std::optional<bool>(true) : writeNow(); }, why);
        if (!done)
            QSKIP(qPrintable(why));
        QVERIFY(*done);
        QCOMPARE(bytesOf(path), code == 0 ? QByteArray("now") : QByteArray("old"));
        QCOMPARE(rightsOf(path), before);
        QCOMPARE(temporariesOf(dir.path(), "List.orv"), QStringList());
    }

    // A write is done only when the file's name leads to the file written: a
    // temporary file that another program removed or replaced between its
    // making and the rename is not renamed, and says so (not "Destination
    // does not exist"); the old file stays whole, nothing of the write is
    // left, and what the other program put there is left alone.
    void temporaryReplacedBeforeTheRename_data() { meanwhileRows(); }
    void temporaryReplacedBeforeTheRename()
    {
        QFETCH(int, meanwhile);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath("outside");
        QVERIFY(write(outside, "outside"));
        const QString path = dir.filePath("List.orv");
        QVERIFY(write(path, "old"));
        const int folderFd = ::open(QFile::encodeName(dir.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folderFd >= 0);
        QStringList temps;
        const int code = WholeFiles::WriteWholeIn(folderFd, path, "now", [&](const struct stat*) {
            temps = temporariesOf(dir.path(), "List.orv");
            if (temps.size() == 1)
                replaceTemporary(dir.path(), temps[0], Meanwhile(meanwhile), path, outside);
            return 0;
        });
        ::close(folderFd);
        QCOMPARE(temps.size(), 1);
        QCOMPARE(code, int(FileErrors::TemporaryGone));
        QCOMPARE(bytesOf(path), QByteArray("old"));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(bytesOf(outside), QByteArray("outside"));
        QStringList left{"List.orv"};
        if (Meanwhile(meanwhile) != Meanwhile::Removed)
            left << temps[0];
        left.sort();
        QCOMPARE(entriesOf(dir.path()), left);
    }

    // What runs right before the rename finds the temporary file whole, with
    // the old file's rights, and may end the write with a code of its own:
    // the temporary file is then removed, the old file stays whole.
    void stoppedBeforeTheRename()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("List.orv");
        QVERIFY(write(path, "old"));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        const int folderFd = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folderFd >= 0);
        QByteArray seen;
        int mode = 0;
        const int code = WholeFiles::WriteWholeIn(folderFd, path, "now", [&](const struct stat*) {
            const QStringList temps = temporariesOf(dir.path(), "List.orv");
            if (temps.size() == 1) {
                seen = bytesOf(dir.filePath(temps[0]));
                mode = rightsOf(dir.filePath(temps[0])).mode;
            }
            return int(FileErrors::FileInUse);
        });
        ::close(folderFd);
        QCOMPARE(code, int(FileErrors::FileInUse));
        QCOMPARE(seen, QByteArray("now"));
        QCOMPARE(mode, 0640);
        QCOMPARE(bytesOf(path), QByteArray("old"));
        QCOMPARE(entriesOf(dir.path()), QStringList{"List.orv"});
    }

    // A file reached through a link or a chain of links is written where it
    // is (made there when missing): every link stays a link to it.
    void writtenThroughLinks_data()
    {
        QTest::addColumn<QString>("reached");
        QTest::addColumn<bool>("existing");
        QTest::newRow("link") << "Link.orv" << true;
        QTest::newRow("chain of links") << "Chain.orv" << true;
        QTest::newRow("link to a list not made yet") << "Link.orv" << false;
        QTest::newRow("chain to a list not made yet") << "Chain.orv" << false;
        QTest::newRow("linked folder") << "LinkedFolder/List1.orv" << true;
    }
    void writtenThroughLinks()
    {
        QFETCH(QString, reached);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("Class")));
        const QString path = dir.filePath("Class/List1.orv");
        if (existing)
            QVERIFY(write(path, "old"));
        QVERIFY(QFile::link(path, dir.filePath("Link.orv")));
        QVERIFY(QFile::link(dir.filePath("Link.orv"), dir.filePath("Chain.orv")));
        QVERIFY(QFile::link(dir.filePath("Class"), dir.filePath("LinkedFolder")));
        QCOMPARE(WholeFiles::WriteWhole(dir.filePath(reached), "now"), 0);
        QCOMPARE(bytesOf(path), QByteArray("now"));
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        QCOMPARE(QFileInfo(dir.filePath("Link.orv")).symLinkTarget(), path);
        QCOMPARE(QFileInfo(dir.filePath("Chain.orv")).symLinkTarget(), dir.filePath("Link.orv"));
        QCOMPARE(QDir(dir.filePath("Class")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"List1.orv"});
    }

    // What stands at the name and is no file: a FIFO or socket is replaced
    // by the file written (never opened: the write comes back), which gets a
    // new file's rights; a folder or a device is not replaced, and nothing
    // is left beside it.
    void noFileAtTheName_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("code");
        QTest::newRow("FIFO") << "fifo" << 0;
        QTest::newRow("socket") << "socket" << 0;
        QTest::newRow("empty folder") << "folder" << int(FileErrors::FolderAtName);
        QTest::newRow("folder with a file") << "full folder" << int(FileErrors::FolderAtName);
        QTest::newRow("device") << "device" << FileErrors::OfSystemError(ENODEV);
    }
    void noFileAtTheName()
    {
        QFETCH(QString, entry);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString path = dir.filePath("List.orv");
        const QByteArray native = QFile::encodeName(path);
        int listener = -1;
        if (entry == "fifo") {
            QCOMPARE(::mkfifo(native.constData(), 0666), 0);
        } else if (entry == "socket") {
            listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(native.size()) < sizeof(address.sun_path));
            qstrcpy(address.sun_path, native.constData());
            QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        } else if (entry == "device") {
            // The null device's numbers, made here: none of the system's.
            if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("no device may be made here");
        } else {
            QVERIFY(QDir().mkdir(path));
            QVERIFY(entry == "folder" || write(path + "/Pupil.txt", "kept"));
        }
        struct stat before;
        QCOMPARE(::lstat(native.constData(), &before), 0);
        const mode_t umask = ::umask(022);
        ::umask(umask);

        QCOMPARE(WholeFiles::WriteWhole(path, "now"), code);
        if (listener >= 0)
            ::close(listener);
        struct stat after;
        QCOMPARE(::lstat(native.constData(), &after), 0);
        if (code == 0) {
            QVERIFY(S_ISREG(after.st_mode));
            QCOMPARE(after.st_mode & 07777, 0666u & ~umask);
            QCOMPARE(bytesOf(path), QByteArray("now"));
        } else {
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_rdev, before.st_rdev);
        }
        QCOMPARE(entriesOf(dir.path()), QStringList{"List.orv"});
        if (entry == "full folder")
            QCOMPARE(bytesOf(path + "/Pupil.txt"), QByteArray("kept"));
    }

    // A file its user may not write is not replaced, though its folder lets
    // him replace it: access is refused and the file stays as it was. One he
    // may write is written. Run by another account than the file's owner
    // where the tests may switch, since the owner root writes any file.
    void fileTheUserMayNotWrite_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::newRow("read-only") << 0444 << int(FileErrors::AccessDenied);
        QTest::newRow("no right at all") << 0 << int(FileErrors::AccessDenied);
        QTest::newRow("writable") << 0666 << 0;
    }
    void fileTheUserMayNotWrite()
    {
        QFETCH(int, mode);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString path = dir.filePath("List.orv");
        QVERIFY(write(path, "old"));
        OpenToEveryone(dir.path());
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        const auto writeNow = [&] { return WholeFiles::WriteWhole(path, "now") == code; };
        if (::geteuid() == 0)
            QCOMPARE(AsOtherAccount(writeNow), std::optional<bool>(true));
        else
            QVERIFY(writeNow());
        QCOMPARE(bytesOf(path), code == 0 ? QByteArray("now") : QByteArray("old"));
        if (code != 0) {
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 07777), mode);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"List.orv"});
    }

    // The temporary files killed writes of a file left beside it are
    // removed: regular files named with the mark of this suite's writes and
    // eight letters or digits. Nothing else is: not another file's, not a
    // name of another length or with other letters, not a teacher's copy or
    // another program's temporary file, not a folder or a link of that name.
    void leftoversRemoved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        QVERIFY(write(path, "list"));
        const QString mark = ".List1.orv.~koravendel-write-";
        const QStringList leftovers{mark + "Ab3xYz12", mark + "00000000", mark + "ZZZZZZZZ"};
        for (const QString& name : leftovers)
            QVERIFY(write(dir.filePath(name), "cut"));
        QStringList kept{"List1.orv",
                         ".List1.orv.lock",
                         ".List1.orv.backup",
                         "List1.orv.backup",
                         ".List1.orv.abcdef",
                         ".List1.orv.Ab3xYz",
                         mark + "Ab3xYz1",
                         mark + "Ab3xYz123",
                         mark + "Ab-xYz12",
                         ".List2.orv.~koravendel-write-Ab3xYz12",
                         "List1.orv.~koravendel-write-Ab3xYz12",
                         mark + "Ab3xYz12~",
                         ".list1.orv.~koravendel-write-Ab3xYz12",
                         ".List1.orv~koravendel-write-Ab3xYz12",
                         "outside"};
        for (const QString& name : kept)
            if (name != "List1.orv")
                QVERIFY(write(dir.filePath(name), name.toUtf8()));
        QVERIFY(QDir().mkdir(dir.filePath(mark + "Folder12")));
        QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath(mark + "Linked12")));
        kept << mark + "Folder12" << mark + "Linked12";
        removeLeftovers(path);
        kept.sort();
        QCOMPARE(entriesOf(dir.path()), kept);
        for (const QString& name : kept)
            if (name != "List1.orv" && QFileInfo(dir.filePath(name)).isFile())
                QCOMPARE(bytesOf(dir.filePath(name)), name == mark + "Linked12" ? "outside" : name.toUtf8());
    }

    // A temporary file is taken for a killed write's leftover only once it
    // is old: until then it may be a write under way, on this computer or on
    // another one sharing the folder, which needs no lock to be kept.
    void leftoversRemovedOnceOld_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("removed");
        QTest::newRow("just written") << 0 << false;
        QTest::newRow("a minute short") << FileNames::kLeftoverSeconds - 60 << false;
        QTest::newRow("old enough") << FileNames::kLeftoverSeconds << true;
        QTest::newRow("a day old") << 86400 << true;
        QTest::newRow("written later than now") << -3600 << false;
    }
    void leftoversRemovedOnceOld()
    {
        QFETCH(int, age);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath("List1.orv");
        const QString leftover = ".List1.orv.~koravendel-write-Ab3xYz12";
        QVERIFY(write(path, "list"));
        QVERIFY(write(dir.filePath(leftover), "cut"));
        QVERIFY(WrittenAgo(dir.filePath(leftover), age));
        FileNames::RemoveLeftovers(path);
        QCOMPARE(entriesOf(dir.path()), removed ? QStringList{"List1.orv"} : QStringList({leftover, "List1.orv"}));
    }

    // A program run looks through a folder for the same leftovers once every
    // ten minutes at most: an old leftover that comes meanwhile stays until
    // the first look ten minutes or more after the last one. Another file's
    // leftovers, those of results files and those of another folder are
    // looked for at their own first write.
    void leftoversLookedForOnceInTenMinutes_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("later");
        QTest::addColumn<bool>("removed");
        const int tenMinutes = FileNames::kLeftoverSeconds;
        for (const char* what : {"List1.orv", "results"}) {
            QTest::addRow("%s at once", what) << what << what << "class" << 0 << false;
            QTest::addRow("%s a second short of ten minutes later", what)
                << what << what << "class" << tenMinutes - 1 << false;
            QTest::addRow("%s ten minutes later", what) << what << what << "class" << tenMinutes << true;
            QTest::addRow("%s a day later", what) << what << what << "class" << 86400 << true;
            QTest::addRow("%s of another folder at once", what) << what << what << "other" << 0 << true;
        }
        QTest::newRow("another list of the folder at once") << "List1.orv"
                                                            << "List2.orv"
                                                            << "class" << 0 << true;
        QTest::newRow("results after a list, at once") << "List1.orv"
                                                       << "results"
                                                       << "class" << 0 << true;
        QTest::newRow("a list after results, at once") << "results"
                                                       << "List1.orv"
                                                       << "class" << 0 << true;
    }
    void leftoversLookedForOnceInTenMinutes()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(QString, folder);
        QFETCH(int, later);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        for (const char* made : {"class", "other"})
            QVERIFY(QDir(dir.path()).mkdir(made));
        // Looks for the leftovers of the list named what, or of results
        // files, in the folder named in.
        const auto look = [&dir](const QString& in, const QString& what) {
            if (what == "results")
                FileNames::RemoveLeftoversEndingWith(dir.filePath(in), ResultsFile::kNameEnd);
            else
                FileNames::RemoveLeftovers(dir.filePath(in + "/" + what));
        };
        MoveLeftoverClock(0);
        look("class", first);
        const QString leftover = dir.filePath(folder + "/."
                                              + (then == "results" ? "DuAn(07-05-09 14h32mn7s).sec" : then)
                                              + ".~koravendel-write-Ab3xYz12");
        QVERIFY(write(leftover, "cut"));
        QVERIFY(WrittenAgo(leftover, FileNames::kLeftoverSeconds));
        MoveLeftoverClock(later);
        look(folder, then);
        QCOMPARE(QFileInfo::exists(leftover), !removed);
    }

    // A file of a name up to the longest a file may have (in UTF-8 bytes) is
    // written whole, its temporary file named by a hash where the name and
    // the temporary's ending do not fit together; no temporary is left.
    void longNamesWritten_data() { LongNameRows(); }
    void longNamesWritten()
    {
        QFETCH(int, bytes);
        QFETCH(bool, accented);
        QTemporaryDir dir;
        const QString name = LongListName(bytes, accented);
        QCOMPARE(QFile::encodeName(name).size(), bytes);
        const QString path = dir.filePath(name);
        QCOMPARE(WholeFiles::WriteWhole(path, "first"), 0);
        QCOMPARE(WholeFiles::WriteWhole(path, "second"), 0);
        QCOMPARE(bytesOf(path), QByteArray("second"));
        QCOMPARE(entriesOf(dir.path()), QStringList{name});
    }

    // The leftovers of a file whose name is too long for its temporary
    // files' names to hold it have the hash of the name in its place (the
    // SHA-256 of 251 "a"s and ".orv" here); they are removed, nothing else is.
    void leftoversOfALongNameRemoved()
    {
        QTemporaryDir dir;
        const QString name = LongListName(255, false);
        const QString path = dir.filePath(name);
        QVERIFY(write(path, "list"));
        const QString hash = ".fb66cdf5559dbd85ad49b2706e1ce2825d1244e94aef9c6c47b1f98e39f107e7";
        const QString otherHash = ".2010e9360b515b09038d4ba1d95e192785128242f0a344e17b0118a1cdb024cd";
        const QString mark = ".~koravendel-write-";
        for (const QString& leftover : {hash + mark + "Ab3xYz12", hash + mark + "00000000"})
            QVERIFY(write(dir.filePath(leftover), "cut"));
        QStringList kept{name,
                         hash + ".lock",
                         hash + ".Ab3xYz",
                         hash + mark + "Ab3xYz1",
                         otherHash + mark + "Ab3xYz12",
                         "." + name.left(227) + mark + "Ab3xYz12"};
        for (const QString& other : kept)
            if (other != name)
                QVERIFY(write(dir.filePath(other), "other"));
        removeLeftovers(path);
        kept.sort();
        QCOMPARE(entriesOf(dir.path()), kept);
    }

    // A new file never goes through a link made at its name after the name
    // was found free (to a file outside the folder, or to a missing one): the
    // link and what it points to stay as they were, the file takes the next
    // free name.
    void newFileNeverThroughALink_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to a file") << true;
        QTest::newRow("link to a missing file") << false;
    }
    void newFileNeverThroughALink()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir dir;
        const QString folder = dir.filePath("class");
        const QString outside = dir.filePath("outside");
        QVERIFY(QDir().mkpath(folder));
        if (targetExists)
            QVERIFY(write(outside, "outside"));
        const QString name = "DuAn(07-05-09 14h32mn7s).sec";
        int picks = 0;
        const auto freeName = [&] {
            const QString free = ResultsFile::FreeName(folder, name);
            if (++picks == 1)
                QFile::link(outside, FolderEntries::Path(folder, free));
            return free;
        };
        QString taken;
        QCOMPARE(WholeFiles::WriteNew(folder, "results", freeName, taken), 0);
        QCOMPARE(taken, QString("DuAn(07-05-09 14h32mn7s)(2).sec"));
        QCOMPARE(bytesOf(FolderEntries::Path(folder, taken)), QByteArray("results"));
        QCOMPARE(QFile::exists(outside), targetExists);
        if (targetExists)
            QCOMPARE(bytesOf(outside), QByteArray("outside"));
        QCOMPARE(QFileInfo(FolderEntries::Path(folder, name)).symLinkTarget(), outside);
        QCOMPARE(entriesOf(folder), QStringList({taken, name}));
    }

    // A new file too: a temporary file removed or replaced before it takes
    // its name (here while the name first found free proves taken) gives no
    // file, and says so; nothing of the write is left.
    void newFileTemporaryReplaced_data() { meanwhileRows(); }
    void newFileTemporaryReplaced()
    {
        QFETCH(int, meanwhile);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath("outside");
        QVERIFY(write(outside, "outside"));
        const QString taken = dir.filePath("taken.sec");
        QVERIFY(write(taken, "taken"));
        QStringList temps;
        const auto freeName = [&] {
            if (temps.isEmpty() && !(temps = temporariesOf(dir.path(), "taken.sec")).isEmpty()) {
                replaceTemporary(dir.path(), temps[0], Meanwhile(meanwhile), taken, outside);
                return QString("Free.sec");
            }
            return QString("taken.sec");
        };
        QString name;
        QCOMPARE(WholeFiles::WriteNew(dir.path(), "results", freeName, name), int(FileErrors::TemporaryGone));
        QCOMPARE(temps.size(), 1);
        QCOMPARE(name, QString("Free.sec"));
        QCOMPARE(bytesOf(taken), QByteArray("taken"));
        QCOMPARE(bytesOf(outside), QByteArray("outside"));
        QStringList left{"taken.sec"};
        if (Meanwhile(meanwhile) != Meanwhile::Removed)
            left << temps[0];
        left.sort();
        QCOMPARE(entriesOf(dir.path()), left);
    }

    // A name taken again at every try: the new file gives up, reports it and
    // leaves nothing behind.
    void newFileNameAlwaysTaken()
    {
        QTemporaryDir dir;
        const QString taken = dir.filePath("taken");
        QVERIFY(write(taken, "taken"));
        QString name;
        QCOMPARE(WholeFiles::WriteNew(
                     dir.path(), "results", [] { return QString("taken"); }, name),
                 FileErrors::OfSystemError(EEXIST));
        QCOMPARE(name, QString("taken"));
        QCOMPARE(bytesOf(taken), QByteArray("taken"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"taken"});
    }
};

QTEST_MAIN(TestWholeFileWrite)
#include "tst_wholefilewrite.moc"
