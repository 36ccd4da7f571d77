/*
 * Listens on a loopback port that the system picks. Each connection's bytes gather until a blank
 * line ends the headers, the request line is recorded, and mode decides whether to answer, abort
 * or stay silent.
 */
#include "testsupport/LoopbackServer.h"

#include <QTcpSocket>

LoopbackServer::LoopbackServer()
{
    // Port 0 lets the system choose a free port, which Url reads back through serverPort.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackServer::onConnection);
}

LoopbackServer::~LoopbackServer() = default;

QUrl LoopbackServer::Url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void LoopbackServer::onConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    }
}

void LoopbackServer::onReadyRead(QTcpSocket* socket)
{
    m_pending += socket->readAll();
    const qsizetype end = m_pending.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // Only the first line, such as "GET /appcast.xml HTTP/1.1", is kept. The buffer is shared by
    // all sockets and is cleared here, and no request body is waited for.
    requests.append(m_pending.left(m_pending.indexOf("\r\n")));
    m_pending.clear();
    switch (mode) {
    case Mode::Hang: return;
    case Mode::Close: socket->abort(); return;
    case Mode::Answer: break;
    }
    socket->write("HTTP/1.1 " + QByteArray::number(status)
                  + " Status\r\nContent-Type: application/xml\r\n"
                    "Content-Length: "
                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
