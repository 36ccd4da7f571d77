#pragma once
// A plain http server on 127.0.0.1 for the update tests: it answers every
// request with a fixed status and body, closes the connection without an
// answer, or never answers (a timeout). Tests reach it through the update
// framework's test allowance for plain http on the loopback address.
#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

class LoopbackServer : public QObject {
    Q_OBJECT
public:
    enum class Mode { Answer, Close, Hang };

    LoopbackServer();
    ~LoopbackServer() override;

    // The address of path on the server.
    QUrl Url(const QString& path = QStringLiteral("/appcast.xml")) const;

    Mode mode = Mode::Answer;
    int status = 200;
    QByteArray body;
    // Requests received (their first lines).
    QList<QByteArray> requests;

private:
    void onConnection();
    void onReadyRead(QTcpSocket* socket);

    QTcpServer m_server;
    QByteArray m_pending;
};
