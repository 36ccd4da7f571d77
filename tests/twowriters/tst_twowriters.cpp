// The class-list program and the exercise program writing one class list
// file at once, each in its own process, as on a teacher's computer: the
// teacher's list saved again and again, a pupil added each time, while
// pupils store their passwords; the teacher's path to the list may go
// through links, the two may write with no pause at all, and something
// beside them may remove or replace, as fast as it can, the file an earlier
// build locked (".List1.orv.lock"). The loops write in turns by
// construction (TwoLoops.h). The class list lock keeps every write whole:
// every password stored and every pupil of a save done is in the file they
// leave, the class-list program, which takes in the passwords added, never
// has to ask about the other's writes, and a round that does not write says
// why.
#include "core/ClassListLock.h"
#include "tests/twowriters/TwoLoops.h"
#include "testsupport/LibraryFixture.h"
#include "testsupport/OtherAccount.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

class TestTwoWriters : public QObject {
    Q_OBJECT
private slots:
    // The teacher may reach the list through a link, or a chain of links,
    // while the pupils reach the file itself: one list all the same.
    void writesOfBothAreKept_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("reached");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<QString>("meddling");
        QTest::newRow("public list") << QString() << "List1.orv" << 40 << QString();
        QTest::newRow("private list") << "alpha"
                                      << "List1.orv" << 40 << QString();
        QTest::newRow("public list, teacher through a link") << QString() << "Link.orv" << 40 << QString();
        QTest::newRow("private list, teacher through a chain of links") << "alpha"
                                                                        << "Chain.orv" << 40 << QString();
        QTest::newRow("public list, no pause, old lock removed meanwhile")
            << QString() << "List1.orv" << 0 << "removed";
        QTest::newRow("private list, no pause, old lock replaced meanwhile") << "alpha"
                                                                             << "Link.orv" << 0 << "replaced";
    }
    void writesOfBothAreKept()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, reached);
        QFETCH(int, pauseMs);
        QFETCH(QString, meddling);
        LibraryFixture fx;
        const QString path = TwoLoops::MakeList(fx.home.Documents() + "/List1.orv", listPassword);
        QVERIFY(QFile::link(path, fx.home.Documents() + "/Link.orv"));
        QVERIFY(QFile::link(fx.home.Documents() + "/Link.orv", fx.home.Documents() + "/Chain.orv"));

        TwoLoops::Meddler meddler(fx.home.Documents() + "/.List1.orv.lock", meddling);
        TwoLoops::Figures figures;
        TwoLoops::Run({fx.home.Documents() + "/" + reached, path, path}, listPassword, pauseMs, figures);
        if (QTest::currentTestFailed())
            return;
        const long meddled = meddler.Stop();
        qInfo("%s; the old lock's name %s %ld times", qPrintable(figures.Summary()),
              qPrintable(meddling.isEmpty() ? "untouched" : meddling), meddled);

        TwoLoops::Check(figures, TwoLoops::LockFile::LeftAlone);
        if (QTest::currentTestFailed())
            return;
        // The links stay links to the list.
        QCOMPARE(QFileInfo(fx.home.Documents() + "/Chain.orv").symLinkTarget(), fx.home.Documents() + "/Link.orv");
        QCOMPARE(QFileInfo(fx.home.Documents() + "/Link.orv").symLinkTarget(), path);
    }

    // A hand-in folder (0733: its users may write in it but not list it, so
    // no folder lock), the class-list program and the exercise program run
    // as two accounts of one group, on root's list open to every account:
    // the lock file alone keeps them apart. Made by the loops, or left by an
    // earlier build as the teacher's own and opened to every account by
    // his program's first lock (until then the pupils' account may not
    // write it, and its stores are refused), it is open to both: nothing is
    // lost. Another account's lock
    // file, or a FIFO at its name, cannot be had: every write is refused at
    // once, saying what stands there and whose it is, and nothing is
    // written unlocked.
    void handInFolderAsTwoAccounts_data()
    {
        QTest::addColumn<QString>("lockFile");
        QTest::newRow("lock file made by the loops") << "made by the loops";
        QTest::newRow("the teacher's own lock file of an earlier build") << "the teacher's";
        QTest::newRow("another account's lock file") << "another account's";
        QTest::newRow("a FIFO at the lock file's name") << "FIFO";
    }
    void handInFolderAsTwoAccounts()
    {
        QFETCH(QString, lockFile);
        if (!OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        LibraryFixture fx;
        const QString folder = fx.home.Documents() + "/Class";
        const QString path = TwoLoops::MakeList(folder + "/List1.orv", QString());
        OpenToEveryone(folder);
        const TestAccount teacher{3001, 3000, {}};
        const TestAccount pupils{3002, 3000, {}};
        const QString lockPath = folder + "/.List1.orv.~koravendel-lock";
        const QByteArray native = QFile::encodeName(lockPath);
        if (lockFile == "FIFO") {
            QCOMPARE(::mkfifo(native.constData(), 0666), 0);
        } else if (lockFile != "made by the loops") {
            QVERIFY(!WriteFile(lockPath, QByteArray()).isEmpty());
            if (lockFile == "the teacher's")
                QCOMPARE(::chown(native.constData(), teacher.user, teacher.group), 0);
            QCOMPARE(::chmod(native.constData(), 0644), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0733), 0);
        if (lockFile == "the teacher's")
            QCOMPARE(AsAccount(teacher, [&] { return ClassListLock(path, 0).Taken() == ClassListLock::Status::Held; }),
                     std::optional<bool>(true));
        const bool refused = lockFile == "another account's" || lockFile == "FIFO";
        const QString before = EntryState(lockPath);

        TwoLoops::Figures figures;
        TwoLoops::Options options;
        options.teacher = teacher;
        options.pupils = pupils;
        if (refused) {
            options.rounds = 2;
            options.waitHalfWay = false;
        }
        TwoLoops::Run({path, path, path}, QString(), 0, figures, options);
        if (QTest::currentTestFailed())
            return;
        qInfo("%s", qPrintable(figures.Summary()));
        if (!refused) {
            TwoLoops::Check(figures, TwoLoops::LockFile::LeftAlone);
            return;
        }
        const QString told = lockFile == "FIFO" ? "Not written: the name of its lock file, " + lockPath
                                                      + ", is taken by something other than a lock file: a special "
                                                        "file (a named pipe, a socket or a device). It belongs to the "
                                                        "account root."
                                                : "Not written: your account may not write its lock file " + lockPath
                                                      + ". It belongs to the account root.";
        TwoLoops::CheckRefused(figures, options.rounds,
                               "List1.orv: " + told + " Remove it: the next save makes a new lock file.",
                               "Your password could not be saved in the class list: tell your teacher. Go on with "
                               "your series; you will choose your password next time.");
        QCOMPARE(EntryState(lockPath), before);
    }
};

QTEST_MAIN(TestTwoWriters)
#include "tst_twowriters.moc"
