// QServerSocket: a small local TCP listener that hands each received request to its owner.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class QTcpServer;
class QTcpSocket;
class QTimer;

// Listens on this machine's loopbacks only, 127.0.0.1 and, where the system has it, ::1, at one
// port: the browser on this machine is the one caller it expects, and it may reach "localhost"
// at either. Holding both keeps another program (another user's) from taking the one left
// free and receiving the browser's call; where another program already holds either, the
// listener does not listen (errorString says which). A system without IPv6 listens on
// 127.0.0.1 alone.
// Each connection carries one request: once its request line and headers are in (an empty
// line ends them), dataReceived delivers them with the connection, once. The receiver writes
// its answer; the connection closes when the answer is flushed. A request whose head grows
// past maxRequestBytes, a connection that has not sent its head within requestHeadDeadlineMs,
// or one still open after connectionTimeoutMs, is dropped.
// At most maxConnections are held at once. When every place is held by a connection whose
// request is not yet in, a new caller takes the place of the one that has sent least, the
// longest held first: callers that hold connections without a word, however many and however
// quickly they come back, never keep out a caller that sends its request at once. A connection
// that has sent nothing within its grace (requestGraceMs) of being taken has had no time to
// speak (a browser's request may come just after its connection): every connection that has
// had that time gives way before it, whatever it has sent. Further callers wait in
// the listener's queue, at most maxConnections of them with a descriptor of this process, the
// rest in the system's backlog: a flood never takes the descriptors the rest of the program
// needs (a save).
class QV_FORMS_EXPORT QServerSocket : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxRequestBytes = 8 * 1024;
    static constexpr int defaultConnectionTimeoutMs = 10000;
    // A browser sends its request head as soon as it has connected.
    static constexpr int requestHeadDeadlineMs = 3000;
    // A browser's sign-in takes one or two; a few more for its retries.
    static constexpr int maxConnections = 8;
    // Time a caller has, once taken, before its silence counts against it.
    static constexpr int requestGraceMs = 100;

    // Starts listening on port at once (0: a free port the system picks).
    QServerSocket(quint16 port, QObject *parent = nullptr);
    ~QServerSocket() override;

    bool isListening() const;
    quint16 serverPort() const;
    QString serverAddress() const;
    QString errorString() const;

    void setConnectionTimeout(int ms) { m_connectionTimeoutMs = ms; }
    void setRequestGrace(int ms) { m_requestGraceMs = ms; }

    // Stops listening; connections already accepted still get their answer.
    void close();
    // Stops listening and deletes this object once its last connection has ended (at once
    // when there is none). Safe from inside a dataReceived receiver.
    void closeAndDeleteWhenIdle();

signals:
    void dataReceived(QTcpSocket *socket, QByteArray data);

private:
    // Listens on both loopbacks at port (a free one both have when 0); false with m_error set.
    bool listenOnLoopbacks(quint16 port);
    // Takes the callers waiting, once this turn of the event loop is done: the listener then
    // takes at most a few each turn, and the rest of the program (the answers, the timers)
    // runs between, however fast a flood comes back.
    void scheduleAccept();
    void acceptConnections();
    void acceptFrom(QTcpServer *server);
    // Drops the held connection whose request is not in that has sent least, the longest held
    // first, those still in their grace last; false when every held one is being answered.
    bool makeRoom();
    void readRequest(QTcpSocket *socket);
    void finishAnswer(QTcpSocket *socket);
    void dropConnection(QTcpSocket *socket);

    struct Connection
    {
        QByteArray received;
        bool delivered = false;
        QTimer *timer = nullptr;
        QTimer *headTimer = nullptr;
        qint64 acceptedAt = 0;
        qint64 acceptedMs = 0; // on m_clock
    };

    QTcpServer *m_server;
    // The ::1 listener; null on a system without IPv6.
    QTcpServer *m_server6 = nullptr;
    QString m_error;
    qint64 m_accepted = 0;
    bool m_acceptScheduled = false;
    QElapsedTimer m_clock;
    QHash<QTcpSocket *, Connection> m_connections;
    int m_connectionTimeoutMs = defaultConnectionTimeoutMs;
    int m_requestGraceMs = requestGraceMs;
    bool m_deleteWhenIdle = false;
};
