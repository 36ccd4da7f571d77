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
    void writesOfBothAreKept_data()
    {
        QTest::addColumn<QString>("flockAs");
        QTest::addColumn<int>("computers");
        QTest::newRow("two computers, flock as flock") << "flock" << 2;
        QTest::newRow("two computers, flock as a whole-file record lock") << "record" << 2;
        QTest::newRow("one computer through the share, flock as flock") << "flock" << 1;
        QTest::newRow("one computer through the share, flock as a whole-file record lock") << "record" << 1;
    }
    void writesOfBothAreKept()
    {
        QFETCH(QString, flockAs);
        QFETCH(int, computers);
        const SharedFolder share(flockAs);
        SHARED_FOLDER_MOUNTED(share);
        LibraryFixture fx;
        const QString path = TwoLoops::MakeList(share.Folder() + "/List1.orv", QString());

        TwoLoops::Figures figures;
        TwoLoops::Run({share.Computer(0) + "/List1.orv", share.Computer(computers - 1) + "/List1.orv", path}, QString(),
                      0, figures);
        if (QTest::currentTestFailed())
            return;
        qInfo("%s", qPrintable(figures.Summary()));
        TwoLoops::Check(figures);
    }
};

QTEST_MAIN(TestTwoComputers)
#include "tst_twocomputers.moc"
