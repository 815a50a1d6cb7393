// QServerSocket: a local listener delivering one request per connection.
#include "ordane/QServerSocket.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>
#include <tuple>

namespace {
// Tries at a port free on both loopbacks when the system picks it.
constexpr int kPortAttempts = 16;
// The system's queue of callers not yet taken (capped by its own bound, somaxconn). Qt listens
// with room for 50: a flood of a few hundred quiet connections then keeps the queue full, and a
// browser's connection is refused again and again (its retries come seconds apart). With room
// for every caller, the browser's connection waits in turn, its request already in, and is
// answered once the callers before it are taken, each taking a quiet one's place at once.
constexpr int kBacklog = 4096;

// Gives the listening socket the larger queue; Linux takes a second listen() as a new bound.
void widenBacklog(const QTcpServer &server)
{
    ::listen(int(server.socketDescriptor()), kBacklog);
}
} // namespace

QServerSocket::QServerSocket(quint16 port, QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this))
{
    m_clock.start();
    connect(m_server, &QTcpServer::newConnection, this, &QServerSocket::scheduleAccept);
    // Callers past the held connections wait here, and past these in the system's backlog.
    m_server->setMaxPendingConnections(maxConnections);
    listenOnLoopbacks(port);
}

bool QServerSocket::listenOnLoopbacks(quint16 port)
{
    for (int attempt = 0; attempt < (port == 0 ? kPortAttempts : 1); ++attempt) {
        if (!m_server->listen(QHostAddress::LocalHost, port)) {
            m_error = m_server->errorString();
            return false;
        }
        widenBacklog(*m_server);
        const quint16 chosen = m_server->serverPort();
        auto *server6 = new QTcpServer(this);
        server6->setMaxPendingConnections(maxConnections);
        if (server6->listen(QHostAddress::LocalHostIPv6, chosen)) {
            connect(server6, &QTcpServer::newConnection, this, &QServerSocket::scheduleAccept);
            widenBacklog(*server6);
            m_server6 = server6;
            return true;
        }
        const QAbstractSocket::SocketError error = server6->serverError();
        const QString text = server6->errorString();
        delete server6;
        // No IPv6 loopback here: the browser cannot reach one either.
        if (error != QAbstractSocket::AddressInUseError)
            return true;
        m_server->close();
        m_error = QStringLiteral("The port %1 of ::1 is held by another program: %2")
                      .arg(chosen)
                      .arg(text);
    }
    return false;
}

QServerSocket::~QServerSocket()
{
    // The sockets are children; they go with this object. Their signals must not reach the
    // half-destroyed listener.
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it)
        it.key()->disconnect(this);
}

bool QServerSocket::isListening() const
{
    return m_server->isListening() && (!m_server6 || m_server6->isListening());
}

quint16 QServerSocket::serverPort() const
{
    return m_server->serverPort();
}

QString QServerSocket::serverAddress() const
{
    return m_server->serverAddress().toString();
}

QString QServerSocket::errorString() const
{
    return m_error;
}

void QServerSocket::close()
{
    m_server->close();
    if (m_server6)
        m_server6->close();
}

void QServerSocket::closeAndDeleteWhenIdle()
{
    close();
    m_deleteWhenIdle = true;
    if (m_connections.isEmpty())
        deleteLater();
}

void QServerSocket::dropConnection(QTcpSocket *socket)
{
    if (m_connections.remove(socket) == 0)
        return;
    socket->deleteLater();
    if (m_deleteWhenIdle && m_connections.isEmpty()) {
        deleteLater();
        return;
    }
    // A caller waiting in the queue takes the freed place, once this signal's work is done.
    scheduleAccept();
}

void QServerSocket::scheduleAccept()
{
    // Taken at once, each caller would let the server accept the next in the same turn, and a
    // flood that reconnects as fast as it is dropped would hold the loop for ever.
    if (m_acceptScheduled)
        return;
    m_acceptScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_acceptScheduled = false;
            acceptConnections();
        },
        Qt::QueuedConnection);
}

void QServerSocket::acceptConnections()
{
    acceptFrom(m_server);
    if (m_server6)
        acceptFrom(m_server6);
}

bool QServerSocket::makeRoom()
{
    // The order of giving up: those that have had time to speak first, then the least sent,
    // then the longest held.
    const qint64 nowMs = m_clock.elapsed();
    const auto rank = [this, nowMs](const Connection &connection) {
        const bool inGrace =
            connection.received.isEmpty() && nowMs - connection.acceptedMs < m_requestGraceMs;
        return std::make_tuple(inGrace, connection.received.size(), connection.acceptedAt);
    };
    QTcpSocket *quietest = nullptr;
    const Connection *held = nullptr;
    for (auto it = m_connections.constBegin(); it != m_connections.constEnd(); ++it) {
        const Connection &connection = it.value();
        if (connection.delivered)
            continue;
        if (!held || rank(connection) < rank(*held)) {
            quietest = it.key();
            held = &connection;
        }
    }
    if (!quietest)
        return false;
    quietest->abort();
    // Its place is taken now, not once the event loop runs again.
    if (m_connections.remove(quietest) != 0)
        quietest->deleteLater();
    return true;
}

void QServerSocket::acceptFrom(QTcpServer *server)
{
    while (server->hasPendingConnections()) {
        if (m_connections.size() >= maxConnections && !makeRoom())
            return;
        QTcpSocket *socket = server->nextPendingConnection();
        if (!socket)
            return;
        // What the caller sent with its connection is taken now: a caller whose request is
        // already in is answered before any other caller can take its place.
        socket->waitForReadyRead(0);
        // A caller that gave up while it waited leaves nothing to answer.
        if (socket->state() != QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0) {
            socket->deleteLater();
            continue;
        }
        socket->setParent(this);
        Connection &connection = m_connections[socket];
        connection.acceptedAt = ++m_accepted;
        connection.acceptedMs = m_clock.elapsed();
        const auto drop = [this, socket] {
            socket->abort();
            dropConnection(socket);
        };
        connection.timer = new QTimer(socket);
        connection.timer->setSingleShot(true);
        connect(connection.timer, &QTimer::timeout, this, drop);
        connection.timer->start(m_connectionTimeoutMs);
        connection.headTimer = new QTimer(socket);
        connection.headTimer->setSingleShot(true);
        connect(connection.headTimer, &QTimer::timeout, this, drop);
        connection.headTimer->start(requestHeadDeadlineMs);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, socket] { dropConnection(socket); });
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void QServerSocket::readRequest(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    Connection &connection = *it;
    if (connection.delivered) {
        socket->readAll(); // one request per connection: the rest is not read
        return;
    }
    const qint64 room = maxRequestBytes - connection.received.size();
    connection.received += socket->read(room + 1);
    if (connection.received.size() > maxRequestBytes) {
        socket->abort();
        dropConnection(socket);
        return;
    }
    const QByteArray &data = connection.received;
    const bool headComplete = data.contains("\r\n\r\n") || data.contains("\n\n");
    if (!headComplete)
        return;
    connection.delivered = true;
    connection.headTimer->stop();
    const QByteArray request = data;
    emit dataReceived(socket, request);
    finishAnswer(socket);
}

void QServerSocket::finishAnswer(QTcpSocket *socket)
{
    // Closes once what the receiver wrote has gone out; the timer still bounds a peer that
    // never reads it.
    if (m_connections.contains(socket) && socket->state() == QAbstractSocket::ConnectedState)
        socket->disconnectFromHost();
}
