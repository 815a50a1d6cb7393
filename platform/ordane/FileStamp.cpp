// FileStamp: a file's identity and times of change from stat.
#include "ordane/FileStamp.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

FileStamp stampOf(const struct stat &info)
{
    FileStamp stamp;
    // Only a regular file is someone's return: a folder or a device standing there now is no
    // copy to keep, and the save itself reports that it cannot write there.
    if (!S_ISREG(info.st_mode))
        return stamp;
    constexpr qint64 kNsPerSecond = 1000000000;
    stamp.exists = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * kNsPerSecond + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * kNsPerSecond + info.st_ctim.tv_nsec;
    return stamp;
}

} // namespace

FileStamp FileStamp::of(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return FileStamp();
    return stampOf(info);
}

FileStamp FileStamp::ofDescriptor(int descriptor)
{
    struct stat info = {};
    if (::fstat(descriptor, &info) != 0)
        return FileStamp();
    return stampOf(info);
}

FileStamp FileStamp::inFolder(int folderDescriptor, const QByteArray &name)
{
    struct stat info = {};
    if (::fstatat(folderDescriptor, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return FileStamp();
    return stampOf(info);
}

bool FileStamp::operator==(const FileStamp &other) const
{
    // The inode's own change time is left out: a change of permissions alone (the program
    // narrows them) writes no return.
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && modifiedNs == other.modifiedNs;
}
