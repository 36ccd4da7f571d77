#include "Startup.h"

#include "App.h"
#include "AutoLangModule.h"
#include "CryptModule.h"
#include "LanguagePopup.h"
#include "MW.h"
#include "MyFiles.h"
#include "OpenRecentModule_200.h"
#include "Preferences.h"
#include "PrefsDlg.h"
#include "ProgramModule.h"
#include "PswDlg.h"
#include "PupilList.h"
#include "QuimbalModule.h"
#include "SabirBasic.h"
#include "TextEncoding.h"

#include <QGuiApplication>
#include <QScreen>

namespace Startup {

namespace {
// The window's top stands this much lower than the centre would put it.
constexpr int kWindowBarHeight = 20;
} // namespace

void RegisterLanguageRoutines()
{
    CryptModule::Register();
    PswDlg::Register();
    OpenRecentModule_200::Register();
}

void Defaults()
{
    QuimbalModule::DefaultMaxima();
    App::state().NbrMaxEssais = 10;
    QuimbalModule::state().CryptageActif = false;
    QuimbalModule::state().FileCryptageActif = false;
}

void Prepare()
{
    InstallProgram(&QuimbalModule::Module());
    MyFiles::_Initialize(MyFiles::Set::AllTypes);
    QuimbalModule::state().TE = &TextEncoding::macRoman();
    RegisterLanguageRoutines();
    Defaults();

    MW& window = MW::Instance();
    PrefsDlg::Instance();
    SabirBasic::state().Langage = AutoLangModule::GetAutomaticLangage();
    SabirBasic::SetLangage();
    CryptModule::ResetPasswords();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        window.move(free.left() + (free.width() - window.width()) / 2,
                    free.top() + kWindowBarHeight + (free.height() - window.height()) / 2);
    }
    SabirBasic::state().MWLeft = window.x();
    SabirBasic::state().MWTop = window.y();
    Preferences::Locate();
    App::state().WritePreferences = &Preferences::Write;
    Preferences::Read();
    SabirBasic::SetLangage();

    window.TimerBlink.stop();
    window.setWindowTitle(QStringLiteral("Quimbalestradon"));
    window.STListName->clear();
    AutoLangModule::SetPrefsLangage(*window.PPLangage);
    PupilList::state().CurrentFileAbsolutePath.clear();
    PupilList::state().CurrentFileName = QuimbalModule::state().StrInitFileName;
    window.CnvsPublicPrivate->hide();
    window.PBEntrainement->setVisible(true);
    window.PBEntrainement->setEnabled(true);
    window.PBEntrainement->setDefault(false);
    window.series.ElapsedTime = 0;
    window.TimerExe.start();
    App::state().ModeEntrainement = true;
    window.InitStudent();
}

void Run()
{
    Prepare();
    MW::Instance().show();
}

} // namespace Startup
