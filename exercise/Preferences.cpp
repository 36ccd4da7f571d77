#include "Preferences.h"

#include "App.h"
#include "MW.h"
#include "PreferencesFile.h"
#include "PreferencesStore.h"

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
    const PreferencesStore::Place at = PreferencesStore::Locate(QStringLiteral("MacPrefsQuimbalestradon.txt"));
    app.PreferencesFileName = at.fileName;
    app.PrefsFolder = at.folder;
    app.PrefFile = at.path;
}

void Read()
{
    PreferencesStore::Read(place(), App::state().PreferencesFileInUse, PreferencesFile::ReadLines, Write);
}

bool Write()
{
    const QRect window = MW::Instance().geometry();
    return PreferencesStore::Write(place(), App::state().PreferencesFileInUse,
                                   PreferencesFile::Lines(window.top(), window.left()));
}

} // namespace Preferences
