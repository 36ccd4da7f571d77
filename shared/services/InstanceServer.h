#pragma once
// One running instance of a program per user. A second start hands the
// documents it was given to the running instance and ends; the running one
// raises its window and opens them as documents handed over by the desktop.
//
// The instance listens on a local socket in the user's runtime folder
// (owner-only, as the folder is), named after the program and the user's
// id: "<runtime folder>/koravendel-<program>-<uid>". A socket left behind by
// an instance that crashed is taken over. A start checks once, under a lock
// on a file beside the socket ("...-<uid>.lock", kept), whether an instance
// answers: when none does, the cost is one failed connect and a listen. The bytes exchanged are an
// InstanceRequest; whatever else arrives is dropped with its connection, and
// only processes of the same user are heard.
#include "core/ModuleState.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QApplication;
class QLocalServer;

namespace InstanceServer {

enum class Outcome {
    // The running instance took the documents: this start ends.
    HandedOver,
    // No instance ran: this one listens for the next starts.
    First,
    // An instance runs but took nothing within kAnswerMs.
    NoAnswer,
    // No runtime folder fit for a socket, or no socket could be made: this
    // start runs on its own.
    Alone,
};

// The most connections heard at once (one more is closed at once, unheard);
// milliseconds a connection may take to send its request (then it is
// dropped, so that idle ones free their places soon), and a second start
// tries to hand its documents over.
inline constexpr int kMostConnections = 16;
inline constexpr int kRequestMs = 2000;
inline constexpr int kAnswerMs = 30000;

// Opens one document handed over.
using Open = std::function<void(const QString& path)>;

struct State {
    std::shared_ptr<QLocalServer> server;
    // A request taken since the window was last raised, and its documents
    // not yet opened, in the order they came.
    bool raise = false;
    QStringList pending;
    // Set once the program has started (Receive).
    QPointer<QWidget> window;
    Open open;
    bool receiving = false;
    bool delivering = false;
};

inline State& state() { return ModuleState<State>(); }

// The socket of program for this user, in his runtime folder (his own and
// closed to others); "" when he has none.
QString SocketPath(const QString& program);

// At start-up: hands files (as given, made absolute) to program's running
// instance, or listens as the instance later starts hand theirs to.
Outcome Start(const QString& program, const QStringList& files);

// Once the program has started: documents handed over raise window (or the
// splash window while it shows) and go to open one by one (none: the window
// is only raised), as soon as no modal dialog or box is up. Documents taken
// before are opened now.
void Receive(QWidget* window, Open open);

// A program's process: Start, then start(files) and Receive on the window it
// returns, and the event loop. The exit code: 0 when the documents were
// handed over, 1 when the running instance did not answer.
int Run(QApplication& app, const QString& program, const std::function<QWidget*(const QStringList&)>& start,
        Open open = {});

} // namespace InstanceServer
