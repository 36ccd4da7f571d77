#include "Preferences.h"

#include "App.h"
#include "MW.h"
#include "PreferencesFile.h"
#include "PreferencesStore.h"
#include "Tools.h"

namespace Preferences {

namespace {

PreferencesStore::Place place()
{
    const App::State& app = App::state();
    return {app.PreferencesFileName, app.PrefsFolder, app.PrefFile};
}

} // namespace

void Locate()
{
    App::State& app = App::state();
    const PreferencesStore::Place at = PreferencesStore::Locate(QStringLiteral("MacPrefsOrvantelline.txt"));
    app.PreferencesFileName = at.fileName;
    app.PrefsFolder = at.folder;
    app.PrefFile = at.path;
}

void Read()
{
    // The tool palette's width is the least left edge of the main window kept.
    PreferencesStore::Read(
        place(), App::state().PreferencesFileInUse,
        [](const QStringList& lines) { PreferencesFile::ReadLines(lines, Tools::Instance().width()); }, Write);
}

bool Write()
{
    const QRect window = MW::Instance().geometry();
    return PreferencesStore::Write(place(), App::state().PreferencesFileInUse,
                                   PreferencesFile::Lines(window.top(), window.left()));
}

} // namespace Preferences
