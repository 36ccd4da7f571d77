// The rights a class's accounts give a list by writing it, as the system
// weighs them: a list the file system cannot hold once more is not written.
#include "core/FileErrors.h"
#include "core/WholeFiles.h"
#include "testsupport/AccessLists.h"
#include "testsupport/FullDisk.h"
#include "testsupport/OtherAccount.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

constexpr uid_t kTeacher = 6000;

namespace {

constexpr int rw = R_OK | W_OK;

// A list file at path: owner and group, mode, list (hex).
bool makeList(const QString& path, uid_t owner, gid_t group, mode_t mode, const QByteArray& acl)
{
    const QByteArray native = QFile::encodeName(path);
    return !WriteFile(path, "list").isEmpty() && ::chown(native.constData(), owner, group) == 0
           && ::chmod(native.constData(), mode) == 0 && (acl.isEmpty() || SetAccessList(path, acl));
}

// The named entries (users 0x02, groups 0x08) of the list of the file at
// path, each as its bytes.
QList<QByteArray> namedEntries(const QString& path)
{
    const QByteArray acl = AccessList(path);
    QList<QByteArray> named;
    for (qsizetype at = 4; at + 8 <= acl.size(); at += 8)
        if (const quint16 tag = qFromLittleEndian<quint16>(acl.constData() + at); tag == 0x02 || tag == 0x08)
            named << acl.mid(at, 8);
    return named;
}

} // namespace

class TestClassRights : public QObject {
    Q_OBJECT
private slots:
    // A list whose entries fill what the file system holds (ext4 with 1 KiB
    // blocks: about 120 named entries) cannot be given to the file of a
    // write that names one account more: the write is not made, and says
    // why; the list stays whole, its rights as they were, and nothing of the
    // write is left. One entry short, the same write is made.
    void listAtTheFileSystemsLimit_data()
    {
        QTest::addColumn<int>("fewer");
        QTest::addColumn<int>("code");
        QTest::newRow("at the limit: refused") << 0 << int(FileErrors::RightsNotGiven);
        QTest::newRow("one entry short: written") << 1 << 0;
    }
    void listAtTheFileSystemsLimit()
    {
        QFETCH(int, fewer);
        QFETCH(int, code);
        if (!OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        const SmallBlocksFileSystem small;
        if (small.Folder().isEmpty())
            QSKIP(qPrintable(small.Reason()));
        OpenToEveryone(small.Folder());
        // The owner reads and writes, the owning group nothing, the named
        // pupils (7001 and on) read and write, the others read.
        const auto listOf = [](int pupils) {
            QByteArray acl = Hex("02000000 01000600ffffffff");
            for (int pupil = 1; pupil <= pupils; ++pupil) {
                char entry[8];
                qToLittleEndian<quint16>(0x02, entry);
                qToLittleEndian<quint16>(rw, entry + 2);
                qToLittleEndian<quint32>(quint32(7000 + pupil), entry + 4);
                acl.append(entry, 8);
            }
            return acl + Hex("04000000ffffffff 10000600ffffffff 20000400ffffffff");
        };
        const QByteArray probe = QFile::encodeName(small.Folder() + "/Probe");
        QVERIFY(!WriteFile(small.Folder() + "/Probe", "probe").isEmpty());
        int most = 0;
        while (most < 2000) {
            const QByteArray acl = listOf(most + 1);
            if (::setxattr(probe.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) != 0)
                break;
            ++most;
        }
        QVERIFY2(most > 10 && most < 2000, qPrintable(QString("%1 named entries held").arg(most)));
        const QString path = small.Folder() + "/List1.orv";
        QVERIFY(makeList(path, kTeacher, kTeacher, 0664, listOf(most - fewer).toHex()));
        const QByteArray list = AccessList(path);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // Pupil 7001 writes: he owns the file written, his entry goes; the
        // teacher and his group, each with less than the others, are named.
        const TestAccount pupil{7001, 7001, {}};
        QCOMPARE(AsAccount(pupil, [&] { return WholeFiles::WriteWhole(path, "written") == code; }),
                 std::optional<bool>(true));
        QCOMPARE(QDir(small.Folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"List1.orv", "Probe"}));
        if (code != 0) {
            QCOMPARE(ReadFile(path), QByteArray("list"));
            QCOMPARE(AccessList(path), list);
            struct stat now;
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &now), 0);
            QCOMPARE(now.st_ino, st.st_ino);
            QCOMPARE(QString::number(now.st_mode, 8), QString::number(st.st_mode, 8));
            return;
        }
        QCOMPARE(ReadFile(path), QByteArray("written"));
        QCOMPARE(namedEntries(path).size(), qsizetype(most));
        QCOMPARE(AccessAs({kTeacher, kTeacher, {}}, path), rw);
        QCOMPARE(AccessAs({7002, 7002, {}}, path), rw);
        QCOMPARE(AccessAs({6099, kTeacher, {}}, path), 0);
    }
};

QTEST_MAIN(TestClassRights)
#include "tst_classrights.moc"
