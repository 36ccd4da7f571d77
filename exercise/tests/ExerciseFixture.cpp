/*
 * Builds the exercise program for a single test and drives it as a user would. The constructor
 * points the program's clock at `now`, starts the program in the given language, applies that
 * language preference, initialises the student, stops both timers, and makes every new random
 * source draw from `draws`. Draw and Answer work only through the main window's buttons. OpenList
 * and Identify add dialog actions to `dialogs` before the call that opens those dialogs. The Act
 * functions build those actions, finding each widget by its object name.
 */
#include "exercise/tests/ExerciseFixture.h"

#include "exercise/App.h"
#include "exercise/GetStudentDlg.h"
#include "exercise/MW.h"
#include "exercise/PupilList.h"
#include "exercise/Startup.h"
#include "widgets/LanguagePopup.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace exercise {

qint32 ScriptedRandom::Draw(qint32 low, qint32 high)
{
    Q_UNUSED(high);
    // The range is never checked: queued numbers come out as they are, first in first out. With
    // draws {2, 7, 8}, three draws give 2, 7 and 8, and a fourth gives `low`.
    return m_draws->isEmpty() ? low : m_draws->takeFirst();
}

ExerciseFixture::ExerciseFixture(int langage) : ProgramFixture(langage)
{
    // The lambda reads `now` each time it is called, so a test that changes `now` later changes
    // what the program sees. It is set before Start, so start-up already reads the fixture's time.
    App::state().Now = [this] { return now; };
    Start(Startup::Program(), langage);
    AutoLangModule::SetPrefsLangage(*window().PPLangage);
    window().InitStudent();
    window().TimerBlink.stop();
    window().TimerExe.stop();
    // Each source the window creates holds a pointer to this fixture's `draws`, so numbers queued
    // by Draw reach whichever source is made next. The fixture must outlive those sources.
    window().NewRandom = [this] { return std::make_unique<ScriptedRandom>(&draws); };
}

MW& ExerciseFixture::window() { return MW::Instance(); }

void ExerciseFixture::Draw(qint32 kind, qint32 x1, qint32 x2)
{
    // This replaces any numbers left over from before. Draw(2, 7, 8) makes the click draw kind 2,
    // then operands 7 and 8.
    draws = {kind, x1, x2};
    window().PBStartExec->click();
}

void ExerciseFixture::Answer(const QString& answer)
{
    window().EFResult->setText(answer);
    window().PBStartVerif->click();
}

QByteArray ExerciseFixture::ReadFile(const QString& path)
{
    QFile f(path);
    // The result of open is not checked. A file that cannot be opened gives an empty QByteArray
    // from readAll.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

namespace Act {

ModalDialogs::Script::Action TypePassword(const QString& password)
{
    return [password](QDialog& d) {
        d.findChild<QLineEdit*>("EFPsw")->setText(password);
        d.findChild<QPushButton*>("PBPswOk")->click();
    };
}

ModalDialogs::Script::Action DefinePassword(const QString& password)
{
    return [password](QDialog& d) {
        d.findChild<QLineEdit*>("EFPsw")->setText(password);
        d.findChild<QPushButton*>("PBPswOk")->click();
        // Both steps happen in one action on the same dialog: the first field and its OK, then the
        // confirmation field and its own OK.
        d.findChild<QLineEdit*>("EFPswConfirm")->setText(password);
        d.findChild<QPushButton*>("PBPswOkConfirm")->click();
    };
}

ModalDialogs::Script::Action Cancel()
{
    return [](QDialog& d) { d.findChild<QPushButton*>("PBCancel")->click(); };
}

ModalDialogs::Script::Action Identify(const QString& name, const QString& firstName)
{
    return [name, firstName](QDialog& d) {
        d.findChild<QLineEdit*>("EFNom")->setText(name);
        d.findChild<QLineEdit*>("EFPrenom")->setText(firstName);
        d.findChild<QPushButton*>("PBOk")->click();
    };
}

ModalDialogs::Script::Action PressOk()
{
    return [](QDialog& d) { d.findChild<QPushButton*>("PBOk")->click(); };
}

} // namespace Act

QString ExerciseFixture::OpenList(const QList<Pupil>& pupils, const QString& password)
{
    const QString path = MakeList(ListFolder() + "/List1.orv", pupils, password);
    // Only a list with a password asks for it when read. The action is queued before ReadBinData
    // so that it is waiting when the password dialog opens.
    if (!password.isEmpty())
        dialogs.actions << Act::TypePassword(password);
    PupilList::ReadBinData(path);
    return path;
}

bool ExerciseFixture::Identify(const QList<ModalDialogs::Script::Action>& actions)
{
    dialogs.actions << actions;
    GetStudentDlg& dlg = GetStudentDlg::Instance();
    // Init runs before ShowModal. IsOk is read after the modal loop has returned.
    dlg.Init();
    dlg.ShowModal();
    return dlg.IsOk;
}

} // namespace exercise
