// Snapshots of the exercise program in the three languages, written when
// SUITE_SNAPSHOT_DIR names a folder: the splash window, the main window in
// the middle of a series with its menus, the identification, result and
// settings dialogs, and the about box.
#include "exercise/App.h"
#include "exercise/BilanDlg.h"
#include "exercise/GetStudentDlg.h"
#include "exercise/MW.h"
#include "exercise/MainMenuBar.h"
#include "exercise/PrefsDlg.h"
#include "exercise/Startup.h"
#include "exercise/tests/ExerciseFixture.h"
#include "services/AboutDlg.h"
#include "testsupport/ShellChecks.h"
#include "testsupport/TestSupport.h"

#include <QAction>
#include <QTest>

using namespace exercise;

class TestExerciseSnapshots : public QObject {
    Q_OBJECT
private slots:
    void windows_data() { WindowLanguageRows(); }
    void windows()
    {
        QFETCH(QString, suffix);
        ExerciseFixture fx;
        OpenInTheRowLanguage(Startup::Program(), "Exercise-Splash-");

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
        QFETCH(int, langage);
        QCOMPARE(MainMenuBar::Find("FichierMenu")->text(), QStringList({"&File", "&Fichier", "&Datei"})[langage]);
        SnapshotMenus(w, "Exercise-Menu-", suffix);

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
        SnapshotShown(student, "Exercise-GetStudentDlg-" + suffix);

        PrefsDlg& prefs = PrefsDlg::Instance();
        prefs.NbrMaxEssais = App::state().NbrMaxEssais;
        prefs.Init();
        SnapshotShown(prefs, "Exercise-PrefsDlg-" + suffix);

        AboutDlg& about = AboutDlg::Instance();
        about.Init();
        SnapshotShown(about, "Exercise-AboutDlg-" + suffix);
        QVERIFY(about.windowTitle().contains("Quimbalestradon"));
        w.hide();
    }
};

QTEST_MAIN(TestExerciseSnapshots)
#include "tst_exercisesnapshots.moc"
