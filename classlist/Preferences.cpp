#include "classlist/Preferences.h"

#include "classlist/App.h"
#include "classlist/MW.h"
#include "classlist/PreferencesFile.h"
#include "widgets/PreferencesStore.h"
#include "services/Tools.h"

namespace classlist {

namespace Preferences {

void Locate()
{
    PreferencesStore::Locate(App::state(), QStringLiteral("MacPrefsOrvantelline.txt"));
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

} // namespace classlist
