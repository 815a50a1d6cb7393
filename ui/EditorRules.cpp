// Font size, splitter and backup-name rules.
#include "ui/EditorRules.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr int kDefaultFontSize = 12;
constexpr int kMinFontSize = 6;
constexpr int kMaxFontSize = 20;
constexpr int kDefaultPaneWidth = 270;
constexpr int kNarrowPaneWidth = 30;
constexpr int kCollapsedPaneWidth = 1;
constexpr int kCollapseAbove = 10;
// The longest file name, in bytes, that Linux file systems take.
constexpr int kNameMaxBytes = 255;

// stem + tail, the stem cut at a character's end when the whole would pass the name limit, so
// that the tail (the mark and the suffix) stays whole: a return named up to the limit still
// gets its backup and its other copy.
QString fittedName(QString stem, const QString &tail)
{
    const int room = kNameMaxBytes - QFile::encodeName(tail).size();
    while (!stem.isEmpty() && QFile::encodeName(stem).size() > room)
        stem.chop(stem.size() >= 2 && stem.at(stem.size() - 1).isLowSurrogate() ? 2 : 1);
    return stem + tail;
}
} // namespace

int fontSizeFromSetting(const QString &stored)
{
    bool ok = false;
    const int size = stored.toInt(&ok, 10);
    if (!ok || size < kMinFontSize || size > kMaxFontSize)
        return kDefaultFontSize;
    return size;
}

QPair<int, int> restoredPaneSizes(const QString &stored, int total)
{
    bool ok = false;
    int width = stored.toInt(&ok, 10);
    if (!ok)
        width = 0;
    if (width < kCollapseAbove || width > total)
        width = total > kDefaultPaneWidth ? kDefaultPaneWidth : kCollapsedPaneWidth;
    return {width, total - width};
}

QPair<int, int> toggledPaneSizes(int treeWidth, int total, bool &restored)
{
    if (treeWidth > kCollapseAbove) {
        restored = false;
        return {kCollapsedPaneWidth, total - kCollapsedPaneWidth};
    }
    restored = true;
    const int width = total > kDefaultPaneWidth ? kDefaultPaneWidth : kNarrowPaneWidth;
    return {width, total - width};
}

QString backupPathFor(const QFileInfo &file, const QString &separator)
{
    return file.canonicalPath() + separator +
           fittedName(file.baseName(), "_backup." + file.completeSuffix());
}

QString otherCopyPathFor(const QFileInfo &file, const QString &separator)
{
    for (int number = 1; number <= 1000; ++number) {
        const QString mark = number == 1 ? QStringLiteral("(other copy)")
                                         : QStringLiteral("(other copy %1)").arg(number);
        QString path = file.absolutePath() + separator +
                       fittedName(file.baseName(), " " + mark + "." + file.completeSuffix());
        if (!QFileInfo::exists(path))
            return path;
    }
    return QString();
}
