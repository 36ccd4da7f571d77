#include "classlist/App.h"

namespace classlist {

namespace App {

void UpdateTools()
{
    if (state().UpdateTools)
        state().UpdateTools();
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
    // Interface 0 of the platform the program was made for is its network
    // card; here the loopback comes first, so the first interface that is up,
    // not the loopback and has an address stands for it.
    state().Network = NetworkData::GetNetworkInterface(NetworkData::Rule::FirstUpAndOut, offline);
}

} // namespace App

} // namespace classlist
