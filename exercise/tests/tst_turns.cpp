// The pupils' turns: the mode button, identification before a series in
// evaluation mode, and the results file of each series: where it goes, what
// it holds, what happens when it cannot be written, and the hidden copies
// that killed writes of results files left, which a later series removes.
#include "core/CryptModule.h"
#include "core/FileNames.h"
#include "core/ResultsFile.h"
#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/PrefsDlg.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalModule.h"
#include "exercise/tests/ExerciseFixture.h"
#include "tests/networkshare/SharedFolder.h"
#include "testsupport/FullDisk.h"
#include "testsupport/KillDuringWrite.h"
#include "testsupport/OtherAccount.h"
#include "testsupport/RealBox.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <functional>

#include <sys/stat.h>

using namespace exercise;

namespace {

const QList<Pupil> kPupils = {{"Dupont", "Anna", "rose"}, {"Martin", "Zoé", "lilas"}};

bool offered(const QPushButton* b) { return b->isVisibleTo(b->window()) && b->isEnabled(); }

// Evaluation mode with a class list chosen in the open dialog; the settings
// dialog confirmed.
QString enterEvaluation(ExerciseFixture& fx, const QString& folder, const QString& password = QString(),
                        const QList<Pupil>& pupils = kPupils)
{
    const QString path = MakeList(folder + "/List1.orv", pupils, password);
    fx.files.answers << path;
    if (!password.isEmpty())
        fx.dialogs.actions << Act::TypePassword(password);
    fx.dialogs.actions << Act::PressOk();
    fx.window().PBEntrainement->click();
    return path;
}

// The next-pupil button with the pupil's identification.
void nextPupil(ExerciseFixture& fx, const QString& name, const QString& firstName, const QString& password)
{
    fx.dialogs.actions << Act::Identify(name, firstName) << Act::TypePassword(password);
    fx.window().BBSuivant->click();
}

void answerRight(ExerciseFixture& fx, int count)
{
    for (int i = 0; i < count; ++i) {
        fx.Draw(0, 5, 2);
        fx.Answer("7");
    }
}

QStringList resultsFiles(const QString& folder)
{
    return QDir(folder).entryList({"*.sec"}, QDir::Files | QDir::Hidden, QDir::Name);
}

// Each entry of folder, hidden ones too, named with what lstat says of it
// (EntryState), in the order of the names.
QStringList entryStates(const QString& folder)
{
    QStringList states;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        states << name + ": " + EntryState(folder + "/" + name);
    states.sort();
    return states;
}

// The hidden copies of results files that writes left in folder.
QStringList resultsCopies(const QString& folder)
{
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name)
        .filter(QRegularExpression("^\\..*\\.sec\\.~koravendel-write-"));
}

ResultsFile::Series readResults(const QString& path, const QString& password = QString())
{
    ResultsFile::Reading read = ResultsFile::Read(ExerciseFixture::ReadFile(path), password);
    if (read.outcome != ResultsFile::Outcome::Ok)
        read.series.identity = "unreadable";
    return read.series;
}

} // namespace

class TestTurns : public QObject {
    Q_OBJECT
private slots:
    void modeButton()
    {
        ExerciseFixture fx;
        MW& w = fx.window();
        // No list chosen: training mode stays, no settings dialog.
        w.PBEntrainement->click();
        QVERIFY(App::state().ModeEntrainement);
        QCOMPARE(w.PBEntrainement->text(), QString("Training Mode "));
        QVERIFY(fx.dialogs.shown.isEmpty());
        // A list chosen: evaluation mode, the list's picture, the settings.
        enterEvaluation(fx, fx.ListFolder());
        QVERIFY(!App::state().ModeEntrainement);
        QCOMPARE(w.PBEntrainement->text(), QString("Evaluation Mode"));
        QVERIFY(w.CnvsPublicPrivate->isVisibleTo(&w));
        QCOMPARE(fx.dialogs.shown, QStringList{"PrefsDlg"});
        // Back to training, and again to evaluation without any dialog.
        w.PBEntrainement->click();
        QVERIFY(App::state().ModeEntrainement);
        QVERIFY(!w.CnvsPublicPrivate->isVisibleTo(&w));
        w.PBEntrainement->click();
        QVERIFY(!App::state().ModeEntrainement);
        QCOMPARE(fx.files.shown.size(), 2);
        QCOMPARE(fx.dialogs.shown.size(), 1);
    }

    // After a training turn the switch to evaluation offers no action until
    // a pupil is identified: not the new operation, nor a check of the
    // training operation left open.
    void evaluationOffersNothingBeforeAPupil_data()
    {
        QTest::addColumn<bool>("listLoaded");
        QTest::addColumn<bool>("operationOpen");
        QTest::newRow("list chosen in the open dialog") << false << false;
        QTest::newRow("list already loaded") << true << false;
        QTest::newRow("training operation left open") << true << true;
    }
    void evaluationOffersNothingBeforeAPupil()
    {
        QFETCH(bool, listLoaded);
        QFETCH(bool, operationOpen);
        ExerciseFixture fx;
        MW& w = fx.window();
        if (listLoaded)
            QuimbalModule::Module().ReadThisFile(MakeList(fx.ListFolder() + "/List1.orv", kPupils));
        w.BBSuivant->click();
        answerRight(fx, 1);
        QVERIFY(offered(w.PBStartExec));
        if (operationOpen)
            fx.Draw(0, 4, 3);
        if (listLoaded)
            w.PBEntrainement->click();
        else
            enterEvaluation(fx, fx.ListFolder());
        QVERIFY(!App::state().ModeEntrainement);
        for (const QPushButton* b : {w.PBStartExec, w.PBStartVerif, w.PBTryAgain, w.PBNoTryAgain})
            QVERIFY(!offered(b));
        if (!operationOpen)
            return;
        w.EFResult->setText("7");
        QVERIFY(!offered(w.PBStartVerif));
        // Back in training the operation left open can be answered.
        w.PBEntrainement->click();
        w.EFResult->setText("8");
        QVERIFY(offered(w.PBStartVerif));
    }

    // A list opened from the recent files enters evaluation at once.
    void listFromTheRecentFiles()
    {
        ExerciseFixture fx;
        QuimbalModule::Module().ReadThisFile(MakeList(fx.ListFolder() + "/List1.orv", kPupils));
        fx.window().PBEntrainement->click();
        QVERIFY(!App::state().ModeEntrainement);
        QVERIFY(fx.files.shown.isEmpty() && fx.dialogs.shown.isEmpty());
    }

    // Each series of an identified pupil leaves a results file beside the
    // list: plain with the level's caption, or enciphered under the list
    // password with the level's number.
    void resultsFile_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("difficulty");
        QTest::newRow("public list") << QString() << "Difficulty: Standard";
        QTest::newRow("private list") << "alpha"
                                      << "Difficulty: 1";
    }
    void resultsFile()
    {
        QFETCH(QString, password);
        QFETCH(QString, difficulty);
        ExerciseFixture fx;
        MW& w = fx.window();
        App::state().NbrMaxEssais = 2;
        enterEvaluation(fx, fx.ListFolder(), password);
        nextPupil(fx, "dupont", "anna", "rose");
        QVERIFY(w.TimerExe.isActive());
        QCOMPARE(w.STStudentName->text(), QString("Anna Dupont"));
        w.RBMoyenne->click();
        w.series.ElapsedTime = 12;
        answerRight(fx, 2);
        const QString name = "DuAn(07-05-09 14h32mn7s).sec";
        QCOMPARE(resultsFiles(fx.ListFolder()), QStringList{name});
        QCOMPARE(App::state().ExeFile, QDir(fx.ListFolder()).filePath(name));
        const ResultsFile::Series s = readResults(App::state().ExeFile, password);
        QCOMPARE(s.identity, QString("Anna;Dupont;3324551527"));
        QCOMPARE(s.difficulty, difficulty);
        QCOMPARE(s.records, QStringList({"5;+;2;7;7;1;1;20.0;12 (s);1", "5;+;2;7;7;1;2;20.0;12 (s);1"}));
        QCOMPARE(ExerciseFixture::ReadFile(App::state().ExeFile).at(3), char(password.isEmpty() ? 0 : 1));
        // The series wrote its file before the result dialog.
        QCOMPARE(fx.dialogs.shown.last(), QString("BilanDlg"));
        QVERIFY(!w.TimerExe.isActive());
        if (!password.isEmpty()) {
            TPsw current = *CryptModule::state().CurrentPassWord;
            current.ShowPsw();
            QCOMPARE(current.Text(), password);
        }
    }

    // Stopped after answered operations: the file holds those, not the one open.
    void stoppedSeries()
    {
        ExerciseFixture fx;
        enterEvaluation(fx, fx.ListFolder());
        nextPupil(fx, "Dupont", "Anna", "rose");
        answerRight(fx, 1);
        fx.Draw(0, 4, 2);
        fx.window().BBStop->click();
        const QStringList found = resultsFiles(fx.ListFolder());
        QCOMPARE(found.size(), 1);
        QCOMPARE(readResults(QDir(fx.ListFolder()).filePath(found[0])).records.size(), 1);
    }

    // Without a pupil identified in this turn no series starts and nothing
    // is written, also not under the name of the pupil before.
    void noSeriesWithoutIdentification_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("not in the class") << "unknown";
        QTest::newRow("password refused") << "prompt";
        QTest::newRow("after the series of another pupil") << "after";
    }
    void noSeriesWithoutIdentification()
    {
        QFETCH(QString, how);
        ExerciseFixture fx;
        MW& w = fx.window();
        App::state().NbrMaxEssais = 1;
        enterEvaluation(fx, fx.ListFolder());
        nextPupil(fx, "Dupont", "Anna", "rose");
        answerRight(fx, 1);
        QCOMPARE(resultsFiles(fx.ListFolder()).size(), 1);
        if (how == "cancel")
            fx.dialogs.actions << Act::Cancel();
        if (how == "unknown")
            fx.dialogs.actions << Act::Identify("Durand", "Anna");
        if (how == "prompt")
            fx.dialogs.actions << Act::Identify("Martin", "Zoé") << Act::Cancel();
        if (how != "after")
            w.BBSuivant->click();
        QVERIFY(!offered(w.PBStartExec));
        w.StartExec();
        QVERIFY(!w.series.OperationOpen);
        fx.now = fx.now.addSecs(60);
        w.BBStop->click();
        QCOMPARE(resultsFiles(fx.ListFolder()).size(), 1);
    }

    // A series whose results file cannot be written is told to the pupil in
    // his words, not the teacher's: it was not saved, and he tells his
    // teacher. His mark is still shown, and nothing is left in the folder.
    // The class folder refuses writing to the pupil's account (written by
    // another account where the tests may switch: root is refused nothing),
    // or is gone.
    void seriesNotWritten_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("told");
        const QString english = "Your series could not be saved: tell your teacher.";
        QTest::newRow("English, folder refuses writing") << 0 << "refused" << english;
        QTest::newRow("French, folder refuses writing")
            << 1 << "refused" << QString::fromUtf8("Ta série n'a pas pu être enregistrée : préviens ton enseignant.");
        QTest::newRow("German, folder refuses writing")
            << 2 << "refused"
            << "Deine Serie konnte nicht gespeichert werden: sag es deiner Lehrkraft.";
        QTest::newRow("English, folder gone") << 0 << "gone" << english;
    }
    void seriesNotWritten()
    {
        QFETCH(int, langage);
        QFETCH(QString, how);
        QFETCH(QString, told);
        if (how == "refused" && !OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        ExerciseFixture fx(langage);
        const QString folder = fx.home.Documents() + "/Class";
        const QString path = enterEvaluation(fx, folder);
        nextPupil(fx, "Dupont", "Anna", "rose");
        answerRight(fx, 1);
        const QByteArray list = ExerciseFixture::ReadFile(path);
        const auto stop = [&] {
            fx.window().BBStop->click();
            return fx.boxes.Texts() == QStringList{told} && fx.boxes.shown[0].flags == 48
                   && fx.boxes.shown[0].title == QuimbalModule::state().StrError
                   && fx.dialogs.shown.last() == "BilanDlg";
        };
        if (how == "gone") {
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(stop());
            return;
        }
        OpenToEveryone(folder);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        QCOMPARE(AsOtherAccount(stop), std::optional<bool>(true));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"List1.orv"});
        QCOMPARE(ExerciseFixture::ReadFile(path), list);
    }

    // A series whose program is killed while it writes its results file
    // leaves a hidden, cut copy in the class folder. A series written later
    // leaves it while it is young (it may be a write under way on another
    // computer sharing the folder) and once it is old until ten minutes
    // after its program's last look through the folder; the first series
    // written after that removes it.
    void killedWriteRemovedOnceOld()
    {
        ExerciseFixture fx;
        App::state().NbrMaxEssais = 1;
        enterEvaluation(fx, fx.ListFolder());
        const QString folder = fx.ListFolder();
        nextPupil(fx, "Dupont", "Anna", "rose");
        QVERIFY(KillDuringWrite(16, [&fx] { answerRight(fx, 1); }));
        const QStringList killed = resultsCopies(folder);
        QCOMPARE(killed.size(), 1);
        QVERIFY(killed[0].startsWith(".DuAn(07-05-09 14h32mn7s).sec.~koravendel-write-"));
        QVERIFY(resultsFiles(folder).isEmpty());
        answerRight(fx, 1);
        QCOMPARE(resultsFiles(folder).size(), 1);
        QCOMPARE(resultsCopies(folder), killed);
        QVERIFY(WrittenAgo(folder + "/" + killed[0], FileNames::kLeftoverSeconds));
        nextPupil(fx, "Martin", "Zoé", "lilas");
        answerRight(fx, 1);
        QCOMPARE(resultsFiles(folder).size(), 2);
        QCOMPARE(resultsCopies(folder), killed);
        MoveLeftoverClock(FileNames::kLeftoverSeconds);
        nextPupil(fx, "Dupont", "Anna", "rose");
        answerRight(fx, 1);
        QCOMPARE(resultsFiles(folder).size(), 3);
        QCOMPARE(resultsCopies(folder), QStringList());
    }

    // What a series written removes of the class folder: the regular files
    // named exactly as a results file's hidden copies are, once old. Nothing
    // else, whatever its age: not a name that only looks like one (another
    // file's copy, the list's, one named by the hash of a long name), not a
    // results file or a lock file, not a FIFO, socket, folder or link at
    // such a name, nor what a link points to.
    void leftoversOfResultsFiles_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("removed");
        const QString series = "DuAn(07-05-09 14h32mn7s).sec";
        const QString mark = ".~koravendel-write-";
        const QString copy = "." + series + mark + "Ab3xYz12";
        const int old = FileNames::kLeftoverSeconds;
        const int day = 86400;
        QTest::newRow("old enough") << copy << "file" << old << true;
        QTest::newRow("of a next free name, a day old") << ".MaZo(06-05-09 09h12mn45s)(2).sec" + mark + "00000000"
                                                        << "file" << day << true;
        QTest::newRow("of an accented prefix, a day old")
            << QString::fromUtf8(".ZoÉl(06-05-09 09h12mn45s).sec") + mark + "ZZZZZZZZ"
            << "file" << day << true;
        QTest::newRow("just written") << copy << "file" << 0 << false;
        QTest::newRow("a minute short") << copy << "file" << old - 60 << false;
        QTest::newRow("written later than now") << copy << "file" << -3600 << false;
        const QStringList lookAlikes{
            series + mark + "Ab3xYz12",
            "." + series + mark + "Ab3xYz1",
            "." + series + mark + "Ab3xYz123",
            "." + series + mark + "Ab-xYz12",
            copy + ".bak",
            "." + series + "~koravendel-write-Ab3xYz12",
            ".DuAn(07-05-09 14h32mn7s).SEC" + mark + "Ab3xYz12",
            ".DuAn.sec" + mark + "Ab3xYz12",
            ".notes.txt" + mark + "Ab3xYz12",
            ".List1.orv" + mark + "Ab3xYz12",
            ".fb66cdf5559dbd85ad49b2706e1ce2825d1244e94aef9c6c47b1f98e39f107e7" + mark + "Ab3xYz12",
            "." + series + ".~koravendel-lock",
            ".List1.orv.~koravendel-lock",
            series,
        };
        for (const QString& name : lookAlikes)
            QTest::newRow(qPrintable(name)) << name << "file" << day << false;
        const QStringList kinds{"FIFO", "socket", "folder", "dangling link", "link to a file", "link to /dev/zero"};
        for (const QString& kind : kinds)
            QTest::newRow(qPrintable(kind + " at a copy's name")) << copy << kind << day << false;
    }
    void leftoversOfResultsFiles()
    {
        QFETCH(QString, entry);
        QFETCH(QString, kind);
        QFETCH(int, age);
        QFETCH(bool, removed);
        ExerciseFixture fx;
        App::state().NbrMaxEssais = 1;
        enterEvaluation(fx, fx.ListFolder());
        const QString folder = fx.ListFolder();
        const QString path = folder + "/" + entry;
        QVERIFY(kind == "file" ? !WriteFile(path, "cut").isEmpty() : MakeOddEntry(kind, path));
        for (const QString& name :
             QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            QVERIFY(WrittenAgo(folder + "/" + name, age));
        QStringList expected = entryStates(folder);
        if (removed)
            QCOMPARE(expected.removeAll(entry + ": " + EntryState(path)), 1);
        nextPupil(fx, "Dupont", "Anna", "rose");
        answerRight(fx, 1);
        QVERIFY(QFileInfo(App::state().ExeFile).isFile());
        expected << QFileInfo(App::state().ExeFile).fileName() + ": " + EntryState(App::state().ExeFile);
        expected.sort();
        QCOMPARE(entryStates(folder), expected);
    }

    // Two series of one pupil in the same second make two files.
    void sameSecond()
    {
        ExerciseFixture fx;
        App::state().NbrMaxEssais = 1;
        enterEvaluation(fx, fx.ListFolder());
        for (int i = 0; i < 2; ++i) {
            nextPupil(fx, "Dupont", "Anna", "rose");
            answerRight(fx, 1);
        }
        QCOMPARE(resultsFiles(fx.ListFolder()),
                 QStringList({"DuAn(07-05-09 14h32mn7s)(2).sec", "DuAn(07-05-09 14h32mn7s).sec"}));
    }

    // Whatever the names of the list hold, the file stays in the list's
    // folder: a name beginning with ":" is no resource path (nothing is
    // written in the working folder).
    void nameStaysInTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("file");
        QTest::newRow("dots and slashes") << "./"
                                          << ".."
                                          << "._..(07-05-09 14h32mn7s).sec";
        QTest::newRow("leading colon") << ":)upont"
                                       << "Anna"
                                       << ":)An(07-05-09 14h32mn7s).sec";
    }
    void nameStaysInTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstName);
        QFETCH(QString, file);
        ExerciseFixture fx;
        const QString working = fx.home.Documents() + "/working";
        QVERIFY(QDir().mkpath(working));
        const QString kept = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working));
        App::state().NbrMaxEssais = 1;
        enterEvaluation(fx, fx.ListFolder(), QString(), {{name, firstName, "pw"}});
        nextPupil(fx, name, firstName, "pw");
        answerRight(fx, 1);
        QDir::setCurrent(kept);
        QCOMPARE(resultsFiles(fx.ListFolder()), QStringList{file});
        QCOMPARE(QDir(working).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(readResults(fx.ListFolder() + "/" + file).records.size(), 1);
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    // An entry at the name, a link whose target is missing among them, takes
    // the name: the results file is never written through a link (which
    // would put it outside the class folder).
    void danglingLinkAtTheName()
    {
        ExerciseFixture fx;
        const QString outside = fx.home.Documents() + "/outside";
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir().mkpath(fx.ListFolder()));
        QVERIFY(QFile::link(outside + "/file", fx.ListFolder() + "/DuAn(07-05-09 14h32mn7s).sec"));
        App::state().NbrMaxEssais = 1;
        enterEvaluation(fx, fx.ListFolder());
        nextPupil(fx, "Dupont", "Anna", "rose");
        answerRight(fx, 1);
        QVERIFY(QDir(outside).isEmpty());
        QVERIFY(QFileInfo(fx.ListFolder() + "/DuAn(07-05-09 14h32mn7s).sec").isSymLink());
        QCOMPARE(App::state().ExeFile, fx.ListFolder() + "/DuAn(07-05-09 14h32mn7s)(2).sec");
        QCOMPARE(readResults(App::state().ExeFile).records.size(), 1);
    }

    // On a full disk no results file is left (not even an empty one) and the
    // pupil is told; the result is still shown.
    void fullDisk()
    {
        ExerciseFixture fx;
        enterEvaluation(fx, fx.ListFolder());
        nextPupil(fx, "Dupont", "Anna", "rose");
        answerRight(fx, 1);
        {
            FileSizeLimit limit(16);
            fx.window().BBStop->click();
        }
        QCOMPARE(resultsFiles(fx.ListFolder()), QStringList());
        QCOMPARE(QDir(fx.ListFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"List1.orv"});
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, QString("Your series could not be saved: tell your teacher."));
        QCOMPARE(fx.dialogs.shown.last(), QString("BilanDlg"));
    }

    // A series under way while the teacher changes the list's password or
    // privacy, or while its file is damaged (also where only its counts in
    // clear tell it), grown too large, replaced by a FIFO (never opened),
    // removed or made unreadable, which would refuse the pupil's login now,
    // is kept all the same, written as the pupil began it (the list's privacy
    // and password then), and the pupil is told, as good news, that it was
    // saved, why the list is to be opened again, and to tell his teacher; his
    // result follows. A list only rewritten (a pupil added) tells nothing.
    void seriesKeptAcrossAListChange_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("told");
        const QString changed = "Your series was saved. The class list has been changed since it was opened: its "
                                "password or its privacy is no longer the same. Tell your teacher to open the class "
                                "list again.";
        const QString damaged = "Your series was saved. The class list can no longer be read: its file is damaged. "
                                "Tell your teacher to save the class list again in Orvantelline, or to put back a "
                                "copy of its file.";
        const QString unreadable = "Your series was saved. The class list can no longer be found or opened. Tell "
                                   "your teacher to open the class list again.";
        QTest::newRow("list password changed") << "alpha"
                                               << "beta" << changed;
        QTest::newRow("private list made public") << "alpha"
                                                  << "" << changed;
        QTest::newRow("public list made private") << ""
                                                  << "beta" << changed;
        QTest::newRow("file cut in its marker") << "alpha"
                                                << "cut" << damaged;
        QTest::newRow("header damaged") << ""
                                        << "header" << damaged;
        QTest::newRow("file random after byte 16") << "alpha"
                                                   << "random after byte 16" << damaged;
        QTest::newRow("file's password field changed") << "alpha"
                                                       << "password field changed" << changed;
        QTest::newRow("file removed") << "alpha"
                                      << "removed" << unreadable;
        QTest::newRow("a folder at its name") << ""
                                              << "folder" << unreadable;
        QTest::newRow("file grown too large")
            << "alpha"
            << "too large"
            << "Your series was saved. The class list can no longer be read: its file is far too large to be a class "
               "list. Tell your teacher to save the class list again in Orvantelline, or to put back a copy of its "
               "file.";
        QTest::newRow("a FIFO at its name")
            << ""
            << "fifo"
            << "Your series was saved. The class list can no longer be read: a special file (a named pipe or a "
               "device) has taken the place of its file. Tell your teacher to save the class list again in "
               "Orvantelline.";
        QTest::newRow("a pupil added, same password") << "alpha"
                                                      << "alpha" << QString();
    }
    void seriesKeptAcrossAListChange()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, onDisk);
        QFETCH(QString, told);
        ExerciseFixture fx;
        App::state().NbrMaxEssais = 2;
        const QString path = enterEvaluation(fx, fx.ListFolder(), listPassword);
        nextPupil(fx, "Dupont", "Anna", "rose");
        answerRight(fx, 1);
        if (onDisk == "cut") {
            WriteFile(path, ReadFile(path).left(30));
        } else if (onDisk == "header") {
            WriteFile(path, QByteArray(4, '\0') + ReadFile(path).mid(4, 4) + QByteArray(4, 'x'));
        } else if (onDisk == "random after byte 16" || onDisk == "password field changed") {
            WriteFile(path, HitPrivateList(ReadFile(path), onDisk));
        } else if (onDisk == "removed" || onDisk == "folder") {
            QVERIFY(QFile::remove(path));
            QVERIFY(onDisk == "removed" || QDir().mkdir(path));
        } else if (onDisk == "too large") {
            QVERIFY(QFile::resize(path, qint64(65) << 20));
        } else if (onDisk == "fifo") {
            QVERIFY(QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        } else {
            MakeList(path, kPupils + QList<Pupil>{{"Petit", "Léo"}}, onDisk);
        }
        answerRight(fx, 1);

        QCOMPARE(fx.boxes.Texts(), told.isEmpty() ? QStringList() : QStringList{told});
        if (!told.isEmpty()) {
            QCOMPARE(fx.boxes.shown[0].flags, MessageBoxes::kInformationOk);
            QCOMPARE(fx.boxes.shown[0].title, QString("Series saved"));
        }
        QCOMPARE(fx.dialogs.shown.last(), QString("BilanDlg"));
        const QStringList found = resultsFiles(fx.ListFolder());
        QCOMPARE(found.size(), 1);
        const QString results = QDir(fx.ListFolder()).filePath(found[0]);
        QCOMPARE(ExerciseFixture::ReadFile(results).at(3), char(listPassword.isEmpty() ? 0 : 1));
        const ResultsFile::Series s = readResults(results, listPassword);
        QCOMPARE(s.identity, QString("Anna;Dupont;3324551527"));
        QCOMPARE(s.records.size(), 2);
    }

    // The news as the pupil sees it, in each language, where the list's file
    // grew too large or a FIFO took its name during his series: saved, and
    // what his teacher is to do.
    void seriesSavedNewsInEachLanguage_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("onDisk");
        const char* const names[] = {"en", "fr", "de"};
        for (int langage = 0; langage < 3; ++langage)
            for (const char* onDisk : {"too-large", "fifo"})
                QTest::addRow("%s, %s", names[langage], onDisk) << langage << QString(onDisk);
    }
    void seriesSavedNewsInEachLanguage()
    {
        QFETCH(int, langage);
        QFETCH(QString, onDisk);
        ExerciseFixture fx(langage);
        App::state().NbrMaxEssais = 2;
        const QString path = enterEvaluation(fx, fx.ListFolder());
        nextPupil(fx, "Dupont", "Anna", "rose");
        answerRight(fx, 1);
        if (onDisk == "fifo")
            QVERIFY(QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        else
            QVERIFY(QFile::resize(path, qint64(65) << 20));
        RealBox box(QStringLiteral("exercise-series-saved-list-%1-%2").arg(onDisk).arg(langage));
        answerRight(fx, 1);
        QVERIFY(box.seen);
        const QuimbalModule::State& m = QuimbalModule::state();
        QCOMPARE(box.text, onDisk == "fifo" ? m.StrSeriesSavedListSpecial : m.StrSeriesSavedListTooLarge);
        QCOMPARE(box.title, m.StrSeriesSaved);
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(resultsFiles(fx.ListFolder()).size(), 1);
    }

    // Whether the list still opens as the turn began it is told as the
    // login tells it, by the whole file: a list of thousands of pupils
    // replaced during the series by one whose header and, private, marker
    // field are whole but whose records are past reading no longer opens,
    // and the pupil is told so; the whole file was read for it. The same
    // list unchanged since the login is not read again: no more is read when
    // the series is written than a few hundred bytes, and nothing is told.
    void seriesJudgesAReplacedListWhole_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<bool>("damaged");
        for (const QString& password : {QString(), QString("alpha")}) {
            const char* const list = password.isEmpty() ? "public list" : "private list";
            QTest::addRow("%s unchanged", list) << password << "unchanged" << false;
            QTest::addRow("%s, what no list holds after its first 56 bytes", list) << password << "garbage" << true;
            QTest::addRow("%s cut in its last record", list) << password << "cut" << true;
        }
    }
    void seriesJudgesAReplacedListWhole()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, onDisk);
        QFETCH(bool, damaged);
        ExerciseFixture fx;
        App::state().NbrMaxEssais = 2;
        QList<Pupil> pupils = kPupils;
        for (int k = 0; k < 3000; ++k)
            pupils.append({QString("Dupont%1").arg(k), "Anna"});
        const QString path = enterEvaluation(fx, fx.ListFolder(), listPassword, pupils);
        nextPupil(fx, "Dupont", "Anna", "rose");
        answerRight(fx, 1);
        // The header and the marker field (56 bytes) kept, then what no list
        // holds; or the last record's last bytes gone.
        if (onDisk == "garbage")
            WriteFile(path, ReadFile(path).left(56) + QByteArray(100000, '\xff'));
        else if (onDisk == "cut")
            WriteFile(path, ReadFile(path).chopped(5));
        const qint64 listBytes = QFileInfo(path).size();

        const qint64 before = BytesRead();
        QVERIFY2(before >= 0, "the kernel does not count the bytes read (/proc/self/io)");
        answerRight(fx, 1);
        const qint64 read = BytesRead() - before;
        if (damaged) {
            QCOMPARE(fx.boxes.Texts(),
                     QStringList{"Your series was saved. The class list can no longer be read: its file is damaged. "
                                 "Tell your teacher to save the class list again in Orvantelline, or to put back a "
                                 "copy of its file."});
            QCOMPARE(fx.boxes.shown[0].flags, MessageBoxes::kInformationOk);
            QCOMPARE(fx.boxes.shown[0].title, QString("Series saved"));
            QVERIFY2(read >= listBytes, qPrintable(QString("%1 bytes read of %2").arg(read).arg(listBytes)));
        } else {
            QVERIFY2(read < 4096, qPrintable(QString("%1 bytes read").arg(read)));
            QCOMPARE(fx.boxes.Texts(), QStringList());
        }
        QCOMPARE(resultsFiles(fx.ListFolder()).size(), 1);
    }

    // Through a network share, where each request is a round trip to the
    // server: a series whose list is unchanged since the pupil's login,
    // which read it whole, asks one request of it, its name looked up, and
    // opens none of it, the first series after the list was opened or
    // changed too; one whose list was rewritten during the series reads it
    // (the letting go of a file read, which the system sends when it
    // pleases, is left out).
    void seriesAskAnUnchangedListOnce_data() { ListPasswordRows(); }
    void seriesAskAnUnchangedListOnce()
    {
        QFETCH(QString, listPassword);
        const SharedFolder share("flock", ShareOptions{0, true, 0, QString()});
        SHARED_FOLDER_MOUNTED(share);
        ExerciseFixture fx;
        App::state().NbrMaxEssais = 1;
        // The password of a private list opened before, still held: nothing
        // to a public list.
        TPsw& held = *CryptModule::state().ListFilePassWord;
        held.SetText("earlier");
        held.HidePsw();
        enterEvaluation(fx, share.Computer(0), listPassword);
        const auto asked = [&share] {
            return QString::fromUtf8(ReadFile(share.Log(0)))
                .split('\n')
                .filter(QRegularExpression("^(lookup|getattr|open|read) /List1\\.orv( |$)"));
        };
        const auto rewritten = [&] {
            MakeList(share.Folder() + "/List1.orv", kPupils + QList<Pupil>{{"Petit", "Léo"}}, listPassword);
        };
        const auto series = [&](const std::function<void()>& during) {
            nextPupil(fx, "Dupont", "Anna", "rose");
            const qsizetype before = asked().size();
            during();
            answerRight(fx, 1);
            return asked().mid(before);
        };
        const QStringList once{"lookup /List1.orv"};
        for (int k = 0; k < 2; ++k)
            QCOMPARE(series([] {}), once);
        QVERIFY(series(rewritten).contains("read /List1.orv"));
        QCOMPARE(series([] {}), once);
        rewritten();
        QCOMPARE(series([] {}), once);
        QCOMPARE(fx.boxes.Texts(), QStringList());
        QCOMPARE(resultsFiles(share.Folder()).size(), 5);
    }

    // Another list opened during a turn: the series still goes to the pupil,
    // the list folder and the password of its turn.
    void anotherListDuringATurn()
    {
        ExerciseFixture fx;
        enterEvaluation(fx, fx.ListFolder(), "alpha");
        nextPupil(fx, "Dupont", "Anna", "rose");
        answerRight(fx, 2);
        const QString other = MakeList(fx.home.Documents() + "/Other/List2.orv", {{"Dupont", "Anna", "x"}}, "beta");
        fx.dialogs.actions << Act::TypePassword("beta");
        PupilList::ReadBinData(other);
        QCOMPARE(PupilList::state().CurrentFileAbsolutePath, other);
        fx.window().BBStop->click();
        QVERIFY(resultsFiles(fx.home.Documents() + "/Other").isEmpty());
        const QStringList found = resultsFiles(fx.ListFolder());
        QCOMPARE(found.size(), 1);
        const ResultsFile::Series s = readResults(QDir(fx.ListFolder()).filePath(found[0]), "alpha");
        QCOMPARE(s.identity, QString("Anna;Dupont;3324551527"));
        QCOMPARE(s.records.size(), 2);
    }

    // The settings dialog cancelled keeps evaluation mode and the language before it.
    void settingsCancelled()
    {
        ExerciseFixture fx;
        const QString path = MakeList(fx.ListFolder() + "/List1.orv", kPupils);
        fx.files.answers << path;
        fx.dialogs.actions << [](QDialog& d) {
            PrefsDlg& prefs = static_cast<PrefsDlg&>(d);
            prefs.PPLangage_Change(2);
            prefs.PBCancel->click();
        };
        fx.window().PBEntrainement->click();
        QVERIFY(!App::state().ModeEntrainement);
        QCOMPARE(fx.window().STNbrOps->text(), QString("Number of operations:"));
    }
};

QTEST_MAIN(TestTurns)
#include "tst_turns.moc"
