// The about box: Init's texts in three languages and its relayout, the
// network data that shows or hides the update hint and the site link, the
// links, and its keys.
#include "core/SabirBasic.h"
#include "services/AboutDlg.h"
#include "services/NetworkData.h"
#include "services/ServiceLayout.h"
#include "services/ShellCommands.h"
#include "testsupport/LibraryFixture.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTest>

namespace {

// Every test reaches the box through AboutDlg::Instance rather than building its own, so each
// works on the object Instance hands out.
AboutDlg& about() { return AboutDlg::Instance(); }

// Catches the addresses opened in the browser or the mail program.
class Opened : public QObject {
    Q_OBJECT
public:
    // Makes this object the handler of http, https and mailto, so QDesktopServices::openUrl calls
    // its open slot with the address instead of starting a browser or mail program.
    Opened()
    {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~Opened() override
    {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// Tops of the lines below the site link, top to bottom, then the window height: the same order as
// the AboutPlaces fields in relayoutArithmetic, so both tests share the list 377 … 517.
QList<int> tops(const AboutDlg& w)
{
    return {w.STemailTo->y(), w.STmailName->y(), w.STSystem->y(), w.STSystemName->y(), w.PBOk->y(), w.height()};
}

// The identity GetNetworkInterface returns when it chooses no interface; networkData tells this
// fallback apart by its IP and MAC texts.
const NetworkData::Identity kOffline{"???.???.???.???", "XX:XX:XX:XX:XX:XX", "XXX.XXX.XXX.0"};

} // namespace

// QtTest runs each private slot as a test; a slot named X_data supplies the rows of X, which reads
// their columns by name with QFETCH.
class TestAboutDlg : public QObject {
    Q_OBJECT
private slots:
    // The langage column is the language number the fixture takes, 0 to 2 in the row order
    // English, French, German.
    void initTexts_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("localIP");
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("emailTo");
        QTest::newRow("English") << 0 << "About Pendraquolix..."
                                 << "Version 1.0.0 (Build 1)"
                                 << "Local IP adress:10.1.2.3"
                                 << "For updates, visit the site:"
                                 << "Suggestions and comments, write to:";
        QTest::newRow("French") << 1 << "À propos de Pendraquolix..."
                                << "Version 1.0.0 (Build 1)"
                                << "Adresse IP locale:10.1.2.3"
                                << "Pour les mises à jour visiter le site:"
                                << "Suggestions et remarques, écrivez à:";
        QTest::newRow("German") << 2 << "Über Pendraquolix..."
                                << "Version1.0.0 (Build 1)"
                                << "lokale IP-Adresse:10.1.2.3"
                                << "Für die Aktualisierung der Website:"
                                << "Anregungen und Anmerkungen schreiben Sie bitte an:";
    }
    void initTexts()
    {
        QFETCH(int, langage);
        QFETCH(QString, title);
        QFETCH(QString, version);
        QFETCH(QString, localIP);
        QFETCH(QString, update);
        QFETCH(QString, emailTo);
        LibraryFixture fx(langage);
        AboutDlg& w = about();
        w.Init();
        const SabirBasic::State& s = SabirBasic::state();
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(w.STVersion->text(), version);
        QCOMPARE(w.STLocalIP->text(), localIP);
        QCOMPARE(w.STUpdate->text(), update);
        QCOMPARE(w.STCopyright->text(), s.STCopyrightText);
        QCOMPARE(w.EFAbout->toPlainText(), s.AboutStr);
        QCOMPARE(w.STemailTo->text(), emailTo);
        QCOMPARE(w.STmailName->text(), s.AboutContactName);
        QCOMPARE(w.STURL->text(), QString("Koravendel"));
        QCOMPARE(w.PBOk->text(), QString("Ok"));
        // The system name depends on the machine running the test, so only its presence is
        // checked.
        QVERIFY(!w.STSystemName->text().isEmpty());
        QCOMPARE(w.ImageWell1->pixmap().size(), QSize(128, 128));
        // Shown first so the snapshot captures the laid-out window; row 1 names it "AboutDlg-fr".
        w.show();
        Snapshot(&w, QStringLiteral("AboutDlg-%1").arg(QStringList{"en", "fr", "de"}[langage]));
    }

    // Every activation fills the box again in the language of the moment.
    void activationFollowsTheLanguage()
    {
        // Starts in French, then switches to English and changes the IP without calling Init, so
        // only a refill on activation can give the English title and the new address.
        LibraryFixture fx(1);
        AboutDlg& w = about();
        w.EFAbout->setPlainText("typed by the user");
        ApplyLangage(0);
        fx.program.app.Network.IPAdress = "192.168.1.20";
        w.show();
        QApplication::setActiveWindow(&w);
        QTRY_COMPARE(w.windowTitle(), QString("About Pendraquolix..."));
        QCOMPARE(w.STLocalIP->text(), QString("Local IP adress:192.168.1.20"));
        QCOMPARE(w.EFAbout->toPlainText(), SabirBasic::state().AboutStr);
    }

    // The box as designed, with the default fixture: its width, the places of the lines under the
    // link, and the mail lines shown and enabled.
    void relayout()
    {
        LibraryFixture fx;
        AboutDlg& w = about();
        QCOMPARE(w.width(), 342);
        QCOMPARE(tops(w), QList<int>({377, 395, 420, 445, 477, 517}));
        QCOMPARE(w.PBOk->height(), 20);
        QCOMPARE(w.STURL->geometry(), QRect(41, 357, 260, 20));
        QCOMPARE(w.EFAbout->geometry(), QRect(20, 234, 302, 89));
        QVERIFY(w.STemailTo->isVisibleTo(&w) && w.STmailName->isEnabled());
    }

    // Each row changes one input: a mail name 10 taller (30 for 20) moves everything from
    // systemTop down by 10 (420 to 430), while a link 57 higher (300 for 357) moves the whole
    // column up by 57 (377 to 320).
    void relayoutArithmetic_data()
    {
        QTest::addColumn<int>("urlTop");
        QTest::addColumn<int>("mailNameHeight");
        QTest::addColumn<QList<int>>("places");
        QTest::newRow("as designed") << 357 << 20 << QList<int>({377, 395, 420, 445, 477, 517});
        QTest::newRow("taller mail line") << 357 << 30 << QList<int>({377, 395, 430, 455, 487, 527});
        QTest::newRow("link higher") << 300 << 20 << QList<int>({320, 338, 363, 388, 420, 460});
    }
    void relayoutArithmetic()
    {
        QFETCH(int, urlTop);
        QFETCH(int, mailNameHeight);
        QFETCH(QList<int>, places);
        const ServiceLayout::AboutPlaces p = ServiceLayout::AboutRelayout(urlTop, mailNameHeight, 20, 20);
        QCOMPARE(QList<int>({p.emailToTop, p.mailNameTop, p.systemTop, p.systemNameTop, p.okTop, p.windowHeight}),
                 places);
    }

    void networkData_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("ip");
        QTest::newRow("first with an address") << QStringList{"0.0.0.0", "192.168.1.5"} << true
                                               << int(NetworkData::Rule::FirstWithAddress) << "192.168.1.5";
        QTest::newRow("interface 0 whatever it holds")
            << QStringList{"0.0.0.0", "192.168.1.5"} << true << int(NetworkData::Rule::FirstInterface) << "0.0.0.0";
        QTest::newRow("the loopback first") << QStringList{"127.0.0.1", "192.168.1.5"} << true
                                            << int(NetworkData::Rule::FirstWithAddress) << "127.0.0.1";
        QTest::newRow("no interface, connected")
            << QStringList{} << true << int(NetworkData::Rule::FirstInterface) << "???.???.???.???";
        QTest::newRow("none with an address")
            << QStringList{"0.0.0.0"} << true << int(NetworkData::Rule::FirstWithAddress) << "???.???.???.???";
        QTest::newRow("not connected") << QStringList{"192.168.1.5"} << false
                                       << int(NetworkData::Rule::FirstWithAddress) << "???.???.???.???";
    }
    // The interface each rule picks, from the system's list (address, up and
    // not the loopback); "" for none.
    void choose_data()
    {
        using Rule = NetworkData::Rule;
        QTest::addColumn<int>("rule");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QList<bool>>("upAndOut");
        QTest::addColumn<QString>("chosen");
        const QStringList loopbackFirst{"127.0.0.1", "0.0.0.0", "10.0.0.7", "192.168.1.5"};
        const QList<bool> flags{false, true, false, true};
        QTest::newRow("interface 0") << int(Rule::FirstInterface) << loopbackFirst << flags << "127.0.0.1";
        QTest::newRow("first with an address") << int(Rule::FirstWithAddress) << loopbackFirst << flags << "127.0.0.1";
        QTest::newRow("up, out, with an address")
            << int(Rule::FirstUpAndOut) << loopbackFirst << flags << "192.168.1.5";
        QTest::newRow("up and out, no address")
            << int(Rule::FirstUpAndOut) << QStringList{"127.0.0.1", "0.0.0.0"} << QList<bool>{false, true} << "";
        QTest::newRow("no interface") << int(Rule::FirstWithAddress) << QStringList{} << QList<bool>{} << "";
    }
    void choose()
    {
        QFETCH(int, rule);
        QFETCH(QStringList, addresses);
        QFETCH(QList<bool>, upAndOut);
        QFETCH(QString, chosen);
        QList<NetworkData::Identity> interfaces;
        // upAndOut is read by the same index as addresses, so each row gives both lists the same
        // length.
        for (qsizetype i = 0; i < addresses.size(); ++i)
            interfaces.append({addresses[i], "00:11:22:33:44:55", "255.255.255.0", upAndOut[i]});
        const std::optional<NetworkData::Identity> found = NetworkData::Choose(NetworkData::Rule(rule), interfaces);
        QCOMPARE(found ? found->IPAdress : QString(), chosen);
    }

    // A program's GetNetworkInterface: the address, and the update hint and
    // site link shown exactly when connected; the lines below keep their places.
    void networkData()
    {
        QFETCH(QStringList, addresses);
        QFETCH(bool, connected);
        QFETCH(int, rule);
        QFETCH(QString, ip);
        LibraryFixture fx;
        // The lambdas replace the state's interface list and connection, so GetNetworkInterface
        // sees the row's data instead of the machine's.
        NetworkData::state().interfaces = [&] {
            QList<NetworkData::Identity> list;
            for (const QString& a : addresses)
                list.append({a, "00:11:22:33:44:55", "255.255.255.0"});
            return list;
        };
        NetworkData::state().connected = [&] { return connected; };
        // The box is shown before the read so its link and hint can be checked; the read leaves it
        // hidden, as checked below.
        about().show();
        const NetworkData::Identity found = NetworkData::GetNetworkInterface(NetworkData::Rule(rule), kOffline);
        QCOMPARE(found.IPAdress, ip);
        QCOMPARE(found.MACAdress, QString(ip == kOffline.IPAdress ? "XX:XX:XX:XX:XX:XX" : "00:11:22:33:44:55"));
        QCOMPARE(about().STURL->isVisibleTo(&about()), connected);
        QCOMPARE(about().STUpdate->isVisibleTo(&about()), connected);
        QVERIFY(!about().isVisible());
        // Init after the read must not move the lines under the link, whether the link and hint
        // are shown or hidden.
        about().Init();
        QCOMPARE(tops(about()), QList<int>({377, 395, 420, 445, 477, 517}));
        QCOMPARE(about().STURL->isVisibleTo(&about()), connected);
        if (!connected) {
            about().show();
            Snapshot(&about(), "AboutDlg-offline-en");
        }
    }

    void links()
    {
        LibraryFixture fx;
        Opened opened;
        AboutDlg& w = about();
        w.show();
        // Each MouseDown handler returns false and opens its address; with the click below, the
        // site is opened twice and the mail address once between.
        QCOMPARE(w.STURL_MouseDown(3, 3), false);
        QCOMPARE(w.STmailName_MouseDown(3, 3), false);
        QTest::mouseClick(w.STURL, Qt::LeftButton);
        QCOMPARE(opened.urls, QList<QUrl>({QUrl("http://www.koravendel.example/index.html"),
                                           QUrl("mailto:contact@koravendel.example"),
                                           QUrl("http://www.koravendel.example/index.html")}));
        QVERIFY(w.isVisible());
        QCOMPARE(w.STURL->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(w.STmailName->cursor().shape(), Qt::PointingHandCursor);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("hides");
        QTest::newRow("Return presses OK") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape does nothing") << int(Qt::Key_Escape) << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, hides);
        LibraryFixture fx;
        AboutDlg& w = about();
        // Two rounds, so the keys behave the same once the box has been hidden and shown again.
        for (int showing = 0; showing < 2; ++showing) {
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            // The key goes where the user's keyboard is: the focused control.
            QWidget* focused = w.focusWidget();
            QVERIFY(focused);
            QTest::keyClick(focused, Qt::Key(key));
            QCOMPARE(w.isVisible(), !hides);
            QCOMPARE(w.EFAbout->toPlainText(), SabirBasic::state().AboutStr);
            w.hide();
        }
    }

    // Start-up leaves the network data to the about box: the About command
    // reads it before the box first shows, and not again; data read since
    // (the update check) is not read again.
    void networkDataReadWhenTheBoxFirstShows_data()
    {
        QTest::addColumn<bool>("readSince");
        QTest::newRow("left by start-up") << false;
        QTest::newRow("read since") << true;
    }
    void networkDataReadWhenTheBoxFirstShows()
    {
        QFETCH(bool, readSince);
        LibraryFixture fx;
        NetworkData::state().connected = [] { return true; };
        // ReadLater only defers the read: no GetNetworkInterface call has been made yet.
        NetworkData::ReadLater();
        QVERIFY(!fx.program.calls.contains("GetNetworkInterface"));
        // In the read-since row the update check's read happens before the box ever shows.
        if (readSince)
            NetworkData::GetNetworkInterface(NetworkData::Rule::FirstInterface, kOffline);
        for (int showing = 0; showing < 2; ++showing) {
            // Each showing is modal; the queued action clicks OK so the command returns.
            fx.dialogs.actions << [](QDialog& d) { static_cast<AboutDlg&>(d).PBOk->click(); };
            ShellCommands::_AideApropos_Action();
        }
        // One read for the deferred data at the first showing, none when the data was read since,
        // and no second read on the second showing.
        QCOMPARE(fx.program.calls.count("GetNetworkInterface"), readSince ? 0 : 1);
        QCOMPARE(fx.dialogs.shown, QStringList({"AboutDlg", "AboutDlg"}));
    }

    void okHidesTheBox()
    {
        LibraryFixture fx;
        // Queued before ShowModal so the fixture can run it on the dialog once it shows.
        fx.dialogs.actions << [](QDialog& d) { static_cast<AboutDlg&>(d).PBOk->click(); };
        about().ShowModal();
        QCOMPARE(fx.dialogs.shown, QStringList{"AboutDlg"});
        QVERIFY(!about().isVisible());
    }
};

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT classes are declared in this .cpp.
QTEST_MAIN(TestAboutDlg)
#include "tst_aboutdlg.moc"
