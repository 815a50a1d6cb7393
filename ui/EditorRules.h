// Pure rules of the main window and the return editor: font size, tree pane width, backup name.
#pragma once

#include <QPair>
#include <QString>

class QFileInfo;

// The stored page font size; anything outside 6 to 20, or no number, gives 12.
int fontSizeFromSetting(const QString &stored);

// The tree pane's width and the page pane's, from the stored width and the splitter's total.
QPair<int, int> restoredPaneSizes(const QString &stored, int total);
// Maximize View: collapses a tree pane wider than 10 pixels, else restores it; the new sizes,
// and whether the pane was restored.
QPair<int, int> toggledPaneSizes(int treeWidth, int total, bool &restored);

// "Smith.John.r25" in a folder gives "<folder>/Smith_backup.John.r25": the base name up to the
// first "." and the whole suffix after it. A name that would pass the file system's limit of
// 255 bytes gives up the base name's end, never half a letter.
QString backupPathFor(const QFileInfo &file, const QString &separator);

// Where a save keeps the other copy of a return file that changed under it: "Smith.John.r25"
// gives "<folder>/Smith (other copy).John.r25", or "(other copy 2)" and on when that name is
// taken in the folder; empty when a thousand are taken. Cut as backupPathFor's.
QString otherCopyPathFor(const QFileInfo &file, const QString &separator);
