// The splash window: its shared and its own layouts, the welcome texts, the
// three ways it goes away (timer, click, a class list read while it shows),
// each revealing the main window once and starting at most one quiet check,
// and the backdrop cropped from the program's picture, the same when drawn
// ahead; the SVG pictures as the image reader reads them.
#include "services/NetworkData.h"
#include "services/ServiceLayout.h"
#include "services/ServicePictures.h"
#include "services/SparkleModule.h"
#include "services/SplashScreen.h"
#include "testsupport/LibraryFixture.h"

#include <QImageReader>
#include <QTest>
#include <QTimer>

namespace {

// Each call returns the same splash window.
SplashScreen& splash() { return SplashScreen::Instance(); }

// This is the one box the quiet check shows when no network is connected.
const QString kOffline = QStringLiteral("You are not connected to a network.\nYou cannot check for update...");

} // namespace

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void sharedLayout()
    {
        LibraryFixture fx;
        SplashScreen& w = splash();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.size(), QSize(500, 162));
        // Equal minimum and maximum sizes fix the window at 500 by 162.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(w.windowTitle().isEmpty());
        QCOMPARE(w.ImageWell1->geometry(), QRect(20, 14, 128, 128));
        QCOMPARE(w.STSplash->geometry(), QRect(160, 14, 320, 126));
        QCOMPARE(w.STInfos->geometry(), QRect(160, 120, 320, 20));
        // With the shared layout there is no Canvas1.
        QVERIFY(!w.Canvas1);
        // The program's picture comes with the backdrop.
        QVERIFY(w.ImageWell1->pixmap().isNull());
        w.SetBackdrop();
        QCOMPARE(w.ImageWell1->pixmap().size(), QSize(128, 128));
        const QFont welcome = w.STSplash->font();
        QVERIFY(welcome.bold() && welcome.italic());
        QCOMPARE(welcome.pixelSize(), 24);
        QVERIFY(w.STSplash->wordWrap());
        QVERIFY(w.TimerSplash.isSingleShot());
        QCOMPARE(w.TimerSplash.interval(), 3000);
        QVERIFY(!w.TimerSplash.isActive());
    }

    // The exercise program's own layout, from its program module.
    void ownLayout()
    {
        LibraryFixture fx;
        // The fields are the window size, the STSplash and STInfos rectangles, and the Canvas1
        // rectangle, as the checks below read them back. ImageWell1 keeps its shared place.
        fx.program.parts.own.splash = SplashLayout{QSize(569, 194), QRect(160, 14, 389, 126), QRect(160, 154, 389, 20),
                                                   QRect(27, 25, 100, 100)};
        SplashScreen& w = splash();
        QCOMPARE(w.size(), QSize(569, 194));
        QCOMPARE(w.STSplash->geometry(), QRect(160, 14, 389, 126));
        QCOMPARE(w.STInfos->geometry(), QRect(160, 154, 389, 20));
        QVERIFY(w.Canvas1);
        QCOMPARE(w.Canvas1->geometry(), QRect(27, 25, 100, 100));
        QCOMPARE(w.ImageWell1->geometry(), QRect(20, 14, 128, 128));
        w.SetBackdrop();
        w.ShowWelcome();
        Snapshot(&w, "SplashScreen-own-layout-en");
        // The timer is stopped so that it does not fire after the test and hide the splash.
        w.TimerSplash.stop();
    }

    void welcome_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("welcome");
        QTest::addColumn<QString>("hint");
        QTest::newRow("English") << 0 << "Wellcome in"
                                 << "Click in the window to start...";
        QTest::newRow("French") << 1 << "Bienvenue dans"
                                << "Cliquez dans la fenêtre pour démarrer...";
        QTest::newRow("German") << 2 << "Willkommen"
                                << "Klicken Sie im Fenster zu starten ...";
    }
    void welcome()
    {
        QFETCH(int, langage);
        QFETCH(QString, welcome);
        QFETCH(QString, hint);
        LibraryFixture fx(langage);
        SplashScreen& w = splash();
        w.SetBackdrop();
        w.ShowWelcome();
        QVERIFY(w.isVisible());
        QVERIFY(w.TimerSplash.isActive());
        QCOMPARE(w.STSplash->text(), welcome + "\nPendraquolix  Version 1.0.0 (Build 1) !");
        QCOMPARE(w.STInfos->text(), hint);
        for (QLabel* label : {w.STSplash, w.STInfos})
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The main window must not be shown while the welcome is up.
        QVERIFY(fx.program.calls.filter("ShowMainWindow").isEmpty());
        Snapshot(&w, QStringLiteral("SplashScreen-%1").arg(QStringList{"en", "fr", "de"}[langage]));
        w.TimerSplash.stop();
    }

    void goingAway_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("checkAtStart");
        // There are six rows: three ways of going away, each with the start check on and off.
        for (const bool check : {true, false})
            for (const char* how : {"timer", "click", "class list read"})
                QTest::addRow("%s, check at start %s", how, check ? "on" : "off") << how << check;
    }
    // Whatever hides the splash shows the main window once and, with the
    // setting on, starts one quiet check (offline here, so its only box is the
    // not-connected one); nothing afterwards hides it again or checks again.
    void goingAway()
    {
        QFETCH(QString, how);
        QFETCH(bool, checkAtStart);
        LibraryFixture fx;
        NetworkData::state().connected = [] { return false; };
        SparkleModule::state().CheckAtStart = checkAtStart;
        SplashScreen& w = splash();
        w.ShowWelcome();
        if (how == "timer") {
            // The 3000 ms interval is cut to 10 and restarted; the generous timeout only allows
            // for a slow machine.
            w.TimerSplash.setInterval(10);
            w.TimerSplash.start();
            QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 30000);
        } else if (how == "click") {
            // A click hides the splash at once; the check that follows does not wait.
            QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            // A class list read while the splash shows makes it go away, just like the timer or a
            // click.
            SplashScreen::CacheIfVisible();
        }
        QVERIFY(!w.isVisible());
        QVERIFY(!w.TimerSplash.isActive());
        QCOMPARE(fx.program.calls.filter("ShowMainWindow").size(), 1);
        QCOMPARE(fx.boxes.shown.size(), checkAtStart ? 1 : 0);
        if (checkAtStart)
            QCOMPARE(fx.boxes.shown[0].text, kOffline);

        // A class list read later, or the timer's time gone by again, changes nothing.
        w.TimerSplash.setInterval(10);
        SplashScreen::CacheIfVisible();
        bool later = false;
        // Waiting twice the 10 ms interval gives a restarted timer time to fire. The counts below
        // must not move.
        QTimer::singleShot(2 * w.TimerSplash.interval(), [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(!w.TimerSplash.isActive());
        QCOMPARE(fx.program.calls.filter("ShowMainWindow").size(), 1);
        QCOMPARE(fx.boxes.shown.size(), checkAtStart ? 1 : 0);
    }

    void readerLeavesAnUnmadeSplashAlone()
    {
        LibraryFixture fx;
        // Reading a class list before any splash exists must not create one or show the main
        // window.
        SplashScreen::CacheIfVisible();
        QVERIFY(!SplashScreen::Existing());
        QVERIFY(fx.program.calls.filter("ShowMainWindow").isEmpty());
    }

    void mouseDownReturnsFalse()
    {
        LibraryFixture fx;
        splash().ShowWelcome();
        // The first press hides the splash and the second finds it hidden; both return false.
        QCOMPARE(splash().Event_MouseDown(10, 10), false);
        QCOMPARE(splash().Event_MouseDown(10, 10), false);
    }

    void backdropSource_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("source");
        // The crop keeps the window's proportions and is centred. For 400 by 300 on 569 by 194,
        // the height is 400 × 194 / 569 ≈ 136 and the top is (300 − 136) / 2 = 82.
        QTest::newRow("band across, 400 x 300 on the exercise splash")
            << QSize(400, 300) << QSize(569, 194) << QRect(0, 82, 400, 136);
        // 1000 × 162 / 500 gives a height of 324, and (500 − 324) / 2 gives a top of 88. With a
        // 600-high picture the top becomes 138.
        QTest::newRow("band across, 1000 x 500") << QSize(1000, 500) << QSize(500, 162) << QRect(0, 88, 1000, 324);
        QTest::newRow("band across, 1000 x 600") << QSize(1000, 600) << QSize(500, 162) << QRect(0, 138, 1000, 324);
        // For a picture wider than the window's proportions, the width is 324 × 500 / 162 = 1000
        // and the left edge is (2000 − 1000) / 2 = 500.
        QTest::newRow("strip down, 2000 x 324") << QSize(2000, 324) << QSize(500, 162) << QRect(500, 0, 1000, 324);
        QTest::newRow("the window's proportions") << QSize(1000, 324) << QSize(500, 162) << QRect(0, 0, 1000, 324);
    }
    void backdropSource()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, window);
        QFETCH(QRect, source);
        QCOMPARE(ServiceLayout::BackdropSource(picture, window), source);
    }

    void backdropFillsTheWindow()
    {
        LibraryFixture fx;
        SplashScreen& w = splash();
        w.SetBackdrop();
        QVERIFY(w.autoFillBackground());
        // The backdrop texture is scaled to the window's 500 by 162.
        QCOMPARE(w.palette().brush(QPalette::Window).texture().size(), QSize(500, 162));
        // No picture, no backdrop.
        QWidget plain;
        plain.resize(50, 50);
        // A null picture leaves background filling off.
        ServicePictures::SetBgkPicture(QPixmap(), plain);
        QVERIFY(!plain.autoFillBackground());
    }

    // An SVG picture is drawn as the toolkit's image reader gives it.
    void picturesAsTheImageReaderReadsThem_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("program picture") << int(ProgramPicture::Icon128);
        QTest::newRow("palette button") << int(ProgramPicture::FileNew32x32);
        QTest::newRow("own picture") << -1;
    }
    void picturesAsTheImageReaderReadsThem()
    {
        QFETCH(int, which);
        LibraryFixture fx;
        const QString own = QStringLiteral("IconeArret32x32");
        // Own pictures come from the services resource folder by name. Program pictures come from
        // the file the program names for them.
        const QString file = which < 0 ? QStringLiteral(":/services/%1.svg").arg(own)
                                       : Program().PictureFile(ProgramPicture(which));
        const QPixmap picture = which < 0 ? ServicePictures::Own(own)
                                          : ServicePictures::OfProgram(ProgramPicture(which));
        QVERIFY(file.endsWith(QLatin1String(".svg")));
        const QImage read = QImageReader(file).read();
        QVERIFY(!read.isNull());
        // The drawn pixmap must match, pixel for pixel, what QImageReader reads from the same SVG
        // file.
        QCOMPARE(picture.toImage(), QPixmap::fromImage(read).toImage());
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
