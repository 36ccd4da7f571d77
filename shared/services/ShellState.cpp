/*
 * Shared services on a program's ShellState: the installed hooks with their fallbacks, the help
 * and page-setup commands, the quit guard, and the preferences head and dialog. Head and TakeHead
 * carry the file's first lines in the two directions, and both TakeHead and DoPrefs recompute
 * Scale from Longueur, so the two stay in step.
 */
#include "services/ShellState.h"

#include "core/AutoLangModule.h"
#include "core/SabirBasic.h"
#include "services/SparkleModule.h"
#include "widgets/PrefsDlgBase.h"
#include "widgets/ShowHelp.h"

#include <QCoreApplication>

namespace Shell {

// With no hook installed, the write counts as done.
bool WritePreferences(const ShellState& app) { return !app.WritePreferences || app.WritePreferences(); }

void CacheSplashScreen(const ShellState& app)
{
    if (app.CacheSplashScreen)
        app.CacheSplashScreen();
}

void ShowHelp() { HelpFiles::ShowHelp(QCoreApplication::applicationFilePath()); }

void PrinterSetUp(ShellState& app) { PageSetup::PrinterSetUp(app, app.Orientation); }

void DefaultPrinter(ShellState& app) { PageSetup::DefaultPrinter(app, app.Orientation); }

bool CancelClose(ShellState& app, bool (*close)())
{
    // A request that comes after the closing quit passes at once, so close runs only once.
    if (app.Quitter)
        return false;
    // Example: close() returns true, so Quitter becomes true and false is returned, and the quit
    // goes on; close() returning false keeps the program running.
    app.Quitter = close();
    return !app.Quitter;
}

bool Close(const ShellState& app, void (*refresh)())
{
    WritePreferences(app);
    refresh();
    return true;
}

ShellPreferences::Head Head(const ShellState& app, qint32 top, qint32 left)
{
    return {app.PrefVersion, app.Longueur, app.Unit, SabirBasic::state().Langage, app.Orientation, top, left};
}

void TakeHead(ShellState& app, const ShellPreferences::Head& head, qint32 leastLeft)
{
    SabirBasic::State& basic = SabirBasic::state();
    app.Longueur = head.length;
    // Scale is derived and never read from the file: a length of 135 gives 0.27 mm per pixel.
    app.Scale = app.Longueur / 500;
    app.Unit = head.unit;
    basic.Langage = head.langage;
    app.Orientation = head.orientation;
    // Example: a stored top of 40 becomes 100.
    basic.MWTop = qMax(100, head.top);
    basic.MWLeft = qMax(leastLeft, head.left);
}

void DoPrefs(PrefsDlgBase& dlg, ShellState& app, const std::function<void()>& takeOwn)
{
    dlg.Ok = false;
    SabirBasic::ShowTools(false);
    dlg.Longueur = app.Longueur;
    dlg.Unit = app.Unit;
    dlg.Orientation = app.Orientation;
    // Captured before the dialog shows so that Cancel can put it back.
    const AutoLangModule::Choice kept = AutoLangModule::Current();
    dlg.CBUpdAtStart->setChecked(SparkleModule::state().CheckAtStart);
    dlg.ShowModal();
    if (dlg.Ok) {
        app.Longueur = dlg.Longueur;
        app.Scale = app.Longueur / 500;
        app.Unit = dlg.Unit;
        SparkleModule::state().CheckAtStart = dlg.CBUpdAtStart->isChecked();
        app.Orientation = dlg.Orientation;
        PageSetup::TakeOrientation(app, app.Orientation);
        if (takeOwn)
            takeOwn();
        WritePreferences(app);
    } else {
        AutoLangModule::PutBack(kept);
    }
    SabirBasic::ShowTools(true);
}

} // namespace Shell
