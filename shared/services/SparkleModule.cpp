/*
 * Loads the update framework once per run, keeps its updater in the module state, and runs every
 * check through it; it also reads and writes the check-at-start preference pair. InitSparkle must
 * come after the preferences are read, because load starts a check when CheckAtStart is on. Each
 * check tests gSparkleOn before it touches Sparkle.
 */
#include "services/SparkleModule.h"

#include "core/ProgramModule.h"
#include "services/NetworkData.h"
#include "services/SUException.h"
#include "services/SUFramework.h"
#include "services/TSUUpdater.h"
#include "widgets/MessageBox.h"

namespace SparkleModule {

namespace {

// Loads the framework and makes the updater; with CheckAtStart, warns and
// starts the interactive check. A failure is told in a box.
void load(State& s)
{
    try {
        const QString executable = Program().ExecutableFile();
        // With no executable path, a box shows and the framework stays unloaded.
        if (executable.isEmpty()) {
            MsgBox(QStringLiteral("Nil folder item"));
            return;
        }
        if (!SUUpdater::LoadFramework(SUFramework::SettingsFile(executable))) {
            MsgBox(s.StrSparkleInitError);
            return;
        }
        s.Sparkle = std::make_shared<TSUUpdater>();
        // Set only once the updater exists, so a failure at any earlier step leaves the flag off.
        s.gSparkleOn = true;
        s.Sparkle->CheckVersion();
        if (s.CheckAtStart) {
            MsgBox(s.StrWarningForUpdate);
            s.Sparkle->checkForUpdates();
        }
    } catch (const SUException& e) {
        MsgBox(e.Message());
    }
}

} // namespace

void InitSparkle(ItemWithoutFramework item)
{
    State& s = state();
    load(s);
    // With Kept and no framework, the item's visibility is left as the menu bar set it.
    if (s.gSparkleOn || item == ItemWithoutFramework::Hidden)
        s.MenuCheckUpdateVisible = s.gSparkleOn;
}

void CheckUpdate(bool interactive)
{
    State& s = state();
    if (!NetworkData::IsConnected()) {
        MsgBox(s.StrNotWebConnected);
        return;
    }
    MsgBox(s.StrWarningForUpdate);
    if (!s.gSparkleOn) {
        Program().GetNetworkInterface();
        // Tested again after the program's GetNetworkInterface; if it is still off, only the init
        // error box shows.
        if (!s.gSparkleOn) {
            MsgBox(s.StrSparkleInitError);
            return;
        }
    }
    if (interactive)
        s.Sparkle->checkForUpdates();
    else
        s.Sparkle->checkForUpdateInformation();
}

void VerifieMiseAJour() { CheckUpdate(true); }

qsizetype ReadCheckStartPrefs(const QStringList& lines, qsizetype pos)
{
    const qsizetype value = pos + 1;
    state().CheckAtStart = value < lines.size()
                           && lines[value].compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return std::max(pos, std::min(pos + 2, lines.size()));
}

void WriteCheckStartPrefs(QStringList& lines)
{
    lines << QString::fromLatin1(kPrefsLabel) << QString::fromLatin1(state().CheckAtStart ? "true" : "false");
}

} // namespace SparkleModule
