// PluginImages: the process's record of the plug-in files it checked, and the libraries it keeps
// mapped.
#include "model/PluginImages.h"

#include "ordane/LibraryImage.h"

#include <QFile>
#include <QHash>
#include <QLibrary>
#include <QMutex>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a file was when it was checked: a refusal stands until the file or the table changes.
struct FileStamp
{
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0;
    long long changed = 0;

    bool operator==(const FileStamp &other) const
    {
        return present == other.present && device == other.device && inode == other.inode &&
               size == other.size && modified == other.modified && changed == other.changed;
    }
};

FileStamp stampOf(const QString &path)
{
    FileStamp stamp;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    constexpr long long nano = 1000000000LL;
    stamp.present = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim.tv_sec * nano + info.st_mtim.tv_nsec;
    stamp.changed = info.st_ctim.tv_sec * nano + info.st_ctim.tv_nsec;
    return stamp;
}

struct CheckedFile
{
    PluginImage image;
    FileStamp file;
    FileStamp table;
};

struct Registry
{
    QMutex mutex;
    QHash<QString, CheckedFile> checked; // by the plug-in's path
    QHash<QString, QLibrary *> kept;     // by the load path
};

// Never freed: the kept mappings must outlive every manager, to the process's end.
Registry &registry()
{
    static auto *const registry = new Registry;
    return *registry;
}

PluginImage::Status statusOf(PrivateLibraryCopy::Result result)
{
    switch (result) {
    case PrivateLibraryCopy::Copied:
        return PluginImage::Checked;
    case PrivateLibraryCopy::Missing:
        return PluginImage::Missing;
    case PrivateLibraryCopy::Unreadable:
        return PluginImage::Unreadable;
    case PrivateLibraryCopy::NotCopied:
        break;
    }
    return PluginImage::NotCopied;
}

PluginImage examine(const QString &path, const QString &tablePath, const QString &fileName)
{
    PluginImage image;
    const PrivateLibraryCopy copy = copyLibraryPrivately(path);
    image.status = statusOf(copy.result);
    if (image.status != PluginImage::Checked)
        return image;
    const QHash<QString, QByteArray> table = readDigestTable(tablePath);
    const auto listed = table.constFind(fileName);
    if (listed == table.constEnd()) {
        image.status = PluginImage::Unlisted;
    } else if (*listed != copy.digest || !libraryImageFitsFile(copy.loadPath)) {
        image.status = PluginImage::Damaged;
        for (auto row = table.constBegin(); row != table.constEnd(); ++row) {
            if (*row == copy.digest && (image.listedAs.isEmpty() || row.key() < image.listedAs))
                image.listedAs = row.key();
        }
    }
    if (image.status != PluginImage::Checked) {
        ::close(copy.descriptor);
        return image;
    }
    image.loadPath = copy.loadPath;
    return image;
}

} // namespace

PluginImage checkPluginImage(const QString &folder, const QString &fileName)
{
    const QString path = folder + '/' + fileName;
    const QString tablePath = folder + '/' + QLatin1String(kPluginDigestTable);
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    const auto known = r.checked.constFind(path);
    if (known != r.checked.constEnd() &&
        (known->image.status == PluginImage::Checked ||
         (known->file == stampOf(path) && known->table == stampOf(tablePath))))
        return known->image;
    // Stamped before the look: a change while it reads is seen at the next load.
    CheckedFile entry;
    entry.file = stampOf(path);
    entry.table = stampOf(tablePath);
    entry.image = examine(path, tablePath, fileName);
    r.checked.insert(path, entry);
    return entry.image;
}

// Holds the plug-in at the load path loaded from its first manager to the end of the process.
// The QLibrary of each later manager on the same path shares this one's mapping: its load only
// counts a reference and its unload only drops one, so reading return after return maps and
// unmaps no library (each map change costs the whole process a flush of its address
// translations, more than the rest of a small return's load). A plug-in keeps nothing of its
// own outside its managers, so a manager made on the kept mapping starts as one made on a fresh
// load would.
void keepPluginImageMapped(const QString &loadPath)
{
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    if (r.kept.contains(loadPath))
        return;
    auto *library = new QLibrary(loadPath);
    // The caller's own library on the path is loaded: this load maps nothing.
    if (library->load())
        r.kept.insert(loadPath, library);
    else
        delete library;
}
