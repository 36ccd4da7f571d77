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
// leave, the class-list program never has to ask about the other's writes,
// and a round that does not write says why.
#include "tests/networkshare/SharedFolder.h"
#include "tests/twowriters/TwoLoops.h"
#include "testsupport/LibraryFixture.h"

#include <QTest>

#include <cerrno>

Q_DECLARE_METATYPE(TwoLoops::LockFile)

class TestTwoComputers : public QObject {
    Q_OBJECT
private slots:
    // A tool that tidies hidden files may take the lock file away on the
    // server. The share does it at the worst moment it can choose, right
    // after it grants a program the lock, before the list is read (renamed,
    // replaced by a new file and removed in turn, at every other lock each
    // program takes): the write made under it finds the lock lost and is
    // made again under the lock at its name, and still nothing is lost.
    // Such a tool running freely may, at an unlucky moment, take the lock
    // file away between a write's last look at it and its rename, and let
    // two computers write at once (as the README says); no test here runs
    // one, for none could tell the loss it may cause from a fault.
    void writesOfBothAreKept_data()
    {
        QTest::addColumn<QString>("flockAs");
        QTest::addColumn<int>("computers");
        QTest::addColumn<TwoLoops::LockFile>("lockFile");
        QTest::addColumn<int>("goneError");
        const auto leftAlone = TwoLoops::LockFile::LeftAlone;
        const auto takenAway = TwoLoops::LockFile::TakenAway;
        QTest::newRow("two computers, flock as flock") << "flock" << 2 << leftAlone << 0;
        QTest::newRow("two computers, flock as a whole-file record lock") << "record" << 2 << leftAlone << 0;
        QTest::newRow("one computer through the share, flock as flock") << "flock" << 1 << leftAlone << 0;
        QTest::newRow("one computer through the share, flock as a whole-file record lock")
            << "record" << 1 << leftAlone << 0;
        QTest::newRow("two computers, flock as flock, lock file taken away") << "flock" << 2 << takenAway << 0;
        QTest::newRow("two computers, flock as a whole-file record lock, lock file taken away")
            << "record" << 2 << takenAway << 0;
        // As the NFS client answers for a file its server no longer has:
        // what the other program still holds open of the lock file taken
        // away answers ESTALE.
        QTest::newRow("two computers, flock as flock, lock file taken away, ESTALE for it")
            << "flock" << 2 << takenAway << ESTALE;
        QTest::newRow("two computers, flock as a whole-file record lock, lock file taken away, ESTALE for it")
            << "record" << 2 << takenAway << ESTALE;
    }
    void writesOfBothAreKept()
    {
        QFETCH(QString, flockAs);
        QFETCH(int, computers);
        QFETCH(TwoLoops::LockFile, lockFile);
        QFETCH(int, goneError);
        ShareOptions options;
        if (lockFile == TwoLoops::LockFile::TakenAway)
            options.meddle = ".List1.orv.~koravendel-lock";
        options.goneError = goneError;
        const SharedFolder share(flockAs, options);
        SHARED_FOLDER_MOUNTED(share);
        LibraryFixture fx;
        const QString path = TwoLoops::MakeList(share.Folder() + "/List1.orv", QString());

        TwoLoops::Figures figures;
        TwoLoops::Run({share.Computer(0) + "/List1.orv", share.Computer(computers - 1) + "/List1.orv", path}, QString(),
                      0, figures);
        if (QTest::currentTestFailed())
            return;
        const qint64 takenFromTeacher = share.Meddled(0);
        const qint64 takenFromPupils = share.Meddled(1);
        qInfo("%s; the lock file taken away %lld times from the teacher's program, %lld from the pupils'",
              qPrintable(figures.Summary()), takenFromTeacher, takenFromPupils);
        TwoLoops::Check(figures, lockFile);
        // Each program wrote, so each had its lock file taken away (at its
        // first lock) and took the lock again.
        if (lockFile == TwoLoops::LockFile::TakenAway)
            QVERIFY(takenFromTeacher > 0 && takenFromPupils > 0);
    }
};

QTEST_MAIN(TestTwoComputers)
#include "tst_twocomputers.moc"
