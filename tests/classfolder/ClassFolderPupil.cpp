// The exercise program as a pupil uses it in a class folder, run by a test
// as the pupil's own account (its groups, its umask):
//
//   classfolder_pupil LIST NAME FIRST_NAME PASSWORD
//
// First what the teacher does at the pupil's computer: evaluation mode, the
// class list at LIST opened, series of one operation. Then the pupil's turn:
// he identifies himself as FIRST_NAME NAME and chooses PASSWORD, which is
// stored in LIST, then answers his operation, whose results file is written
// beside LIST. Prints one line "box <text>" for each box shown. Exits with 0
// when the pupil was identified and no box was shown, 1 otherwise.
#include "exercise/MW.h"
#include "exercise/PrefsDlg.h"
#include "exercise/tests/ExerciseFixture.h"

#include <QApplication>
#include <QTextStream>

using namespace exercise;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    ExerciseFixture fx;
    MW& w = fx.window();

    fx.files.answers << arguments.value(1);
    fx.dialogs.actions << [](QDialog& d) {
        PrefsDlg& prefs = static_cast<PrefsDlg&>(d);
        prefs.EFNbrMaxExec->setText(QStringLiteral("1"));
        prefs.PBOk->click();
    };
    w.PBEntrainement->click();

    fx.dialogs.actions << Act::Identify(arguments.value(2), arguments.value(3))
                       << Act::DefinePassword(arguments.value(4));
    w.BBSuivant->click();
    const bool identified = !w.STStudentName->text().isEmpty();
    if (identified) {
        fx.dialogs.actions << Act::PressOk();
        fx.Draw(2, 7, 8);
        fx.Answer(QStringLiteral("56"));
    }

    QTextStream out(stdout);
    const QStringList boxes = fx.boxes.Texts();
    for (const QString& text : boxes)
        out << "box " << text << Qt::endl;
    return identified && boxes.isEmpty() ? 0 : 1;
}
