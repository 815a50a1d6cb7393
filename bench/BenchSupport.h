// What the benchmarks share: the time of every pass of a measured body, beside QBENCHMARK's own
// figure, and the floor the disk sets on the same bytes (a plain durable write and a plain read).
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

// The tests' run of a benchmark (QV_BENCH_QUICK=1): the least that reaches all its code, one
// pass and the smallest sizes, whose figures mean nothing.
inline bool isQuickRun()
{
    return qEnvironmentVariable("QV_BENCH_QUICK") == QLatin1String("1");
}

struct PassTimes
{
    qint64 nanoseconds = 0;
    qint64 passes = 0;
    std::vector<qint64> each; // every pass's nanoseconds, in order
    double mean() const { return passes ? double(nanoseconds) / double(passes) : 0.0; }
    double meanMs() const { return mean() / 1e6; }
    // The median of the passes after the first (the only pass when there is one): the first
    // pass finds the caches cold and the allocator unprimed, and with the few passes a large
    // return gets it would swing a mean far from what each later pass takes.
    double steady() const
    {
        if (each.empty())
            return 0.0;
        std::vector<qint64> later(each.size() > 1 ? each.begin() + 1 : each.begin(), each.end());
        std::sort(later.begin(), later.end());
        const size_t middle = later.size() / 2;
        return later.size() % 2 ? double(later[middle])
                                : (double(later[middle - 1]) + double(later[middle])) / 2.0;
    }
    double steadyMs() const { return steady() / 1e6; }
};

// Adds the time from its making to its end to the pass times.
class PassTimer
{
public:
    explicit PassTimer(PassTimes &times) : m_times(times) { m_timer.start(); }
    ~PassTimer()
    {
        const qint64 elapsed = m_timer.nsecsElapsed();
        m_times.nanoseconds += elapsed;
        m_times.each.push_back(elapsed);
        ++m_times.passes;
    }
    PassTimer(const PassTimer &) = delete;
    PassTimer &operator=(const PassTimer &) = delete;

private:
    PassTimes &m_times;
    QElapsedTimer m_timer;
};

// The least a save that survives a crash and a power cut can do: write a temporary file, sync
// it, rename it over the target and sync the folder. False on any failure.
inline bool durableWrite(const QString &target, const QByteArray &bytes)
{
    const QByteArray temporary = QFile::encodeName(target + ".tmp");
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written =
        ::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = QFile::encodeName(slash < 0 ? QString(".") : target.left(slash));
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folderFd >= 0 && ::fsync(folderFd) == 0;
    if (folderFd >= 0)
        ::close(folderFd);
    return synced;
}

// Open, read into a new buffer, close: what any reader of a whole file does first. The bytes
// read, -1 when the file would not open.
inline qint64 plainRead(const QString &path, qint64 expectedSize)
{
    QByteArray buffer(int(expectedSize) + 1, Qt::Uninitialized);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const ssize_t got = ::read(fd, buffer.data(), size_t(buffer.size()));
    ::close(fd);
    return qint64(got);
}
