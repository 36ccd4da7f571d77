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

void GetNetworkInterface()
{
    static const NetworkData::Identity offline{QStringLiteral("192.168.XXX.XXX"), QStringLiteral("XX:XX:XX:XX:XX:XX"),
                                               QStringLiteral("XXX.XXX.XXX.0")};
    state().Network = NetworkData::GetNetworkInterface(NetworkData::Rule::FirstInterface, offline);
}

} // namespace App
