// Whole-file reading of regular files only, the safe whole-file write and private modes.
#include <QtTest>

#include "FifoWatchdog.h"
#include "FileModes.h"
#include "ordane/PrivateFiles.h"
#include "ordane/RegularFile.h"
#include "ordane/SafeFileWriter.h"
#include "ordane/SaveRecord.h"

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(RegularFileRead)

namespace {

// The user nobody: the owner the tests give to what "another user" made.
constexpr uid_t kOtherUser = 65534;

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Gives the link itself (not what it names) to another user; false where this process may
// not (it is not root).
bool giveLinkToOtherUser(const QString &link)
{
    return ::lchown(QFile::encodeName(link).constData(), kOtherUser, kOtherUser) == 0;
}

// A SafeFile that notes each sync of a folder: which folder, and what the target held then.
class RecordingSafeFile : public SafeFile
{
public:
    RecordingSafeFile(const QString &path, const QString &watched)
        : SafeFile(path), m_watched(watched)
    {
    }

    struct Call
    {
        dev_t device = 0;
        ino_t inode = 0;
        QByteArray targetThen;
    };
    QList<Call> calls;

protected:
    bool syncFolder(int folderDescriptor) override
    {
        struct stat info;
        Call call;
        if (::fstat(folderDescriptor, &info) == 0) {
            call.device = info.st_dev;
            call.inode = info.st_ino;
        }
        call.targetThen = contentsOf(m_watched);
        calls.append(call);
        return SafeFile::syncFolder(folderDescriptor);
    }

private:
    QString m_watched;
};

} // namespace

class TestFileHelpers : public QObject
{
    Q_OBJECT
private slots:
    void readRegular_data();
    void readRegular();
    void writeSafely();
    void writeRefused_data();
    void writeRefused();
    void writtenFilesArePrivate();
    void writeInPieces_data();
    void writeInPieces();
    void replaceOnlyTheVersionFound_data();
    void replaceOnlyTheVersionFound();
    void links_data();
    void links();
    void longNames_data();
    void longNames();
    void folderSyncedAfterRename();
    void leftoversOfKilledSaves();
    void replacingFile_data();
    void replacingFile();
    void privateFolders();
    void privateStream();
    void narrowing();
    void failedWriteNamesItsCause_data();
    void failedWriteNamesItsCause();
};

void TestFileHelpers::readRegular_data()
{
    // What the path names, the file's bytes where it is one, the limit, and the outcome.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<RegularFileRead>("expected");
    const QByteArray ten("0123456789");
    QTest::newRow("empty file") << "file" << QByteArray() << qint64(10) << RegularFileRead::Read;
    QTest::newRow("at the limit") << "file" << ten << qint64(10) << RegularFileRead::Read;
    QTest::newRow("above the limit") << "file" << ten << qint64(9) << RegularFileRead::ReadFailed;
    QTest::newRow("binary") << "file" << QByteArray("a\0b\xff", 4) << kMaxRegularFileBytes
                            << RegularFileRead::Read;
    QTest::newRow("missing") << "missing" << QByteArray() << kMaxRegularFileBytes
                             << RegularFileRead::CannotOpen;
    QTest::newRow("folder") << "folder" << QByteArray() << kMaxRegularFileBytes
                            << RegularFileRead::CannotOpen;
    QTest::newRow("fifo") << "fifo" << QByteArray() << kMaxRegularFileBytes
                          << RegularFileRead::NotRegular;
    QTest::newRow("device") << "device" << QByteArray() << kMaxRegularFileBytes
                            << RegularFileRead::NotRegular;
}

void TestFileHelpers::readRegular()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(qint64, limit);
    QFETCH(RegularFileRead, expected);
    QTemporaryDir dir;
    QString path = dir.filePath("named");
    std::unique_ptr<FifoWatchdog> fifo;
    if (kind == "file")
        QVERIFY(writeFileSafely(path, content));
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("named"));
    else if (kind == "fifo")
        fifo = std::make_unique<FifoWatchdog>(path);
    else if (kind == "device")
        path = "/dev/null";
    QByteArray read("left over");
    RegularFileRead result = RegularFileRead::Read;
    const auto call = [&] { result = readRegularFile(path, read, limit); };
    if (fifo) {
        QVERIFY(fifo->isValid());
        QVERIFY2(fifo->runUnblocked(call), "the reader blocked on the FIFO");
    } else {
        call();
    }
    QCOMPARE(result, expected);
    QCOMPARE(read, expected == RegularFileRead::Read ? content : QByteArray());
}

void TestFileHelpers::writeSafely()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.bin");
    QByteArray big(100 * 1024, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 7);
    for (const QByteArray &bytes :
         {QByteArray("first version, the longer one"), big, QByteArray("short"), QByteArray()}) {
        QVERIFY(writeFileSafely(path, bytes));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.bin"});
    }
}

void TestFileHelpers::writeRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder at the path") << "folder";
    QTest::newRow("file where the folder should be") << "file as folder";
    QTest::newRow("no folder") << "missing folder";
}

void TestFileHelpers::writeRefused()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString blocker = dir.filePath("blocker");
    QString path = blocker;
    if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("blocker"));
    } else if (kind == "file as folder") {
        QVERIFY(writeFileSafely(blocker, "kept"));
        path = blocker + "/out.bin";
    } else {
        path = dir.filePath("none/out.bin");
    }
    QVERIFY(!writeFileSafely(path, "new"));
    // Whatever stood there stands as it was, and nothing was added.
    if (kind == "folder") {
        QVERIFY(QFileInfo(blocker).isDir());
    } else if (kind == "file as folder") {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }
    const int expected = kind == "missing folder" ? 0 : 1;
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
        expected);
}

void TestFileHelpers::writeInPieces_data()
{
    // How the write in pieces ends: committed, given up, or its device dropped.
    QTest::addColumn<QString>("end");
    QTest::newRow("committed") << "commit";
    QTest::newRow("closed") << "close";
    QTest::newRow("dropped") << "drop";
}

void TestFileHelpers::writeInPieces()
{
    QFETCH(QString, end);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.bin");
    QVERIFY(writeFileSafely(path, "old content"));
    QByteArray expected;
    {
        SafeFile file(path);
        QVERIFY(!file.open(QIODevice::ReadWrite));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(!file.open(QIODevice::WriteOnly));
        for (int piece = 0; piece < 50; ++piece) {
            const QByteArray bytes(1000 + piece, char('a' + piece % 26));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
            expected += bytes;
        }
        // The old file stands while the new one is written beside it.
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old content"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        if (end == "commit") {
            QVERIFY(file.commit());
            QVERIFY(!file.isOpen());
            QVERIFY(!file.commit());
        } else if (end == "close") {
            file.close();
            QVERIFY(!file.isOpen());
            QVERIFY(!file.commit());
        }
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), end == "commit" ? expected : QByteArray("old content"));
    QCOMPARE(fileMode(path), 0600);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.bin"});
}

void TestFileHelpers::replaceOnlyTheVersionFound_data()
{
    // What stood at the target when the save checked it, and what another program, outside
    // any lock, did between that check and the rename: whether the save's file took its place.
    QTest::addColumn<bool>("foundAFile");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("the version found") << true << "nothing" << true;
    QTest::newRow("another copy renamed into place") << true << "renamed over" << false;
    QTest::newRow("changed in place") << true << "written in place" << false;
    QTest::newRow("removed") << true << "removed" << true;
    QTest::newRow("nothing found, nothing made") << false << "nothing" << true;
    QTest::newRow("nothing found, a copy made meanwhile") << false << "renamed over" << false;
}

void TestFileHelpers::replaceOnlyTheVersionFound()
{
    QFETCH(bool, foundAFile);
    QFETCH(QString, meanwhile);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString path = dir.filePath("return.r25");
    if (foundAFile)
        QVERIFY(writeFileSafely(path, "as found"));
    SafeFile file(path);
    file.replaceOnly(FileStamp::of(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("mine"), qint64(4));
    // The other program: a copy of its own written beside and renamed into place, as editors
    // and sync tools do, or the file written in place, or removed.
    if (meanwhile == "renamed over") {
        QVERIFY(writeFileSafely(dir.filePath("theirs.tmp"), "their copy"));
        QCOMPARE(::rename(QFile::encodeName(dir.filePath("theirs.tmp")).constData(),
                          QFile::encodeName(path).constData()),
                 0);
    } else if (meanwhile == "written in place") {
        QFile inPlace(path);
        QVERIFY(inPlace.open(QIODevice::WriteOnly | QIODevice::Append));
        QCOMPARE(inPlace.write(" and theirs"), qint64(11));
    } else if (meanwhile == "removed") {
        QVERIFY(QFile::remove(path));
    }
    const QByteArray before = contentsOf(path);
    const FileStamp theirs = FileStamp::of(path);
    QCOMPARE(file.commit(), replaced);
    QCOMPARE(file.replacedOther(), !replaced);
    QCOMPARE(contentsOf(path), replaced ? QByteArray("mine") : before);
    if (replaced)
        QCOMPARE(FileStamp::of(path), file.writtenStamp());
    else
        QCOMPARE(file.otherStamp(), theirs);
    // Nothing left beside it: neither the new file nor the old one.
    QCOMPARE(entriesOf(dir.path()), QStringList{"return.r25"});
}

void TestFileHelpers::links_data()
{
    // Where the link stands (a private folder, one others may write, a sticky shared one),
    // whose it is, and whether a save through it reaches the file it names.
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("otherUsersLink");
    QTest::addColumn<bool>("followed");
    QTest::newRow("own link, private folder") << 0700 << false << true;
    QTest::newRow("own link, folder of the user's alone") << 0755 << false << true;
    QTest::newRow("own link, folder others may write") << 0777 << false << false;
    QTest::newRow("own link, folder the group may write") << 0770 << false << false;
    QTest::newRow("own link, sticky shared folder") << 01777 << false << false;
    QTest::newRow("another user's link, private folder") << 0700 << true << false;
    QTest::newRow("another user's link, sticky shared folder") << 01777 << true << false;
}

void TestFileHelpers::links()
{
    QFETCH(int, folderMode);
    QFETCH(bool, otherUsersLink);
    QFETCH(bool, followed);
    QTemporaryDir dir;
    // The user's own file elsewhere, and a folder holding a link to it under the name saved to.
    const QString own = dir.filePath("own/return.r25");
    QVERIFY(QDir().mkpath(dir.filePath("own")));
    QVERIFY(writeFileSafely(own, "the user's return"));
    const QString shared = dir.filePath("shared");
    QVERIFY(QDir().mkpath(shared));
    const QString link = shared + "/saved.r25";
    QVERIFY(QFile::link(own, link));
    if (otherUsersLink && !giveLinkToOtherUser(link))
        QSKIP("A link of another user needs root to be made (lchown); this test runs as a "
              "user who cannot give a file away.");
    QVERIFY(setFileMode(shared, folderMode));

    const bool saved = writeFileSafely(link, "new content");
    QVERIFY(setFileMode(shared, 0700));
    QCOMPARE(saved, followed);
    // Followed: the linked file is replaced and the link kept. Refused: both stand as they were,
    // and nothing was left beside either.
    QCOMPARE(contentsOf(own),
             followed ? QByteArray("new content") : QByteArray("the user's return"));
    QCOMPARE(QFileInfo(link).symLinkTarget(), own);
    QCOMPARE(entriesOf(shared), QStringList{"saved.r25"});
    QCOMPARE(entriesOf(dir.filePath("own")), QStringList{"return.r25"});
}

void TestFileHelpers::longNames_data()
{
    QTest::addColumn<int>("length");
    for (const int length : {1, 200, 248, 249, 250, 254, 255})
        QTest::addRow("%d bytes", length) << length;
}

void TestFileHelpers::longNames()
{
    // A name up to the file system's limit is saved, written again and left alone.
    QFETCH(int, length);
    QTemporaryDir dir;
    const QString name = QString(length - 4, QLatin1Char('n')) + ".r25";
    const QString path = dir.filePath(name.right(length));
    QVERIFY(writeFileSafely(path, "first"));
    QVERIFY(writeFileSafely(path, "second"));
    QCOMPARE(contentsOf(path), QByteArray("second"));
    QCOMPARE(entriesOf(dir.path()), QStringList{name.right(length)});
}

void TestFileHelpers::folderSyncedAfterRename()
{
    // Each commit syncs the folder the new file was renamed into, after the rename: the
    // target holds the new bytes when the sync is made. Through a link, that is the folder of
    // the linked file.
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("files")));
    const QString target = dir.filePath("files/return.r25");
    QVERIFY(writeFileSafely(target, "old"));
    const QString link = dir.filePath("link.r25");
    QVERIFY(QFile::link(target, link));
    struct stat folder;
    QCOMPARE(::stat(QFile::encodeName(dir.filePath("files")).constData(), &folder), 0);
    for (const QString &path : {target, link}) {
        RecordingSafeFile file(path, target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = "saved through " + QFileInfo(path).fileName().toUtf8();
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        QVERIFY(file.calls.isEmpty());
        QVERIFY(file.commit());
        QCOMPARE(file.calls.size(), 1);
        QCOMPARE(file.calls[0].device, folder.st_dev);
        QCOMPARE(file.calls[0].inode, folder.st_ino);
        QCOMPARE(file.calls[0].targetThen, bytes);
    }
    // A commit that fails renames nothing and syncs nothing.
    RecordingSafeFile refused(target, target);
    QVERIFY(refused.open(QIODevice::WriteOnly));
    refused.close();
    QVERIFY(!refused.commit());
    QVERIFY(refused.calls.isEmpty());
}

void TestFileHelpers::leftoversOfKilledSaves()
{
    // While a save runs its record names its temporary file and is locked; once it ends the
    // record goes. A record whose save died (no lock) has its temporary file removed, and only
    // a file of the temporary files' form: a record cannot name another.
    QTemporaryDir dir;
    const QString records = dir.filePath("records");
    QVERIFY(QDir().mkpath(records));
    const QString files = dir.filePath("files");
    QVERIFY(QDir().mkpath(files));
    SaveRecord::setFolder(records);
    {
        SafeFile file(files + "/return.r25");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("half of it"), qint64(10));
        QCOMPARE(entriesOf(records).size(), 1);
        const QStringList beside = entriesOf(files);
        QCOMPARE(beside.size(), 1);
        QVERIFY(SaveRecord::isTemporaryName(QFile::encodeName(beside[0])));
        QCOMPARE(contentsOf(records + '/' + entriesOf(records)[0]),
                 QFile::encodeName(files + '/' + beside[0]) + '\n');
        // A live save is left alone.
        SaveRecord::removeLeftovers();
        QCOMPARE(entriesOf(files), beside);
        QVERIFY(file.commit());
    }
    QCOMPARE(entriesOf(records), QStringList());
    QCOMPARE(entriesOf(files), QStringList{"return.r25"});

    // Records as a killed save leaves them: unlocked, naming a temporary file, or something
    // that is not one.
    const auto plant = [&](const QString &record, const QByteArray &text) {
        QFile file(records + '/' + record);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), qint64(text.size()));
    };
    const QByteArray leftover = QFile::encodeName(files) + "/.qvsave-abcdefghij12";
    QVERIFY(writeFileSafely(QFile::decodeName(leftover), "a whole copy of a return"));
    plant("save-1.pending", leftover + '\n');
    plant("save-2.pending", QFile::encodeName(files) + "/return.r25\n");
    plant("save-3.pending", leftover.left(leftover.size() - 3));
    plant("save-4.pending", QFile::encodeName(files) + "/.qvsave-gone00000000\n");
    SaveRecord::removeLeftovers();
    SaveRecord::setFolder(QString());
    QCOMPARE(entriesOf(files), QStringList{"return.r25"});
    QCOMPARE(entriesOf(records), QStringList());
}

void TestFileHelpers::replacingFile_data()
{
    // What stands at the name first; the file it may lead to keeps its bytes.
    QTest::addColumn<QString>("kind");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("an old file") << "file";
    QTest::newRow("a link to another file") << "link";
    QTest::newRow("a hard link to another file") << "hard link";
    QTest::newRow("another user's file") << "other user's file";
}

void TestFileHelpers::replacingFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString victim = dir.filePath("victim.txt");
    QVERIFY(writeFileSafely(victim, "not to be touched"));
    const QString path = dir.filePath("result.txt");
    if (kind == "file") {
        QVERIFY(writeFileSafely(path, "old result"));
    } else if (kind == "link") {
        QVERIFY(QFile::link(victim, path));
    } else if (kind == "hard link") {
        QCOMPARE(::link(QFile::encodeName(victim).constData(), QFile::encodeName(path).constData()),
                 0);
    } else if (kind == "other user's file") {
        QVERIFY(writeFileSafely(path, "theirs"));
        QVERIFY(setFileMode(path, 0666));
        if (::chown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser) != 0)
            QSKIP("A file of another user needs root to be made (chown); this test runs as a "
                  "user who cannot give a file away.");
    }
    const int descriptor = createReplacingFile(path);
    QVERIFY(descriptor >= 0);
    QCOMPARE(::write(descriptor, "result", 6), ssize_t(6));
    QCOMPARE(::close(descriptor), 0);
    QCOMPARE(contentsOf(path), QByteArray("result"));
    QCOMPARE(contentsOf(victim), QByteArray("not to be touched"));
    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    QCOMPARE(info.st_uid, ::geteuid());
    QCOMPARE(int(info.st_nlink), 1);
    QCOMPARE(fileMode(path), 0600);
    QCOMPARE(entriesOf(dir.path()), (QStringList{"result.txt", "victim.txt"}));
    // A folder at the name is never replaced.
    QVERIFY(QDir().mkpath(dir.filePath("folder")));
    QCOMPARE(createReplacingFile(dir.filePath("folder")), -1);
    QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
    QCOMPARE(entriesOf(dir.path()), (QStringList{"folder", "result.txt", "victim.txt"}));
}

void TestFileHelpers::writtenFilesArePrivate()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("return.r25");
    QVERIFY(writeFileSafely(path, "first"));
    QCOMPARE(fileMode(path), 0600);
    // Replacing a file that others could read leaves one they cannot.
    QVERIFY(setFileMode(path, 0644));
    QVERIFY(writeFileSafely(path, "second"));
    QCOMPARE(fileMode(path), 0600);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("second"));
}

void TestFileHelpers::privateFolders()
{
    QTemporaryDir dir;
    QVERIFY(setFileMode(dir.path(), 0755));
    QVERIFY(makePrivateFolder(dir.filePath("a/b/c")));
    QCOMPARE(fileMode(dir.filePath("a")), 0700);
    QCOMPARE(fileMode(dir.filePath("a/b")), 0700);
    QCOMPARE(fileMode(dir.filePath("a/b/c")), 0700);
    // What stood before is the user's own business.
    QCOMPARE(fileMode(dir.path()), 0755);
    QVERIFY(setFileMode(dir.filePath("a/b"), 0750));
    QVERIFY(makePrivateFolder(dir.filePath("a/b")));
    QCOMPARE(fileMode(dir.filePath("a/b")), 0750);
    // A file where a folder must be.
    QVERIFY(writeFileSafely(dir.filePath("file"), "x"));
    QVERIFY(!makePrivateFolder(dir.filePath("file")));
    QVERIFY(!makePrivateFolder(dir.filePath("file/sub")));
    QVERIFY(!makePrivateFolder(QString()));
}

void TestFileHelpers::privateStream()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    QVERIFY(writeFileSafely(path, "one\n"));
    QVERIFY(setFileMode(path, 0644));
    FILE *file = openPrivateStream(QFile::encodeName(path), "at");
    QVERIFY(file);
    QCOMPARE(std::fputs("two\n", file) >= 0, true);
    QCOMPARE(std::fclose(file), 0);
    QCOMPARE(fileMode(path), 0600);
    QFile read(path);
    QVERIFY(read.open(QIODevice::ReadOnly));
    QCOMPARE(read.readAll(), QByteArray("one\ntwo\n"));
    QVERIFY(!openPrivateStream(QFile::encodeName(dir.filePath("none/log.txt")), "at"));
}

void TestFileHelpers::narrowing()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString top = dir.filePath("data");
    QVERIFY(QDir().mkpath(top + "/sub/deeper"));
    QVERIFY(writeFileSafely(top + "/a.r25", "a"));
    QVERIFY(writeFileSafely(top + "/sub/deeper/b.pdf", "b"));
    QVERIFY(writeFileSafely(top + "/own.sh", "c"));
    QVERIFY(writeFileSafely(outside.filePath("shared.txt"), "d"));
    QVERIFY(setFileMode(top, 0755));
    QVERIFY(setFileMode(top + "/sub", 0775));
    QVERIFY(setFileMode(top + "/sub/deeper", 0711));
    QVERIFY(setFileMode(top + "/a.r25", 0644));
    QVERIFY(setFileMode(top + "/sub/deeper/b.pdf", 0666));
    QVERIFY(setFileMode(top + "/own.sh", 0754));
    QVERIFY(setFileMode(outside.filePath("shared.txt"), 0644));
    QVERIFY(setFileMode(outside.path(), 0755));
    QVERIFY(QFile::link(outside.filePath("shared.txt"), top + "/link.txt"));
    QVERIFY(QFile::link(outside.path(), top + "/linked-folder"));

    narrowToOwner(top);
    QCOMPARE(fileMode(top), 0700);
    QCOMPARE(fileMode(top + "/sub"), 0700);
    QCOMPARE(fileMode(top + "/sub/deeper"), 0700);
    QCOMPARE(fileMode(top + "/a.r25"), 0600);
    QCOMPARE(fileMode(top + "/sub/deeper/b.pdf"), 0600);
    // The user's own bits stay; only others lose theirs.
    QCOMPARE(fileMode(top + "/own.sh"), 0700);
    // Nothing outside is reached through a link.
    QCOMPARE(fileMode(outside.filePath("shared.txt")), 0644);
    QCOMPARE(fileMode(outside.path()), 0755);
    QCOMPARE(fileMode(top + "/link.txt"), 0777);
    // A missing folder is no failure.
    narrowToOwner(dir.filePath("none"));
}

namespace {

// Where a failed write is made to fail.
enum class WriteTrap
{
    FolderAtTheName,
    FolderIsAFile,
    NoSuchFolder,
    FileSizeLimit,
    AnotherUsersFolder,
    FullDisk,
    ReadOnlyDisk,
};

} // namespace

Q_DECLARE_METATYPE(WriteTrap)

namespace {

// In a child process (the limits, users and mounts stay there): sets the trap in folder, writes
// 256 KiB through a SafeFile and says on told the cause the failed write names, "saved" when
// it did not fail, or "cannot: " and why the trap could not be set.
[[noreturn]] void writeIntoTrap(WriteTrap trap, const QString &folder, int told)
{
    QString target = folder + "/return.r25";
    QByteArray said;
    const QByteArray where = QFile::encodeName(folder);
    switch (trap) {
    case WriteTrap::FolderAtTheName:
        QDir().mkpath(target);
        break;
    case WriteTrap::FolderIsAFile:
        writeFileSafely(folder + "/file", "a file");
        target = folder + "/file/return.r25";
        break;
    case WriteTrap::NoSuchFolder:
        target = folder + "/missing/return.r25";
        break;
    case WriteTrap::FileSizeLimit: {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit cap{rlim_t(64) * 1024, rlim_t(64) * 1024};
        ::setrlimit(RLIMIT_FSIZE, &cap);
        break;
    }
    case WriteTrap::AnotherUsersFolder:
        ::chmod(where.constData(), 0755);
        if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)
            said = "cannot: only root may become another user";
        break;
    case WriteTrap::FullDisk:
    case WriteTrap::ReadOnlyDisk: {
        const unsigned long flags = trap == WriteTrap::ReadOnlyDisk ? MS_RDONLY : 0;
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", where.constData(), "tmpfs", flags, "size=64k,mode=0700") != 0)
            said = "cannot: only root may mount a small disk of its own";
        break;
    }
    }
    if (said.isEmpty()) {
        SafeFile file(target);
        const QByteArray bytes(256 * 1024, 'r');
        const bool saved =
            file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
        said = saved ? "saved" : saveFailureCause(file.error()).toUtf8();
    }
    const bool written = ::write(told, said.constData(), size_t(said.size())) == said.size();
    ::_exit(written ? 0 : 1);
}

} // namespace

void TestFileHelpers::failedWriteNamesItsCause_data()
{
    // A save that fails says why, in words a person can act on.
    QTest::addColumn<WriteTrap>("trap");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a folder at the name")
        << WriteTrap::FolderAtTheName << QString("a folder has that name");
    QTest::newRow("the folder is a file")
        << WriteTrap::FolderIsAFile << QString("the folder does not exist");
    QTest::newRow("no such folder")
        << WriteTrap::NoSuchFolder << QString("the folder does not exist");
    QTest::newRow("file size limit")
        << WriteTrap::FileSizeLimit << QString("the file is larger than the system lets it be");
    QTest::newRow("another user's folder")
        << WriteTrap::AnotherUsersFolder << QString("there is no permission to write there");
    QTest::newRow("full disk") << WriteTrap::FullDisk
                               << QString("there is no space left on the disk");
    QTest::newRow("read-only disk") << WriteTrap::ReadOnlyDisk << QString("the disk is read-only");
}

void TestFileHelpers::failedWriteNamesItsCause()
{
    QFETCH(WriteTrap, trap);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("trap");
    QVERIFY(QDir().mkpath(folder));
    int told[2];
    QCOMPARE(::pipe(told), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0)
        writeIntoTrap(trap, folder, told[1]);
    ::close(told[1]);
    QByteArray said;
    char buffer[256];
    ssize_t got = 0;
    while ((got = ::read(told[0], buffer, sizeof buffer)) > 0)
        said.append(buffer, int(got));
    ::close(told[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    if (said.startsWith("cannot: "))
        QSKIP(said.constData());
    QCOMPARE(QString::fromUtf8(said), cause);
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_GUILESS_MAIN(TestFileHelpers)
#include "tst_FileHelpers.moc"
