// Saving what loaded, under libFuzzer: any bytes are read; a file that loads is saved through
// the program's save into a real file, loaded again and saved again, and both saves must give
// the same bytes (a save that changes on every round would drift a return a little each time).
#include "FuzzSupport.h"
#include "efile/BarcodeArchiveSource.h"
#include "model/ReturnFile.h"
#include "ordane/RegularFile.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
ScriptedPresenter *s_presenter = nullptr;
QString s_path;

// The bytes saved of family, or the trap: what loaded whole must save.
QByteArray saveAndRead(FamilyTaxData &family)
{
    if (saveReturnFile(family, s_path, Edition::NetFile) != 0)
        __builtin_trap();
    QByteArray bytes;
    if (readRegularFile(s_path, bytes) != RegularFileRead::Read)
        __builtin_trap();
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    s_presenter = &startReturnFuzzing("fuzz_saveload");
    // The program's saves carry the barcode archive that filing builds.
    installBarcodeArchiveSource();
    // A folder in memory where there is one: each input is saved twice, each save synced.
    static QTemporaryDir folder(QDir("/dev/shm").exists() ? "/dev/shm/fuzz_saveload-XXXXXX"
                                                          : QString());
    s_path = folder.filePath("saved.r25");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzReturnInput(data, size, *s_presenter, [](FamilyTaxData &family) {
        const QByteArray first = saveAndRead(family);
        int result = -1;
        std::unique_ptr<FamilyTaxData> again = loadReturnFile(s_path, &result, Edition::NetFile);
        if (result != 0 || !again)
            __builtin_trap();
        if (saveAndRead(*again) != first)
            __builtin_trap();
    });
    return 0;
}
