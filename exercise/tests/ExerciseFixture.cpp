#include "exercise/tests/ExerciseFixture.h"

#include "exercise/App.h"
#include "exercise/GetStudentDlg.h"
#include "widgets/LanguagePopup.h"
#include "exercise/MW.h"
#include "core/ProgramModule.h"
#include "exercise/PupilList.h"
#include "services/SplashScreen.h"
#include "exercise/Startup.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace exercise {

qint32 ScriptedRandom::Draw(qint32 low, qint32 high)
{
    Q_UNUSED(high);
    return m_draws->isEmpty() ? low : m_draws->takeFirst();
}

ExerciseFixture::ExerciseFixture(int langage) : LibraryFixture(langage), m_previous(InstalledProgram())
{
    App::state().Now = [this] { return now; };
    ShellStartup::ProcessStart(Startup::Program());
    ShellStartup::OpenEvent(Startup::Program());
    // The splash window sent away, its box about the update framework (not
    // beside the tests) forgotten.
    SplashScreen::Instance().TimerSplash.stop();
    SplashScreen::Instance().hide();
    boxes.shown.clear();
    ApplyLangage(langage);
    AutoLangModule::SetPrefsLangage(*window().PPLangage);
    window().InitStudent();
    window().TimerBlink.stop();
    window().TimerExe.stop();
    window().NewRandom = [this] { return std::make_unique<ScriptedRandom>(&draws); };
}

ExerciseFixture::~ExerciseFixture()
{
    ResetAll();
    InstallProgram(m_previous);
}

MW& ExerciseFixture::window()
{
    return MW::Instance();
}

void ExerciseFixture::Draw(qint32 kind, qint32 x1, qint32 x2)
{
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
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QString ExerciseFixture::ListFolder() const
{
    return QDir(home.Documents()).filePath("QuimbalestradonData/School/(2008-2009)/Grade4/Room2");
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
    if (!password.isEmpty())
        dialogs.actions << Act::TypePassword(password);
    PupilList::ReadBinData(path);
    return path;
}

bool ExerciseFixture::Identify(const QList<ModalDialogs::Script::Action>& actions)
{
    dialogs.actions << actions;
    GetStudentDlg& dlg = GetStudentDlg::Instance();
    dlg.Init();
    dlg.ShowModal();
    return dlg.IsOk;
}

} // namespace exercise
