#include "exercise/Preferences.h"

#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/PreferencesFile.h"
#include "widgets/PreferencesStore.h"

namespace exercise {

namespace Preferences {

void Locate()
{
    PreferencesStore::Locate(App::state(), QStringLiteral("MacPrefsQuimbalestradon.txt"));
}

void Read()
{
    PreferencesStore::Read(App::state(), PreferencesFile::ReadLines, Write);
}

bool Write()
{
    const QRect window = MW::Instance().geometry();
    return PreferencesStore::Write(App::state(), PreferencesFile::Lines(window.top(), window.left()));
}

} // namespace Preferences

} // namespace exercise
