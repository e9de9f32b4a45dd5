/*
 * Keeps the process-wide cache behind InfoAssets::Get, keyed by address alone. Get calls Find
 * first and, on a miss, reads the asset and calls Store, even with a null record, so a failed read
 * is not repeated.
 */
#include "game/defs/InfoAssets.h"

#include <unordered_map>

#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"

namespace varnholt {

namespace {
struct Entry {
    std::type_index type = typeid(void);
    void* record = nullptr;
    // Owns the record; the type-erased pointer still deletes it as its real type.
    std::shared_ptr<void> holder;
};
std::unordered_map<std::string, Entry>& Entries() {
    static std::unordered_map<std::string, Entry> entries;
    return entries;
}
}  // namespace

void* InfoAssets::Find(const std::string& address, std::type_index type, bool& found) {
    auto it = Entries().find(address);
    found = it != Entries().end();
    if (!found) return nullptr;
    // Get casts the pointer to the requested type without a check, so a mismatch must return null
    // here.
    if (it->second.type != type) {
        DebugEx::LogError(DebugLoggerChannels::kGeneral,
                          "InfoAssets: '" + address + "' is already read as another type");
        return nullptr;
    }
    return it->second.record;
}

void InfoAssets::Store(const std::string& address, std::type_index type, void* record,
                       std::shared_ptr<void> holder) {
    Entries()[address] = Entry{type, record, std::move(holder)};
}

void InfoAssets::Clear() { Entries().clear(); }

}  // namespace varnholt
