// Library files checked before loading: the ELF program headers held against the file size, the
// digest table, and the sealed private copy.
#include "ordane/LibraryImage.h"
#include "ordane/RegularFile.h"
#include "ordane/WriteAll.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every byte of [offset, offset + size), or false.
bool readAt(int descriptor, void *into, size_t size, off_t offset)
{
    auto *bytes = static_cast<char *>(into);
    while (size > 0) {
        const ssize_t done = ::pread(descriptor, bytes, size, offset);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes += done;
        size -= size_t(done);
        offset += done;
    }
    return true;
}

// Whether [offset, offset + size) lies within a file of fileSize bytes, without overflow.
bool within(quint64 offset, quint64 size, quint64 fileSize)
{
    return offset <= fileSize && size <= fileSize - offset;
}

bool imageFits(int descriptor)
{
    struct stat info;
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0)
        return false;
    const auto fileSize = quint64(info.st_size);
    ElfW(Ehdr) header;
    if (!readAt(descriptor, &header, sizeof header, 0))
        return false;
    // The loader takes only its own class and byte order; anything else is no plug-in here.
    const unsigned char ownClass = sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ownClass ||
        header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 ||
        header.e_phnum >= PN_XNUM)
        return false;
    const quint64 tableSize = quint64(header.e_phnum) * sizeof(ElfW(Phdr));
    if (!within(header.e_phoff, tableSize, fileSize))
        return false;
    for (quint64 i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        if (!readAt(descriptor, &segment, sizeof segment,
                    off_t(header.e_phoff + i * sizeof(ElfW(Phdr)))))
            return false;
        if (segment.p_type == PT_LOAD && !within(segment.p_offset, segment.p_filesz, fileSize))
            return false;
    }
    return true;
}

// Larger than any table or library of ours: such a file is not read.
constexpr qint64 kMaxTableBytes = 64LL * 1024;
constexpr quint64 kMaxLibraryBytes = 256ULL * 1024 * 1024;

// The source's bytes appended to the copy to its end; false on a read or write error or past
// the bound.
bool copyBytes(int source, int copy)
{
    char buffer[64 * 1024];
    quint64 total = 0;
    for (;;) {
        const ssize_t done = ::read(source, buffer, sizeof buffer);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return false;
        if (done == 0)
            return true;
        total += quint64(done);
        if (total > kMaxLibraryBytes || !writeAll(copy, buffer, size_t(done)))
            return false;
    }
}

// The SHA-256 of every byte the descriptor holds, read from its start.
QByteArray digestOf(int descriptor)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[64 * 1024];
    off_t offset = 0;
    for (;;) {
        const ssize_t done = ::pread(descriptor, buffer, sizeof buffer, offset);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return QByteArray();
        if (done == 0)
            return hash.result();
        hash.addData(buffer, int(done));
        offset += done;
    }
}

// Closes the descriptor when it goes, unless released.
struct Descriptor
{
    int value;
    explicit Descriptor(int descriptor) : value(descriptor) {}
    ~Descriptor()
    {
        if (value >= 0)
            ::close(value);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int release()
    {
        const int held = value;
        value = -1;
        return held;
    }
};

} // namespace

QHash<QString, QByteArray> readDigestTable(const QString &path)
{
    QHash<QString, QByteArray> table;
    QByteArray bytes;
    if (readRegularFile(path, bytes, kMaxTableBytes) != RegularFileRead::Read)
        return table;
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line.isEmpty() && i == lines.size() - 1)
            break; // after the last line end
        // sha256sum marks a name read in binary mode with "*" in place of the second blank.
        const bool shaped =
            line.size() > 66 && line.at(64) == ' ' && (line.at(65) == ' ' || line.at(65) == '*');
        const QByteArray hex = line.left(64);
        const QByteArray digest = QByteArray::fromHex(hex);
        if (!shaped || digest.size() != 32 || digest.toHex() != hex.toLower())
            return {};
        table.insert(QFile::decodeName(line.mid(66)), digest);
    }
    return table;
}

PrivateLibraryCopy copyLibraryPrivately(const QString &path)
{
    PrivateLibraryCopy copy;
    // Non-blocking: a FIFO under the library's name must not hang the copy.
    const Descriptor source(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (source.value < 0) {
        copy.result = errno == ENOENT || errno == ENOTDIR ? PrivateLibraryCopy::Missing
                                                          : PrivateLibraryCopy::Unreadable;
        return copy;
    }
    struct stat info;
    if (::fstat(source.value, &info) != 0 || !S_ISREG(info.st_mode) ||
        quint64(info.st_size) > kMaxLibraryBytes) {
        copy.result = PrivateLibraryCopy::Unreadable;
        return copy;
    }
    Descriptor memory(::memfd_create(QFile::encodeName(QFileInfo(path).fileName()).constData(),
                                     MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (memory.value < 0) {
        copy.result = PrivateLibraryCopy::NotCopied;
        return copy;
    }
    if (!copyBytes(source.value, memory.value)) {
        copy.result = PrivateLibraryCopy::Unreadable;
        return copy;
    }
    if (::fcntl(memory.value, F_ADD_SEALS,
                F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        copy.result = PrivateLibraryCopy::NotCopied;
        return copy;
    }
    copy.digest = digestOf(memory.value);
    if (copy.digest.isEmpty()) {
        copy.result = PrivateLibraryCopy::NotCopied;
        return copy;
    }
    copy.descriptor = memory.release();
    copy.loadPath = QStringLiteral("/proc/self/fd/%1").arg(copy.descriptor);
    copy.result = PrivateLibraryCopy::Copied;
    return copy;
}

bool libraryImageFitsFile(const QString &path)
{
    // Non-blocking: a FIFO under the library's name must not hang the load.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool fits = imageFits(descriptor);
    ::close(descriptor);
    return fits;
}
