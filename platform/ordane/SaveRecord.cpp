// SaveRecord: record files of saves in progress, and the removal of what killed saves left.
#include "ordane/SaveRecord.h"

#include "ordane/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kRecordPrefix = "save-";
const char *const kRecordSuffix = ".pending";
// The random part of a temporary file's name: 12 letters and digits, about 62 bits.
constexpr int kRandomCharacters = 12;

QMutex &folderLock()
{
    static QMutex lock;
    return lock;
}

QString &recordFolder()
{
    static QString folder;
    return folder;
}

bool isRandomCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Removes the leftover of one record, unless a live save holds it.
void removeLeftover(const QByteArray &record)
{
    const int descriptor = ::open(record.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // The saving process holds the lock until its save ends, and the kernel lets go of it when
    // the process dies.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return;
    }
    char text[4096 + 2];
    const ssize_t size = ::read(descriptor, text, sizeof text);
    // A whole record is one absolute path and a line end; anything else names nothing.
    if (size > 2 && size < ssize_t(sizeof text) && text[0] == '/' && text[size - 1] == '\n') {
        const QByteArray temporary(text, int(size - 1));
        const QByteArray name = temporary.mid(temporary.lastIndexOf('/') + 1);
        struct stat info;
        if (SaveRecord::isTemporaryName(name) && ::lstat(temporary.constData(), &info) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            ::unlink(temporary.constData());
    }
    ::unlink(record.constData());
    ::close(descriptor);
}

} // namespace

void SaveRecord::setFolder(const QString &folder)
{
    QMutexLocker lock(&folderLock());
    recordFolder() = folder;
}

QString SaveRecord::folder()
{
    QMutexLocker lock(&folderLock());
    return recordFolder();
}

bool SaveRecord::isTemporaryName(const QByteArray &name)
{
    const int prefix = int(qstrlen(temporaryPrefix));
    if (name.size() != prefix + kRandomCharacters || !name.startsWith(temporaryPrefix))
        return false;
    for (int i = prefix; i < name.size(); ++i) {
        if (!isRandomCharacter(name[i]))
            return false;
    }
    return true;
}

void SaveRecord::removeLeftovers()
{
    const QString records = folder();
    if (records.isEmpty())
        return;
    const QStringList names =
        QDir(records).entryList({QString::fromLatin1(kRecordPrefix) + '*' + kRecordSuffix},
                                QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        removeLeftover(QFile::encodeName(records + '/' + name));
}

SaveRecord::~SaveRecord()
{
    end();
}

void SaveRecord::begin(const QByteArray &temporary)
{
    end();
    const QString records = folder();
    if (records.isEmpty())
        return;
    QByteArray random(16, '0');
    for (char &c : random) {
        const quint32 n = QRandomGenerator::global()->bounded(16u);
        c = "0123456789abcdef"[n];
    }
    const QByteArray path =
        QFile::encodeName(records) + '/' + kRecordPrefix + random + kRecordSuffix;
    const int descriptor = ::open(
        path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
    if (descriptor < 0)
        return;
    // Locked before anything is in it: a start-up that finds it locked leaves it alone.
    ::flock(descriptor, LOCK_EX);
    const QByteArray line = temporary + '\n';
    if (::write(descriptor, line.constData(), size_t(line.size())) != line.size()) {
        ::unlink(path.constData());
        ::close(descriptor);
        return;
    }
    m_path = path;
    m_descriptor = descriptor;
}

void SaveRecord::end()
{
    if (m_descriptor < 0)
        return;
    ::unlink(m_path.constData());
    ::close(m_descriptor);
    m_descriptor = -1;
    m_path.clear();
}

QByteArray SaveRecord::newTemporaryName()
{
    QByteArray name(SaveRecord::temporaryPrefix);
    for (int i = 0; i < kRandomCharacters; ++i)
        name += "abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::global()->bounded(36u)];
    return name;
}
