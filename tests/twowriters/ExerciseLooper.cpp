// The exercise program storing pupils' passwords again and again while the
// class-list program saves the same file: in round k the list is followed
// again, as the program does before it identifies a pupil, and the pupil
// "Pupil<k>", who has no password yet, stores "pw<k>".
//
//   exercise_looper LIST ROUNDS PAUSE_MS HALF_WAY [LIST_PASSWORD]
//
// Prints "ready" once the list is open and starts on a line read from its
// input. Then for each round one line "stored Pupil<k> pw<k>" when the
// password was stored, else "refused <ms> <cause>": how long the store
// took, and "busy" (the other program held the lock all through the wait),
// "not saved" (the box of a store that failed otherwise, the lock lost each
// time it was taken within the wait among them: it does not tell them
// apart) or "unexplained" (Looper::TellRound). And one line "box <text>"
// for each box a store showed. Before its round
// HALF_WAY (31 of 60) it waits until the file holds the pupil "Teacher31",
// whom the class-list program's 31st save adds; a line "unmet <what>" tells when it
// waited in vain. Exits with 1 when the list cannot be opened.
#include "core/ClassListChanges.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalModule.h"
#include "exercise/tests/ExerciseFixture.h"
#include "tests/twowriters/Looper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

using namespace exercise;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const Looper::Arguments arguments = Looper::Read(app.arguments());

    ExerciseFixture fx;
    if (!arguments.listPassword.isEmpty())
        fx.dialogs.actions << Act::TypePassword(arguments.listPassword);
    PupilList::ReadBinData(arguments.path);
    const QuimbalModule::State& module = QuimbalModule::state();
    if (!module.AListIsOpen)
        return 1;
    const QList<Looper::Cause> causes = {{"busy", module.StrListBusy}, {"not saved", module.StrPswNotSaved}};
    QTextStream out(stdout);
    Looper::WaitForStart(out);

    const QString halfWay = QStringLiteral("Teacher%1").arg(Looper::HalfWay(arguments));
    const auto halfWayAdded = [&halfWay](const QList<ClassListChanges::Pupil>& pupils) {
        return std::any_of(pupils.begin(), pupils.end(),
                           [&halfWay](const ClassListChanges::Pupil& pupil) { return pupil.name == halfWay; });
    };
    for (int k = 1; k <= arguments.rounds; ++k) {
        if (k == Looper::HalfWay(arguments))
            Looper::WaitForList(arguments, "the pupil " + halfWay, halfWayAdded, out);
        PupilList::FollowFile();
        const QString name = QStringLiteral("Pupil%1").arg(k);
        const QString password = QStringLiteral("pw%1").arg(k);
        const std::optional<qsizetype> record = ClassListChanges::Find(module.MyRecord, name, QStringLiteral("Kim"));
        QElapsedTimer took;
        took.start();
        const bool stored = record && PupilList::StorePupilPassword(*record, password);
        Looper::TellRound(out, stored ? QStringLiteral("stored %1 %2").arg(name, password) : QString(), took.elapsed(),
                          fx.boxes, causes);
        Looper::Pause(arguments);
    }
    return 0;
}
