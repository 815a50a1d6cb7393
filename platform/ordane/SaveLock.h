// SaveLock: one save at a time of one file, among the user's own windows and processes.
#pragma once

#include <QString>

#include <functional>

// A write lock (fcntl, on the open file description) on the file itself as it lies on disk,
// held from construction to unlock() or destruction. A save that checks the file on disk,
// writes it and notes what it wrote holds it over the three steps, so that two windows or two
// copies of the program saving the same file, also one through a link from another folder and
// whatever their runtime or temporary folders, cannot both find it unchanged and both write:
// the second waits, then sees the first's file.
//
// Every save replaces the file by a new one: a lock taken on a file that is no longer at the
// path once it is held is let go and taken again on the file now there.
//
// A write lock needs the file open for writing, and the program's files are their user's alone
// (0600), so no other user can take it. Another program or user may still hold a lock of some
// other kind on a file it may read or write; the save never waits on such a lock (it is no
// save of the program's), and goes on without one, guarded by its check of the file on disk
// alone. Nothing is made beside the file, so nothing another user makes or names first
// stands in the way.
class QV_FORMS_EXPORT SaveLock
{
public:
    // How long a save waits for another of the user's own saves of the same file: far longer
    // than any save takes, short enough that a stuck one is reported instead of waiting on.
    static constexpr int kWaitMs = 10000;

    // resolvedPath: the file as it lies on disk (resolveSavePath). Between two tries the lock
    // calls betweenTries, when given, instead of sleeping: the editor keeps its window drawn.
    explicit SaveLock(const QString &resolvedPath, int waitMs = kWaitMs,
                      const std::function<void()> &betweenTries = {});
    ~SaveLock();
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

    bool isLocked() const { return m_descriptor >= 0; }
    // True when another of the user's saves held the lock for the whole wait.
    bool isBusy() const { return m_busy; }
    // Why the file on disk could not be locked, in words after "because" (empty when locked,
    // busy, or when no file is there yet: a save that makes it must then not replace one made
    // meanwhile). The save may go on, guarded by its check of the file alone, and says so.
    QString problem() const { return m_problem; }
    void unlock();

private:
    int m_descriptor = -1;
    bool m_busy = false;
    QString m_problem;
};
