// The class-list program saving the teacher's list again and again while the
// exercise program writes the same file: each round a pupil "Teacher<i>" is
// added and the list saved over its file.
//
//   classlist_looper LIST ROUNDS PAUSE_MS HALF_WAY [LIST_PASSWORD]
//
// Prints "ready" once the list is open and starts on a line read from its
// input. Then for each round one line "saved <passwords> <pupils>" when the
// save was done: the pupil passwords the list holds once saved (those the
// exercise program stored are taken in) and the pupils added since the save
// before; else "refused <ms> <cause>": how long the save took, and "busy"
// (the other program held the lock all through the wait), "lock lost" (lost
// each time it was taken within the wait) or "unexplained"
// (Looper::TellRound). And one line "box <text>" for each box a save
// showed, the question about a file changed on disk answered "Keep the
// file". Before its round HALF_WAY it
// waits until the file holds a pupil password that the exercise program
// stored; a line "unmet <what>" tells when it waited in vain. Exits with 1
// when the list cannot be opened.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListFile.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/ClassListChanges.h"
#include "core/FileErrors.h"
#include "tests/twowriters/Looper.h"
#include "testsupport/PswAnswers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

using namespace classlist;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const Looper::Arguments arguments = Looper::Read(app.arguments());

    ClassListFixture fx;
    if (!arguments.listPassword.isEmpty())
        fx.dialogs.actions << PswAnswers::Type(arguments.listPassword);
    AListModule::state().Merge = false;
    if (!ListDocument::ReadBinData(arguments.path))
        return 1;
    const QList<Looper::Cause> causes = {
        {"busy", AListModule::state().StrListBusy},
        {"lock lost", QFileInfo(arguments.path).fileName() + ": " + FileErrors::Text(FileErrors::LockLost)}};
    QTextStream out(stdout);
    Looper::WaitForStart(out);

    const auto hasPassword = [](const ClassListChanges::Pupil& pupil) {
        return !ClassListChanges::IsNoPassword(pupil.password);
    };
    const auto anyPassword = [&hasPassword](const QList<ClassListChanges::Pupil>& pupils) {
        return std::any_of(pupils.begin(), pupils.end(), hasPassword);
    };
    QStringList added;
    for (int i = 1; i <= arguments.rounds; ++i) {
        if (i == Looper::HalfWay(arguments))
            Looper::WaitForList(arguments, "a pupil password stored", anyPassword, out);
        added << QStringLiteral("Teacher%1").arg(i);
        fx.AddPupil(added.last(), QStringLiteral("Kim"));
        App::state().SomeThingHasChanged = true;
        fx.boxes.answers = {MessageBoxes::CancelPressed};
        QString written;
        QElapsedTimer took;
        took.start();
        if (ListDocument::SaveBin()) {
            const QList<ClassListChanges::Pupil> pupils = ClassListChanges::Pupils(AListModule::state().MyRecord);
            const auto passwords = std::count_if(pupils.begin(), pupils.end(), hasPassword);
            written = QStringLiteral("saved %1 %2").arg(passwords).arg(added.join(QLatin1Char(' ')));
            added.clear();
        }
        Looper::TellRound(out, written, took.elapsed(), fx.boxes, causes);
        Looper::Pause(arguments);
    }
    return 0;
}
