// SaveLock: one save at a time into a folder, among the program's windows and processes.
#pragma once

#include <QString>

// An advisory lock (flock) on the folder that holds a file, held from construction to unlock()
// or destruction. A save that checks the file on disk, writes it and notes what it wrote holds
// it over the three steps, so that two windows or two copies of the program saving the same
// file cannot both find it unchanged and both write: the second waits, then sees the first's
// file. The lock is on the folder, not on the file, because every save replaces the file by a
// new one (a lock on the old file would not be seen on the new), and a lock file beside it
// would need a longer name than a file at the name length limit leaves.
class QV_FORMS_EXPORT SaveLock
{
public:
    // How long a save waits for another one in the same folder: far longer than any save
    // takes, short enough that a stuck one is reported instead of hanging the window.
    static constexpr int kWaitMs = 10000;

    explicit SaveLock(const QString &filePath, int waitMs = kWaitMs);
    ~SaveLock();
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

    bool isLocked() const { return m_descriptor >= 0; }
    // True when another save held the lock for the whole wait. A folder that cannot be opened
    // for the lock (one its user may write but not read) is not busy: the save goes on
    // unlocked, as it would on a file system without locks.
    bool isBusy() const { return m_busy; }
    void unlock();

private:
    int m_descriptor = -1;
    bool m_busy = false;
};
