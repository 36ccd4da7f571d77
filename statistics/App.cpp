#include "App.h"

namespace App {

void GetNetworkInterface()
{
    static const NetworkData::Identity offline{QStringLiteral("???.???.???.???"), QString(), QString()};
    state().Network = NetworkData::GetNetworkInterface(NetworkData::Rule::FirstWithAddress, offline);
}

} // namespace App
