// One running instance per user and program, in this process: the socket
// and its folder, the requests taken and those dropped, a socket left by a
// crash, and documents held back while a modal dialog is up. The programs
// handing over to each other as two processes: tst_instances.
#include "core/InstanceRequest.h"
#include "services/InstanceServer.h"
#include "testsupport/LibraryFixture.h"
#include "testsupport/TestSupport.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString kProgram = QStringLiteral("Testprogram");

// A private runtime folder (owner only) for one test, and what the program
// opened of the documents handed over.
class InstanceFixture {
public:
    InstanceFixture() : m_oldRuntime(qgetenv("XDG_RUNTIME_DIR"))
    {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    ~InstanceFixture() { qputenv("XDG_RUNTIME_DIR", m_oldRuntime); }

    QString Socket() const { return InstanceServer::SocketPath(kProgram); }
    void Receive()
    {
        InstanceServer::Receive(&window, [this](const QString& path) {
            opened.append(path);
            if (whenOpened)
                whenOpened();
        });
    }
    // Sends bytes as a second start would, without waiting (this process is
    // also the one that answers).
    void Send(QLocalSocket& client, const QByteArray& bytes) const
    {
        client.connectToServer(Socket());
        QVERIFY(client.waitForConnected(5000));
        client.write(bytes);
        client.flush();
    }

    QTemporaryDir runtime;
    QWidget window;
    QStringList opened;
    // Run after each document is opened, when set.
    std::function<void()> whenOpened;
    // Last made, first gone: the server and its socket go before the folder.
    LibraryFixture fx;

private:
    QByteArray m_oldRuntime;
};

// A socket file no process listens on, as a crash leaves it.
void MakeStaleSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFile::exists(path));
}

// Runs the events posted so far: what the server queued when it answered a
// request (the documents' delivery) has run afterwards.
void RunPosted()
{
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    QTRY_VERIFY(reached);
}

// Opens count connections to socket that say nothing, kept in idle.
void OpenIdle(std::vector<std::unique_ptr<QLocalSocket>>& idle, const QString& socket, int count)
{
    for (int i = 0; i < count; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(socket);
        QVERIFY(idle.back()->waitForConnected(5000));
    }
}

} // namespace

class TestInstanceServer : public QObject {
    Q_OBJECT
private slots:
    // One socket per program and user, in the user's runtime folder, open to
    // him alone.
    void socketOfTheUserAlone()
    {
        InstanceFixture f;
        QCOMPARE(f.Socket(), f.runtime.filePath(QString("koravendel-Testprogram-%1").arg(::getuid())));
        QCOMPARE(InstanceServer::Start(kProgram, {}), InstanceServer::Outcome::First);
        const QFileInfo socket(f.Socket());
        QVERIFY(socket.exists());
        QCOMPARE(socket.ownerId(), ::getuid());
        QCOMPARE(
            socket.permissions()
                & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
            QFileDevice::Permissions());
    }

    // A runtime folder others may enter holds no socket: it lies in a
    // folder of the user's alone.
    void runtimeFolderOpenToOthers()
    {
        InstanceFixture f;
        QFile::setPermissions(f.runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                    | QFileDevice::ReadOther | QFileDevice::ExeOther);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("wrong permissions on runtime directory"));
        const QString socket = InstanceServer::SocketPath(kProgram);
        QVERIFY(!socket.startsWith(f.runtime.path()));
        const QFileInfo folder(QFileInfo(socket).path());
        QCOMPARE(folder.ownerId(), ::getuid());
        QCOMPARE(folder.permissions()
                     & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
    }

    // A request is answered, and each of its documents opened once, in order,
    // once the program receives.
    void requestOpenedOnce()
    {
        InstanceFixture f;
        QCOMPARE(InstanceServer::Start(kProgram, {}), InstanceServer::Outcome::First);
        QLocalSocket client;
        f.Send(client, InstanceRequest::Encode({"/home/a/6B.orv", "/home/a/6A.orv"}));
        QTRY_COMPARE(client.bytesAvailable(), qint64(4));
        QCOMPARE(client.readAll(), InstanceRequest::Answer());
        RunPosted();
        QVERIFY(f.opened.isEmpty());
        f.Receive();
        QTRY_COMPARE(f.opened, QStringList({"/home/a/6B.orv", "/home/a/6A.orv"}));
        RunPosted();
        QCOMPARE(f.opened.size(), 2);
    }

    void refusedRequestDropped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a text line") << QByteArray("/home/a/6B.orv\n");
        QTest::newRow("a relative path") << InstanceRequest::Encode({"6B.orv"});
        QTest::newRow("a count past the most") << Hex("4B4F5231 00000041");
        QTest::newRow("not UTF-8") << Hex("4B4F5231 00000001 00000002 2FE9");
    }
    // Bytes that cannot be a request: the connection is dropped unanswered,
    // nothing is opened, and the next request is taken.
    void refusedRequestDropped()
    {
        QFETCH(QByteArray, bytes);
        InstanceFixture f;
        QCOMPARE(InstanceServer::Start(kProgram, {}), InstanceServer::Outcome::First);
        f.Receive();
        QLocalSocket bad;
        f.Send(bad, bytes);
        QTRY_COMPARE(bad.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(bad.readAll(), QByteArray());
        QLocalSocket good;
        f.Send(good, InstanceRequest::Encode({"/home/a/6B.orv"}));
        QTRY_COMPARE(f.opened, QStringList({"/home/a/6B.orv"}));
    }

    // Idle connections hold no one up: with all places but one taken by
    // connections that say nothing, a request on the last is taken at once,
    // while every idle one still holds its place; one connection more is
    // closed at once, and the idle ones are dropped kRequestMs after they
    // came.
    void idleConnectionsDropped()
    {
        InstanceFixture f;
        QCOMPARE(InstanceServer::Start(kProgram, {}), InstanceServer::Outcome::First);
        f.Receive();
        QElapsedTimer since;
        since.start();
        std::vector<std::unique_ptr<QLocalSocket>> idle;
        OpenIdle(idle, f.Socket(), InstanceServer::kMostConnections - 1);
        // The connections the server still hears when the document is opened.
        qsizetype heardWhenOpened = -1;
        f.whenOpened = [&heardWhenOpened] {
            const QList<QLocalSocket*> heard = InstanceServer::state().server->findChildren<QLocalSocket*>(
                Qt::FindDirectChildrenOnly);
            heardWhenOpened = std::count_if(heard.cbegin(), heard.cend(), [](const QLocalSocket* s) {
                return s->state() == QLocalSocket::ConnectedState;
            });
        };
        QLocalSocket client;
        f.Send(client, InstanceRequest::Encode({"/home/a/6B.orv"}));
        QTRY_COMPARE(f.opened, QStringList({"/home/a/6B.orv"}));
        QCOMPARE(heardWhenOpened, InstanceServer::kMostConnections - 1);
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(client.readAll(), InstanceRequest::Answer());

        const auto connected = [&idle] {
            return std::count_if(idle.cbegin(), idle.cend(),
                                 [](const auto& s) { return s->state() == QLocalSocket::ConnectedState; });
        };
        OpenIdle(idle, f.Socket(), 2);
        QTRY_COMPARE(idle.back()->state(), QLocalSocket::UnconnectedState);
        QCOMPARE(connected(), InstanceServer::kMostConnections);

        // However late a busy machine lets their timers run.
        QTRY_COMPARE_WITH_TIMEOUT(connected(), 0, InstanceServer::kAnswerMs);
        // Not before their time, within the 5 % a coarse timer may fire early.
        QVERIFY(since.elapsed() >= InstanceServer::kRequestMs * 95 / 100);
    }

    // A start with no document only raises the window: nothing is opened.
    void noDocumentOpensNothing()
    {
        InstanceFixture f;
        QCOMPARE(InstanceServer::Start(kProgram, {}), InstanceServer::Outcome::First);
        f.window.show();
        f.Receive();
        QLocalSocket client;
        f.Send(client, InstanceRequest::Encode({}));
        QTRY_COMPARE(client.bytesAvailable(), qint64(4));
        QTRY_VERIFY(!InstanceServer::state().raise);
        QVERIFY(f.opened.isEmpty());
    }

    // A socket left by an instance that crashed is taken over.
    void staleSocketTakenOver()
    {
        InstanceFixture f;
        MakeStaleSocket(f.Socket());
        QCOMPARE(InstanceServer::Start(kProgram, {}), InstanceServer::Outcome::First);
        f.Receive();
        QLocalSocket client;
        f.Send(client, InstanceRequest::Encode({"/home/a/6B.orv"}));
        QTRY_COMPARE(f.opened, QStringList({"/home/a/6B.orv"}));
    }

    // While a modal dialog is up (a password asked, a save question), a
    // document handed over waits; it is opened once the dialog has gone.
    void heldBackWhileModal()
    {
        InstanceFixture f;
        QCOMPARE(InstanceServer::Start(kProgram, {}), InstanceServer::Outcome::First);
        f.Receive();
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
        QLocalSocket client;
        f.Send(client, InstanceRequest::Encode({"/home/a/6B.orv"}));
        QTRY_COMPARE(client.bytesAvailable(), qint64(4));
        RunPosted();
        QVERIFY(f.opened.isEmpty());
        dialog.hide();
        QTRY_COMPARE(f.opened, QStringList({"/home/a/6B.orv"}));
    }
};

QTEST_MAIN(TestInstanceServer)
#include "tst_instanceserver.moc"
