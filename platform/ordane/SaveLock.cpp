// SaveLock: an open-file-description write lock on the file itself, waited for in steps.
#include "ordane/SaveLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Between two tries: a save of an ordinary return takes some tens of milliseconds.
constexpr int kRetryMs = 2;

// The whole file, and any length it may grow to.
struct flock wholeFile(short type)
{
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    return range;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

// Whether the path still names the open file: a save may have replaced it meanwhile.
bool stillAt(int descriptor, const QByteArray &path)
{
    struct stat open;
    struct stat named;
    return ::fstat(descriptor, &open) == 0 && ::lstat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// What holds the file's lock against ours: F_WRLCK, F_RDLCK, or F_UNLCK when it was let go.
short holderOf(int descriptor)
{
    struct flock range = wholeFile(F_WRLCK);
    if (::fcntl(descriptor, F_OFD_GETLK, &range) != 0)
        return F_UNLCK;
    return range.l_type;
}

} // namespace

SaveLock::SaveLock(const QString &resolvedPath, int waitMs,
                   const std::function<void()> &betweenTries)
{
    const QByteArray path = QFile::encodeName(resolvedPath);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Never a link, and without waiting on a FIFO or a device: only a regular file is a
        // return to lock.
        const int descriptor =
            ::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (descriptor < 0) {
            // Nothing there yet: nothing to lock.
            if (errno != ENOENT)
                m_problem = QStringLiteral("the file cannot be opened for writing (%1)")
                                .arg(systemError(errno));
            return;
        }
        struct stat info;
        if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
            m_problem = QStringLiteral("it is not a regular file");
            ::close(descriptor);
            return;
        }
        // A write lock on it can only be one of the user's own saves while no one else may
        // write it (root aside); otherwise the holder may be anyone, and is not waited on.
        const bool onlyTheUsers =
            info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
        bool again = false;
        for (;;) {
            struct flock range = wholeFile(F_WRLCK);
            if (::fcntl(descriptor, F_OFD_SETLK, &range) == 0) {
                if (stillAt(descriptor, path)) {
                    m_descriptor = descriptor;
                    return;
                }
                // Replaced by the save that held it: the lock belongs on the new file.
                again = true;
                break;
            }
            const int error = errno;
            if (error == EINTR)
                continue;
            if (error != EAGAIN && error != EACCES) {
                m_problem =
                    QStringLiteral("the system cannot lock it (%1)").arg(systemError(error));
                break;
            }
            const short holder = holderOf(descriptor);
            if (holder == F_UNLCK)
                continue;
            if (holder != F_WRLCK || !onlyTheUsers) {
                m_problem = holder == F_WRLCK
                                ? QStringLiteral("another user may write it and holds a lock on it")
                                : QStringLiteral("another program holds a lock on it");
                break;
            }
            if (!stillAt(descriptor, path)) {
                // The save that holds it replaced it already: the new file is free.
                again = true;
                break;
            }
            if (waited.elapsed() >= waitMs) {
                m_busy = true;
                break;
            }
            if (betweenTries)
                betweenTries();
            QThread::msleep(kRetryMs);
        }
        ::close(descriptor);
        if (!again)
            return;
        // A file replaced over and over is waited on no longer than a held one.
        if (waited.elapsed() >= waitMs) {
            m_busy = true;
            return;
        }
    }
}

SaveLock::~SaveLock()
{
    unlock();
}

void SaveLock::unlock()
{
    // Closing the descriptor lets the lock go: it is the only one on this open file.
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}
