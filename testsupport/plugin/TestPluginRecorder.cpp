// The recorder slots the tests fill and the test plug-ins read, one a province code.
#include "TestPluginRecorder.h"

#include <atomic>

namespace {
std::atomic<TestPluginRecorder *> s_recorders[14];
} // namespace

TestPluginRecorder *testPluginRecorder(int province)
{
    return province >= 0 && province < 14 ? s_recorders[province].load() : nullptr;
}

void setTestPluginRecorder(int province, TestPluginRecorder *recorder)
{
    if (province >= 0 && province < 14)
        s_recorders[province] = recorder;
}
