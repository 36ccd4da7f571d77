// What the class-list program gives the shared windows and the update check:
// its name, version, pictures and the shared splash layout, its main window,
// its network data, and the windows as they show with its data in three
// languages.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/MW.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/ProgramModule.h"
#include "core/SabirBasic.h"
#include "services/AboutDlg.h"
#include "services/NetworkData.h"
#include "services/ProgramTitle.h"
#include "services/ServicePictures.h"
#include "services/SparkleModule.h"
#include "services/SplashScreen.h"
#include "services/Tools.h"

#include <QTest>

using namespace classlist;

class TestProgramServices : public QObject {
    Q_OBJECT
private slots:
    void programData()
    {
        ClassListFixture fx;
        // Program() is the module through which the shared windows reach the class-list program's
        // data.
        ProgramModule& p = Program();
        QCOMPARE(ProgramTitle::WindowTitle(), QString("Orvantelline  Version 1.0.0 (Build 1)"));
        QCOMPARE(p.ExecutableFile(), QCoreApplication::applicationFilePath());
        // false means the shared splash layout is used instead of one of the program's own.
        QVERIFY(!p.OwnSplashLayout());
        QCOMPARE(ServicePictures::OfProgram(ProgramPicture::Icon128).size(), QSize(128, 128));
        QCOMPARE(ServicePictures::OfProgram(ProgramPicture::FileNew32x32).size(), QSize(32, 32));
        QVERIFY(!ServicePictures::OfProgram(ProgramPicture::ADog).isNull());
        // The main window stays hidden until ShowMainWindow is called; it is hidden again
        // afterwards, so it does not stay on screen for later tests.
        QVERIFY(!MW::Instance().isVisible());
        p.ShowMainWindow();
        QVERIFY(MW::Instance().isVisible());
        MW::Instance().hide();
    }

    void updateTextsNameTheProgram()
    {
        ClassListFixture fx;
        QVERIFY(SparkleModule::state().StrWarningForUpdate.endsWith("click the menu Orvantelline"));
        QCOMPARE(AboutDlg::Instance().windowTitle(), QString("About Orvantelline..."));
        QCOMPARE(SabirBasic::state().MenuCaptions.value("MenuCheckUpdate"), QString("Check for update"));
    }

    void networkData_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("data");
        // Interface 0 of the original platform is its network card; here the
        // first interface up and not the loopback stands for it.
        QTest::newRow("first up and out, after the loopback")
            << true << QStringList{"192.168.1.9", "00:11:22:33:44:55", "255.255.255.0"};
        // Without a connection each value is given with Xs in place of the hidden parts, while the
        // address keeps its shape.
        QTest::newRow("not connected") << false << QStringList{"192.168.XXX.XXX", "XX:XX:XX:XX:XX:XX", "XXX.XXX.XXX.0"};
    }
    void networkData()
    {
        QFETCH(bool, connected);
        QFETCH(QStringList, data);
        ClassListFixture fx;
        // The loopback comes first and the second entry has its last field false, so the third
        // entry is the first one the expected data accepts.
        NetworkData::state().interfaces = [] {
            return QList<NetworkData::Identity>{{"127.0.0.1", "00:00:00:00:00:00", "255.0.0.0", false},
                                                {"10.0.0.2", "00:aa:bb:cc:dd:ee", "255.0.0.0", false},
                                                {"192.168.1.9", "00:11:22:33:44:55", "255.255.255.0", true}};
        };
        // The lambda captures connected by reference; it reads the value fetched for this data
        // row.
        NetworkData::state().connected = [&] { return connected; };
        Program().GetNetworkInterface();
        const NetworkData::Identity& n = App::state().Network;
        QCOMPARE(QStringList({n.IPAdress, n.MACAdress, n.SubnetMask}), data);
        AboutDlg& about = AboutDlg::Instance();
        about.Init();
        // The label is its fixed text followed directly by the address, with no space between.
        QCOMPARE(about.STLocalIP->text(), "Local IP adress:" + data[0]);
        // isVisibleTo checks the link against the dialog, so it can be tested while the dialog
        // itself stays hidden.
        QCOMPARE(about.STURL->isVisibleTo(&about), connected);
        QVERIFY(!about.isVisible());
    }

    void windows_data()
    {
        QTest::addColumn<int>("langage");
        QTest::newRow("English") << 0;
        QTest::newRow("French") << 1;
        QTest::newRow("German") << 2;
    }
    // The shared windows with the class-list program's pictures and texts.
    void windows()
    {
        QFETCH(int, langage);
        ClassListFixture fx(langage);
        // The language number picks the suffix of each snapshot name, e.g. 1 gives "fr".
        const QString code = QStringList{"en", "fr", "de"}[langage];
        App::state().Network.IPAdress = "192.168.1.9";
        SplashScreen& splash = SplashScreen::Instance();
        splash.SetBackdrop();
        splash.ShowWelcome();
        QVERIFY(splash.STSplash->text().endsWith("\nOrvantelline  Version 1.0.0 (Build 1) !"));
        Snapshot(&splash, QStringLiteral("Orvantelline-SplashScreen-%1").arg(code));
        // The splash timer is stopped and the window hidden, so the splash does nothing after this
        // snapshot.
        splash.TimerSplash.stop();
        splash.hide();

        AboutDlg& about = AboutDlg::Instance();
        about.Init();
        QCOMPARE(about.EFAbout->toPlainText(), SabirBasic::state().AboutStr);
        QVERIFY(about.EFAbout->toPlainText().contains("Orvantelline"));
        SnapshotShown(about, QStringLiteral("Orvantelline-AboutDlg-%1").arg(code));

        Tools& tools = Tools::Instance();
        QVERIFY(!tools.BB1->icon().isNull());
        SnapshotShown(tools, QStringLiteral("Orvantelline-Tools-%1").arg(code));
    }
};

QTEST_MAIN(TestProgramServices)
#include "tst_programservices.moc"
