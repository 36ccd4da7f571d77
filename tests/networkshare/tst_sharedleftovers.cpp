// The look for the leftovers of killed writes through a network share, where
// every request is a round trip to the server (network_share logs them): in
// a class folder of thousands of results files, the first look of a program
// run reads the folder's names in no more requests than readdir takes, and
// the looks for the same leftovers within the next ten minutes ask nothing.
#include "core/FileNames.h"
#include "core/ResultsFile.h"
#include "tests/networkshare/SharedFolder.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <dirent.h>
#include <functional>

namespace {

// How many results files the class folder holds.
constexpr int kResultsFiles = 5000;

// How many requests of the folder's names (readdir) computer 0's mount of
// share served while work ran: every one of them is served before the call
// that asked for it returns.
qsizetype namesRead(const SharedFolder& share, const std::function<void()>& work)
{
    const auto reads = [&share] {
        return QString::fromUtf8(ReadFile(share.Log(0))).split('\n').filter(QRegularExpression("^readdir ")).size();
    };
    const qsizetype before = reads();
    work();
    return reads() - before;
}

// Reads the names of the folder with readdir, as a program lists a folder.
void listed(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    QVERIFY(dir);
    int names = 0;
    while (::readdir(dir))
        ++names;
    ::closedir(dir);
    QVERIFY(names > kResultsFiles);
}

} // namespace

class TestSharedLeftovers : public QObject {
    Q_OBJECT
private slots:
    // The leftovers' clock, and the folders looked through, as at the start.
    void cleanup() { ResetAll(); }

    // The look for a list's leftovers (before its save or store) and for
    // those of results files (before a series is written) removes an old
    // leftover through the share, reading the names in as few requests as
    // readdir or fewer; looked for again at once, nothing is read; ten
    // minutes later, the folder is read again.
    void namesReadOnceInTenMinutes_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::newRow("a list's") << ".List1.orv.~koravendel-write-Ab3xYz12";
        QTest::newRow("a results file's") << ".DuAn(07-05-09 14h32mn7s).sec.~koravendel-write-Ab3xYz12";
    }
    void namesReadOnceInTenMinutes()
    {
        QFETCH(QString, leftover);
        const SharedFolder share("flock", ShareOptions{0, true, 0, QString()});
        SHARED_FOLDER_MOUNTED(share);
        for (int k = 0; k < kResultsFiles; ++k)
            QVERIFY(!WriteFile(share.Folder() + QString("/PuKi(26-12-15 10h%1mn).sec").arg(k), "").isEmpty());
        QVERIFY(!WriteFile(share.Folder() + "/List1.orv", "list").isEmpty());
        QVERIFY(!WriteFile(share.Folder() + "/" + leftover, "cut").isEmpty());
        QVERIFY(WrittenAgo(share.Folder() + "/" + leftover, FileNames::kLeftoverSeconds));
        const QString folder = share.Computer(0);
        const auto look = [&folder, &leftover] {
            if (leftover.startsWith(".List1.orv"))
                FileNames::RemoveLeftovers(folder + "/List1.orv");
            else
                FileNames::RemoveLeftoversEndingWith(folder, ResultsFile::kNameEnd);
        };
        MoveLeftoverClock(0);

        const qsizetype byReaddir = namesRead(share, [&folder] { listed(folder); });
        const qsizetype ours = namesRead(share, look);
        QVERIFY2(ours <= byReaddir, qPrintable(QString("%1 reads, readdir's %2").arg(ours).arg(byReaddir)));
        QVERIFY(!QFileInfo::exists(share.Folder() + "/" + leftover));

        QVERIFY(!WriteFile(share.Folder() + "/" + leftover, "cut").isEmpty());
        QVERIFY(WrittenAgo(share.Folder() + "/" + leftover, FileNames::kLeftoverSeconds));
        MoveLeftoverClock(FileNames::kLeftoverSeconds - 1);
        QCOMPARE(namesRead(share, look), 0);
        QVERIFY(QFileInfo::exists(share.Folder() + "/" + leftover));
        MoveLeftoverClock(1);
        QVERIFY(namesRead(share, look) > 0);
        QVERIFY(!QFileInfo::exists(share.Folder() + "/" + leftover));
    }
};

QTEST_MAIN(TestSharedLeftovers)
#include "tst_sharedleftovers.moc"
