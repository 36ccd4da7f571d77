// Snapshots of the exercise program in the three languages, written when
// SUITE_SNAPSHOT_DIR names a folder: the splash window, the main window in
// the middle of a series with its menus, the identification, result and
// settings dialogs, and the about box.
#include "services/AboutDlg.h"
#include "exercise/App.h"
#include "exercise/BilanDlg.h"
#include "exercise/tests/ExerciseFixture.h"
#include "exercise/GetStudentDlg.h"
#include "exercise/MW.h"
#include "exercise/MainMenuBar.h"
#include "exercise/PrefsDlg.h"
#include "core/SabirBasic.h"
#include "services/SplashScreen.h"
#include "exercise/Startup.h"
#include "testsupport/TestSupport.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace exercise;

class TestExerciseSnapshots : public QObject {
    Q_OBJECT
private slots:
    void windows_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("fileMenu");
        QTest::newRow("English") << 0 << "en" << "&File";
        QTest::newRow("French") << 1 << "fr" << "&Fichier";
        QTest::newRow("German") << 2 << "de" << "&Datei";
    }
    void windows()
    {
        QFETCH(int, langage);
        QFETCH(QString, suffix);
        QFETCH(QString, fileMenu);
        ExerciseFixture fx;
        // The system's language, the automatic choice of a first start.
        const QLocale::Language systems[] = {QLocale::English, QLocale::French, QLocale::German};
        QLocale::setDefault(QLocale(systems[langage]));
        ShellStartup::OpenEvent(Startup::Program());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(SabirBasic::state().Langage, langage);
        Snapshot(&SplashScreen::Instance(), "Exercise-Splash-" + suffix);
        SplashScreen::Instance().CacheSplashScreen();

        MW& w = fx.window();
        w.TimerBlink.stop();
        w.TimerExe.stop();
        App::state().NbrMaxEssais = 3;
        w.InitStudent();
        w.TimerBlink.stop();
        w.BBSuivant->click();
        fx.Draw(0, 12, 7);
        fx.Answer("19");
        fx.Draw(2, 6, 8);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Snapshot(&w, "Exercise-MW-series-" + suffix);
        QCOMPARE(MainMenuBar::Find("FichierMenu")->text(), fileMenu);
        for (QAction* top : w.menuBar()->actions()) {
            if (!top->isVisible())
                continue;
            QMenu* menu = top->menu();
            menu->popup(w.mapToGlobal(w.menuBar()->actionGeometry(top).bottomLeft()));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            Snapshot(menu, QString("Exercise-Menu-%1-%2").arg(top->objectName(), suffix));
            menu->hide();
        }

        fx.dialogs.actions << [&](QDialog& d) {
            Snapshot(&d, "Exercise-BilanDlg-" + suffix);
            Act::PressOk()(d);
        };
        fx.Answer("48");
        fx.Draw(1, 9, 4);
        fx.Answer("5");
        QCOMPARE(fx.dialogs.shown, QStringList{"BilanDlg"});

        GetStudentDlg& student = GetStudentDlg::Instance();
        student.Init();
        student.show();
        Snapshot(&student, "Exercise-GetStudentDlg-" + suffix);
        student.hide();

        PrefsDlg& prefs = PrefsDlg::Instance();
        prefs.NbrMaxEssais = App::state().NbrMaxEssais;
        prefs.Init();
        prefs.show();
        Snapshot(&prefs, "Exercise-PrefsDlg-" + suffix);
        prefs.hide();

        AboutDlg& about = AboutDlg::Instance();
        about.Init();
        about.show();
        Snapshot(&about, "Exercise-AboutDlg-" + suffix);
        QVERIFY(about.windowTitle().contains("Quimbalestradon"));
        about.hide();
        w.hide();
    }
};

QTEST_MAIN(TestExerciseSnapshots)
#include "tst_exercisesnapshots.moc"
