// The return file on disk: loading it, saving it whole and the load's boxes.
#include "model/ReturnFile.h"

#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "ordane/MessagePresenter.h"
#include "ordane/MyDataStream.h"
#include "ordane/RegularFile.h"
#include "ordane/SafeFileWriter.h"
#include "ordane/SaveLock.h"
#include "ordane/TextLoadBounds.h"

std::unique_ptr<FamilyTaxData> loadReturnFile(const QString &path, int *result, Edition edition,
                                              int *textsCut)
{
    *result = resultNumber(ReturnFileResult::CannotOpen);
    // The whole file at once: parsing from memory is far quicker than many small reads.
    QByteArray bytes;
    const RegularFileRead read = readRegularFile(path, bytes);
    if (read == RegularFileRead::CannotOpen)
        return nullptr;
    auto family = std::make_unique<FamilyTaxData>(0);
    if (read != RegularFileRead::Read) {
        // Something that exists but is no readable file (a FIFO, a device, an I/O error).
        showReturnFileDamaged();
        *result = resultNumber(ReturnFileResult::Damaged);
        return family;
    }
    MyDataStream stream(bytes);
    const TextCutCount cuts;
    *result = family->Serialize(edition, stream);
    if (textsCut)
        *textsCut = cuts.count();
    if (cuts.count() > 0)
        showReturnFileMessage(QStringLiteral("Some texts in the return file are longer than their "
                                             "fields keep (%1 of them); each "
                                             "was cut to what its field keeps. Please check the "
                                             "names, addresses, notes and other texts "
                                             "before saving. The file itself is unchanged: "
                                             "a save over it first keeps it whole as a copy "
                                             "beside it.")
                                  .arg(cuts.count()));
    return family;
}

namespace {
// The values of a save gather in a buffer and go to the file a buffer at a time: no copy of a
// large file is made in memory, and a return of a few hundred slips goes in one write. Each
// write costs the file system a fixed amount besides the bytes; with 64 KiB at a time those
// costs made a save of a thousand slips half as long again as a plain write of its bytes.
constexpr int kSaveBufferBytes = 1024 * 1024;
} // namespace

bool fitsReturnFile(const FamilyTaxData &family)
{
    for (const IndividualTaxData *person : {family.taxpayer(), family.spouse()}) {
        if (person && (person->m_formList.size() > kMaxFormsPerPerson ||
                       person->m_slipList.size() > kMaxSlipsPerPerson ||
                       person->m_noteList.size() > kMaxNotesPerPerson))
            return false;
    }
    return true;
}

namespace {

// saveReturnFile, replacing only the version found when found is given; *other is then the
// version met in its place, when the result says so.
int writeReturnFile(FamilyTaxData &family, const QString &path, Edition edition, FileStamp *written,
                    int *error, const FileStamp *found, FileStamp *other)
{
    // A file the load would refuse must never take the place of one it reads.
    if (!fitsReturnFile(family))
        return resultNumber(ReturnFileResult::TooLarge);
    // Written straight into a temporary file beside the old one while the return is
    // serialised; the old file stays until every byte was written and synced. A save that
    // fails anywhere, also in the middle, leaves nothing beside it.
    SafeFile file(path);
    if (found)
        file.replaceOnly(*found);
    const bool opened = file.open(QIODevice::WriteOnly);
    MyDataStream stream(&file, kSaveBufferBytes);
    // Without a file the return is still serialised, so that it is left as any save leaves it
    // (the result is then the failed write's).
    if (!opened)
        stream.setStatus(QDataStream::WriteFailed);
    const int result = family.Serialize(edition, stream);
    const bool committed = result == 0 && stream.finish() && file.commit();
    if (error)
        *error = file.error();
    if (result != 0)
        return result;
    if (file.replacedOther()) {
        *other = file.otherStamp();
        return resultNumber(ReturnFileResult::ChangedOnDisk);
    }
    if (!committed)
        return resultNumber(ReturnFileResult::WriteFailed);
    if (written)
        *written = file.writtenStamp();
    return 0;
}

} // namespace

int saveReturnFile(FamilyTaxData &family, const QString &path, Edition edition, FileStamp *written,
                   int *error)
{
    return writeReturnFile(family, path, edition, written, error, nullptr, nullptr);
}

ReturnSaveOutcome saveReturnGuarded(FamilyTaxData &family, const QString &path, Edition edition,
                                    const ReturnSaveRequest &request)
{
    ReturnSaveOutcome outcome;
    QString resolved;
    if (!resolveSavePath(path, resolved, &outcome.error))
        return outcome;
    // The check of the file on disk, the write and the new stamp are one step under the lock:
    // two saves of the same file close together would otherwise both find it as they left it,
    // and the first one's change be lost without a word.
    // Where no lock can be had the save still goes on, guarded by the checks of the file on
    // disk alone, and says so.
    SaveLock lock(resolved, request.lockWaitMs, request.betweenTries);
    if (lock.isBusy()) {
        outcome.step = ReturnSaveStep::LockBusy;
        return outcome;
    }
    outcome.problem = lock.problem();
    const FileStamp now = FileStamp::of(resolved);
    // A file gone since is no one's work lost: the save makes it again.
    if (request.checkStamp && now.exists && now != request.agreed) {
        outcome.step = ReturnSaveStep::ChangedOnDisk;
        outcome.onDisk = now;
        return outcome;
    }
    if (!request.theirsCopyPath.isEmpty() && now.exists) {
        QByteArray theirs;
        if (readRegularFile(resolved, theirs) != RegularFileRead::Read ||
            !writeFileSafely(request.theirsCopyPath, theirs)) {
            outcome.step = ReturnSaveStep::CopyFailed;
            return outcome;
        }
    }
    if (!request.backupPath.isEmpty() && now.exists)
        saveReturnFile(family, request.backupPath, edition);
    // Only the version just checked is replaced: a program outside the lock that renames its
    // own copy into place meanwhile is found in the rename itself, and its file stays.
    FileStamp other;
    const int result =
        writeReturnFile(family, resolved, edition, &outcome.written, &outcome.error, &now, &other);
    if (result == resultNumber(ReturnFileResult::TooLarge)) {
        outcome.step = ReturnSaveStep::TooLarge;
    } else if (result == resultNumber(ReturnFileResult::ChangedOnDisk)) {
        outcome.step = ReturnSaveStep::ChangedOnDisk;
        outcome.onDisk = other;
    } else {
        outcome.step = result == 0 ? ReturnSaveStep::Saved : ReturnSaveStep::WriteFailed;
    }
    return outcome;
}

void showReturnFileMessage(const QString &text)
{
    presentMessage(QMessageBox::Information, nullptr, QStringLiteral("Quorvandelle 2025"), text,
                   QMessageBox::Ok);
}

void showReturnFileDamaged()
{
    showReturnFileMessage(QStringLiteral(
        "The file being opened may be damaged, please verify the data after opening."));
}
