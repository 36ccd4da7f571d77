/*
 * Answers the network questions of the shared services: which interfaces the system has, each with
 * its first IPv4 address, and whether the computer is connected. Each answer comes from the
 * replacement function in state() when one is set, otherwise from Qt. Choose walks the interfaces
 * in order under a Rule, and GetNetworkInterface combines Choose and IsConnected with the about
 * box's update controls. ReadLater and ReadIfPending share state().pending: start-up sets it, and
 * the first ReadIfPending clears it and runs the program's GetNetworkInterface once.
 */
#include "services/NetworkData.h"

#include "core/ProgramModule.h"
#include "services/AboutDlg.h"

#include <QHostAddress>
#include <QNetworkInformation>
#include <QNetworkInterface>

#include <utility>

namespace NetworkData {

namespace {

const QLatin1String kNoAddress("0.0.0.0");

Identity identityOf(const QNetworkInterface& i)
{
    Identity id{kNoAddress, i.hardwareAddress(), QString(),
                (i.flags() & QNetworkInterface::IsUp) && !(i.flags() & QNetworkInterface::IsLoopBack)};
    for (const QNetworkAddressEntry& entry : i.addressEntries()) {
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
            id.IPAdress = entry.ip().toString();
            id.SubnetMask = entry.netmask().toString();
            // Only the first IPv4 entry counts, and IPv6 entries are passed over.
            break;
        }
    }
    return id;
}

bool systemConnected()
{
    // Being static, the backend is loaded at most once per process and its result is reused.
    static const bool backend = QNetworkInformation::loadDefaultBackend();
    // An Unknown reachability falls through to the scan of interfaces below.
    if (backend && QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Unknown)
        return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
    const QNetworkInterface::InterfaceFlags needed = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if ((i.flags() & needed) == needed && !(i.flags() & QNetworkInterface::IsLoopBack)
            && !i.addressEntries().isEmpty())
            return true;
    return false;
}

} // namespace

QList<Identity> Interfaces()
{
    if (state().interfaces)
        return state().interfaces();
    QList<Identity> list;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        list.append(identityOf(i));
    return list;
}

bool IsConnected() { return state().connected ? state().connected() : systemConnected(); }

std::optional<Identity> Choose(Rule rule, const QList<Identity>& interfaces)
{
    for (const Identity& i : interfaces) {
        const bool addressed = i.IPAdress != kNoAddress;
        const bool picked = rule == Rule::FirstInterface || (rule == Rule::FirstWithAddress && addressed)
                            || (rule == Rule::FirstUpAndOut && i.upAndOut && addressed);
        if (picked)
            return i;
    }
    return std::nullopt;
}

Identity GetNetworkInterface(Rule rule, const Identity& offline)
{
    // Clearing pending means a later ReadIfPending does not read a second time.
    state().pending = false;
    Identity found = Choose(rule, Interfaces()).value_or(offline);
    AboutDlg& about = AboutDlg::Instance();
    about.STURL->setVisible(true);
    about.STUpdate->setVisible(true);
    // A disconnected computer overrides whatever interface Choose picked.
    if (!IsConnected()) {
        found = offline;
        about.STURL->setVisible(false);
        about.STUpdate->setVisible(false);
    }
    about.hide();
    return found;
}

void ReadLater() { state().pending = true; }

void ReadIfPending()
{
    // exchange reads and clears pending in one step, so only the first call after ReadLater runs
    // the read.
    if (std::exchange(state().pending, false))
        Program().GetNetworkInterface();
}

} // namespace NetworkData
