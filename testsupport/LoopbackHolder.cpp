// LoopbackHolder: the child binds with the system's calls only, then waits on a pipe.
#include "LoopbackHolder.h"
#include "HeldChild.h"

#include <QHostAddress>
#include <QTcpServer>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void holdInChild(bool ipv6, quint16 port, bool asOtherUser, bool reuseAddress,
                              int told, int hold)
{
    if (asOtherUser &&
        (::setgid(LoopbackHolder::otherUser) != 0 || ::setuid(LoopbackHolder::otherUser) != 0))
        ::_exit(2);
    const int fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    if (reuseAddress)
        (void)::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    int bound = -1;
    if (ipv6) {
        sockaddr_in6 address = {};
        address.sin6_family = AF_INET6;
        address.sin6_port = htons(port);
        address.sin6_addr = in6addr_loopback;
        bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    } else {
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    }
    char said = 'e';
    if (bound == 0 && ::listen(fd, 4) == 0)
        said = 'b';
    else if (errno == EADDRINUSE)
        said = 'u';
    char go = 0;
    if (::write(told, &said, 1) == 1 && ::read(hold, &go, 1) >= 0)
        ::_exit(0);
    ::_exit(1);
}

} // namespace

LoopbackHolder::LoopbackHolder(bool ipv6, quint16 port, bool asOtherUser, bool reuseAddress)
{
    startHeldChild(
        [&](int tell, int wait) { holdInChild(ipv6, port, asOtherUser, reuseAddress, tell, wait); },
        m_pid, m_told, m_hold);
    if (m_pid < 0 || ::read(m_told, &m_said, 1) != 1)
        m_said = 0;
}

LoopbackHolder::~LoopbackHolder()
{
    releaseHeldChild(m_pid, m_hold, m_told);
}

bool LoopbackHolder::hasIpv6Loopback()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHostIPv6, 0);
}

quint16 LoopbackHolder::freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}
