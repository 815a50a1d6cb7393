// What the batch result mode does with each return file, under libFuzzer: any bytes are read,
// and a file that loads is recalculated and gives its result line.
#include "FuzzSupport.h"
#include "ScriptedPresenter.h"
#include "app/entry/BatchMode.h"
#include "model/FamilyTaxData.h"
#include "ordane/MyDataStream.h"

#include <cstddef>
#include <cstdint>

namespace {
ScriptedPresenter *s_presenter = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startReturnFuzzing("fuzz_batchresult");
    // Boxes are answered by their default and the password prompt is cancelled, as the batch
    // mode's own presenter does.
    static ScriptedPresenter presenter;
    s_presenter = &presenter;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    FamilyTaxData family(0);
    MyDataStream in(bytes);
    if (family.Serialize(2, in) == 0) {
        const QString line = summariseLoadedReturn(family);
        // The result is one line: the result file holds a name line, then this line, then an
        // empty one, for each file.
        if (line.contains(QLatin1Char('\n')))
            __builtin_trap();
    }
    s_presenter->clear();
    return 0;
}
