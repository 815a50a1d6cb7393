// The return-file loader under libFuzzer: any bytes are read, and a file that loads is saved again.
#include "FuzzSupport.h"

namespace {
ScriptedPresenter *s_presenter = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    s_presenter = &startReturnFuzzing("fuzz_returnfile");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzReturnInput(data, size, *s_presenter, [](FamilyTaxData &family) {
        QByteArray saved;
        MyDataStream out(&saved, QIODevice::WriteOnly);
        if (family.Serialize(Edition::NetFile, out) != 0)
            __builtin_trap();
    });
    return 0;
}
