// A child process held by a pipe: it tells the parent on one pipe, then waits for one byte on
// the other before it lets go of what it holds. Releasing it writes that byte (or ends it when
// the pipe is gone), waits for it and closes the parent's two ends.
#pragma once

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

inline void releaseHeldChild(pid_t pid, int hold, int told)
{
    if (pid > 0) {
        const char go = 'x';
        if (::write(hold, &go, 1) != 1)
            ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    if (hold >= 0)
        ::close(hold);
    if (told >= 0)
        ::close(told);
}

// Forks the child, which runs body(tell, hold) with its ends of the two pipes and never
// returns; the parent keeps the read end it is told on and the write end that holds the child.
// On failure pid stays at or below 0, and the ends made are still the parent's to release.
template <typename Body> void startHeldChild(Body body, pid_t &pid, int &told, int &hold)
{
    int tell[2];
    int wait[2];
    if (::pipe(tell) != 0)
        return;
    if (::pipe(wait) != 0) {
        ::close(tell[0]);
        ::close(tell[1]);
        return;
    }
    pid = ::fork();
    if (pid == 0) {
        body(tell[1], wait[0]);
        ::_exit(1);
    }
    ::close(tell[1]);
    ::close(wait[0]);
    told = tell[0];
    hold = wait[1];
}
