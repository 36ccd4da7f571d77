#include "Preferences.h"

#include "App.h"
#include "MW.h"
#include "PreferencesFile.h"
#include "PreferencesStore.h"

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
