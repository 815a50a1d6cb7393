// writeFileSafely and SafeFile: the one way the program writes a whole file.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "ordane/FileStamp.h"
#include "ordane/SaveRecord.h"

// Writes bytes as the whole new content of path: a temporary file beside it is written, synced
// to disk once and renamed over it, and the folder synced, so the old file is replaced only when
// every byte reached the disk and the new one stays after a power cut. Each write and the sync
// are checked (a cut file would otherwise replace the good one on a full disk or under a
// file-size limit). A symbolic link is followed to the file it names when it is the user's own
// link in a folder no one else may change; another user's link, or a link in a folder others
// may write (a shared or sticky folder), is refused: it could send the save to a file the user
// never named. The file is made private (0600), also when it replaces a wider one. False on any
// failure, with the old file untouched and nothing left beside it; a save killed before its
// end leaves its temporary file to the next start (SaveRecord).
QV_FORMS_EXPORT bool writeFileSafely(const QString &path, const QByteArray &bytes);

// The file a save to path lands in, as it lies on disk: the links writeFileSafely follows are
// followed, the folder's own links and "." and ".." resolved. Two names of one file (a link
// from another folder, a folder reached through a link) give one resolved path. False, with
// error() of the write's kind in *error when given, for a link that may not be followed.
QV_FORMS_EXPORT bool resolveSavePath(const QString &path, QString &resolved, int *error = nullptr);

// Why a write failed, in words for a message after "could not be saved": "there is no space
// left on the disk", "the disk is read-only", ... from the error a SafeFile noted.
QV_FORMS_EXPORT QString saveFailureCause(int error);

// The same write in pieces, for content made while it is written: open() makes the private
// temporary file beside the target, each write goes to it, commit() syncs it once and renames
// it over the target. Once a write fails every later write and the commit fail (a file with a
// gap must never take the old one's place). Until a commit succeeds the old file is untouched;
// a temporary file not committed (a failure, close(), the device's end) is removed.
class QV_FORMS_EXPORT SafeFile : public QIODevice
{
public:
    explicit SafeFile(const QString &path);
    ~SafeFile() override;
    SafeFile(const SafeFile &) = delete;
    SafeFile &operator=(const SafeFile &) = delete;

    // Write-only; false when the target may not be replaced (a folder, a file its user may not
    // write, a link that may not be followed) or no temporary file can be made beside it. The
    // temporary file's name is short and its own, so a target whose name is at the length
    // limit is saved too.
    bool open(OpenMode mode) override;
    // Syncs and renames the temporary file over the target, then syncs the folder so that the
    // rename itself survives a power cut; false (and the temporary file removed) when a write,
    // the sync or the rename failed, and false with the new file in place when the folder's
    // sync failed. The device is closed afterwards.
    bool commit();
    // Before commit: the target may be replaced only while it is the version found (a stamp
    // that does not exist: while nothing is there). The commit then swaps the new file in and
    // compares what it swapped out, putting that back when it is another version (a program
    // that renamed its own copy into place after the check), or makes the file only where none
    // has appeared; commit() is then false with replacedOther() set. Where the file system
    // cannot swap, the target is compared just before the rename.
    void replaceOnly(const FileStamp &found);
    // After a commit that failed: whether the target was found to be another version than the
    // one given to replaceOnly, and that version (left in place).
    bool replacedOther() const { return m_foundOther; }
    FileStamp otherStamp() const { return m_otherStamp; }
    // After a commit that succeeded, the stamp of the file now in place, taken from the file
    // written before it was renamed: a stamp taken from the path afterwards could be another
    // program's file, written in between.
    FileStamp writtenStamp() const { return m_writtenStamp; }
    // The system's error of the first step that failed (ENOSPC, EROFS, EACCES, ...), 0 when
    // none did: the cause a failed save names.
    int error() const { return m_error; }
    // Gives up the write: the temporary file is removed, the old file stays.
    void close() override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;
    // Syncs the folder that holds the target, once the temporary file was renamed in it. A file
    // system that cannot sync a folder is no fault. Virtual so that a test can see the call.
    virtual bool syncFolder(int folderDescriptor);

private:
    void discard();
    bool putInPlace();
    bool renameInPlace();
    bool stillFound();
    bool swapInPlace();
    bool makeInPlace();
    FileStamp targetStamp(const QByteArray &name) const;

    QString m_path;
    // The target's folder, open while the device is, and the names in it.
    int m_folder = -1;
    QByteArray m_name;
    QByteArray m_temporary;
    SaveRecord m_record;
    int m_descriptor = -1;
    bool m_failed = false;
    int m_error = 0;
    FileStamp m_writtenStamp;
    bool m_guarded = false;
    FileStamp m_found;
    bool m_foundOther = false;
    FileStamp m_otherStamp;
    // A long write starts the disk on each such stretch of what it wrote (the bytes sent so,
    // and those written since).
    static constexpr qint64 kWritebackBytes = qint64(512) * 1024;
    qint64 m_written = 0;
    qint64 m_unflushed = 0;
};

// Opens a new, empty private file at path for writing and gives its descriptor (the caller
// closes it), or -1. It is made beside path under a temporary name and renamed over whatever
// stood there, so an existing name (a link, another user's file, a hard link to some other file)
// is replaced, never followed or written through: for files the program makes for itself in a
// folder it does not own, such as the batch result in the current folder.
QV_FORMS_EXPORT int createReplacingFile(const QString &path);
