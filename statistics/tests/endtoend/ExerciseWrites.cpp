// The exercise program's side of the road of a series: in evaluation mode,
// pupils of a private list (English) and of a public list (French) each
// answer a series of three operations at their level, at their own time,
// and so do those of a private list whose password the teacher changes
// during the last series; the lists and their results files are left in
// $SUITE_HANDOFF for the statistics program.
#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/PrefsDlg.h"
#include "exercise/tests/ExerciseFixture.h"

#include <QDir>
#include <QTest>
#include <functional>

using namespace exercise;

namespace {

struct Turn {
    QString name;
    QString firstName;
    QString password;
    QDateTime when;
    // 0 Beginner, 1 Standard, 2 Expert.
    int level;
    // Gives the last operation up instead of answering it.
    bool givesUp;
};

// Evaluation mode on the list at path, three operations a series.
void enterEvaluation(ExerciseFixture& fx, const QString& path, const QString& password)
{
    fx.files.answers << path;
    if (!password.isEmpty())
        fx.dialogs.actions << Act::TypePassword(password);
    fx.dialogs.actions << [](QDialog& d) {
        PrefsDlg& prefs = static_cast<PrefsDlg&>(d);
        prefs.EFNbrMaxExec->setText("3");
        prefs.PBOk->click();
    };
    fx.window().PBEntrainement->click();
}

// The turn's series; meanwhile runs after its first answer.
void play(ExerciseFixture& fx, const Turn& turn, const std::function<void()>& meanwhile = {})
{
    MW& w = fx.window();
    fx.now = turn.when;
    fx.dialogs.actions << Act::Identify(turn.name, turn.firstName) << Act::TypePassword(turn.password);
    w.BBSuivant->click();
    QRadioButton* const levels[] = {w.RBBasse, w.RBMoyenne, w.RBElevee};
    levels[turn.level]->click();
    fx.Draw(0, 5, 2);
    fx.Answer("7");
    if (meanwhile)
        meanwhile();
    w.series.ElapsedTime = 20;
    fx.Draw(2, 6, 7);
    fx.Answer("42");
    w.series.ElapsedTime = 45;
    fx.dialogs.actions << Act::PressOk();
    fx.Draw(1, 9, 4);
    if (turn.givesUp) {
        fx.Answer("4");
        w.PBNoTryAgain->click();
    } else {
        fx.Answer("5");
    }
}

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
}

} // namespace

class ExerciseWrites : public QObject {
    Q_OBJECT
private slots:
    void write_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("folder");
        // The list password the teacher sets during the last series.
        QTest::addColumn<QString>("changedTo");
        QTest::newRow("private list, English") << 0 << QString::fromUtf8("Ciel d'été") << "Private" << QString();
        QTest::newRow("public list, French") << 1 << QString() << "Public" << QString();
        QTest::newRow("password changed during a series") << 0 << QString::fromUtf8("Ciel d'été") << "Changed"
                                                          << "Soleil";
    }
    void write()
    {
        QFETCH(int, langage);
        QFETCH(QString, listPassword);
        QFETCH(QString, folder);
        QFETCH(QString, changedTo);
        const QString handoff = qEnvironmentVariable("SUITE_HANDOFF");
        QVERIFY(!handoff.isEmpty());
        QDir(QDir(handoff).filePath(folder)).removeRecursively();

        ExerciseFixture fx(langage);
        const QList<Pupil> pupils = {{"Martin", QString::fromUtf8("Zoé"), "lilas"},
                                     {"Dupont", "Anna", "rose"},
                                     {"Petit", QString::fromUtf8("Léo"), "mer"}};
        const QString list = MakeList(fx.ListFolder() + "/CM1 A.orv", pupils, listPassword);
        enterEvaluation(fx, list, listPassword);
        const QDate day(2009, 5, 7);
        const Turn turns[] = {
            {"Martin", QString::fromUtf8("Zoé"), "lilas", QDateTime(day, QTime(9, 5, 30)), 2, false},
            {"Dupont", "Anna", "rose", QDateTime(day, QTime(9, 12, 4)), 0, true},
            {"Petit", QString::fromUtf8("Léo"), "mer", QDateTime(day.addDays(1), QTime(14, 0, 59)), 1, false},
            {"Martin", QString::fromUtf8("Zoé"), "lilas", QDateTime(day.addDays(7), QTime(10, 30, 0)), 0, true},
        };
        for (const Turn& turn : turns) {
            if (changedTo.isEmpty() || &turn != &turns[3]) {
                play(fx, turn);
                continue;
            }
            // The teacher saves the list under its new password.
            play(fx, turn, [&] { MakeList(list, pupils, changedTo); });
        }
        QCOMPARE(QDir(fx.ListFolder()).entryList({"*.sec"}).size(), 4);
        // The pupil whose series ran while the list changed was told, once.
        QCOMPARE(fx.boxes.shown.size(), changedTo.isEmpty() ? 0 : 1);
        copyFolder(fx.ListFolder(), QDir(handoff).filePath(folder));
    }
};

QTEST_MAIN(ExerciseWrites)
#include "ExerciseWrites.moc"
