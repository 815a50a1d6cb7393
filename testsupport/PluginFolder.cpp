// PluginFolder: links under the province file names, their digest table, and the recorder
// hand-over.
#include "PluginFolder.h"

#include "model/CMultiProvsTaxMgr.h"
#include "model/PluginImages.h"
#include "ordane/LibraryImage.h"
#include "plugin/TestPluginRecorder.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>
#include <elf.h>
#include <link.h>

namespace {
QString binFile(const QString &name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

// A digest table the build wrote beside the program.
QMap<QString, QByteArray> builtTable(const char *name)
{
    const QHash<QString, QByteArray> rows = readDigestTable(binFile(QLatin1String(name)));
    QMap<QString, QByteArray> table;
    for (auto row = rows.constBegin(); row != rows.constEnd(); ++row)
        table.insert(row.key(), row.value());
    return table;
}
// The library's first segment of the type and flags (PT_DYNAMIC; PT_LOAD with PF_X: its code)
// as file offset and size; {0, 0} when it has none.
std::pair<qint64, qint64> segmentOf(const QByteArray &image, quint32 type, quint32 flags)
{
    ElfW(Ehdr) header;
    if (image.size() < int(sizeof header))
        return {0, 0};
    std::memcpy(&header, image.constData(), sizeof header);
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        const qint64 at = qint64(header.e_phoff) + qint64(i) * qint64(sizeof segment);
        if (at + qint64(sizeof segment) > image.size())
            break;
        std::memcpy(&segment, image.constData() + at, sizeof segment);
        if (segment.p_type == type && (segment.p_flags & flags) == flags)
            return {qint64(segment.p_offset), qint64(segment.p_filesz)};
    }
    return {0, 0};
}
} // namespace

PluginFolder::PluginFolder() : m_testDigests(builtTable("testplugins.sha256"))
{
    writeDigestTable(builtTable(kPluginDigestTable));
    CMultiProvsTaxMgr::setPluginFolder(m_dir.path());
}

PluginFolder::~PluginFolder()
{
    CMultiProvsTaxMgr::setPluginFolder(QString());
    for (int province : m_recorded)
        setTestPluginRecorder(province, nullptr);
}

QString PluginFolder::pluginPath(int province) const
{
    QString fileName;
    getProvinceLibraryName(province, fileName);
    return m_dir.path() + '/' + fileName;
}

bool PluginFolder::writeDigestTable(const QMap<QString, QByteArray> &rows)
{
    m_rows = rows;
    QByteArray text;
    for (auto row = rows.constBegin(); row != rows.constEnd(); ++row)
        text += row.value().toHex() + "  " + QFile::encodeName(row.key()) + '\n';
    QFile table(m_dir.path() + '/' + QLatin1String(kPluginDigestTable));
    return table.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           table.write(text) == text.size();
}

bool PluginFolder::listAs(int province, const QMap<QString, QByteArray> &built,
                          const QString &builtName)
{
    QString fileName;
    if (!getProvinceLibraryName(province, fileName) || !built.contains(builtName))
        return false;
    QMap<QString, QByteArray> rows = m_rows;
    rows.insert(fileName, built.value(builtName));
    return writeDigestTable(rows);
}

bool PluginFolder::link(const QString &target, int province)
{
    return QFile::exists(target) && QFile::link(target, pluginPath(province));
}

bool PluginFolder::linkRealPlugin(int province, int under)
{
    QString fileName;
    return getProvinceLibraryName(province, fileName) &&
           link(binFile(fileName), under ? under : province);
}

bool PluginFolder::copyRealPlugin(int province, const std::function<void(QByteArray &)> &change)
{
    QString fileName;
    if (!getProvinceLibraryName(province, fileName))
        return false;
    QFile whole(binFile(fileName));
    QFile copy(pluginPath(province));
    if (!whole.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = whole.readAll();
    change(bytes);
    return copy.write(bytes) == bytes.size();
}

bool PluginFolder::copyCutRealPlugin(int province, qint64 bytes)
{
    bool whole = false;
    return copyRealPlugin(province,
                          [&](QByteArray &image) {
                              whole = image.size() >= bytes;
                              image.truncate(int(bytes));
                          }) &&
           whole;
}

bool PluginFolder::copyDamagedRealPlugin(int province, Part part, bool oneByte)
{
    bool damaged = false;
    return copyRealPlugin(province,
                          [&](QByteArray &image) {
                              const auto segment = part == Part::DynamicSection
                                                       ? segmentOf(image, PT_DYNAMIC, 0)
                                                       : segmentOf(image, PT_LOAD, PF_X);
                              const qint64 size =
                                  oneByte ? 1 : qMin<qint64>(segment.second, 64LL * 1024);
                              if (segment.second == 0 || segment.first + size > image.size())
                                  return;
                              for (qint64 i = segment.first; i < segment.first + size; ++i)
                                  image[int(i)] = oneByte ? char(~image.at(int(i))) : '\0';
                              damaged = true;
                          }) &&
           damaged;
}

bool PluginFolder::linkTestPlugin(int province, TestPluginRecorder *recorder, int builtFor)
{
    const int built = builtFor ? builtFor : province;
    const QString name = QString("libqvtestprov_%1.so").arg(built);
    if (!link(binFile(name), province) || !listAs(province, m_testDigests, name))
        return false;
    setTestPluginRecorder(built, recorder);
    m_recorded.append(built);
    return true;
}

bool PluginFolder::linkNoExportLibrary(int province)
{
    const QString name = QStringLiteral("libqvtestnoexport.so");
    return link(binFile(name), province) && listAs(province, m_testDigests, name);
}
