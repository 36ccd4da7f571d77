#include "statistics/App.h"

namespace statistics {

namespace App {

void GetNetworkInterface()
{
    static const NetworkData::Identity offline{QStringLiteral("???.???.???.???"), QString(), QString()};
    // The loopback, which comes first here, is never the computer's address.
    state().Network = NetworkData::GetNetworkInterface(NetworkData::Rule::FirstUpAndOut, offline);
}

} // namespace App

} // namespace statistics
