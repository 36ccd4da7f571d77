// The program's windows in the three languages as the teacher sees them: the
// splash window, the main window with a list and each menu open, the
// preferences dialog and the about box. Saved as pictures when
// SUITE_SNAPSHOT_DIR is set; the menus' captions are checked in each language.
#include "classlist/AListModule.h"
#include "services/AboutDlg.h"
#include "classlist/App.h"
#include "classlist/tests/ClassListFixture.h"
#include "classlist/ListDocument.h"
#include "classlist/MW.h"
#include "classlist/MainMenuBar.h"
#include "classlist/PrefsDlg.h"
#include "classlist/PupilRows.h"
#include "core/SabirBasic.h"
#include "services/SplashScreen.h"
#include "classlist/Startup.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace classlist;

class TestShellSnapshots : public QObject {
    Q_OBJECT
private slots:
    void windows_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("welcome");
        QTest::newRow("English") << 0 << "en" << "&File" << "Wellcome in";
        QTest::newRow("French") << 1 << "fr" << "&Fichier" << "Bienvenue dans";
        QTest::newRow("German") << 2 << "de" << " Datei" << "Willkommen";
    }
    void windows()
    {
        QFETCH(int, langage);
        QFETCH(QString, suffix);
        QFETCH(QString, fileMenu);
        QFETCH(QString, welcome);
        ClassListFixture fx;
        // The system's language, the automatic choice of a first start.
        const QLocale::Language systems[] = {QLocale::English, QLocale::French, QLocale::German};
        QLocale::setDefault(QLocale(systems[langage]));
        ShellStartup::OpenEvent(Startup::Program());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(SplashScreen::Instance().STSplash->text().startsWith(welcome));
        Snapshot(&SplashScreen::Instance(), "Splash-" + suffix);
        SplashScreen::Instance().CacheSplashScreen();

        MW& w = MW::Instance();
        AListModule::State& list = AListModule::state();
        for (const char* name : {"Martin", "Dupont", "Bernard", "Petit", "Durand", "Leroy", "Moreau"})
            list.MyRecord.append(TRecord::Make(name, "Léa", "-"));
        list.AListIsOpen = true;
        ListDocument::state().Listbox1Visible = true;
        ListDocument::state().STListName = "CM1 A";
        App::state().SomeThingHasChanged = true;
        AListModule::PutRecordsToList();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Snapshot(&w, "MW-shell-" + suffix);
        QCOMPARE(MainMenuBar::Find("FichierMenu")->text(), fileMenu);

        for (QAction* top : w.menuBar()->actions()) {
            QMenu* menu = top->menu();
            menu->popup(w.mapToGlobal(w.menuBar()->actionGeometry(top).bottomLeft()));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            for (const QAction* item : menu->actions())
                QVERIFY(item->isSeparator() || item->text().isEmpty()
                        || menu->fontMetrics().horizontalAdvance(item->text()) < menu->width());
            Snapshot(menu, QString("Menu-%1-%2").arg(top->objectName(), suffix));
            menu->hide();
        }

        PrefsDlg& prefs = PrefsDlg::Instance();
        prefs.PrintSize = 12;
        prefs.Init();
        prefs.show();
        Snapshot(&prefs, "PrefsDlg-shell-" + suffix);
        prefs.hide();

        AboutDlg& about = AboutDlg::Instance();
        about.Init();
        about.show();
        Snapshot(&about, "AboutDlg-" + suffix);
        about.hide();
        w.hide();
    }
};

QTEST_MAIN(TestShellSnapshots)
#include "tst_shellsnapshots.moc"
