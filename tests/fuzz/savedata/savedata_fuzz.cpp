// Feeds arbitrary bytes to the save-file reader as each of the six records. Whatever reads must
// write back and read again to the same stream; anything else must fail with a
// SerializationException (a crash, hang, leak or sanitizer report is a bug).
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "game/app/ConsoleDebug.h"
#include "game/app/DebugEx.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/DebugSaveData.h"
#include "game/savedata/HubSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SettingsSaveData.h"
#include "game/savedata/UserSaveData.h"

using namespace varnholt;

namespace {
template <class T>
void Try(const uint8_t* data, size_t size) {
    T record;
    SaveDataBinder binder;
    try {
        DeserializeFromStream(data, size, record, binder);
    } catch (const SerializationException&) {
        return;
    }
    std::vector<uint8_t> written = SerializeToStream(record);
    T again;
    DeserializeFromStream(written.data(), written.size(), again, binder);
    if (SerializeToStream(again) != written) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    DebugEx::SetLoggingInterface(std::make_shared<ConsoleDebug>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Try<UserSaveData>(data, size);
    Try<SettingsSaveData>(data, size);
    Try<BattleSaveData>(data, size);
    Try<HubSaveData>(data, size);
    Try<InventorySaveData>(data, size);
    Try<DebugSaveData>(data, size);
    return 0;
}
