#include "exercise/App.h"

namespace exercise {

namespace App {

namespace {
constexpr qint32 kDefaultSeriesLength = 10;
}

qint32 SeriesLength()
{
    const qint32 n = state().NbrMaxEssais;
    return n >= 1 ? n : kDefaultSeriesLength;
}

QDateTime Now()
{
    return state().Now ? state().Now() : QDateTime::currentDateTime();
}

void GetNetworkInterface()
{
    static const NetworkData::Identity offline{QStringLiteral("???.???.???.???"), QStringLiteral("XX:XX:XX:XX:XX:XX"),
                                               QStringLiteral("XXX.XXX.XXX.0")};
    state().Network = NetworkData::GetNetworkInterface(NetworkData::Rule::FirstWithAddress, offline);
}

} // namespace App

} // namespace exercise
