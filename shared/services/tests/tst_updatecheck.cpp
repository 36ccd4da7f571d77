// The update check: loading the framework at start-up (and the mend: the flag
// goes on only once the updater exists), the interactive and the quiet check
// with their events in order, fetch and feed failures, timeouts, the offline
// path, the offer of an update found, and the preference pair. Feeds are
// local files, or a loopback server for errors and timeouts.
#include "services/NetworkData.h"
#include "services/ReleaseNotes.h"
#include "services/SUFramework.h"
#include "services/SUUpdateAlert.h"
#include "services/SafeTextBrowser.h"
#include "services/SparkleModule.h"
#include "services/TSUUpdater.h"
#include "services/WEventLog.h"
#include "testsupport/LibraryFixture.h"
#include "testsupport/LoopbackServer.h"
#include "testsupport/ReleaseNotesCheck.h"
#include "testsupport/TestFeed.h"
#include "testsupport/TestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <atomic>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The four texts are compared verbatim with the boxes the library fixture records, so any change
// to the program's wording must be made here too. kWarning is the first box of every online check,
// interactive or quiet, whatever the outcome.
const QString kWarning = QStringLiteral(
    "If the web link you seem blocked, during the audit of updates, click the menu Pendraquolix");
// Shown when the settings file is missing or unreadable at load, and again as the second box of
// any check made after a failed load.
const QString kInitError = QStringLiteral("Failed to initialize Sparkle");
// The only box an offline check shows, whether or not the framework was loaded.
const QString kOffline = QStringLiteral("You are not connected to a network.\nYou cannot check for update...");
// Appears only when a check that reports its outcome finds nothing newer than the running 1.0.0.
// That covers the interactive rows and the start-up check.
const QString kUpToDate = QStringLiteral("Pendraquolix 1.0.0 is the newest version.");

// An access manager that records what is asked of it.
class RecordingManager : public QNetworkAccessManager {
public:
    // Every URL asked of this manager, in order. Tests count it to prove how many fetches
    // happened, or compare it with the feed and notes addresses.
    QList<QUrl> requested;

protected:
    // get and the other request methods of QNetworkAccessManager all funnel into createRequest, so
    // each fetch is caught here. The base class still performs it, so local files and the loopback
    // server answer as usual.
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        requested.append(request.url());
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

// The program's executable in a private folder, a recording access manager, a
// network that is on unless a test turns it off, and the pages opened in the
// browser caught.
class UpdateFixture : public QObject {
    Q_OBJECT
public:
    // Points process-wide state at this fixture: SUFramework fetches through manager, and
    // NetworkData asks online. Those states keep the fixture's address, so only one fixture should
    // be live at a time, and it must outlive the checks it starts.
    UpdateFixture()
    {
        // With the executable under bin/, SettingsFile resolves to
        // share/koravendel/Pendraquolix/Sparkle.framework inside the same temporary folder.
        fx.program.executable = dir.filePath(QStringLiteral("bin/Pendraquolix"));
        SUFramework::State& fw = SUFramework::state();
        fw.manager = &manager;
        // Long enough for a busy machine: only the row about a server that
        // never answers waits for the timeout.
        fw.timeoutMs = 30000;
        // The lambda reads online at each call, so a test can clear it after Init, as offline
        // does, and the next check sees the change.
        NetworkData::state().connected = [this] { return online; };
        // With a handler for https, QDesktopServices::openUrl calls the open slot instead of a
        // browser, so the download page an accepted offer opens lands in opened. The destructor
        // removes the handler so later fixtures start clean.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~UpdateFixture() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    // Writes under the temporary folder, creating parent folders first, and returns the absolute
    // path for use in feed or notes URLs. A failed open or short write aborts the whole run
    // through qFatal rather than failing one check.
    QString Write(const QString& name, const QByteArray& data) const
    {
        QFile file(dir.filePath(name));
        QDir().mkpath(QFileInfo(file).path());
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            qFatal("cannot write a test file");
        return file.fileName();
    }
    // The settings file in the program's data folder.
    QString SettingsFile() const { return SUFramework::SettingsFile(fx.program.executable); }
    // Write joins its name onto dir, so the absolute settings path is first made relative to that
    // folder.
    void WriteSettings(const QByteArray& text) const { Write(QDir(dir.path()).relativeFilePath(SettingsFile()), text); }
    // Settings naming a feed, and the feed in a file when it is given.
    void SetFeed(const QUrl& url) const { WriteSettings("# test\n[Pendraquolix]\nFeedURL=" + url.toEncoded() + "\n"); }
    // The feed is written as appcast.xml and named by a file URL. Such a feed loads without
    // allowLoopbackHttp, which only plain http needs.
    void SetFileFeed(const QByteArray& feed) const { SetFeed(QUrl::fromLocalFile(Write("appcast.xml", feed))); }

    // Starts the program's update module with the feed, as start-up does.
    void Init()
    {
        // Kept leaves the menu item visible when the load fails; Hidden, used in loadFailures,
        // hides it.
        SparkleModule::InitSparkle(SparkleModule::ItemWithoutFramework::Kept);
        QVERIFY(SparkleModule::state().gSparkleOn);
    }
    // Spins the event loop until the updater reports no check in progress, giving up after 60 s
    // and returning false, which callers wrap in QVERIFY. It dereferences Sparkle, so it is called
    // only after a successful Init.
    bool CheckEnded() const
    {
        const auto& updater = SparkleModule::state().Sparkle;
        return QTest::qWaitFor([&] { return !updater->updateInProgress(); }, 60000);
    }
    // Texts of the event log window's rows, top to bottom. The updater's events are read here
    // because initTestCase silences their copy in the debug log.
    QStringList Rows() const
    {
        QStringList rows;
        const QListWidget* list = WEventLog::Instance().List;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }
    // Texts of the message boxes in the order shown. Tests clear fx.boxes.shown to look only at
    // boxes that come after that point.
    QStringList BoxTexts() const { return fx.boxes.Texts(); }

    RecordingManager manager;
    // Holds the program description, the recorded boxes and dialogs with the actions run on them,
    // and the names of the program calls made.
    LibraryFixture fx;
    // A fresh folder per fixture, removed with it. It holds the executable path, settings, feeds,
    // notes and pictures.
    QTemporaryDir dir;
    bool online = true;
    QList<QUrl> opened;

public slots:
    // setUrlHandler names this slot by its string "open", so renaming it would silently stop the
    // capture.
    void open(const QUrl& url) { opened.append(url); }
};

// Holds an item equal to the running 1.0.0 and a 2.1.0 item carrying a short version and a DSA
// signature. Only 2.1.0 counts as an update.
const QByteArray kUpdate = TestFeedItem("1.0.0")
                           + "<item><title>Pendraquolix 2.1.0</title><enclosure url=\"https://dl.example/P-2.1.0.zip\""
                             " sparkle:version=\"2.1.0\" sparkle:shortVersionString=\"2.1\""
                             " sparkle:dsaSignature=\"MC0CFQCX\"/></item>";
// The version row takes sparkle:shortVersionString ("2.1"), not sparkle:version ("2.1.0"). The
// signature row repeats the attribute as written, and is empty when the item has none.
const QStringList kFoundRows{"didFinishLoadingAppcast", "didFindValidUpdate", "Title: Pendraquolix 2.1.0",
                             "Version: 2.1", "DSA Signature: MC0CFQCX"};
// A feed that loads but holds nothing newer logs just these two events, in this order.
const QStringList kNotFoundRows{"didFinishLoadingAppcast", "updaterDidNotFindUpdate"};

// Every open of the watched files, as the kernel reports it.
class OpenWatch {
public:
    // IN_NONBLOCK lets Events drain the queue and stop when read finds nothing, instead of
    // blocking. Reads count as well as opens. Failing to add a watch aborts the run.
    explicit OpenWatch(const QStringList& paths) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& path : paths)
            if (inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS) < 0)
                qFatal("cannot watch %s", qPrintable(path));
    }
    ~OpenWatch() { ::close(m_fd); }
    // How many opens and reads happened since the watch began.
    int Events() const
    {
        // Aligned for inotify_event so each header can be read in place through the cast below.
        // The outer loop reads again until the queue is empty, so more than one buffer's worth is
        // counted too.
        alignas(inotify_event) char buffer[4096];
        int events = 0;
        // Each record is a header followed by len bytes of name. A watch on a file rather than a
        // folder reports len 0, so each record there takes exactly sizeof(inotify_event) bytes.
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n; ++events)
                at += ssize_t(sizeof(inotify_event)) + reinterpret_cast<inotify_event*>(buffer + at)->len;
        return events;
    }

private:
    int m_fd;
};

// A FIFO whose reader the test notices: while the guard runs, it tries to
// open the FIFO's writing end without waiting, which succeeds only while
// someone has the reading end open (or waits in open for a writer, whom the
// guard's open then releases at once).
class FifoGuard {
public:
    // Creates the FIFO readable and writable by its owner only, aborting the run on failure. The
    // probing thread starts at once and runs until the destructor.
    explicit FifoGuard(const QString& path) : m_path(QFile::encodeName(path))
    {
        if (mkfifo(m_path.constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
        m_thread = std::thread([this] {
            while (!m_stop) {
                // With O_NONBLOCK, opening a FIFO for writing fails with ENXIO when it has no
                // reader, so the probe never hangs. Success means some reader existed at that
                // moment.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    // Stays true once set, so one brief reader at any time during the test fails
                    // the check.
                    m_opened = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    // Sets the stop flag and joins, so the thread no longer touches m_path when the members are
    // destroyed. The 5 ms sleep bounds the wait to about one probe.
    ~FifoGuard()
    {
        m_stop = true;
        m_thread.join();
    }
    bool Opened() const { return m_opened; }

private:
    QByteArray m_path;
    // Atomics because the probe thread and the test thread share them without a lock.
    std::atomic<bool> m_stop = false, m_opened = false;
    std::thread m_thread;
};

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT
private slots:
    // The updater's event lines go to the debug log as well; the tests read them in the event log window.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("koravendel.update.debug=false")); }

    void loadFailures_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("message");
        QTest::newRow("no executable folder") << QByteArray("-") << "Nil folder item";
        QTest::newRow("no settings file") << QByteArray() << kInitError;
        QTest::newRow("settings file is a folder") << QByteArray("/") << kInitError;
        QTest::newRow("a line that is no setting") << QByteArray("[Pendraquolix]\nFeedURL https://a.example/f.xml\n")
                                                   << "Sparkle.framework, line 2: not a setting";
        QTest::newRow("a key that is not letters") << QByteArray("[Pendraquolix]\nFeed2URL=https://a.example/f.xml\n")
                                                   << "Sparkle.framework, line 2: not a setting";
        QTest::newRow("no key") << QByteArray("[Pendraquolix]\n = https://a.example/f.xml\n")
                                << "Sparkle.framework, line 2: not a setting";
        QTest::newRow("a group without a name") << QByteArray("# feeds\n[]\nFeedURL=https://a.example/f.xml\n")
                                                << "Sparkle.framework, line 2: not a setting";
        // The "]" inside the group name makes the very first line invalid.
        QTest::newRow("a group name holding ]") << QByteArray("[Pendra]quolix]\nFeedURL=https://a.example/f.xml\n")
                                                << "Sparkle.framework, line 1: not a setting";
        // "#" plus 70000 'x' is 70001 bytes, over the 65536 limit even though it is a single
        // comment line.
        QTest::newRow("too large") << QByteArray("#" + QByteArray(70000, 'x'))
                                   << "Sparkle.framework is larger than 65536 bytes";
        // A feed under another program's group counts as no feed. http and relative addresses are
        // refused with the same text.
        QTest::newRow("no feed for this program") << QByteArray("[Orvantelline]\nFeedURL=https://a.example/f.xml\n")
                                                  << "Sparkle.framework gives no https feed address for Pendraquolix.";
        QTest::newRow("plain http feed") << QByteArray("[Pendraquolix]\nFeedURL=http://a.example/f.xml\n")
                                         << "Sparkle.framework gives no https feed address for Pendraquolix.";
        QTest::newRow("relative feed") << QByteArray("[Pendraquolix]\nFeedURL=appcast.xml\n")
                                       << "Sparkle.framework gives no https feed address for Pendraquolix.";
    }
    // The settings are read from the program's data folder, beside the
    // executables' folder; a file beside the executable is not looked at.
    void settingsFileInTheProgramsDataFolder()
    {
        UpdateFixture f;
        // The first load fails with kInitError although a valid file sits in bin/, which shows
        // that location is ignored. The second load, with the file in the data folder, shows no
        // box.
        QCOMPARE(f.SettingsFile(), f.dir.filePath("share/koravendel/Pendraquolix/Sparkle.framework"));
        f.Write("bin/Sparkle.framework", "[Pendraquolix]\nFeedURL=https://a.example/f.xml\n");
        SparkleModule::InitSparkle(SparkleModule::ItemWithoutFramework::Kept);
        QCOMPARE(f.BoxTexts(), QStringList{kInitError});
        f.fx.boxes.shown.clear();
        f.SetFeed(QUrl("https://a.example/f.xml"));
        SparkleModule::InitSparkle(SparkleModule::ItemWithoutFramework::Kept);
        QVERIFY(f.BoxTexts().isEmpty());
        QVERIFY(SparkleModule::state().gSparkleOn);
    }

    // Blanks around a group's name, around "=" and at the ends of lines,
    // comments and Windows line ends are allowed.
    void settingsWithBlanks()
    {
        UpdateFixture f;
        // Mixes ';' comments, tabs around "=", trailing blanks, CRLF ends and an empty line
        // between groups, all of which the load must accept.
        f.WriteSettings("; feeds\r\n[ Other ]\r\nFeedURL=https://b.example/other.xml\r\n\r\n"
                        "  [ Pendraquolix ]  \r\n\tFeedURL \t=  https://a.example/f.xml  \r\n");
        SparkleModule::InitSparkle(SparkleModule::ItemWithoutFramework::Kept);
        QVERIFY(f.BoxTexts().isEmpty());
        QVERIFY(SparkleModule::state().gSparkleOn);
    }

    // A failed or interrupted load leaves the flag off and no updater; the
    // menu item keeps its state, or is hidden where the program asks; a later
    // check says the framework failed and calls no updater.
    void loadFailures()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, message);
        UpdateFixture f;
        // The data markers: "-" empties the executable path, and "/" puts a folder where the
        // settings file would be.
        if (settings == "-")
            f.fx.program.executable.clear();
        else if (settings == "/")
            QDir().mkpath(f.SettingsFile());
        else if (!settings.isEmpty())
            f.WriteSettings(settings);

        SparkleModule::InitSparkle(SparkleModule::ItemWithoutFramework::Kept);
        QCOMPARE(f.BoxTexts(), QStringList{message});
        QCOMPARE(f.fx.boxes.shown[0].flags, 0);
        const SparkleModule::State& s = SparkleModule::state();
        QVERIFY(!s.gSparkleOn);
        QVERIFY(!s.Sparkle);
        QVERIFY(s.MenuCheckUpdateVisible);

        f.fx.boxes.shown.clear();
        // Even after a failed load, the check shows kWarning and calls GetNetworkInterface. It
        // then reports kInitError and fetches nothing.
        SparkleModule::VerifieMiseAJour();
        QCOMPARE(f.BoxTexts(), QStringList({kWarning, kInitError}));
        QVERIFY(f.fx.program.calls.contains("GetNetworkInterface"));
        QVERIFY(f.manager.requested.isEmpty());

        // A program whose update item goes without the framework.
        f.fx.boxes.shown.clear();
        // Loading again in the same fixture with Hidden gives the same message, and this time the
        // menu item is hidden.
        SparkleModule::InitSparkle(SparkleModule::ItemWithoutFramework::Hidden);
        QCOMPARE(f.BoxTexts(), QStringList{message});
        QVERIFY(!s.gSparkleOn);
        QVERIFY(!s.MenuCheckUpdateVisible);
    }

    void loadWithoutCheckAtStart()
    {
        UpdateFixture f;
        f.SetFileFeed(TestFeed(kUpdate));
        f.Init();
        const SparkleModule::State& s = SparkleModule::state();
        QVERIFY(s.Sparkle);
        // The updater keeps the file URL that SetFileFeed wrote into the settings.
        QCOMPARE(s.Sparkle->feedURL(), QUrl::fromLocalFile(f.dir.filePath("appcast.xml")));
        QVERIFY(s.MenuCheckUpdateVisible);
        // No box at all (the updater's version check included) and no check.
        QVERIFY(f.fx.boxes.shown.isEmpty());
        QVERIFY(f.manager.requested.isEmpty());
        QVERIFY(!s.Sparkle->updateInProgress());
    }

    void loadWithCheckAtStartWarnsThenChecks()
    {
        UpdateFixture f;
        f.online = false; // the load makes no network test
        // With CheckAtStart set, Init shows kWarning itself and leaves a check running. That check
        // ends with kUpToDate because the feed's only item, 0.9.0, is older.
        SparkleModule::state().CheckAtStart = true;
        f.SetFileFeed(TestFeed(TestFeedItem("0.9.0")));
        f.Init();
        QCOMPARE(f.BoxTexts(), QStringList{kWarning});
        QVERIFY(f.CheckEnded());
        QCOMPARE(f.BoxTexts(), QStringList({kWarning, kUpToDate}));
        QCOMPARE(f.Rows(), kNotFoundRows);
    }

    void checkOutcomes_data()
    {
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("boxes");
        // Quiet checks show only kWarning whatever they find; interactive ones add kUpToDate when
        // nothing is newer. In "none found", 1.0 is not newer than 1.0.0. 1.0.1 is newer and has
        // no signature, so its DSA row ends empty.
        QTest::newRow("update found, quiet") << kUpdate << false << kFoundRows << QStringList{kWarning};
        QTest::newRow("none found, quiet") << TestFeedItem("1.0.0") << false << kNotFoundRows << QStringList{kWarning};
        QTest::newRow("none found, interactive")
            << TestFeedItem("0.1") + TestFeedItem("1.0") << true << kNotFoundRows << QStringList({kWarning, kUpToDate});
        QTest::newRow("empty feed, interactive")
            << QByteArray() << true << kNotFoundRows << QStringList({kWarning, kUpToDate});
        QTest::newRow("update without signature, quiet")
            << TestFeedItem("1.0.1") << false
            << QStringList({"didFinishLoadingAppcast", "didFindValidUpdate", "Title: Pendraquolix 1.0.1",
                            "Version: 1.0.1", "DSA Signature: "})
            << QStringList{kWarning};
    }
    void checkOutcomes()
    {
        QFETCH(QByteArray, items);
        QFETCH(bool, interactive);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, boxes);
        UpdateFixture f;
        f.SetFileFeed(TestFeed(items));
        f.Init();
        SparkleModule::CheckUpdate(interactive);
        QVERIFY(f.CheckEnded());
        QCOMPARE(f.Rows(), rows);
        QCOMPARE(f.BoxTexts(), boxes);
        // Exactly one request, the feed, because none of these items names release notes. Nothing
        // is opened, since no offer is accepted.
        QCOMPARE(f.manager.requested.size(), 1);
        QVERIFY(f.opened.isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QString>("reason");
        for (const bool interactive : {true, false}) {
            const char* mode = interactive ? "interactive" : "quiet";
            // reason is a prefix. The interactive box must start with "The update check failed: "
            // plus it, and the quiet warning with "update check: " plus it. A missing local file
            // surfaces as a network error from the access manager.
            QTest::addRow("missing feed file, %s", mode) << "missing" << interactive << "the network reported: ";
            QTest::addRow("malformed feed, %s", mode)
                << "malformed" << interactive << "the update feed cannot be read (line ";
            // The feed body is kMaxFetchBytes plus 10 blanks, more than a fetch may take.
            QTest::addRow("feed too large, %s", mode) << "large" << interactive << "the answer is too large.";
            QTest::addRow("server error, %s", mode) << "500" << interactive << "the network reported: ";
            QTest::addRow("connection closed, %s", mode) << "close" << interactive << "the network reported: ";
            // The server never answers; failures lowers the timeout to 100 ms for these rows only.
            QTest::addRow("timeout, %s", mode) << "hang" << interactive << "the server did not answer in time.";
        }
    }
    // A fetch or feed failure raises no event: the interactive check says why,
    // the quiet one only logs.
    void failures()
    {
        QFETCH(QString, source);
        QFETCH(bool, interactive);
        QFETCH(QString, reason);
        UpdateFixture f;
        LoopbackServer server;
        if (source == "missing") {
            f.SetFeed(QUrl::fromLocalFile(f.dir.filePath("nothing.xml")));
        } else if (source == "malformed") {
            f.SetFileFeed(TestFeed("<item>"));
        } else if (source == "large") {
            f.SetFileFeed(TestFeed(QByteArray(SUFramework::kMaxFetchBytes + 10, ' ')));
        } else {
            // The load accepts plain http to the loopback server only with this allowance. In
            // Answer mode the server replies with status 500 and the body "oops".
            SUFramework::state().allowLoopbackHttp = true;
            if (source == "hang")
                SUFramework::state().timeoutMs = 100;
            server.mode = source == "hang"    ? LoopbackServer::Mode::Hang
                          : source == "close" ? LoopbackServer::Mode::Close
                                              : LoopbackServer::Mode::Answer;
            server.status = 500;
            server.body = "oops";
            f.SetFeed(server.Url());
        }
        f.Init();
        // QTest::ignoreMessage hides the expected warning and fails the test if it never arrives,
        // so quiet failures must log it.
        if (!interactive)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^update check: " + QRegularExpression::escape(reason)));
        SparkleModule::CheckUpdate(interactive);
        QVERIFY(f.CheckEnded());
        // A failed fetch or feed raises none of the updater's events, so the log stays empty in
        // both modes.
        QVERIFY(f.Rows().isEmpty());
        const QStringList boxes = f.BoxTexts();
        QCOMPARE(boxes.size(), interactive ? 2 : 1);
        QCOMPARE(boxes[0], kWarning);
        if (interactive)
            QVERIFY2(boxes[1].startsWith("The update check failed: " + reason), qPrintable(boxes[1]));
    }

    void loopbackFeed()
    {
        UpdateFixture f;
        LoopbackServer server;
        server.body = TestFeed(kUpdate);
        SUFramework::state().allowLoopbackHttp = true;
        f.SetFeed(server.Url());
        f.Init();
        SparkleModule::CheckUpdate(false);
        QVERIFY(f.CheckEnded());
        QCOMPARE(f.Rows(), kFoundRows);
        // The server saw exactly one GET, for /appcast.xml, the path server.Url() gives by
        // default.
        QCOMPARE(server.requests, QList<QByteArray>{"GET /appcast.xml HTTP/1.1"});
    }

    void plainHttpWithoutTheTestAllowanceIsRefused()
    {
        UpdateFixture f;
        LoopbackServer server;
        f.SetFeed(server.Url());
        // Without allowLoopbackHttp, the http address is refused at load with the plain-http
        // message, and the server is never contacted.
        SparkleModule::InitSparkle(SparkleModule::ItemWithoutFramework::Kept);
        QVERIFY(!SparkleModule::state().gSparkleOn);
        QCOMPARE(f.BoxTexts(), QStringList{"Sparkle.framework gives no https feed address for Pendraquolix."});
        QVERIFY(server.requests.isEmpty());
    }

    void offer_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("download page") << true;
        QTest::newRow("later") << false;
    }
    // The interactive check shows the version found beside the running one,
    // with its release notes; accepting raises willInstallUpdate and opens the
    // download page, and nothing is downloaded.
    void offer()
    {
        QFETCH(bool, accept);
        UpdateFixture f;
        // A picture the notes name is not loaded.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QUrl pictureUrl = QUrl::fromLocalFile(f.dir.filePath("p.png"));
        QVERIFY(picture.save(pictureUrl.toLocalFile()));
        const QUrl notes = QUrl::fromLocalFile(
            f.Write("notes.html", "<h1>News</h1><img src=\"" + pictureUrl.toEncoded() + "\">"));
        f.SetFileFeed(TestFeed(
            "<item><title>Pendraquolix 2.1.0</title><sparkle:releaseNotesLink>" + notes.toEncoded()
            + "</sparkle:releaseNotesLink><enclosure url=\"https://dl.example/P-2.1.0.zip\" sparkle:version=\"2.1.0\""
              " sparkle:shortVersionString=\"2.1\"/></item>"));
        f.Init();
        QString message, title, shownNotes;
        bool pictureLoaded = true;
        // The fixture hands this action the alert the check shows. It records the title, message
        // and notes text, checks the picture never became a resource, and clicks Download or Later
        // to close it.
        f.fx.dialogs.actions << [&](QDialog& d) {
            auto& alert = static_cast<SUUpdateAlert&>(d);
            title = alert.windowTitle();
            message = alert.STMessage->text();
            shownNotes = alert.Notes->toPlainText();
            pictureLoaded = alert.Notes->document()->resource(QTextDocument::ImageResource, pictureUrl).isValid();
            (accept ? alert.PBDownload : alert.PBLater)->click();
        };
        // VerifieMiseAJour runs the interactive check. The requests are the feed and then the
        // notes file: nothing for the picture, and no download.
        SparkleModule::VerifieMiseAJour();
        QVERIFY(f.CheckEnded());
        QCOMPARE(f.fx.dialogs.shown, QStringList{"SUUpdateAlert"});
        QCOMPARE(title, QString("Update of Pendraquolix"));
        // The offer quotes the short version 2.1 against the running 1.0.0.
        QCOMPARE(message, QString("Version 2.1 of Pendraquolix is available; this is version 1.0.0."));
        QVERIFY2(shownNotes.startsWith("News"), qPrintable(shownNotes));
        QVERIFY(!pictureLoaded);
        QCOMPARE(f.manager.requested, QList<QUrl>({QUrl::fromLocalFile(f.dir.filePath("appcast.xml")), notes}));
        QStringList rows{"didFinishLoadingAppcast", "didFindValidUpdate", "Title: Pendraquolix 2.1.0", "Version: 2.1",
                         "DSA Signature: "};
        if (accept)
            rows << "willInstallUpdate";
        QCOMPARE(f.Rows(), rows);
        // Accepting opens the enclosure URL through the https handler and logs willInstallUpdate
        // last; Later opens nothing. Either way the only box is kWarning.
        QCOMPARE(f.opened, accept ? QList<QUrl>{QUrl("https://dl.example/P-2.1.0.zip")} : QList<QUrl>());
        QCOMPARE(f.BoxTexts(), QStringList{kWarning});
    }

    void offerWithoutReachableNotes()
    {
        UpdateFixture f;
        // gone.html is never written, so the notes fetch fails. A warning starting with 'release
        // notes of "3.0.0" : ' is logged, and the alert shows a fixed text.
        const QByteArray gone = QUrl::fromLocalFile(f.dir.filePath("gone.html")).toEncoded();
        f.SetFileFeed(TestFeed(TestFeedItem("3.0.0", "https://dl.example/p.zip",
                                            "<sparkle:releaseNotesLink>" + gone + "</sparkle:releaseNotesLink>")));
        f.Init();
        QString shownNotes;
        f.fx.dialogs.actions << [&](QDialog& d) { shownNotes = static_cast<SUUpdateAlert&>(d).Notes->toPlainText(); };
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^release notes of \"3.0.0\" : "));
        SparkleModule::CheckUpdate(true);
        QVERIFY(f.CheckEnded());
        QCOMPARE(shownNotes, QString("No release notes were given."));
        QVERIFY(f.opened.isEmpty());
    }

    void hostileReleaseNotes_data()
    {
        // In the notes, CANARY is the path of a picture the notes must not
        // open, FIFO the path of a FIFO.
        QTest::addColumn<QByteArray>("notes");
        QTest::addColumn<QString>("shown");
        // In the shown text, an alt attribute replaces its picture and a picture without one
        // leaves nothing.
        QTest::newRow("picture by its path")
            << QByteArray("<h1>News</h1><p>Faster <img src=\"CANARY\" alt=\"(a picture)\"> tables</p>")
            << "News\nFaster (a picture) tables";
        // hostileReleaseNotes makes the temporary folder current, so canary.png here would be
        // found if a relative path were resolved.
        QTest::newRow("picture by a relative path")
            << QByteArray("<p>See <img src=\"canary.png\"> this</p>") << "See this";
        QTest::newRow("picture by a file address") << QByteArray("<p>A<img src=\"file://CANARY\">B</p>") << "AB";
        // Opening a FIFO or the standard input could block. FifoGuard notices any reader of the
        // FIFO.
        QTest::newRow("picture from a FIFO") << QByteArray("<p>Wait<img src=\"FIFO\"></p>") << "Wait";
        QTest::newRow("picture from the standard input") << QByteArray("<p>Wait<img src=\"/dev/stdin\"></p>") << "Wait";
        QTest::newRow("backgrounds and style sheets")
            << QByteArray("<html><head><link rel=\"stylesheet\" href=\"CANARY\"><style>@import \"FIFO\";</style></head>"
                          "<body background=\"CANARY\"><table background=\"FIFO\"><tr><td>Cell</td></tr></table>"
                          "<p style=\"background-image: url(CANARY)\">Text</p></body></html>")
            << "Cell\nText";
        // The thirty nested tables must flatten to their single cell's text.
        QTest::newRow("30 nested tables")
            << QByteArray("<table><tr><td>").repeated(30) + "deep" + QByteArray("</td></tr></table>").repeated(30)
            << "deep";
        // Repeats a list item holding bold, italic, a table and a nested list until within 100
        // bytes of kMaxFetchBytes, so the notes still fit in one fetch. The text the view shows
        // must still stay within kMaxHtml.
        QByteArray huge = "<h1>Huge</h1><ol>";
        while (huge.size() < SUFramework::kMaxFetchBytes - 100)
            huge += "<li><b>Bold</b> <i>and <table><tr><td>italic</td></tr></table></i><ul><li>item</li></ul></li>";
        QTest::newRow("huge notes") << huge << "Huge";
    }
    // Release notes a feed names, however made, open no file and no device,
    // ask the document for nothing and show as bounded text, with no table
    // (such notes took from 11 s to minutes to lay out; the time of the
    // largest safe forms: bench_releasenotes).
    void hostileReleaseNotes()
    {
        QFETCH(QByteArray, notes);
        QFETCH(QString, shown);
        UpdateFixture f;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString canary = f.dir.filePath("canary.png");
        QVERIFY(picture.save(canary));
        // Makes the temporary folder current so relative sources point at the canary. The scope
        // guard restores it even when a QVERIFY returns early.
        const QString before = QDir::currentPath();
        QDir::setCurrent(f.dir.path());
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        // FifoGuard must exist before OpenWatch because the watch needs the FIFO's path. The
        // canary is saved before the watch begins, so that write is not counted.
        FifoGuard fifo(f.dir.filePath("fifo"));
        const OpenWatch watch({canary, f.dir.filePath("fifo")});

        LoopbackServer server;
        // Swaps the placeholders for absolute paths and serves the notes over loopback http. The
        // feed itself is a local file, so the server's only request is the notes.
        server.body = notes.replace("CANARY", canary.toUtf8()).replace("FIFO", f.dir.filePath("fifo").toUtf8());
        SUFramework::state().allowLoopbackHttp = true;
        f.SetFileFeed(TestFeed(TestFeedItem("3.0.0", "https://dl.example/p.zip",
                                            "<sparkle:releaseNotesLink>" + server.Url("/notes.html").toEncoded()
                                                + "</sparkle:releaseNotesLink>")));
        f.Init();
        QString text;
        QList<QUrl> asked;
        QString documentProblem = "not shown";
        f.fx.dialogs.actions << [&](QDialog& d) {
            SafeTextBrowser* view = static_cast<SUUpdateAlert&>(d).Notes;
            d.show();
            // Laying out the whole document and grabbing the view makes every resource that layout
            // or painting could need be requested while the watch runs. Snapshot keeps one image
            // per row, named from the data tag with dashes for spaces.
            view->document()->documentLayout()->documentSize(); // the whole layout
            view->grab();
            Snapshot(&d, QStringLiteral("SUUpdateAlert-hostile-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
            text = view->toPlainText();
            // AskedResources must stay empty, and SafeDocumentProblem must return an empty string.
            // The initial "not shown" makes that check fail if the alert never appeared.
            asked = view->AskedResources();
            documentProblem = SafeDocumentProblem(*view->document());
            d.hide();
        };
        SparkleModule::CheckUpdate(true);
        QVERIFY(f.CheckEnded());
        QCOMPARE(server.requests, QList<QByteArray>{"GET /notes.html HTTP/1.1"});
        QCOMPARE(watch.Events(), 0);
        QVERIFY(!fifo.Opened());
        QCOMPARE(asked, QList<QUrl>());
        QCOMPARE(documentProblem, QString());
        QVERIFY2(text.startsWith(shown), qPrintable(text.left(200)));
        // The shown text may be no longer than ReleaseNotes::kMaxHtml characters; the size is
        // printed on failure.
        QVERIFY2(text.size() <= ReleaseNotes::kMaxHtml, qPrintable(QString::number(text.size())));
    }

    void offline_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("interactive");
        QTest::newRow("loaded, interactive") << true << true;
        QTest::newRow("loaded, quiet") << true << false;
        QTest::newRow("not loaded, interactive") << false << true;
        QTest::newRow("not loaded, quiet") << false << false;
    }
    // Offline, only the not-connected box: no warning, no fetch, no event.
    void offline()
    {
        QFETCH(bool, loaded);
        QFETCH(bool, interactive);
        UpdateFixture f;
        f.SetFileFeed(TestFeed(kUpdate));
        if (loaded)
            f.Init();
        // Going offline after Init, with the boxes cleared, isolates the check's own boxes from
        // any the load showed.
        f.online = false;
        f.fx.boxes.shown.clear();
        SparkleModule::CheckUpdate(interactive);
        QCOMPARE(f.BoxTexts(), QStringList{kOffline});
        QVERIFY(f.manager.requested.isEmpty());
        QVERIFY(f.Rows().isEmpty());
        // Unlike the failed-load path, the offline path shows only kOffline and never calls
        // GetNetworkInterface.
        QVERIFY(!f.fx.program.calls.contains("GetNetworkInterface"));
    }

    void oneCheckAtATime()
    {
        UpdateFixture f;
        f.SetFileFeed(TestFeed(kUpdate));
        f.Init();
        // The second call comes while the first check is still running. It starts no fetch, so
        // there is one request and a single set of found rows.
        SparkleModule::CheckUpdate(false);
        SparkleModule::CheckUpdate(false);
        QVERIFY(f.CheckEnded());
        QCOMPARE(f.manager.requested.size(), 1);
        QCOMPARE(f.Rows(), kFoundRows);
    }

    void readPreferencePair_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("on");
        QTest::newRow("true") << QStringList{"CheckAtStart", "true"} << true;
        QTest::newRow("capitals") << QStringList{"CheckAtStart", "TRUE"} << true;
        QTest::newRow("mixed case") << QStringList{"CheckAtStart", "True"} << true;
        QTest::newRow("label not compared") << QStringList{"Something else", "true"} << true;
        QTest::newRow("false") << QStringList{"CheckAtStart", "false"} << false;
        QTest::newRow("1") << QStringList{"CheckAtStart", "1"} << false;
        QTest::newRow("yes") << QStringList{"CheckAtStart", "yes"} << false;
        QTest::newRow("leading blank") << QStringList{"CheckAtStart", " true"} << false;
        QTest::newRow("empty line") << QStringList{"CheckAtStart", ""} << false;
        QTest::newRow("no value line") << QStringList{"CheckAtStart"} << false;
    }
    // The label line is at index 1, after "before". The value must be exactly "true" in any letter
    // case, and the label is not compared. The call returns the index past what it consumed, which
    // here is the end of the list even when the value line is missing.
    void readPreferencePair()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, on);
        LibraryFixture fx;
        // Starting from the opposite value means a passing row proves the read set the flag.
        SparkleModule::state().CheckAtStart = !on;
        const QStringList file = QStringList{"before"} + lines;
        QCOMPARE(SparkleModule::ReadCheckStartPrefs(file, 1), file.size());
        QCOMPARE(SparkleModule::state().CheckAtStart, on);
    }

    // WriteCheckStartPrefs appends the label and a lowercase value. Reading that back from index 1
    // consumes both lines, returns 3 and restores the flag, for both true and false.
    void writePreferencePair()
    {
        LibraryFixture fx;
        for (const bool on : {true, false}) {
            SparkleModule::state().CheckAtStart = on;
            QStringList lines{"before"};
            SparkleModule::WriteCheckStartPrefs(lines);
            QCOMPARE(lines, QStringList({"before", "CheckAtStart", on ? "true" : "false"}));
            SparkleModule::state().CheckAtStart = !on;
            QCOMPARE(SparkleModule::ReadCheckStartPrefs(lines, 1), 3);
            QCOMPARE(SparkleModule::state().CheckAtStart, on);
        }
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
