// QuietFlood: another process holding many connections to a port that never send a word.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <sys/types.h>

// Forks a process that opens count connections to 127.0.0.1 at port and keeps them open
// without sending anything (or only said, once each is connected), opening a new one at once
// whenever one is dropped or refused, as a hostile local program would. It runs until this
// object goes; the caller's event loop runs meanwhile, so a listener of the caller's takes the
// connections as they come.
class QuietFlood
{
public:
    QuietFlood(quint16 port, int count, const QByteArray &said = QByteArray());
    ~QuietFlood();
    QuietFlood(const QuietFlood &) = delete;
    QuietFlood &operator=(const QuietFlood &) = delete;

    // Waits, running the caller's events, until the process has started its connections;
    // false when it did not within 30 s.
    bool waitStarted();

private:
    pid_t m_pid = -1;
    int m_opened = -1;
    int m_hold = -1;
};

// A caller as a browser is: connects to 127.0.0.1 at port, sends request as soon as it is
// connected and reads until the listener closes, running the caller's events meanwhile (the
// listener may be on this thread); what it read, or nothing after timeoutMs.
QByteArray callRunningEvents(quint16 port, const QByteArray &request, int timeoutMs);
