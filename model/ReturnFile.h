// The ".r25" return file on disk: its result codes, opening, saving and the load's messages.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "ordane/Edition.h"
#include "ordane/FileStamp.h"
#include "ordane/SaveLock.h"

#include "ordane/ResultNumber.h"

class FamilyTaxData;

// Results of the return-file operations (0 is success; a person record read whole gives its
// data version, so the operations give these as numbers: resultNumber).
enum class ReturnFileResult : int
{
    Damaged = -1,
    FormNotMade = -3,
    SlipNotMade = -4,
    NoteNotMade = -5,
    CannotOpen = 107,
    VersionRefused = 111,
    PasswordRefused = 112,
    NotForThisVersion = 119,
    ProvinceNotLoaded = 120,
    WriteFailed = 121,
    // The person chose not to replace a file that changed since it was opened.
    SaveCancelled = 122,
    // The return holds more forms, slips or notes than its file may (the bounds below); the
    // file was not written.
    TooLarge = 123,
    // The file on disk was replaced by another version while the save was being written; the
    // save did not replace that one.
    ChangedOnDisk = 124,
};

// What one person's record in a return file may hold. A busy real return has a few hundred
// forms and slips and a handful of notes; a count above these is damage, refused before
// anything is built.
constexpr int kMaxFormsPerPerson = 5000;  // not a figure: a count of records
constexpr int kMaxSlipsPerPerson = 20000; // not a figure: a count of records
constexpr int kMaxNotesPerPerson = 5000;  // not a figure: a count of records
// The forms the editor lets a person add: below the file's bound by room for the forms the
// calculation adds by itself (one of each type a return needs at most), so that what saves
// always opens again.
constexpr int kMaxFormsAdded = kMaxFormsPerPerson - 200; // not a figure: a count of records

// Reads a return file into a new object that the caller owns whatever *result says:
// ReturnFileResult::CannotOpen when the file cannot be opened (and null is returned);
// ReturnFileResult::Damaged with the "damaged" box when the path names no regular file (a FIFO,
// a device) or cannot be read; otherwise FamilyTaxData::Serialize's. The caller passes the edition
// (AppEdition in the program) and shows the wait cursor. *textsCut, when given, is the number
// of texts cut to their bounds (TextLoadBounds.h), said in one box.
std::unique_ptr<FamilyTaxData> loadReturnFile(const QString &path, int *result, Edition edition,
                                              int *textsCut = nullptr);

// Whether each person's forms, slips and notes are within the bounds the load keeps.
bool fitsReturnFile(const FamilyTaxData &family);

// Writes the return file through writeFileSafely: the old file is replaced only when the
// whole return was written. 0; ReturnFileResult::TooLarge, with nothing written, for a return
// past fitsReturnFile; or ReturnFileResult::WriteFailed when the file cannot be written.
// On success *written, when given, is the stamp of the file written.
// On failure *error, when given, is the system's error of the failed step (saveFailureCause).
int saveReturnFile(FamilyTaxData &family, const QString &path, Edition edition,
                   FileStamp *written = nullptr, int *error = nullptr);

// What a window asks of a save of its return.
struct ReturnSaveRequest
{
    // The version on disk this save may replace, checked when checkStamp is set: the one the
    // window read or last wrote, or, once the person answered about it, the one found then.
    FileStamp agreed;
    bool checkStamp = false;
    // When set, the file found on disk is first kept whole under this name (the person chose
    // to keep theirs as a copy).
    QString theirsCopyPath;
    // When set and a file is on disk, the return is first written here too; a backup that
    // cannot be written does not stop the save.
    QString backupPath;
    // Called between tries while another of the user's own saves of the file holds its lock,
    // for at most lockWaitMs.
    std::function<void()> betweenTries;
    int lockWaitMs = SaveLock::kWaitMs;
};

enum class ReturnSaveStep
{
    // Saved; when problem is set, without the lock (problem says why), guarded by the checks
    // of the file on disk alone.
    Saved,
    // The file on disk is not the agreed one, or another program replaced it while the save
    // was written: nothing of it was replaced, the caller asks the person.
    ChangedOnDisk,
    // Another of the user's saves of the file held its lock for the whole wait.
    LockBusy,
    // The file on disk could not be kept under theirsCopyPath: nothing was written.
    CopyFailed,
    // Past fitsReturnFile: nothing was written.
    TooLarge,
    // The write failed (error says why); the old file is untouched.
    WriteFailed,
};

struct ReturnSaveOutcome
{
    ReturnSaveStep step = ReturnSaveStep::WriteFailed;
    FileStamp onDisk;  // ChangedOnDisk: the file found
    FileStamp written; // Saved: the file written
    int error = 0;     // WriteFailed: the system's error
    QString problem;   // Saved without the lock: why none could be had
};

// One save of a window's return, whole: the path is resolved to the file as it lies on disk
// (so a link and its target meet), the user's own lock of that file is taken, the file on disk
// is checked against the agreed stamp, kept as a copy or backed up as asked, the return is
// written in place of that version only (SafeFile::replaceOnly) and its stamp taken, all under
// the lock. The questions are the caller's.
ReturnSaveOutcome saveReturnGuarded(FamilyTaxData &family, const QString &path, Edition edition,
                                    const ReturnSaveRequest &request);

// The load's information boxes, titled "Quorvandelle 2025".
void showReturnFileMessage(const QString &text);
void showReturnFileDamaged();
