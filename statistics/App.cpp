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

void UpdateMenus() {}

void PrinterSetUp()
{
    PageSetup::PrinterSetUp(state(), state().Orientation);
}

void DefaultPrinter()
{
    PageSetup::DefaultPrinter(state(), state().Orientation);
}

void GetNetworkInterface()
{
    static const NetworkData::Identity offline{QStringLiteral("???.???.???.???"), QString(), QString()};
    state().Network = NetworkData::GetNetworkInterface(NetworkData::Rule::FirstWithAddress, offline);
}

} // namespace App
