// The class-list program as a teacher uses it in a class folder, run by a
// test as the teacher's own account (its home, its groups, its umask):
//
//   classfolder_teacher new        a new list of the pupils Pupil1 Kim and
//                                  Pupil2 Kim, saved where Save As proposes:
//                                  "List1.orv" in the list folder tree it
//                                  makes under the account's Documents
//   classfolder_teacher save LIST  the list at LIST opened, a pupil
//                                  "Teacher1 Kim" added, and saved
//
// Prints the list's path once saved, then one line "box <text>" for each
// box shown. Exits with 0 when the list was saved, 1 otherwise.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFile.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/Folders.h"

#include <QApplication>
#include <QTextStream>

using namespace classlist;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The account's own home, where the fixture put a private one: Save As
    // makes its folders under the account's Documents.
    const QByteArray home = qgetenv("HOME");
    ClassListFixture fx;
    qputenv("HOME", home);

    bool saved = false;
    if (arguments.value(1) == QLatin1String("new")) {
        const AListModule::State& list = AListModule::state();
        fx.AddPupil(QStringLiteral("Pupil1"), QStringLiteral("Kim"));
        fx.AddPupil(QStringLiteral("Pupil2"), QStringLiteral("Kim"));
        ListDocument::state().STListName = QStringLiteral("List1");
        App::state().SomeThingHasChanged = true;
        fx.files.answers << QStringList{Folders::Documents(),
                                        list.ProgrammeName + QStringLiteral("Data"),
                                        list.School,
                                        list.Year,
                                        list.Grade,
                                        list.ClassRoom,
                                        QStringLiteral("List1.orv")}
                                .join(QLatin1Char('/'));
        saved = ListDocument::SaveAsBin();
    } else if (arguments.value(1) == QLatin1String("save")) {
        AListModule::state().Merge = false;
        if (ListDocument::ReadBinData(arguments.value(2))) {
            fx.AddPupil(QStringLiteral("Teacher1"), QStringLiteral("Kim"));
            App::state().SomeThingHasChanged = true;
            saved = ListDocument::SaveBin();
        }
    }
    QTextStream out(stdout);
    if (saved)
        out << ListDocument::state().CurrentFileAbsolutePath << Qt::endl;
    for (const QString& text : fx.boxes.Texts())
        out << "box " << text << Qt::endl;
    return saved ? 0 : 1;
}
