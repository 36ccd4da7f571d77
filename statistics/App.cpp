#include "App.h"

namespace App {

bool WritePreferences()
{
    const State& s = state();
    return s.WritePreferences ? s.WritePreferences() : true;
}

void CacheSplashScreen()
{
    if (const auto& hide = state().CacheSplashScreen)
        hide();
}

void ShowHelp()
{
    if (const auto& show = state().ShowHelp)
        show();
}

} // namespace App
