// SaveLock: flock on the folder that holds the file, waited for in short steps.
#include "ordane/SaveLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Between two tries: a save of an ordinary return takes some tens of milliseconds.
constexpr int kRetryMs = 2;

} // namespace

SaveLock::SaveLock(const QString &filePath, int waitMs)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            m_descriptor = descriptor;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (waited.elapsed() >= waitMs) {
            m_busy = true;
            break;
        }
        QThread::msleep(kRetryMs);
    }
    ::close(descriptor);
}

SaveLock::~SaveLock()
{
    unlock();
}

void SaveLock::unlock()
{
    // Closing the descriptor releases the lock: it is the only one on this open folder.
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}
