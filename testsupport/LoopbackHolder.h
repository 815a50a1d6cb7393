// LoopbackHolder: another program, in a process of its own, holding a loopback port.
#pragma once

#include <QtGlobal>

#include <sys/types.h>

// Forks a process that binds the loopback (127.0.0.1, or ::1) at port and listens there, as
// another program would, optionally as the user nobody (root only). Its word: 'b' bound,
// 'u' the port was in use, 'e' another failure, 0 when it could not start. The process holds
// the port until this object goes. With reuseAddress it binds past connections of the port
// that the system still keeps after their close (as a program lying in wait would); a port
// something listens on stays 'u'.
class LoopbackHolder
{
public:
    // The user nobody: the other user of the tests.
    static constexpr uid_t otherUser = 65534;

    LoopbackHolder(bool ipv6, quint16 port, bool asOtherUser, bool reuseAddress = false);
    ~LoopbackHolder();
    LoopbackHolder(const LoopbackHolder &) = delete;
    LoopbackHolder &operator=(const LoopbackHolder &) = delete;

    char said() const { return m_said; }

    // Whether this system has an IPv6 loopback to listen on.
    static bool hasIpv6Loopback();

    // A port of 127.0.0.1 that no program holds at this moment, for a holder to take; 0 when
    // none could be had.
    static quint16 freePort();

private:
    pid_t m_pid = -1;
    int m_told = -1;
    int m_hold = -1;
    char m_said = 0;
};
