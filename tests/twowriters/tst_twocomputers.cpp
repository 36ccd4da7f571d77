// The class-list program and the exercise program writing one class list
// file at once from two computers, as in a school whose class folder is on
// a server: two mounts of one folder through a network file system
// (SharedFolder), the teacher's saves through one and the pupils' password
// stores through the other, with no pause; the network file system passes
// an flock on to the server as an flock, or as a whole-file record lock as
// the NFS client does. And both programs through one mount, as on one
// computer of the school. The loops write in turns by construction
// (TwoLoops.h). The class list lock keeps every write whole there too:
// every password stored and every pupil of a save done is in the file they
// leave, and the class-list program never has to ask about the other's
// writes.
#include "tests/networkshare/SharedFolder.h"
#include "tests/twowriters/TwoLoops.h"
#include "testsupport/LibraryFixture.h"

#include <QTest>

class TestTwoComputers : public QObject {
    Q_OBJECT
private slots:
    // A tool that tidies hidden files may take the lock file away on the
    // server (renamed or replaced every 10 ms): a write whose lock was lost
    // is done again under the lock at its name, and still nothing is lost.
    void writesOfBothAreKept_data()
    {
        QTest::addColumn<QString>("flockAs");
        QTest::addColumn<int>("computers");
        QTest::addColumn<QString>("meddling");
        QTest::newRow("two computers, flock as flock") << "flock" << 2 << QString();
        QTest::newRow("two computers, flock as a whole-file record lock") << "record" << 2 << QString();
        QTest::newRow("one computer through the share, flock as flock") << "flock" << 1 << QString();
        QTest::newRow("one computer through the share, flock as a whole-file record lock")
            << "record" << 1 << QString();
        QTest::newRow("two computers, lock file renamed meanwhile") << "flock" << 2 << "renamed";
        QTest::newRow("two computers, lock file replaced meanwhile") << "record" << 2 << "replaced";
    }
    void writesOfBothAreKept()
    {
        QFETCH(QString, flockAs);
        QFETCH(int, computers);
        QFETCH(QString, meddling);
        const SharedFolder share(flockAs);
        SHARED_FOLDER_MOUNTED(share);
        LibraryFixture fx;
        const QString path = TwoLoops::MakeList(share.Folder() + "/List1.orv", QString());

        TwoLoops::Meddler meddler(share.Folder() + "/.List1.orv.~koravendel-lock", meddling, 10);
        TwoLoops::Figures figures;
        TwoLoops::Run({share.Computer(0) + "/List1.orv", share.Computer(computers - 1) + "/List1.orv", path}, QString(),
                      0, figures);
        if (QTest::currentTestFailed())
            return;
        const long meddled = meddler.Stop();
        qInfo("%s; the lock file %s %ld times", qPrintable(figures.Summary()),
              qPrintable(meddling.isEmpty() ? "untouched" : meddling), meddled);
        TwoLoops::Check(figures);
    }
};

QTEST_MAIN(TestTwoComputers)
#include "tst_twocomputers.moc"
