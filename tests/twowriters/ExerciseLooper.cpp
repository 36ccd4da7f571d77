// The exercise program storing pupils' passwords again and again while the
// class-list program saves the same file: in round k the list is followed
// again, as the program does before it identifies a pupil, and the pupil
// "Pupil<k>", who has no password yet, stores "pw<k>".
//
//   exercise_looper LIST ROUNDS [LIST_PASSWORD]
//
// Prints "ready" once the list is open and starts on a line read from its
// input. Then one line "stored Pupil<k> pw<k>" for each password stored, and
// one line "box <text>" for each box a store showed. Exits with 1 when the
// list cannot be opened.
#include "ClassListChanges.h"
#include "ExerciseFixture.h"
#include "PupilList.h"
#include "QuimbalModule.h"

#include <QApplication>
#include <QTextStream>
#include <QThread>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString path = arguments.value(1);
    const int rounds = arguments.value(2).toInt();
    const QString listPassword = arguments.value(3);

    ExerciseFixture fx;
    if (!listPassword.isEmpty())
        fx.dialogs.actions << Act::TypePassword(listPassword);
    PupilList::ReadBinData(path);
    const QuimbalModule::State& module = QuimbalModule::state();
    if (!module.AListIsOpen)
        return 1;
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();

    for (int k = 1; k <= rounds; ++k) {
        PupilList::FollowFile();
        const QString name = QStringLiteral("Pupil%1").arg(k);
        const QString password = QStringLiteral("pw%1").arg(k);
        const std::optional<qsizetype> record = ClassListChanges::Find(module.MyRecord, name, QStringLiteral("Kim"));
        if (record && PupilList::StorePupilPassword(*record, password))
            out << "stored " << name << ' ' << password << Qt::endl;
        for (const MessageBoxes::Script::Box& box : fx.boxes.shown)
            out << "box " << box.text << Qt::endl;
        fx.boxes.shown.clear();
        // A pause, as between a user's commands, leaves the lock free most of
        // the time: a program waiting for it looks again 100 ms later, then
        // twice as long each time, so a loop without one would keep the
        // other waiting to its end.
        QThread::msleep(40);
    }
    return 0;
}
