// The save lock: one per file as it lies on disk, whatever each process's folders, never held
// by another user.
#include <QtTest>

#include "FileModes.h"
#include "HeldChild.h"
#include "ordane/SafeFileWriter.h"
#include "ordane/SaveLock.h"

#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The user nobody: the other user of the tests.
constexpr uid_t kOtherUser = 65534;

QString resolved(const QString &path)
{
    QString file;
    return resolveSavePath(path, file) ? file : QStringLiteral("(not resolved)");
}

// In a child process, as the user nobody when otherUser is set: runs what, says its code (one
// byte) on told, and waits for a byte on hold before it ends and lets go of what it holds.
// The code 99: it could not become nobody.
pid_t inChild(const std::function<int()> &what, bool otherUser, int told, int hold)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const bool became = !otherUser || (::setgid(kOtherUser) == 0 && ::setuid(kOtherUser) == 0);
        const char code = became ? char(what()) : char(99);
        char go = 0;
        if (::write(told, &code, 1) != 1 || ::read(hold, &go, 1) < 0)
            ::_exit(98);
        ::_exit(0);
    }
    return child;
}

// The code a child said, or -1.
int saidBy(int told)
{
    char code = -1;
    return ::read(told, &code, 1) == 1 ? int(code) : -1;
}

// What a lock came to, as a code a child can say: 1 locked, 2 busy, 3 a problem, 0 neither.
int lockOutcome(const SaveLock &lock)
{
    return lock.isLocked() ? 1 : lock.isBusy() ? 2 : lock.problem().isEmpty() ? 0 : 3;
}

// An immediate try at the file's lock in a child process of the user's with its own runtime
// folder (unset when null), temporary folder and home: its lockOutcome, or -1.
int lockInChild(const QString &file, const QByteArray &runtime, const QByteArray &temporary,
                const QByteArray &home)
{
    int told[2];
    int hold[2];
    if (::pipe(told) != 0 || ::pipe(hold) != 0)
        return -1;
    const pid_t child = inChild(
        [&] {
            if (runtime.isNull())
                qunsetenv("XDG_RUNTIME_DIR");
            else
                qputenv("XDG_RUNTIME_DIR", runtime);
            qputenv("TMPDIR", temporary);
            qputenv("HOME", home);
            const SaveLock lock(file, 0);
            return lockOutcome(lock);
        },
        false, told[1], hold[0]);
    const int code = child > 0 ? saidBy(told[0]) : -1;
    releaseHeldChild(child, hold[1], told[0]);
    ::close(told[1]);
    ::close(hold[0]);
    return code;
}

} // namespace

class TestSaveLock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void oneLockPerFile_data();
    void oneLockPerFile();
    void oneLockWhateverTheFolders_data();
    void oneLockWhateverTheFolders();
    void lockFollowsTheReplacedFile();
    void otherLocksNotWaitedOn_data();
    void otherLocksNotWaitedOn();

private:
    QTemporaryDir *m_dir = nullptr;
};

void TestSaveLock::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

void TestSaveLock::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

void TestSaveLock::oneLockPerFile_data()
{
    // Two names a save may be given; whether they are one file on disk, so that a save under
    // the second waits for one under the first. A link from another folder, or a folder
    // reached through a link, names the same file as its target.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("oneFile");
    QTest::newRow("the same name") << "two.r25"
                                   << "two.r25" << true;
    QTest::newRow("a link from another folder") << "two.r25"
                                                << "other/two.r25" << true;
    QTest::newRow("the link first") << "other/two.r25"
                                    << "two.r25" << true;
    QTest::newRow("the folder through a link") << "two.r25"
                                               << "folder-link/two.r25" << true;
    QTest::newRow("through dot-dot") << "two.r25"
                                     << "other/../two.r25" << true;
    QTest::newRow("two files of one folder") << "one.r25"
                                             << "two.r25" << false;
    QTest::newRow("one name in two folders") << "two.r25"
                                             << "sub/two.r25" << false;
}

void TestSaveLock::oneLockPerFile()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, oneFile);
    const QString root = m_dir->path();
    QVERIFY(QDir().mkpath(root + "/other"));
    QVERIFY(QDir().mkpath(root + "/sub"));
    QVERIFY(writeFileSafely(root + "/one.r25", "one"));
    QVERIFY(writeFileSafely(root + "/two.r25", "two"));
    QVERIFY(writeFileSafely(root + "/sub/two.r25", "another two"));
    QVERIFY(QFile::link(root + "/two.r25", root + "/other/two.r25"));
    QVERIFY(QFile::link(root, root + "/folder-link"));

    SaveLock held(resolved(root + '/' + first));
    QVERIFY(held.isLocked());
    // An immediate try: held already by the first when it is one file.
    SaveLock other(resolved(root + '/' + second), 0);
    QCOMPARE(other.isLocked(), !oneFile);
    QCOMPARE(other.isBusy(), oneFile);
    QCOMPARE(other.problem(), QString());
    // Let go, the file is free again.
    held.unlock();
    other.unlock();
    SaveLock after(resolved(root + '/' + second), 0);
    QVERIFY(after.isLocked());
    // Nothing there yet: nothing to lock, and nothing in the way.
    SaveLock none(resolved(root + "/folder-link/new.r25"), 0);
    QCOMPARE(lockOutcome(none), 0);
}

void TestSaveLock::oneLockWhateverTheFolders_data()
{
    // A second copy of the program, started from another shell, holds the lock on the file;
    // this one's runtime folder, temporary folder and home are each other than its own, or
    // missing, or another user's name stands where a lock folder was once made: it still
    // meets that lock, and nothing of its folders stands in the way once the lock is free.
    QTest::addColumn<QString>("setup");
    QTest::newRow("another runtime folder and temporary folder") << "other folders";
    QTest::newRow("no runtime folder") << "no runtime folder";
    QTest::newRow("a runtime folder that is missing") << "missing runtime folder";
    QTest::newRow("a runtime folder that is a file") << "runtime folder a file";
    QTest::newRow("the temporary folder's lock name taken by a file") << "squatted by a file";
    QTest::newRow("the temporary folder's lock name taken by another user's folder")
        << "squatted by another user";
}

void TestSaveLock::oneLockWhateverTheFolders()
{
    QFETCH(QString, setup);
    const QString root = m_dir->path();
    const QString file = resolved(root + "/return.r25");
    QVERIFY(writeFileSafely(file, "a return"));
    const QString runtime = root + "/runtime";
    const QString temporary = root + "/tmp";
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QDir().mkpath(temporary));
    QVERIFY(setFileMode(runtime, 0700));
    // The names earlier versions kept their locks under, taken first.
    const QString squatted = temporary + QString("/quorvandelle-saves-%1").arg(::geteuid());
    if (setup == "squatted by a file") {
        QVERIFY(writeFileSafely(squatted, "taken"));
    } else if (setup == "squatted by another user") {
        QVERIFY(QDir().mkpath(squatted));
        if (::chown(QFile::encodeName(squatted).constData(), kOtherUser, kOtherUser) != 0)
            QSKIP("a folder of another user needs root to be made (chown)");
    } else if (setup == "runtime folder a file") {
        QVERIFY(writeFileSafely(root + "/runtime-file", "not a folder"));
    }
    QByteArray runtimeValue = QFile::encodeName(runtime);
    if (setup == "no runtime folder" || setup.startsWith("squatted"))
        runtimeValue = QByteArray();
    else if (setup == "missing runtime folder")
        runtimeValue = QFile::encodeName(root + "/gone/runtime");
    else if (setup == "runtime folder a file")
        runtimeValue = QFile::encodeName(root + "/runtime-file");
    else if (setup == "other folders")
        runtimeValue = QFile::encodeName(root + "/elsewhere");

    // The first copy: this process, with its own folders.
    SaveLock held(file);
    QVERIFY(held.isLocked());
    const QByteArray tmpValue = QFile::encodeName(temporary);
    const QByteArray homeValue = QFile::encodeName(root + "/home");
    QCOMPARE(lockInChild(file, runtimeValue, tmpValue, homeValue), 2);
    // Let go: the second copy takes it at once.
    held.unlock();
    QCOMPARE(lockInChild(file, runtimeValue, tmpValue, homeValue), 1);
    // Nothing was made beside the file, nor in the folders.
    const auto entries = [](const QString &folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    QStringList made = {"return.r25", "runtime", "tmp"};
    if (setup == "runtime folder a file")
        made.insert(2, "runtime-file");
    QCOMPARE(entries(root), made);
    QCOMPARE(entries(runtime), QStringList());
    QCOMPARE(entries(temporary), setup.startsWith("squatted")
                                     ? QStringList{QFileInfo(squatted).fileName()}
                                     : QStringList());
}

void TestSaveLock::lockFollowsTheReplacedFile()
{
    // A save replaces the file under its lock; one that waited on the old file takes the lock
    // on the new one, and a third save meets that lock.
    const QString file = resolved(m_dir->path() + "/return.r25");
    QVERIFY(writeFileSafely(file, "first"));
    auto held = std::make_unique<SaveLock>(file);
    QVERIFY(held->isLocked());
    bool replaced = false;
    // While the second waits on the first file, the first save replaces it and lets go.
    SaveLock waited(file, 5000, [&held, &replaced, &file] {
        if (held) {
            replaced = writeFileSafely(file, "second");
            held.reset();
        }
    });
    QVERIFY(replaced);
    QVERIFY(waited.isLocked());
    SaveLock third(file, 0);
    QCOMPARE(lockOutcome(third), 2);
}

void TestSaveLock::otherLocksNotWaitedOn_data()
{
    // Locks that no save of the user's takes: another user's, or another program's read lock.
    // The save never waits on them; it goes on without its lock, and says why.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("problem");
    QTest::newRow("another user reads the file and holds a read lock")
        << "read lock as other" << 0644 << "another program holds a lock on it";
    QTest::newRow("another program of the user holds a read lock")
        << "read lock" << 0600 << "another program holds a lock on it";
    QTest::newRow("another user may write the file and holds a write lock")
        << "write lock as other" << 0666 << "another user may write it and holds a lock on it";
    QTest::newRow("another user locks the folder and tries to take the file's lock")
        << "folder as other" << 0644 << QString();
}

void TestSaveLock::otherLocksNotWaitedOn()
{
    QFETCH(QString, setup);
    QFETCH(int, mode);
    QFETCH(QString, problem);
    const bool asOther = setup.endsWith("as other");
    if ((asOther || setup.startsWith("folder")) && ::geteuid() != 0)
        QSKIP("only root may start a process as another user here");
    const QString shared = m_dir->path() + "/shared";
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(setFileMode(m_dir->path(), 0755));
    QVERIFY(setFileMode(shared, 0755));
    const QString file = resolved(shared + "/return.r25");
    QVERIFY(writeFileSafely(file, "a return"));
    QVERIFY(setFileMode(file, mode));
    const QByteArray path = QFile::encodeName(file);
    const QByteArray folder = QFile::encodeName(shared);
    int told[2];
    int hold[2];
    QCOMPARE(::pipe(told), 0);
    QCOMPARE(::pipe(hold), 0);
    const pid_t child = inChild(
        [&] {
            if (setup.startsWith("folder")) {
                const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
                if (descriptor < 0 || ::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
                    return 1;
                // The file's own write lock is out of reach of a reader.
                const int reader = ::open(path.constData(), O_RDONLY);
                struct flock range = {};
                range.l_type = F_WRLCK;
                range.l_whence = SEEK_SET;
                return reader >= 0 && ::fcntl(reader, F_OFD_SETLK, &range) != 0 ? 0 : 2;
            }
            const bool write = setup.startsWith("write");
            const int descriptor = ::open(path.constData(), write ? O_RDWR : O_RDONLY);
            struct flock range = {};
            range.l_type = write ? F_WRLCK : F_RDLCK;
            range.l_whence = SEEK_SET;
            return descriptor >= 0 && ::fcntl(descriptor, F_OFD_SETLK, &range) == 0 ? 0 : 1;
        },
        asOther || setup.startsWith("folder"), told[1], hold[0]);
    QVERIFY(child > 0);
    const int code = saidBy(told[0]);
    QElapsedTimer waited;
    waited.start();
    SaveLock lock(file);
    const qint64 tookMs = waited.elapsed();
    releaseHeldChild(child, hold[1], told[0]);
    ::close(told[1]);
    ::close(hold[0]);
    QCOMPARE(code, 0);
    QCOMPARE(lock.isBusy(), false);
    QCOMPARE(lock.isLocked(), problem.isEmpty());
    QCOMPARE(lock.problem(), problem);
    // Not waited on: far below the wait a save of the user's would get.
    QVERIFY2(tookMs < SaveLock::kWaitMs / 2, QByteArray::number(tookMs));
}

QTEST_GUILESS_MAIN(TestSaveLock)
#include "tst_SaveLock.moc"
