#include "App.h"

namespace App {

State& state()
{
    static State s;
    return s;
}

void reset()
{
    state() = State();
}

void UpdateTools()
{
    if (state().UpdateTools)
        state().UpdateTools();
}

bool WritePreferences()
{
    return !state().WritePreferences || state().WritePreferences();
}

void CacheSplashScreen()
{
    if (state().CacheSplashScreen)
        state().CacheSplashScreen();
}

} // namespace App
