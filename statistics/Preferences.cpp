#include "statistics/Preferences.h"

#include "statistics/App.h"
#include "statistics/MW.h"
#include "statistics/PreferencesFile.h"
#include "widgets/PreferencesStore.h"
#include "services/Tools.h"

namespace statistics {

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

} // namespace statistics
