#include "App.h"


namespace App {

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

void SetWindowLangage()
{
    if (state().SetWindowLangage)
        state().SetWindowLangage();
}

} // namespace App
