#pragma once
// The network as the shared services see it: whether the computer is
// connected (the test in front of every update check), the addresses of its
// interfaces, and the network data of the about box that each program's
// GetNetworkInterface gathers. Tests replace the system's answers.
#include "core/ModuleState.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace NetworkData {

// An interface's IP address ("0.0.0.0" when it has none), hardware address
// and subnet mask; the same three as the about box's network data.
struct Identity {
    QString IPAdress, MACAdress, SubnetMask;
    // The interface is up and is not the loopback.
    bool upAndOut = false;
};

// How a program picks the interface of its network data.
enum class Rule {
    FirstInterface, // interface 0, whatever its address
    FirstWithAddress, // the first whose address is not "0.0.0.0"
    FirstUpAndOut, // the first that is up, not the loopback, with an address
};

struct State {
    // Replacements of the system's answers (tests); unset, the system answers.
    std::function<QList<Identity>()> interfaces;
    std::function<bool()> connected;
    // Start-up left the network data to be read when the about box first shows.
    bool pending = false;
};

inline State& state() { return ModuleState<State>(); }

// The system's interfaces in its order, each with its first IPv4 address.
QList<Identity> Interfaces();

// Whether the computer has a network connection: the system's network
// information when it can tell, else an interface that is up, running, not
// the loopback and has an address.
bool IsConnected();

// The interface that rule picks among interfaces (in the system's order), or none.
std::optional<Identity> Choose(Rule rule, const QList<Identity>& interfaces);

// A program's GetNetworkInterface: the network data of the interface the rule
// picks, or offline when none qualifies; the about box's update hint and site
// link shown, then, when the computer is not connected, the data set to
// offline and both hidden; last the about box hidden.
Identity GetNetworkInterface(Rule rule, const Identity& offline);

// Start-up's network data step: the program's GetNetworkInterface is left
// until the about box is first shown (ReadIfPending), so that start-up never
// asks the system whether it is connected.
void ReadLater();
// The program's GetNetworkInterface, when start-up left it and nothing has run it since.
void ReadIfPending();

} // namespace NetworkData
