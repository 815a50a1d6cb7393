// FileStamp: what tells one version of a file from another without reading it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A file as the file system keeps it: its device and inode (a save that renames a new file into
// place, as every save of the program does, gives a new inode), its size and its times of
// change to the nanosecond. Two stamps of one path differ once anything wrote or replaced the
// file between them.
struct QV_FORMS_EXPORT FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    // The stamp of the file at path now; exists is false when nothing can be found there.
    static FileStamp of(const QString &path);
    // The stamp of the open file behind descriptor, wherever it is named: a file about to be
    // renamed into place has then the stamp it will have there.
    static FileStamp ofDescriptor(int descriptor);
    // The stamp of what the name in the open folder is itself: a link there is no file.
    static FileStamp inFolder(int folderDescriptor, const QByteArray &name);
    bool operator==(const FileStamp &other) const;
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};
