// One instance per user and program, as the built programs run: a second
// start hands its class list to the running Orvantelline, which opens it,
// and ends; the other two programs are only brought to the front; a socket
// left by a crash is taken over; idle connections turn no start away. Each
// test starts the programs as processes in a private home and runtime
// folder, on the offscreen platform.
#include "testsupport/LibraryFixture.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

namespace {

// How long a program may take to start or end on a busy machine.
constexpr int kStartMs = 60000;

// A private home: Documents, the configuration folder (the preferences) and
// the runtime folder (the sockets), for the processes a test starts.
class Home {
public:
    Home()
    {
        QDir(dir.path()).mkpath("run");
        QFile::setPermissions(dir.filePath("run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir(dir.path()).mkpath("Documents");
        env.insert("HOME", dir.path());
        env.insert("XDG_CONFIG_HOME", dir.filePath(".config"));
        env.insert("XDG_DATA_HOME", dir.filePath(".local/share"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
    }
    QString Socket(const QString& program) const
    {
        return dir.filePath(QString("run/koravendel-%1-%2").arg(program).arg(::getuid()));
    }
    QByteArray Preferences(const QString& program) const
    {
        return ReadFile(dir.filePath(".config/Koravendel/MacPrefs" + program + ".txt"));
    }
    // Starts program with files, in the Documents folder.
    void Start(QProcess& process, const QString& program, const QStringList& files = {}) const
    {
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir.filePath("Documents"));
        process.start(QCoreApplication::applicationDirPath() + "/../bin/" + program, files);
        QVERIFY2(process.waitForStarted(kStartMs), qPrintable(process.errorString()));
    }
    // Starts program as the first instance: running once its socket is there.
    void StartFirst(QProcess& process, const QString& program, const QStringList& files = {}) const
    {
        Start(process, program, files);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Socket(program)), kStartMs);
        QCOMPARE(process.state(), QProcess::Running);
    }
    // Starts program again: it hands files over and ends at once, with 0.
    void StartSecond(const QString& program, const QStringList& files = {}) const
    {
        QProcess second;
        Start(second, program, files);
        QVERIFY(second.waitForFinished(kStartMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());
    }

    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
};

} // namespace

class TestInstances : public QObject {
    Q_OBJECT
private slots:
    // A class list given to a second start opens in the first, as a
    // document from the desktop: it joins the recent files, which the first
    // writes into its preferences at once.
    void secondStartHandsItsListOver()
    {
        LibraryFixture fx;
        Home home;
        const QString list = MakeList(home.dir.filePath("Documents/6B.orv"), {{"Martin", "Léa"}, {"Petit", "Hugo"}});
        QProcess first;
        home.StartFirst(first, "Orvantelline");
        QVERIFY(!home.Preferences("Orvantelline").contains(list.toUtf8()));

        home.StartSecond("Orvantelline", {"6B.orv"});
        QTRY_VERIFY_WITH_TIMEOUT(home.Preferences("Orvantelline").contains(list.toUtf8()), kStartMs);
        QCOMPARE(home.Preferences("Orvantelline").count(list.toUtf8()), 1);
        QCOMPARE(first.state(), QProcess::Running);
    }

    // Connections that say nothing, many more than the first hears at once,
    // do not turn a second start away: its list still opens in the first.
    void secondStartPastIdleConnections()
    {
        LibraryFixture fx;
        Home home;
        const QString list = MakeList(home.dir.filePath("Documents/6B.orv"), {{"Martin", "Léa"}});
        QProcess first;
        home.StartFirst(first, "Orvantelline");
        std::vector<std::unique_ptr<QLocalSocket>> idle;
        for (int i = 0; i < 100; ++i) {
            idle.push_back(std::make_unique<QLocalSocket>());
            idle.back()->connectToServer(home.Socket("Orvantelline"));
            QVERIFY(idle.back()->waitForConnected(kStartMs));
        }
        home.StartSecond("Orvantelline", {"6B.orv"});
        QTRY_VERIFY_WITH_TIMEOUT(home.Preferences("Orvantelline").contains(list.toUtf8()), kStartMs);
    }

    // A path handed over that is no class list file is refused at once: the
    // first start does not wait on a FIFO for a writer (no reader is left on
    // it) and does not read a device or a sparse file without end.
    void handedOverPathThatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("FIFO") << "fifo.orv";
        QTest::newRow("device") << "zero.orv";
        QTest::newRow("sparse 2 GB file") << "sparse.orv";
    }
    void handedOverPathThatIsNoFileIsRefused()
    {
        QFETCH(QString, name);
        LibraryFixture fx;
        Home home;
        const QDir docs(home.dir.filePath("Documents"));
        const QByteArray fifo = QFile::encodeName(docs.filePath("fifo.orv"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", docs.filePath("zero.orv")));
        QFile sparse(docs.filePath("sparse.orv"));
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(2) << 30));
        sparse.close();
        QProcess first;
        home.StartFirst(first, "Orvantelline");
        home.StartSecond("Orvantelline", {name});
        // The first start tells the read error in a box and waits for the
        // teacher there, its events still served: the next start is answered
        // once the path has been taken and refused (its list waits for the
        // box). It holds nothing open.
        home.StartSecond("Orvantelline", {"6B.orv"});
        QCOMPARE(first.state(), QProcess::Running);
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        QCOMPARE(writer < 0 ? errno : 0, ENXIO);
        if (writer >= 0)
            ::close(writer);
        first.kill();
        first.waitForFinished(kStartMs);
    }

    void secondStartRaisesTheFirst_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("class lists") << "Orvantelline";
        QTest::newRow("exercises") << "Quimbalestradon";
        QTest::newRow("statistics") << "Pendraquolix";
    }
    // A second start without a document ends with 0; the first runs on.
    void secondStartRaisesTheFirst()
    {
        QFETCH(QString, program);
        Home home;
        QProcess first;
        home.StartFirst(first, program);
        home.StartSecond(program);
        QCOMPARE(first.state(), QProcess::Running);
    }

    // Starts at the same moment: one runs, the others hand over to it and end with 0.
    void simultaneousStartsLeaveOne()
    {
        Home home;
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < 4; ++i) {
            starts.push_back(std::make_unique<QProcess>());
            home.Start(*starts.back(), "Pendraquolix");
        }
        QTRY_COMPARE_WITH_TIMEOUT(std::count_if(starts.begin(), starts.end(),
                                                [](const auto& p) { return p->state() == QProcess::NotRunning; }),
                                  3, kStartMs);
        for (const auto& start : starts) {
            if (start->state() == QProcess::NotRunning) {
                QCOMPARE(start->exitStatus(), QProcess::NormalExit);
                QCOMPARE(start->exitCode(), 0);
            }
        }
        // The one left serves: a start after them hands over to it.
        home.StartSecond("Pendraquolix");
        const auto running = [](const auto& p) { return p->state() == QProcess::Running; };
        QCOMPARE(std::count_if(starts.begin(), starts.end(), running), 1);
    }

    // A program that crashed leaves its socket: the next start takes it
    // over (it opens its own list and runs), and the start after hands over to it.
    void socketOfACrashTakenOver()
    {
        LibraryFixture fx;
        Home home;
        const QString list = MakeList(home.dir.filePath("Documents/6B.orv"), {{"Martin", "Léa"}});
        QProcess crashed;
        home.StartFirst(crashed, "Orvantelline");
        crashed.kill();
        QVERIFY(crashed.waitForFinished(kStartMs));
        QVERIFY(QFile::exists(home.Socket("Orvantelline")));

        QProcess next;
        home.Start(next, "Orvantelline", {list});
        QTRY_VERIFY_WITH_TIMEOUT(home.Preferences("Orvantelline").contains(list.toUtf8()), kStartMs);
        home.StartSecond("Orvantelline");
        QCOMPARE(next.state(), QProcess::Running);
    }
};

QTEST_MAIN(TestInstances)
#include "tst_instances.moc"
