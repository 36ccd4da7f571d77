// The windows nothing shows but the language routine keeps: the tool
// palette, the updater's event log and the update dialog; and the update
// framework's offer window, rendered in the three languages.
#include "services/SUAppcast.h"
#include "services/SUFramework.h"
#include "services/SUUpdateAlert.h"
#include "services/SparkleModule.h"
#include "services/Tools.h"
#include "services/UpdateDlg.h"
#include "services/WEventLog.h"
#include "testsupport/LibraryFixture.h"
#include "testsupport/LoopbackServer.h"

#include <QTest>

namespace {

// A window that counts how often it was asked to close.
class Closable : public QWidget {
public:
    // Incremented once for each close event the widget receives.
    int closes = 0;

protected:
    // After counting, the event is passed to QWidget::closeEvent, which accepts it, so the window
    // hides.
    void closeEvent(QCloseEvent* e) override
    {
        ++closes;
        QWidget::closeEvent(e);
    }
};

} // namespace

class TestServiceWindows : public QObject {
    Q_OBJECT
private slots:
    // The palette is a singleton and is checked only after the fixture is set up. It has two
    // columns of five buttons at x 5 and 45, stepping 37 down from y 5, each 35 by 32.
    void toolPalette()
    {
        LibraryFixture fx;
        Tools& t = Tools::Instance();
        QVERIFY(!t.isVisible());
        QCOMPARE(t.size(), QSize(85, 190));
        QVERIFY(t.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(t.palette().color(QPalette::Window), QColor(0x7F, 0x7F, 0x7F));
        const QList<std::pair<QToolButton*, QPoint>> buttons{
            {t.BB1, {5, 5}},  {t.BB2, {5, 42}},  {t.BB3, {5, 79}},  {t.BB4, {5, 116}},  {t.BB5, {5, 153}},
            {t.BB6, {45, 5}}, {t.BB7, {45, 42}}, {t.BB8, {45, 79}}, {t.BB9, {45, 116}}, {t.BBQuit, {45, 153}}};
        for (const auto& [button, place] : buttons) {
            QCOMPARE(button->geometry(), QRect(place, QSize(35, 32)));
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(button->text().isEmpty() && button->toolTip().isEmpty());
            // Only BB1 and BBQuit carry an icon; every other button's icon must be null.
            QCOMPARE(button->icon().isNull(), button != t.BB1 && button != t.BBQuit);
        }
    }

    void paletteTitleFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << 0 << "Tools";
        QTest::newRow("French") << 1 << "Outils";
        QTest::newRow("German") << 2 << "Extras";
    }
    // The title follows the language given to the fixture. A later ApplyLangage call with another
    // value leaves the title as it was made.
    void paletteTitleFollowsTheLanguage()
    {
        QFETCH(int, langage);
        QFETCH(QString, title);
        LibraryFixture fx(langage);
        QCOMPARE(Tools::Instance().windowTitle(), title);
        ApplyLangage(7);
        QCOMPARE(Tools::Instance().windowTitle(), title);
        Tools::Instance().show();
        // The snapshot suffix is picked by langage, 0 to 2, from en, fr and de.
        Snapshot(&Tools::Instance(), QStringLiteral("Tools-%1").arg(QStringList{"en", "fr", "de"}[langage]));
    }

    void quitAsksEveryWindowToClose()
    {
        LibraryFixture fx;
        Closable window;
        window.show();
        // Clicking Quit must reach an unrelated top-level window: it gets exactly one close event
        // and ends up hidden.
        Tools::Instance().BBQuit->click();
        QCOMPARE(window.closes, 1);
        QVERIFY(!window.isVisible());
    }

    void eventLog_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << 0 << "Events Log";
        QTest::newRow("French") << 1 << "Registre des événements";
        QTest::newRow("German") << 2 << "Bericht der Ereignisse";
    }
    // The list keeps margins of 20 left and right, 14 at the top and 20 at the bottom. At 500 by
    // 180 it is 460 by 146 (20 + 460 + 20, 14 + 146 + 20), and at 700 by 300 it is 660 by 266.
    void eventLog()
    {
        QFETCH(int, langage);
        QFETCH(QString, title);
        LibraryFixture fx(langage);
        WEventLog& w = WEventLog::Instance();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(w.size(), QSize(500, 180));
        QCOMPARE(w.minimumSize(), QSize(500, 180));
        QCOMPARE(w.List->count(), 0);
        for (int i = 0; i < 200; ++i)
            w.List->addItem(QString::number(i));
        w.show();
        QCOMPARE(w.List->geometry(), QRect(20, 14, 460, 146));
        w.resize(700, 300);
        // QTRY waits because the resize is applied through pending events.
        QTRY_COMPARE(w.List->geometry(), QRect(20, 14, 660, 266));
        QCOMPARE(w.List->item(0)->text(), QString("0"));
        QCOMPARE(w.List->item(199)->text(), QString("199"));
        // The window goes back to its base size so that each language's snapshot has the same
        // dimensions.
        w.resize(500, 180);
        Snapshot(&w, QStringLiteral("WEventLog-%1").arg(QStringList{"en", "fr", "de"}[langage]));
    }

    void updateDialogOpens()
    {
        LibraryFixture fx;
        UpdateDlg& d = UpdateDlg::Instance();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.size(), QSize(576, 240));
        for (QWidget* control : std::initializer_list<QWidget*>{d.PBAbort, d.PBNo, d.PBOk, d.PBYes, d.ProgBarURL})
            QCOMPARE(control->height(), 20);
        // The one-second timer is already running while the dialog is still hidden.
        QVERIFY(d.TimerUpdate.isActive());
        QCOMPARE(d.TimerUpdate.interval(), 1000);
        QVERIFY(!d.HTMLViewer1->isVisibleTo(&d));
        QVERIFY(!d.PBAbort->isVisibleTo(&d));
        QVERIFY(!d.ProgBarURL->isVisibleTo(&d));
        QVERIFY(!d.PBYes->isDefault() && !d.PBNo->isDefault() && !d.PBOk->isDefault() && !d.PBAbort->isDefault());
        // The timer blinks the label, even in the hidden window (sooner here).
        d.TimerUpdate.setInterval(10);
        // The label's visibility is recorded, then the test waits for it to flip and flip back,
        // which takes at least two ticks of the shortened timer.
        const bool shown = d.STProgramIsUpdate->isVisibleTo(&d);
        QTRY_VERIFY(d.STProgramIsUpdate->isVisibleTo(&d) != shown);
        QTRY_VERIFY(d.STProgramIsUpdate->isVisibleTo(&d) == shown);
    }

    void updateDialogActivation_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("patient");
        QTest::newRow("English") << 0 << "Please wait, searching for updates on the web...";
        QTest::newRow("French") << 1 << "Patientez SVP, recherche des mises à jour sur le web...";
        QTest::newRow("German") << 2 << "Bitte warten, Suche nach Updates im Internet...";
    }
    // Showing and activating the dialog reveals the Abort button and the progress bar at 0. The
    // label stays hidden, and the timer, stopped just before, runs again.
    void updateDialogActivation()
    {
        QFETCH(int, langage);
        QFETCH(QString, patient);
        LibraryFixture fx(langage);
        UpdateDlg& d = UpdateDlg::Instance();
        d.TimerUpdate.stop();
        d.show();
        QApplication::setActiveWindow(&d);
        QTRY_VERIFY(d.PBAbort->isVisible());
        QCOMPARE(d.ProgBarURL->geometry(), QRect(20, 14, 536, 20));
        QCOMPARE(d.ProgBarURL->value(), 0);
        QCOMPARE(d.PBAbort->pos(), QPoint(240, 39));
        QVERIFY(!d.STProgramIsUpdate->isVisible());
        QCOMPARE(d.STProgramIsUpdate->text(), patient);
        QVERIFY(d.TimerUpdate.isActive());
        // The label and the bar are set by hand only so that the snapshot shows them.
        d.STProgramIsUpdate->setVisible(true);
        d.ProgBarURL->setVisible(true);
        d.ProgBarURL->setValue(40);
        Snapshot(&d, QStringLiteral("UpdateDlg-%1").arg(QStringList{"en", "fr", "de"}[langage]));
    }

    void updateDialogButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("isOk");
        QTest::newRow("Yes") << "PBYes" << true;
        QTest::newRow("No") << "PBNo" << false;
        QTest::newRow("Ok") << "PBOk" << false;
        QTest::newRow("Abort") << "PBAbort" << false;
    }
    void updateDialogButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, isOk);
        LibraryFixture fx;
        UpdateDlg& d = UpdateDlg::Instance();
        // IsOk starts opposite to the expected value, so a button that left it untouched would
        // fail.
        d.IsOk = !isOk;
        // The action queued on the fixture receives the dialog that ShowModal opens and clicks the
        // button named in the row.
        fx.dialogs.actions << [&](QDialog& dlg) { dlg.findChild<QPushButton*>(button)->click(); };
        d.ShowModal();
        QCOMPARE(d.IsOk, isOk);
        QVERIFY(!d.TimerUpdate.isActive());
        QVERIFY(!d.isVisible());
        // Escape sent to the closed dialog must leave the button's result as it was.
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(d.IsOk, isOk);
    }

    void updateDialogProgress()
    {
        LibraryFixture fx;
        UpdateDlg& d = UpdateDlg::Instance();
        d.HTMLViewer1_DocumentProgressChanged("https://a.example/", 35);
        QCOMPARE(d.ProgBarURL->value(), 35);
        // A negative progress value is ignored, and the bar keeps 35.
        d.HTMLViewer1_DocumentProgressChanged("https://a.example/", -1);
        QCOMPARE(d.ProgBarURL->value(), 35);
    }

    void updateDialogPage_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("error");
        QTest::newRow("a page") << "page"
                                << "";
        QTest::newRow("plain http is refused")
            << "http://www.koravendel.example/"
            << "the address http://www.koravendel.example/ is not allowed (https only).";
        QTest::newRow("a local file is refused") << "file:///etc/hostname"
                                                 << "the address file:///etc/hostname is not allowed (https only).";
    }
    // The page of WebAdress loads on activation; an error shows in a plain box
    // and sets NoError false.
    void updateDialogPage()
    {
        QFETCH(QString, address);
        QFETCH(QString, error);
        LibraryFixture fx;
        LoopbackServer server;
        server.body = "<html><body><p>Version 2 is out</p></body></html>";
        // This flag lets the loopback server's plain-http address load, while the http row below
        // is still refused.
        SUFramework::state().allowLoopbackHttp = true;
        UpdateDlg& d = UpdateDlg::Instance();
        d.NoError = true;
        // The word page stands for the loopback server's page; other rows use their address as
        // given.
        d.WebAdress = address == "page" ? server.Url("/page.html").toString() : address;
        d.show();
        QApplication::setActiveWindow(&d);
        if (error.isEmpty()) {
            QTRY_COMPARE(d.HTMLViewer1->toPlainText(), QString("Version 2 is out"));
            QVERIFY(d.NoError);
            QVERIFY(fx.boxes.shown.isEmpty());
        } else {
            QTRY_COMPARE(fx.boxes.shown.size(), 1);
            QCOMPARE(fx.boxes.shown[0].text, error);
            // Flags of 0 mean a plain box, with the message built from the refused address.
            QCOMPARE(fx.boxes.shown[0].flags, 0);
            QVERIFY(!d.NoError);
        }
        d.hide();
    }

    void updateOffer_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << 0 << "Version 2.1 of Pendraquolix is available; this is version 1.0.0.";
        QTest::newRow("French") << 1
                                << "La version 2.1 de Pendraquolix est disponible ; vous utilisez la version 1.0.0.";
        QTest::newRow("German") << 2 << "Version 2.1 von Pendraquolix ist verfügbar; Sie verwenden Version 1.0.0.";
    }
    void updateOffer()
    {
        QFETCH(int, langage);
        QFETCH(QString, message);
        LibraryFixture fx(langage);
        SUAppcastItem item;
        item.displayVersionString = "2.1";
        item.fileURL = QUrl("https://dl.example/p.zip");
        SUUpdateAlert& alert = SUUpdateAlert::Instance();
        // The first action only shows and snapshots the window, and Ask returns false. Escape also
        // gives false, while Return, with PBDownload as the default button, gives true.
        fx.dialogs.actions << [&](QDialog&) {
            alert.show();
            Snapshot(&alert, QStringLiteral("SUUpdateAlert-%1").arg(QStringList{"en", "fr", "de"}[langage]));
        };
        QVERIFY(!alert.Ask(item, "<h2>What is new</h2><p>The tables open <b>twice as fast</b>.</p>"
                                 "<ul><li>Quicker <i>tables</i></li><li>Fewer bugs</li></ul>"
                                 "<p>See <a href=\"https://www.koravendel.example/\">our site</a>.</p>"));
        QCOMPARE(alert.STMessage->text(), message);
        // The notes are in the window's font, the system font.
        QCOMPARE(alert.Notes->document()->defaultFont().pixelSize(), 13);
        QVERIFY(alert.PBDownload->isDefault());
        fx.dialogs.actions << [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); };
        QVERIFY(!alert.Ask(item, ""));
        fx.dialogs.actions << [](QDialog& d) {
            d.show();
            QTest::keyClick(&d, Qt::Key_Return);
        };
        QVERIFY(alert.Ask(item, ""));
    }
};

QTEST_MAIN(TestServiceWindows)
#include "tst_servicewindows.moc"
