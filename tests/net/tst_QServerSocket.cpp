// QServerSocket driven by raw sockets: framing, one delivery per request, limits, closing.
#include <QtTest>

#include <QPointer>
#include <QTcpSocket>

#include "AnsweringServer.h"
#include "LoopbackHolder.h"
#include "QuietFlood.h"
#include "ordane/QServerSocket.h"
#include "ordane/SafeFileWriter.h"

#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class TestQServerSocket : public QObject
{
    Q_OBJECT
private slots:
    void answersOneRequest_data();
    void answersOneRequest();
    void oversizedRequestDropped();
    void silentConnectionTimesOut();
    void idleConnectionsLeaveRoom();
    void busyPort();
    void deleteWhenIdle();
    void floodLeavesSavesWorking();
    void bothLoopbacksAnswer_data();
    void bothLoopbacksAnswer();
    void heldLoopbackStopsTheListener_data();
    void heldLoopbackStopsTheListener();
    void noOneElseAnswersForEitherLoopback_data();
    void noOneElseAnswersForEitherLoopback();
    void quietCallersGiveWay();
    void freshConnectionIsNotTheFirstDropped();
    void oneByteFloodLeavesBrowserCalls();
};

namespace {
// Connects, sends the pieces with a pause between them, and reads until the server closes.
QByteArray exchange(quint16 port, const QList<QByteArray> &pieces, bool *closed,
                    const QHostAddress &address = QHostAddress(QHostAddress::LocalHost))
{
    QTcpSocket socket;
    socket.connectToHost(address, port);
    if (!socket.waitForConnected(5000))
        return "not connected";
    for (const QByteArray &piece : pieces) {
        socket.write(piece);
        socket.flush();
        QTest::qWait(30);
    }
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 5000) {
        QCoreApplication::processEvents();
        socket.waitForReadyRead(20);
        received += socket.readAll();
    }
    received += socket.readAll();
    *closed = socket.state() != QAbstractSocket::ConnectedState;
    return received;
}
} // namespace

void TestQServerSocket::answersOneRequest_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QByteArray>("delivered");
    QTest::newRow("CR LF, one piece") << QList<QByteArray>{"GET /x HTTP/1.1\r\nHost: a\r\n\r\n"}
                                      << QByteArray("GET /x HTTP/1.1\r\nHost: a\r\n\r\n");
    QTest::newRow("LF, three pieces")
        << QList<QByteArray>{"GET /y", " HTTP/1.0\n", "\n"} << QByteArray("GET /y HTTP/1.0\n\n");
}

void TestQServerSocket::answersOneRequest()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QByteArray, delivered);
    QServerSocket server(0);
    QVERIFY(server.isListening());
    QCOMPARE(server.serverAddress(), QString("127.0.0.1"));
    QList<QByteArray> received;
    connect(&server, &QServerSocket::dataReceived, this,
            [&received](QTcpSocket *socket, const QByteArray &data) {
                received << data;
                socket->write("answer " + QByteArray::number(received.size()));
                socket->flush();
            });
    bool closed = false;
    QCOMPARE(exchange(server.serverPort(), pieces, &closed), QByteArray("answer 1"));
    QVERIFY(closed);
    QCOMPARE(received, QList<QByteArray>{delivered});
}

void TestQServerSocket::oversizedRequestDropped()
{
    QServerSocket server(0);
    int deliveries = 0;
    connect(&server, &QServerSocket::dataReceived, this,
            [&deliveries](QTcpSocket *, const QByteArray &) { ++deliveries; });
    // A head with no end past 8 KB, then its end: never delivered, connection dropped.
    bool closed = false;
    const QByteArray head = "GET /" + QByteArray(QServerSocket::maxRequestBytes, 'a');
    QCOMPARE(exchange(server.serverPort(), {head, " HTTP/1.0\r\n\r\n"}, &closed), QByteArray());
    QVERIFY(closed);
    QCOMPARE(deliveries, 0);
    // Exactly at the limit still counts.
    const QByteArray request = "GET /b HTTP/1.0\r\n\r\n";
    const QByteArray padded = request.left(6) +
                              QByteArray(QServerSocket::maxRequestBytes - request.size(), 'b') +
                              request.mid(6);
    QCOMPARE(padded.size(), QServerSocket::maxRequestBytes);
    exchange(server.serverPort(), {padded}, &closed);
    QCOMPARE(deliveries, 1);
}

void TestQServerSocket::silentConnectionTimesOut()
{
    QServerSocket server(0);
    server.setConnectionTimeout(200);
    int deliveries = 0;
    connect(&server, &QServerSocket::dataReceived, this,
            [&deliveries](QTcpSocket *, const QByteArray &) { ++deliveries; });
    bool closed = false;
    // Never ends its head: closed by the server, nothing delivered.
    QCOMPARE(exchange(server.serverPort(), {"GET / HTTP/1.0\r\n"}, &closed), QByteArray());
    QVERIFY(closed);
    QCOMPARE(deliveries, 0);
}

void TestQServerSocket::idleConnectionsLeaveRoom()
{
    // Every place held by a connection that sends nothing: the browser's sign-in return
    // still gets its answer, once the idle ones have had their time for a head.
    QServerSocket server(0);
    QList<QByteArray> received;
    connect(&server, &QServerSocket::dataReceived, this,
            [&received](QTcpSocket *socket, const QByteArray &data) {
                received << data;
                socket->write("HTTP/1.0 200 OK\n\nsigned in");
                socket->flush();
            });
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < QServerSocket::maxConnections; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(idle.back()->waitForConnected(5000));
    }
    // The listener has taken them all before the sign-in's call comes.
    QTest::qWait(200);
    bool closed = false;
    const QByteArray call = "GET /taxdata?t=abcdef123456 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    QCOMPARE(exchange(server.serverPort(), {call}, &closed),
             QByteArray("HTTP/1.0 200 OK\n\nsigned in"));
    QVERIFY(closed);
    QCOMPARE(received, QList<QByteArray>{call});
    // The idle ones were closed by the listener: one for the call's place, the others once
    // their time for a head is over (the listener runs on this thread meanwhile).
    for (const auto &socket : idle)
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState, 10000);
}

void TestQServerSocket::busyPort()
{
    QServerSocket first(0);
    QVERIFY(first.isListening());
    QServerSocket second(first.serverPort());
    QVERIFY(!second.isListening());
    QVERIFY(!second.errorString().isEmpty());
}

void TestQServerSocket::deleteWhenIdle()
{
    QPointer<QServerSocket> server = new QServerSocket(0);
    const quint16 port = server->serverPort();
    connect(server, &QServerSocket::dataReceived, this,
            [&server](QTcpSocket *socket, const QByteArray &) {
                socket->write("bye");
                socket->flush();
                server->closeAndDeleteWhenIdle(); // from inside the receiver
            });
    bool closed = false;
    QCOMPARE(exchange(port, {"GET / HTTP/1.0\r\n\r\n"}, &closed), QByteArray("bye"));
    QTRY_VERIFY(server.isNull());
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(!late.waitForConnected(2000));
}

namespace {
// In a child process: opens count connections to the port at once and holds them until a byte
// comes on hold; writes to opened how many it could start.
[[noreturn]] void floodAndHold(quint16 port, int count, const rlimit &files, int opened, int hold)
{
    ::setrlimit(RLIMIT_NOFILE, &files);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int started = 0;
    for (; started < count; ++started) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd < 0)
            break;
        // A non-blocking connect answers EINPROGRESS: the connection completes on its own.
        (void)::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    }
    const char said = started == count ? 'y' : 'n';
    char told = 0;
    if (::write(opened, &said, 1) == 1 && ::read(hold, &told, 1) >= 0)
        ::_exit(0);
    ::_exit(1);
}
} // namespace

void TestQServerSocket::floodLeavesSavesWorking()
{
    // This process may hold 512 files meanwhile; another process opens 2,000 connections to
    // the listener and holds them. Kept, they would take every file this process may open.
    rlimit before = {};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
    QVERIFY(before.rlim_cur > 2100);
    rlimit low = before;
    low.rlim_cur = 512;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
    const auto restore = qScopeGuard([&before] { ::setrlimit(RLIMIT_NOFILE, &before); });
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QServerSocket server(0);
    answerEveryCall(server, "ok");
    int opened[2];
    int hold[2];
    QCOMPARE(::pipe(opened), 0);
    QCOMPARE(::pipe(hold), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0)
        floodAndHold(server.serverPort(), 2000, before, opened[1], hold[0]);
    ::close(opened[1]);
    ::close(hold[0]);
    bool ended = false;
    const auto endFlood = [&] {
        if (ended)
            return;
        ended = true;
        const char go = 'x';
        if (::write(hold[1], &go, 1) != 1)
            ::kill(child, SIGTERM);
        ::close(hold[1]);
        ::close(opened[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
    };
    const auto release = qScopeGuard(endFlood);
    // The listener's loop runs while the flood comes, and a second after it.
    char flood = 0;
    QElapsedTimer waited;
    waited.start();
    pollfd said = {opened[0], POLLIN, 0};
    while (flood == 0 && waited.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (::poll(&said, 1, 10) > 0 && ::read(opened[0], &flood, 1) != 1)
            break;
    }
    QCOMPARE(flood, 'y');
    QTest::qWait(1000);
    // Saves go on during the flood.
    for (int i = 0; i < 20; ++i)
        QVERIFY(writeFileSafely(dir.filePath(QString("during %1.r25").arg(i)), "a return"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 20);
    // Once the flood has gone, a request is answered as before. The listener works through
    // what the flood left queued meanwhile, so this client waits on the same loop.
    endFlood();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QByteArray answer;
    bool sent = false;
    waited.restart();
    while (waited.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!sent && client.state() == QAbstractSocket::ConnectedState) {
            client.write("GET / HTTP/1.0\r\n\r\n");
            sent = true;
        }
        answer += client.readAll();
        if (sent && client.state() == QAbstractSocket::UnconnectedState)
            break;
    }
    QCOMPARE(answer, QByteArray("ok"));
}

void TestQServerSocket::bothLoopbacksAnswer_data()
{
    // A browser may reach "localhost" at either loopback.
    QTest::addColumn<bool>("ipv6");
    QTest::newRow("127.0.0.1") << false;
    QTest::newRow("::1") << true;
}

void TestQServerSocket::bothLoopbacksAnswer()
{
    QFETCH(bool, ipv6);
    if (ipv6 && !LoopbackHolder::hasIpv6Loopback())
        QSKIP("this system has no IPv6 loopback");
    QServerSocket server(0);
    QVERIFY(server.isListening());
    answerEveryCall(server, "answered");
    bool closed = false;
    const QHostAddress address(ipv6 ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost);
    QCOMPARE(exchange(server.serverPort(), {"GET / HTTP/1.0\r\n\r\n"}, &closed, address),
             QByteArray("answered"));
    QVERIFY(closed);
}

void TestQServerSocket::heldLoopbackStopsTheListener_data()
{
    // Another program, of this user or another, already holds one loopback at the port: the
    // listener does not listen, on the other one either, and says which is held.
    QTest::addColumn<bool>("ipv6");
    QTest::addColumn<bool>("otherUser");
    QTest::addColumn<QString>("error");
    const QString v6 = "The port %1 of ::1 is held by another program: The bound address is "
                       "already in use";
    QTest::newRow("::1, another program") << true << false << v6;
    QTest::newRow("::1, another user") << true << true << v6;
    QTest::newRow("127.0.0.1, another user")
        << false << true << QString("The bound address is already in use");
}

void TestQServerSocket::heldLoopbackStopsTheListener()
{
    QFETCH(bool, ipv6);
    QFETCH(bool, otherUser);
    QFETCH(QString, error);
    if (ipv6 && !LoopbackHolder::hasIpv6Loopback())
        QSKIP("this system has no IPv6 loopback");
    if (otherUser && ::geteuid() != 0)
        QSKIP("only root may start a process as another user here");
    const quint16 port = LoopbackHolder::freePort();
    QVERIFY(port != 0);
    const LoopbackHolder holder(ipv6, port, otherUser);
    QCOMPARE(holder.said(), 'b');
    QServerSocket server(port);
    QVERIFY(!server.isListening());
    QCOMPARE(server.errorString(), error.contains("%1") ? error.arg(port) : error);
    // Nothing of it is left listening.
    bool closed = false;
    const QHostAddress free(ipv6 ? QHostAddress::LocalHost : QHostAddress::LocalHostIPv6);
    if (!ipv6 && !LoopbackHolder::hasIpv6Loopback())
        return;
    QCOMPARE(exchange(port, {"GET / HTTP/1.0\r\n\r\n"}, &closed, free),
             QByteArray("not connected"));
}

void TestQServerSocket::noOneElseAnswersForEitherLoopback_data()
{
    // While the listener listens, no other program, another user's least of all, can bind
    // either loopback at its port and take the browser's call.
    QTest::addColumn<bool>("ipv6");
    QTest::addColumn<bool>("otherUser");
    QTest::newRow("::1, another user") << true << true;
    QTest::newRow("::1, another program") << true << false;
    QTest::newRow("127.0.0.1, another user") << false << true;
}

void TestQServerSocket::noOneElseAnswersForEitherLoopback()
{
    QFETCH(bool, ipv6);
    QFETCH(bool, otherUser);
    if (ipv6 && !LoopbackHolder::hasIpv6Loopback())
        QSKIP("this system has no IPv6 loopback");
    if (otherUser && ::geteuid() != 0)
        QSKIP("only root may start a process as another user here");
    QServerSocket server(0);
    QVERIFY(server.isListening());
    const LoopbackHolder other(ipv6, server.serverPort(), otherUser);
    QCOMPARE(other.said(), 'u');
}

void TestQServerSocket::quietCallersGiveWay()
{
    // Another process holds 300 connections that never send a word and come back at once
    // when dropped. The browser's sign-in return, which sends its request as soon as it has
    // connected, is still answered, call after call.
    QServerSocket server(0);
    QVERIFY(server.isListening());
    answerEveryCall(server, "signed in");
    QuietFlood flood(server.serverPort(), 300);
    QVERIFY(flood.waitStarted());
    // The flood settles in: every place is held, and more wait behind them.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Generous: an answer at all is what is asked here; bench_listener measures how soon.
    for (int call = 0; call < 5; ++call)
        QCOMPARE(callRunningEvents(server.serverPort(),
                                   "GET /taxdata?t=abcdef123456 HTTP/1.1\r\n\r\n", 60000),
                 QByteArray("signed in"));
}

void TestQServerSocket::freshConnectionIsNotTheFirstDropped()
{
    // Every place but one is held by a caller that sent one byte and no more. A browser's
    // connection is taken before its request arrives, and another one-byte caller comes
    // straight after: the browser's connection, which has had no time to speak, keeps its
    // place, and the caller held longest gives way.
    QServerSocket server(0);
    // Longer than the steps below take on a loaded machine.
    server.setRequestGrace(3000);
    answerEveryCall(server, "answered");
    const quint16 port = server.serverPort();
    std::vector<std::unique_ptr<QTcpSocket>> oneByte;
    const auto sendOneByte = [&oneByte, port] {
        oneByte.push_back(std::make_unique<QTcpSocket>());
        oneByte.back()->connectToHost(QHostAddress::LocalHost, port);
        if (!oneByte.back()->waitForConnected(5000))
            return false;
        oneByte.back()->write("G");
        return oneByte.back()->flush();
    };
    for (int i = 0; i < QServerSocket::maxConnections - 1; ++i)
        QVERIFY(sendOneByte());
    QTest::qWait(200); // the listener has taken them and their bytes
    QTcpSocket browser;
    browser.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(browser.waitForConnected(5000));
    QTest::qWait(20); // taken, nothing sent yet
    QVERIFY(sendOneByte());
    QTest::qWait(20); // the newcomer is taken: one place had to be given up
    browser.write("GET /taxdata?t=abcdef123456 HTTP/1.1\r\n\r\n");
    browser.flush();
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (browser.state() == QAbstractSocket::ConnectedState && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        answer += browser.readAll();
    }
    answer += browser.readAll();
    QCOMPARE(answer, QByteArray("answered"));
    QCOMPARE(oneByte.front()->state(), QAbstractSocket::UnconnectedState);
    for (size_t i = 1; i < oneByte.size(); ++i)
        QCOMPARE(oneByte[i]->state(), QAbstractSocket::ConnectedState);
}

void TestQServerSocket::oneByteFloodLeavesBrowserCalls()
{
    // Another process holds 300 connections that each send one byte and no more, and come
    // back at once when dropped. Every browser call, whose request follows its connection
    // at once, is answered.
    QServerSocket server(0);
    QVERIFY(server.isListening());
    answerEveryCall(server, "signed in");
    QuietFlood flood(server.serverPort(), 300, "G");
    QVERIFY(flood.waitStarted());
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    int answered = 0;
    const int calls = 40;
    for (int call = 0; call < calls; ++call)
        answered +=
            callRunningEvents(server.serverPort(), "GET /taxdata?t=abcdef123456 HTTP/1.1\r\n\r\n",
                              60000) == "signed in";
    QCOMPARE(answered, calls);
}

QTEST_GUILESS_MAIN(TestQServerSocket)
#include "tst_QServerSocket.moc"
