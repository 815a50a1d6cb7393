// QuietFlood: the child polls its connections and a pipe that ends it; nothing but system calls.
#include "QuietFlood.h"
#include "HeldChild.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <cerrno>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void holdQuietConnections(quint16 port, int count, const QByteArray &said, int opened,
                                       int hold)
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Until it has said its bytes a connection waits to be writable (its connect done).
    const short waitFor = said.isEmpty() ? POLLIN : POLLOUT;
    const auto open = [&address] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        // A non-blocking connect answers EINPROGRESS: the connection completes on its own.
        if (fd >= 0)
            (void)::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        return fd;
    };
    std::vector<pollfd> fds(size_t(count) + 1);
    fds[0] = {hold, POLLIN, 0};
    for (int i = 1; i <= count; ++i)
        fds[size_t(i)] = {open(), waitFor, 0};
    const char ready = 'y';
    if (::write(opened, &ready, 1) != 1)
        ::_exit(1);
    for (;;) {
        if (::poll(fds.data(), fds.size(), 1000) < 0 && errno != EINTR)
            ::_exit(1);
        if (fds[0].revents != 0)
            ::_exit(0);
        for (size_t i = 1; i < fds.size(); ++i) {
            pollfd &one = fds[i];
            if (one.revents == 0)
                continue;
            char byte = 0;
            bool dropped = (one.revents & (POLLHUP | POLLERR)) != 0;
            if (!dropped && one.events == POLLOUT) {
                dropped = ::write(one.fd, said.constData(), size_t(said.size())) != said.size();
                one.events = POLLIN;
            } else if (!dropped) {
                dropped = ::read(one.fd, &byte, 1) <= 0;
            }
            // Dropped (or refused): a new connection takes its place at once.
            if (dropped) {
                ::close(one.fd);
                one.fd = open();
                one.events = waitFor;
            }
            one.revents = 0;
        }
    }
}

} // namespace

QuietFlood::QuietFlood(quint16 port, int count, const QByteArray &said)
{
    startHeldChild([&](int tell, int wait) { holdQuietConnections(port, count, said, tell, wait); },
                   m_pid, m_opened, m_hold);
}

QuietFlood::~QuietFlood()
{
    releaseHeldChild(m_pid, m_hold, m_opened);
}

bool QuietFlood::waitStarted()
{
    if (m_pid <= 0)
        return false;
    char word = 0;
    pollfd said = {m_opened, POLLIN, 0};
    QElapsedTimer waited;
    waited.start();
    while (word == 0 && waited.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (::poll(&said, 1, 10) > 0 && ::read(m_opened, &word, 1) != 1)
            break;
    }
    return word == 'y';
}

QByteArray callRunningEvents(quint16 port, const QByteArray &request, int timeoutMs)
{
    QTcpSocket client;
    bool sent = false;
    // Sent in the same turn that sees the connection made, as a browser sends at once.
    QObject::connect(&client, &QTcpSocket::connected, [&client, &request, &sent] {
        client.write(request);
        client.flush();
        sent = true;
    });
    client.connectToHost(QHostAddress::LocalHost, port);
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        answer += client.readAll();
        if (sent && client.state() == QAbstractSocket::UnconnectedState)
            return answer;
    }
    return QByteArray();
}
