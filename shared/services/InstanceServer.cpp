#include "services/InstanceServer.h"

#include "core/InstanceRequest.h"
#include "services/SplashScreen.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace InstanceServer {

namespace {

// Milliseconds between two looks for the end of a modal dialog, the most a
// start waits for the lock of another start, and between two tries of a
// second start to hand its documents over.
constexpr int kModalRetryMs = 250;
constexpr int kLockMs = 10000;
constexpr int kHandOverRetryMs = 100;

// The lock a start holds from its connect to its listen, so that no two
// starts are between them at once: an advisory lock on a file beside the
// socket, which the system lets go when its process ends, however it ends.
class StartLock {
public:
    explicit StartLock(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        QDeadlineTimer deadline(kLockMs);
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || deadline.hasExpired()) {
                Release();
                return;
            }
            QThread::msleep(10);
        }
    }
    ~StartLock() { Release(); }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

    bool Held() const { return m_fd >= 0; }
    void Release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// The peer of a connection is a process of this user.
bool SameUser(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
           && peer.uid == ::getuid();
}

void Deliver()
{
    State& s = state();
    if (!s.receiving || !s.raise)
        return;
    if (s.delivering || QApplication::activeModalWidget()) {
        QTimer::singleShot(kModalRetryMs, &Deliver);
        return;
    }
    s.delivering = true;
    s.raise = false;
    const QStringList paths = std::exchange(s.pending, {});
    QWidget* front = s.window;
    if (SplashScreen* splash = SplashScreen::Existing(); splash && splash->isVisible())
        front = splash;
    if (front) {
        if (front->isMinimized())
            front->showNormal();
        front->raise();
        front->activateWindow();
    }
    if (s.open) {
        const Open open = s.open;
        for (const QString& path : paths)
            open(path);
    }
    s.delivering = false;
}

// A connection: its request read as it comes, within kRequestMs; taken and
// answered when whole, dropped as soon as it cannot be one.
void Hear(QLocalSocket* socket)
{
    auto* received = new QByteArray;
    QObject::connect(socket, &QObject::destroyed, [received] { delete received; });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kRequestMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, received] {
        received->append(socket->read(InstanceRequest::kMostBytes + 1 - received->size()));
        const InstanceRequest::Decoded request = InstanceRequest::Decode(*received);
        if (request.status == InstanceRequest::Decoded::Incomplete)
            return;
        if (request.status == InstanceRequest::Decoded::Refused) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        // Taken: answered, then closed once the answer is written.
        QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
        socket->write(InstanceRequest::Answer());
        socket->disconnectFromServer();
        State& s = state();
        s.raise = true;
        s.pending.append(request.paths);
        QTimer::singleShot(0, &Deliver);
    });
}

void Accept(QLocalServer* server)
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        const qsizetype heard = server->findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly).size();
        if (heard > kMostConnections || !SameUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Hear(socket);
    }
}

// Sends the request on socket, connected to the instance at path, and waits
// for the answer, within kAnswerMs in all. A connection the instance closes
// unanswered (it heard too many at once) is made again kHandOverRetryMs
// later: its places free as idle connections are dropped.
bool HandOver(QLocalSocket& socket, const QString& path, const QStringList& paths)
{
    const QDeadlineTimer deadline(kAnswerMs);
    const QByteArray request = InstanceRequest::Encode(paths);
    const QByteArray answer = InstanceRequest::Answer();
    for (;;) {
        socket.write(request);
        QByteArray received;
        if (socket.waitForBytesWritten(int(deadline.remainingTime()))) {
            while (received.size() < answer.size() && socket.waitForReadyRead(int(deadline.remainingTime())))
                received.append(socket.read(answer.size() - received.size()));
        }
        if (received == answer)
            return true;
        if (socket.state() == QLocalSocket::ConnectedState || deadline.hasExpired())
            return false;
        QThread::msleep(kHandOverRetryMs);
        socket.abort();
        socket.connectToServer(path);
        if (!socket.waitForConnected(int(deadline.remainingTime())))
            return false;
    }
}

// The files of a start as absolute paths; those a request cannot carry are
// named on the error output and left out.
QStringList AbsolutePaths(const QStringList& files)
{
    QStringList paths;
    for (const QString& file : files) {
        const QString path = QFileInfo(file).absoluteFilePath();
        if (InstanceRequest::IsAcceptablePath(path) && paths.size() < InstanceRequest::kMostPaths)
            paths.append(path);
        else
            QTextStream(stderr) << "Not handed over: " << file << Qt::endl;
    }
    return paths;
}

} // namespace

QString SocketPath(const QString& program)
{
    // Qt gives a folder of the user's own, closed to others ($XDG_RUNTIME_DIR
    // when it is such a folder, else one it makes so), or none.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("koravendel-%1-%2").arg(program).arg(::getuid()));
}

Outcome Start(const QString& program, const QStringList& files)
{
    const QString path = SocketPath(program);
    if (path.isEmpty())
        return Outcome::Alone;
    StartLock lock(path + QStringLiteral(".lock"));
    if (!lock.Held())
        return Outcome::Alone;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(kLockMs)) {
        lock.Release();
        return HandOver(socket, path, AbsolutePaths(files)) ? Outcome::HandedOver : Outcome::NoAnswer;
    }
    // Under the lock no other start is between its connect and its listen:
    // a socket no instance answers on was left by one that crashed.
    QLocalServer::removeServer(path);
    auto server = std::make_shared<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(kMostConnections);
    if (!server->listen(path))
        return Outcome::Alone;
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [raw = server.get()] { Accept(raw); });
    state().server = std::move(server);
    return Outcome::First;
}

void Receive(QWidget* window, Open open)
{
    State& s = state();
    s.window = window;
    s.open = std::move(open);
    s.receiving = true;
    QTimer::singleShot(0, &Deliver);
}

int Run(QApplication& app, const QString& program, const std::function<QWidget*(const QStringList&)>& start, Open open)
{
    const QStringList files = app.arguments().mid(1);
    switch (Start(program, files)) {
    case Outcome::HandedOver: return 0;
    case Outcome::NoAnswer:
        QTextStream(stderr) << program << " is running but did not take the documents." << Qt::endl;
        return 1;
    case Outcome::First:
    case Outcome::Alone: break;
    }
    Receive(start(files), std::move(open));
    return app.exec();
}

} // namespace InstanceServer
