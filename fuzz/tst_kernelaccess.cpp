// The model of the system's check of a file's rights that the fuzz target of
// access lists judges by (KernelAccess), against the system itself: files
// with those rights made here, every request asked as each account; which
// lists the system keeps, and the mode it holds beside them.
#include "fuzz/KernelAccess.h"
#include "testsupport/AccessLists.h"
#include "testsupport/OtherAccount.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Every file made here gets this owner and group, and the model's File and the accounts below are
// set against them.
constexpr uid_t kOwner = 1000;
constexpr gid_t kGroup = 100;

bool makeFile(const QString& path, mode_t mode)
{
    QFile file(path);
    // chmod comes after chown because a change of owner can clear set-id bits, which kept's mode
    // 04751 must keep.
    return file.open(QIODevice::WriteOnly) && file.write("list") == 4 && file.flush()
           && ::chown(QFile::encodeName(path).constData(), kOwner, kGroup) == 0
           && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

class TestKernelAccess : public QObject {
    Q_OBJECT
private slots:
    void requests_data()
    {
        // The mode is an int written in octal in the rows; the list is hex text whose spaces
        // QByteArray::fromHex skips.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("acl");
        QTest::newRow("mode") << 0640 << QByteArray();
        // The plain mode path: a member of the owning group gets the group's empty bits, while
        // others get 6.
        QTest::newRow("the group less than the others") << 0606 << QByteArray();
        // The owner is held to its own empty bits although the others' bits are rwx.
        QTest::newRow("the owner less than the others") << 0067 << QByteArray();
        QTest::newRow("named user and group")
            << 0660
            << QByteArray("02000000 01000600ffffffff 02000200d2040000 04000400ffffffff 08000200c8000000 "
                          "10000600ffffffff 20000400ffffffff");
        QTest::newRow("entries beyond the mask")
            << 0644
            << QByteArray("02000000 01000600ffffffff 02000700d2040000 04000600ffffffff 10000400ffffffff "
                          "20000400ffffffff");
        // Mode 0606 has no group bits, so Grants takes the mode path and the list's entries decide
        // nothing.
        QTest::newRow("an empty mask: the list passed over")
            << 0606
            << QByteArray("02000000 01000600ffffffff 02000600d2040000 04000600ffffffff 08000000c8000000 "
                          "10000000ffffffff 20000600ffffffff");
        QTest::newRow("each bit through another group")
            << 0770
            << QByteArray("02000000 01000700ffffffff 04000400ffffffff 08000200c8000000 08000100 2c010000 "
                          "10000700ffffffff 20000000ffffffff");
        QTest::newRow("a group named twice, out of order")
            << 0660
            << QByteArray("02000000 01000600ffffffff 04000000ffffffff 080002002c010000 08000400c8000000 "
                          "080004002c010000 10000600ffffffff 20000000ffffffff");
        QTest::newRow("a user named twice, out of order")
            << 0660
            << QByteArray("02000000 01000600ffffffff 02000000d2040000 02000600e9030000 02000600d2040000 "
                          "04000000ffffffff 10000600ffffffff 20000000ffffffff");
        QTest::newRow("a group entry with no right shuts its members out")
            << 0646
            << QByteArray("02000000 01000600ffffffff 04000400ffffffff 08000000c8000000 10000400ffffffff "
                          "20000600ffffffff");
        QTest::newRow("a mask beside no name")
            << 0640 << QByteArray("02000000 01000600ffffffff 04000600ffffffff 10000400ffffffff 20000000ffffffff");
    }
    void requests()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, acl);
        QTemporaryDir dir;
        // Skipped, with the reason given, where the rights cannot be tested here; whether the row
        // has a list is passed along.
        if (const QString why = RightsTestReason(dir.path(), !acl.isEmpty()); !why.isEmpty())
            QSKIP(qPrintable(why));
        // Opened to everyone, so each account below reaches the file and only the file's own
        // rights decide.
        OpenToEveryone(dir.path());
        const QString path = dir.filePath("List.orv");
        QVERIFY(makeFile(path, mode_t(mode)));
        QVERIFY(SetAccessList(path, acl));
        // The model gets the list as bytes decoded from the same hex text that SetAccessList is
        // handed.
        const KernelAccess::File file{kOwner, kGroup, mode_t(mode), QByteArray::fromHex(acl)};
        // Each account is a user, a primary group and further groups. They include the owner under
        // its own group and under another, users whose primary or further group is the owning
        // group, and users outside it.
        const QList<TestAccount> accounts = {
            {kOwner, kGroup, {}},  {kOwner, 4242, {}},         {1001, 200, {}},
            {1001, 200, {kGroup}}, {1001, 200, {300}},         {1234, 4321, {}},
            {1234, kGroup, {}},    {1234, 200, {300}},         {4242, 4242, {}},
            {4242, kGroup, {}},    {1002, kGroup, {200, 300}},
        };
        for (const TestAccount& account : accounts) {
            // The primary group counts as one of the account's groups, as the system counts it.
            QList<gid_t> groups{account.group};
            groups += account.others;
            // All seven requests are compared at once as bit sets, and a mismatch prints both
            // sets.
            QCOMPARE(KernelAccess::Requests(file, {account.user, groups}), RequestsAs(account, path));
        }
    }

    // The lists the system keeps and refuses, and the mode it holds beside
    // one it keeps.
    void kept_data()
    {
        // Each row holds a list as hex text and whether the system keeps it; both the model and
        // setxattr must agree with that value.
        QTest::addColumn<QByteArray>("acl");
        QTest::addColumn<bool>("kept");
        QTest::newRow("named user and group")
            << QByteArray("02000000 01000600ffffffff 02000200d2040000 04000400ffffffff 08000200c8000000 "
                          "10000600ffffffff 20000400ffffffff")
            << true;
        QTest::newRow("no name, no mask")
            << QByteArray("02000000 01000600ffffffff 04000400ffffffff 20000000ffffffff") << true;
        QTest::newRow("a mask beside no name")
            << QByteArray("02000000 01000600ffffffff 04000600ffffffff 10000400ffffffff 20000000ffffffff") << true;
        QTest::newRow("names out of order and twice")
            << QByteArray("02000000 01000600ffffffff 02000000d2040000 02000600e9030000 02000600d2040000 "
                          "04000000ffffffff 080002002c010000 080004002c010000 10000600ffffffff 20000000ffffffff")
            << true;
        QTest::newRow("version 1") << QByteArray("01000000 01000600ffffffff 04000400ffffffff 20000000ffffffff")
                                   << false;
        // The bytes after the header are not a multiple of 8, so Kept refuses the list on its size
        // alone.
        QTest::newRow("an entry cut short")
            << QByteArray("02000000 01000600ffffffff 04000400ffffffff 20000000ffff") << false;
        QTest::newRow("the owning group before the named users")
            << QByteArray("02000000 01000600ffffffff 04000400ffffffff 02000600d2040000 10000600ffffffff "
                          "20000000ffffffff")
            << false;
        QTest::newRow("the others before the mask")
            << QByteArray("02000000 01000600ffffffff 02000600d2040000 04000400ffffffff 20000000ffffffff "
                          "10000600ffffffff")
            << false;
        QTest::newRow("a name without a mask")
            << QByteArray("02000000 01000600ffffffff 02000600d2040000 04000400ffffffff 20000000ffffffff") << false;
        // After a mask the state is OthersNext, where only the others' entry may follow, so a
        // second mask is refused.
        QTest::newRow("two masks") << QByteArray("02000000 01000600ffffffff 04000400ffffffff 10000600ffffffff "
                                                 "10000600ffffffff 20000000ffffffff")
                                   << false;
        // Refused by Kept's check that every permission stays within 7.
        QTest::newRow("permissions past rwx")
            << QByteArray("02000000 01000800ffffffff 04000400ffffffff 20000000ffffffff") << false;
        QTest::newRow("a named user of no one's id")
            << QByteArray("02000000 01000600ffffffff 02000600ffffffff 04000400ffffffff 10000600ffffffff "
                          "20000000ffffffff")
            << false;
        QTest::newRow("an unknown tag") << QByteArray("02000000 01000600ffffffff 04000400ffffffff 40000000ffffffff")
                                        << false;
    }
    void kept()
    {
        QFETCH(QByteArray, acl);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        if (const QString why = AccessListsReason(dir.path()); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QString path = dir.filePath("List.orv");
        // Every row starts from mode 04751, so the set-id bit and each rwx bit show whether the
        // list replaced them.
        QVERIFY(makeFile(path, 04751));
        const QByteArray bytes = QByteArray::fromHex(acl);
        // The model's verdict comes first, then the system's, since setxattr succeeds exactly for
        // the lists the system keeps.
        QCOMPARE(KernelAccess::Kept(bytes), kept);
        const QByteArray native = QFile::encodeName(path);
        QCOMPARE(::setxattr(native.constData(), "system.posix_acl_access", bytes.constData(), size_t(bytes.size()), 0)
                     == 0,
                 kept);
        struct stat st;
        QCOMPARE(::stat(native.constData(), &st), 0);
        // Compared as octal text, so a failure reads as a mode; a refused list leaves 04751 as it
        // was.
        QCOMPARE(QString::number(st.st_mode & 07777, 8),
                 QString::number(kept ? KernelAccess::ModeBeside(04751, bytes) : 04751, 8));
    }
};

QTEST_MAIN(TestKernelAccess)
#include "tst_kernelaccess.moc"
