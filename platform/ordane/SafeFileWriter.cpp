// SafeFile and writeFileSafely: a private temporary file beside the target, written, synced
// once and renamed; the folder synced after.
#include "ordane/SafeFileWriter.h"
#include "ordane/WriteAll.h"

#include "ordane/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The errors of a file system or kernel that cannot swap or refuse in the rename itself.
bool cannotInOneStep(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

// As many links as the kernel follows in one path.
constexpr int kMaxLinkHops = 40;
// Attempts at a free temporary name; with 62 random bits a taken one is already a surprise.
constexpr int kNameAttempts = 16;

QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// Whether the link at path, whose own status is link, may be followed: the user's own link in
// a folder owned by the user (or the system) that neither the group nor others may write.
// Another user's link, or any link in a shared or sticky folder (where others may put or
// replace one), could name a file the user never chose. The kernel's guard for links in sticky
// folders does not cover a link the program reads and follows itself, so the rule is here.
bool mayFollow(const QByteArray &path, const struct stat &link)
{
    const uid_t user = ::geteuid();
    if (link.st_uid != user)
        return false;
    struct stat folder;
    if (::stat(folderOf(path).constData(), &folder) != 0)
        return false;
    return (folder.st_uid == user || folder.st_uid == 0) &&
           (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The file a write to path lands in: a link that may be followed leads to what it names, so
// that saving through the user's own link replaces the linked file and keeps the link. False
// for a link that may not be followed, or a chain too long to end.
bool resolveTarget(QByteArray path, QByteArray &target, int &error)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info;
        // Anything but a link (or nothing yet) is the target; what cannot be reached fails
        // when the temporary file is made.
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = path;
            return true;
        }
        if (!mayFollow(path, info)) {
            error = ELOOP;
            return false;
        }
        QByteArray next(PATH_MAX, '\0');
        const ssize_t size = ::readlink(path.constData(), next.data(), size_t(next.size()));
        if (size <= 0 || size >= next.size()) {
            error = ENAMETOOLONG;
            return false;
        }
        next.truncate(int(size));
        path = next.startsWith('/') ? next : folderOf(path) + '/' + next;
    }
    error = ELOOP;
    return false;
}

// The folder a file is made and renamed in. A folder its user may write but not list still
// takes the file: it is then opened as a path only, and cannot be synced.
int openFolder(const QByteArray &path)
{
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0 || errno != EACCES)
        return folder;
    return ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Makes a new private file under a fresh temporary name in the open folder, noting it in
// record first (the folder's absolute path is folderPath); the descriptor, or -1.
int makeTemporary(int folder, const QByteArray &folderPath, QByteArray &name, SaveRecord &record)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = SaveRecord::newTemporaryName();
        record.begin(folderPath + '/' + name);
        // O_EXCL with O_NOFOLLOW: only a new file is ever opened, never one a name led to.
        const int descriptor =
            ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     kPrivateFileMode);
        if (descriptor >= 0) {
            // Made 0600: the program's files are its user's alone, also when the new file
            // replaces a wider one.
            makeDescriptorPrivate(descriptor);
            return descriptor;
        }
        const int error = errno;
        record.end();
        if (error != EEXIST)
            break;
    }
    name.clear();
    return -1;
}

// The absolute form of a folder path, for the record read by a later start.
QByteArray absoluteFolder(const QByteArray &folder)
{
    return QFile::encodeName(
        QDir::cleanPath(QFileInfo(QFile::decodeName(folder)).absoluteFilePath()));
}

} // namespace

SafeFile::SafeFile(const QString &path) : m_path(path) {}

SafeFile::~SafeFile()
{
    discard();
}

bool SafeFile::open(OpenMode mode)
{
    if (isOpen() || m_descriptor >= 0 || (mode & ReadOnly) || !(mode & WriteOnly) ||
        m_path.isEmpty())
        return false;
    m_error = 0;
    QByteArray target;
    if (!resolveTarget(QFile::encodeName(m_path), target, m_error))
        return false;
    const QByteArray folderPath = folderOf(target);
    const QByteArray name = nameOf(target);
    if (name.isEmpty() || name == "." || name == "..") {
        m_error = EISDIR;
        return false;
    }
    const int folder = openFolder(folderPath);
    if (folder < 0) {
        m_error = errno;
        return false;
    }
    // A folder is never replaced by a file, nor a file its user may not write.
    struct stat existing;
    if (::fstatat(folder, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(existing.st_mode))
            m_error = EISDIR;
        else if (::faccessat(folder, name.constData(), W_OK, AT_EACCESS) != 0)
            m_error = errno;
        if (m_error != 0) {
            ::close(folder);
            return false;
        }
    }
    QByteArray temporary;
    const int descriptor = makeTemporary(folder, absoluteFolder(folderPath), temporary, m_record);
    if (descriptor < 0) {
        m_error = errno;
        ::close(folder);
        return false;
    }
    m_folder = folder;
    m_name = name;
    m_descriptor = descriptor;
    m_temporary = temporary;
    m_path = QFile::decodeName(target);
    m_failed = false;
    m_writtenStamp = FileStamp();
    m_written = m_unflushed = 0;
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 SafeFile::readData(char *, qint64)
{
    return -1;
}

qint64 SafeFile::writeData(const char *data, qint64 size)
{
    if (m_failed || m_descriptor < 0)
        return -1;
    if (size > 0 && !writeAll(m_descriptor, data, size_t(size))) {
        // A short count without an error is a size limit or a full disk met at its edge.
        m_error = errno != 0 ? errno : ENOSPC;
        m_failed = true;
        return -1;
    }
    m_unflushed += size;
    // A long write sends what it holds on its way to the disk now and then, so that the disk
    // works while the rest is made and the one sync at the end has little left to wait for.
    if (m_unflushed >= kWritebackBytes) {
        ::sync_file_range(m_descriptor, m_written, m_unflushed, SYNC_FILE_RANGE_WRITE);
        m_written += m_unflushed;
        m_unflushed = 0;
    }
    return size;
}

bool SafeFile::commit()
{
    if (m_descriptor < 0)
        return false;
    // The one sync of the save, and its error is kept: some file systems report a lost write
    // only here. A file system that cannot sync is no fault.
    bool good = !m_failed;
    if (good && ::fdatasync(m_descriptor) != 0 && errno != EINVAL && errno != EROFS) {
        m_error = errno;
        good = false;
    }
    m_writtenStamp = FileStamp::ofDescriptor(m_descriptor);
    if (::close(m_descriptor) != 0 && good) {
        m_error = errno;
        good = false;
    }
    m_descriptor = -1;
    // Only a whole, synced file takes the place of the old one, in one step.
    bool synced = false;
    if (good && putInPlace()) {
        // Until the folder is synced the rename may be lost to a power cut, and the old
        // file come back although the save said it was done.
        synced = syncFolder(m_folder);
        if (!synced)
            m_error = errno != 0 ? errno : EIO;
    }
    const bool committed = m_temporary.isEmpty() && synced;
    discard();
    return committed;
}

void SafeFile::replaceOnly(const FileStamp &found)
{
    m_guarded = true;
    m_found = found;
}

FileStamp SafeFile::targetStamp(const QByteArray &name) const
{
    return FileStamp::inFolder(m_folder, name);
}

// The temporary file renamed to the target; m_temporary is cleared once it is no longer there
// (in place, or the file it swapped out removed).
bool SafeFile::putInPlace()
{
    m_foundOther = false;
    if (m_guarded)
        return m_found.exists ? swapInPlace() : makeInPlace();
    return renameInPlace();
}

bool SafeFile::renameInPlace()
{
    if (::renameat(m_folder, m_temporary.constData(), m_folder, m_name.constData()) != 0) {
        m_error = errno;
        return false;
    }
    m_temporary.clear();
    return true;
}

// Whether the target is still the version found, just before a rename that cannot check.
bool SafeFile::stillFound()
{
    const FileStamp there = targetStamp(m_name);
    if (there == m_found)
        return true;
    m_foundOther = true;
    m_otherStamp = there;
    return false;
}

// The file found is swapped out in one step and compared: another version there (renamed into
// place after the check) is put back at once, and nothing of it is lost.
bool SafeFile::swapInPlace()
{
    if (::renameat2(m_folder, m_temporary.constData(), m_folder, m_name.constData(),
                    RENAME_EXCHANGE) != 0) {
        // Gone since: no one's work is lost, the file is made again where nothing else is.
        if (errno == ENOENT)
            return makeInPlace();
        if (!cannotInOneStep(errno)) {
            m_error = errno;
            return false;
        }
        // A file system that cannot swap: the check is as close to the rename as it can be.
        return stillFound() && renameInPlace();
    }
    const FileStamp swapped = targetStamp(m_temporary);
    if (swapped == m_found) {
        // The old version, now under the temporary name: the new one is in place.
        ::unlinkat(m_folder, m_temporary.constData(), 0);
        m_temporary.clear();
        return true;
    }
    m_foundOther = true;
    m_otherStamp = swapped;
    if (::renameat2(m_folder, m_temporary.constData(), m_folder, m_name.constData(),
                    RENAME_EXCHANGE) != 0) {
        // Theirs could not be put back: it stays under the temporary name, never removed.
        m_error = errno;
        m_temporary.clear();
    }
    return false;
}

// Nothing was found: the file is made only where nothing has appeared since. What stands there
// that is no regular file (no version a stamp tells) is replaced, as any save replaces it.
bool SafeFile::makeInPlace()
{
    if (::renameat2(m_folder, m_temporary.constData(), m_folder, m_name.constData(),
                    RENAME_NOREPLACE) == 0) {
        m_temporary.clear();
        return true;
    }
    int error = errno;
    if (cannotInOneStep(error)) {
        // A file system that cannot refuse in the rename may still refuse in a link.
        if (::linkat(m_folder, m_temporary.constData(), m_folder, m_name.constData(), 0) == 0) {
            ::unlinkat(m_folder, m_temporary.constData(), 0);
            m_temporary.clear();
            return true;
        }
        error = errno == EEXIST ? EEXIST : 0;
    }
    if (error != 0 && error != EEXIST) {
        m_error = error;
        return false;
    }
    return stillFound() && renameInPlace();
}

bool SafeFile::syncFolder(int folderDescriptor)
{
    // EBADF: a folder opened as a path only (see openFolder).
    return ::fsync(folderDescriptor) == 0 || errno == EINVAL || errno == EROFS || errno == EBADF;
}

void SafeFile::close()
{
    discard();
}

void SafeFile::discard()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlinkat(m_folder, m_temporary.constData(), 0);
        m_temporary.clear();
    }
    // The temporary file is gone, renamed or removed: its record goes too.
    m_record.end();
    if (m_folder >= 0) {
        ::close(m_folder);
        m_folder = -1;
    }
    if (isOpen())
        QIODevice::close();
}

bool writeFileSafely(const QString &path, const QByteArray &bytes)
{
    SafeFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool resolveSavePath(const QString &path, QString &resolved, int *error)
{
    QByteArray target;
    int failure = 0;
    if (!resolveTarget(QFile::encodeName(path), target, failure)) {
        if (error)
            *error = failure;
        return false;
    }
    // The folder's own links, "." and "..": one folder, one name. A folder that cannot be
    // reached keeps its name as given; the save then fails there with its own error.
    const QByteArray folder = folderOf(target);
    char real[PATH_MAX];
    QByteArray base = ::realpath(folder.constData(), real) ? QByteArray(real) : folder;
    if (!base.endsWith('/'))
        base += '/';
    resolved =
        QDir::cleanPath(QFileInfo(QFile::decodeName(base + nameOf(target))).absoluteFilePath());
    return true;
}

QString saveFailureCause(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("there is no space left on the disk");
    case EFBIG:
        return QStringLiteral("the file is larger than the system lets it be");
    case EROFS:
        return QStringLiteral("the disk is read-only");
    case EACCES:
    case EPERM:
        return QStringLiteral("there is no permission to write there");
    case EISDIR:
        return QStringLiteral("a folder has that name");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("the folder does not exist");
    case ELOOP:
    case ENAMETOOLONG:
        return QStringLiteral("the name cannot be followed to a file");
    case 0:
        return QStringLiteral("the reason is not known");
    default:
        return QString::fromLocal8Bit(strerror(error));
    }
}

int createReplacingFile(const QString &path)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray name = nameOf(target);
    if (name.isEmpty() || name == "." || name == "..")
        return -1;
    const int folder = openFolder(folderOf(target));
    if (folder < 0)
        return -1;
    SaveRecord record;
    QByteArray temporary;
    int descriptor = makeTemporary(folder, absoluteFolder(folderOf(target)), temporary, record);
    // rename replaces the name itself, whatever it was; a folder is never replaced.
    if (descriptor >= 0 &&
        ::renameat(folder, temporary.constData(), folder, name.constData()) != 0) {
        ::unlinkat(folder, temporary.constData(), 0);
        ::close(descriptor);
        descriptor = -1;
    }
    record.end();
    ::close(folder);
    return descriptor;
}
