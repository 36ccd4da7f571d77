// Snapshots of the exercise program in the three languages, written when
// SUITE_SNAPSHOT_DIR names a folder: the splash window, the main window in
// the middle of a series (after a wrong answer too) with its menus, the
// identification, result and settings dialogs, the main window in evaluation
// mode with a pupil, and the library's windows as the program makes them;
// every text of every window reads whole in its control.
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
#include "testsupport/TestLists.h"
#include "testsupport/TextChecks.h"
#include "testsupport/WholeTexts.h"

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
        QStringList found = ShownTextsCut(w, "Exercise-MW-series-" + suffix);
        QFETCH(int, langage);
        QCOMPARE(MainMenuBar::Find("FichierMenu")->text(), QStringList({"&File", "&Fichier", "&Datei"})[langage]);
        SnapshotMenus(w, "Exercise-Menu-", suffix);
        fx.Answer("47");
        QVERIFY(w.PBTryAgain->isVisible());
        found << ShownTextsCut(w, "Exercise-MW-wrong-" + suffix);
        w.PBTryAgain->click();

        fx.dialogs.actions << [&](QDialog& d) {
            found << ShownTextsCut(d, "Exercise-BilanDlg-" + suffix);
            Act::PressOk()(d);
        };
        fx.Answer("48");
        fx.Draw(1, 9, 4);
        fx.Answer("5");
        QCOMPARE(fx.dialogs.shown, QStringList{"BilanDlg"});

        GetStudentDlg& student = GetStudentDlg::Instance();
        student.Init();
        found << ShownTextsCut(student, "Exercise-GetStudentDlg-" + suffix);
        student.hide();

        PrefsDlg& prefs = PrefsDlg::Instance();
        prefs.NbrMaxEssais = App::state().NbrMaxEssais;
        prefs.Init();
        found << ShownTextsCut(prefs, "Exercise-PrefsDlg-" + suffix);
        prefs.hide();

        // Evaluation mode: a private list open, a pupil identified.
        fx.files.answers << MakeList(fx.ListFolder() + "/CM1 A.orv", {{"Leroy-Moreau", "Jean-Baptiste", "rose"}},
                                     "Ciel d'été");
        fx.dialogs.actions << Act::TypePassword("Ciel d'été") << Act::PressOk();
        w.PBEntrainement->click();
        fx.dialogs.actions << Act::Identify("Leroy-Moreau", "Jean-Baptiste") << Act::TypePassword("rose");
        w.BBSuivant->click();
        w.TimerExe.stop();
        QVERIFY(!w.STStudentName->text().isEmpty());
        found << ShownTextsCut(w, "Exercise-MW-evaluation-" + suffix);

        found << LibraryWindowsCut(fx.dialogs, "Exercise-", suffix);
        QVERIFY(AboutDlg::Instance().windowTitle().contains("Quimbalestradon"));
        w.hide();
        QVERIFY(TextChecks::NoneFound(found));
    }
};

QTEST_MAIN(TestExerciseSnapshots)
#include "tst_exercisesnapshots.moc"
