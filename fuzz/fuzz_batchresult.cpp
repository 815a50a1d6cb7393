// What the batch result mode does with each return file, under libFuzzer: any bytes are read,
// and a file that loads is recalculated and gives its result line.
#include "FuzzSupport.h"
#include "entry/BatchMode.h"

namespace {
ScriptedPresenter *s_presenter = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    s_presenter = &startReturnFuzzing("fuzz_batchresult");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzReturnInput(data, size, *s_presenter, [](FamilyTaxData &family) {
        const QString line = summariseLoadedReturn(family);
        // The result is one line: the result file holds a name line, then this line, then an
        // empty one, for each file.
        if (line.contains(QLatin1Char('\n')))
            __builtin_trap();
    });
    return 0;
}
