// A whole evaluation turn, as the teacher and a pupil go through it: a
// private class list opened in evaluation mode, the settings confirmed, a
// pupil identified who chooses his password, a series answered; then the
// rewritten class list and the results file read back with the library's
// readers, and the pupil's next turn with his new password.
#include "core/CryptModule.h"
#include "core/ResultsFile.h"
#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/PrefsDlg.h"
#include "exercise/tests/ExerciseFixture.h"
#include "widgets/ClassListRead.h"

#include <QDir>
#include <QTest>

using namespace exercise;

class TestEvaluationTurn : public QObject {
    Q_OBJECT
private slots:
    void wholeTurn()
    {
        ExerciseFixture fx;
        MW& w = fx.window();
        const QString listPath = MakeList(fx.ListFolder() + "/List1.orv",
                                          {{"Martin", "Zoé"}, {"Dupont", "Anna", "rose"}}, "Ciel d'été");

        // The teacher: evaluation mode, the list and its password, three operations a series.
        fx.files.answers << listPath;
        fx.dialogs.actions << Act::TypePassword("Ciel d'été") << [](QDialog& d) {
            PrefsDlg& prefs = static_cast<PrefsDlg&>(d);
            prefs.EFNbrMaxExec->setText("3");
            prefs.PBOk->click();
        };
        w.PBEntrainement->click();
        QCOMPARE(w.PBEntrainement->text(), QString("Evaluation Mode"));
        QCOMPARE(App::state().NbrMaxEssais, 3);
        QCOMPARE(w.STListName->text(), QString("School->(2008-2009)->Grade4->Room2->List1"));

        // The pupil: identified, chooses his password, answers three operations.
        fx.dialogs.actions << Act::Identify("martin", "ZOÉ") << Act::DefinePassword("Étoile");
        w.BBSuivant->click();
        QCOMPARE(w.STStudentName->text(), QString::fromUtf8("Zoé Martin"));
        QVERIFY(w.TimerExe.isActive());
        w.RBElevee->click();
        fx.Draw(2, 7, 8);
        fx.Answer("56");
        w.series.ElapsedTime = 9;
        fx.Draw(3, 6, 3);
        fx.Answer("3");
        w.PBTryAgain->click();
        fx.Answer("6");
        w.series.ElapsedTime = 31;
        QString sentence;
        fx.dialogs.actions << [&sentence](QDialog& d) {
            sentence = d.findChild<QLabel*>("STBilan")->text();
            Act::PressOk()(d);
        };
        fx.Draw(1, 20, 3);
        fx.Answer("1");
        w.PBNoTryAgain->click();
        QCOMPARE(sentence, QString("After 3 operations, your average is :.0/20"));
        QCOMPARE(fx.dialogs.shown, QStringList({"PswDlg", "PrefsDlg", "GetStudentDlg", "PswDlg", "BilanDlg"}));
        QVERIFY(fx.boxes.shown.isEmpty());

        // The class list, rewritten enciphered under the list password, holds the new password.
        fx.dialogs.actions << Act::TypePassword("Ciel d'été");
        const ClassListRead::Result list = ClassListRead::Read(ExerciseFixture::ReadFile(listPath), "List1.orv",
                                                               ListPassword::LastTry::Silent);
        QCOMPARE(list.status, ClassListRead::Result::Read);
        QVERIFY(list.isPrivate);
        QCOMPARE(list.records.size(), 2);
        QCOMPARE(list.records[0].Password(), QString::fromUtf8("Étoile"));
        QCOMPARE(list.records[1].Password(), QString("rose"));
        QCOMPARE(ExerciseFixture::ReadFile(listPath).left(12), QByteArray::fromHex("00000001 00000064 12B9B0A1"));

        // The results file beside it, enciphered under the list password.
        const QStringList found = QDir(fx.ListFolder()).entryList({"*.sec"});
        QCOMPARE(found, QStringList{QString::fromUtf8("MaZo(07-05-09 14h32mn7s).sec")});
        const ResultsFile::Reading read = ResultsFile::Read(
            ExerciseFixture::ReadFile(QDir(fx.ListFolder()).filePath(found[0])), QString::fromUtf8("Ciel d'été"));
        QCOMPARE(read.outcome, ResultsFile::Outcome::Ok);
        const ResultsFile::Series& series = read.series;
        QCOMPARE(series.identity, QString::fromUtf8("Zoé;Martin;3324551527"));
        QCOMPARE(series.difficulty, QString("Difficulty: 2"));
        QCOMPARE(series.records, QStringList({"8;x;7;56;56;1;1;20.0;0 (s);1", "18;/;3;6;6;1;1.8;18.0;9 (s);2",
                                              "20;-;3;17;;0;0;00.0;31 (s);1"}));

        // The pupil's next turn asks the password he chose, letter case aside.
        fx.dialogs.actions << Act::Identify("Martin", "Zoé") << Act::TypePassword("étoile");
        w.BBSuivant->click();
        QCOMPARE(w.STStudentName->text(), QString::fromUtf8("Zoé Martin"));
        QCOMPARE(fx.dialogs.shown.mid(6), QStringList({"GetStudentDlg", "PswDlg"}));
    }
};

QTEST_MAIN(TestEvaluationTurn)
#include "tst_evaluationturn.moc"
