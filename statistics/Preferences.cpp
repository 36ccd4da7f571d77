#include "Preferences.h"

#include "App.h"
#include "MW.h"
#include "PreferencesFile.h"
#include "PreferencesStore.h"
#include "Tools.h"

namespace Preferences {

void Locate()
{
    PreferencesStore::Locate(App::state(), QStringLiteral("MacPrefsPendraquolix.txt"));
}

void Read()
{
    // The tool palette's width is the least left edge of the main window kept.
    PreferencesStore::Read(
        App::state(), [](const QStringList& lines) { PreferencesFile::ReadLines(lines, Tools::Instance().width()); },
        Write);
}

bool Write()
{
    const QRect window = MW::Instance().geometry();
    return PreferencesStore::Write(App::state(), PreferencesFile::Lines(window.top(), window.left()));
}

} // namespace Preferences
