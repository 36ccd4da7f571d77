/*
 * Builds the ShellStartup::Program that describes this program to the shared start-up: its module,
 * file types, app state, a way to reach the main window, and its preference handlers. The three
 * lambdas hold this program's own steps: setting the text encoding and clearing the quit flag,
 * filling in default settings, and a last step that puts the main window into training mode with
 * no class list open.
 */
#include "exercise/Startup.h"

#include "core/AutoLangModule.h"
#include "core/TextEncoding.h"
#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/Preferences.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalModule.h"
#include "exercise/Quit.h"
#include "services/ShellStartup.h"
#include "widgets/LanguagePopup.h"

namespace exercise {

namespace Startup {

ShellStartup::Program Program()
{
    ShellStartup::Program p;
    p.module = &QuimbalModule::Module();
    p.fileTypes = MyFiles::Set::AllTypes;
    p.app = &App::state();
    // Held as a function, so MW::Instance() runs only when the library calls it.
    p.mainWindow = []() -> QWidget& { return MW::Instance(); };
    p.prefVersion = 6;
    p.locatePreferences = &Preferences::Locate;
    p.writePreferences = &Preferences::Write;
    p.readPreferences = &Preferences::Read;
    p.beforePlacement = [] {
        QuimbalModule::state().TE = &TextEncoding::macRoman();
        App::state().Quitter = false;
    };
    p.defaults = [] {
        App::State& app = App::state();
        app.OkForCompetition = false;
        app.NbrMaxEssais = 10;
        QuimbalModule::DefaultMaxima();
    };
    p.last = [] {
        App::State& app = App::state();
        MW& window = MW::Instance();
        window.TimerBlink.stop();
        app.SomeThingHasChanged = false;
        window.STListName->clear();
        AutoLangModule::SetPrefsLangage(*window.PPLangage);
        QuimbalModule::state().CryptageActif = false;
        QuimbalModule::state().FileCryptageActif = false;
        // With the path cleared and only the initial name kept, no class list file counts as open.
        PupilList::state().CurrentFileAbsolutePath.clear();
        PupilList::state().CurrentFileName = QuimbalModule::state().StrInitFileName;
        window.CnvsPublicPrivate->hide();
        window.PBEntrainement->setVisible(true);
        window.PBEntrainement->setEnabled(true);
        window.PBEntrainement->setDefault(false);
        // Zeroed before TimerExe starts, so the series is timed from this point.
        window.series.ElapsedTime = 0;
        window.TimerExe.start();
        App::UpdateMenus();
        app.ModeEntrainement = true;
        window.InitStudent();
    };
    p.cancelClose = &App::Event_CancelClose;
    return p;
}

} // namespace Startup

} // namespace exercise
