// The shape every JSON definition table shares: one text asset, named after the record type,
// holding an array of records with unique string ids. Loading replaces the ids in document
// order and the id lookup; a faulty file or a repeated id logs an error and leaves the table
// empty.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/json_reader.h"
#include "game/app/AssetLoader.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"

namespace varnholt {

// Reads the array of records under `address`; false (error logged) when missing or faulty.
template <class T>
bool ReadInfoArray(const std::string& address, std::vector<std::unique_ptr<T>>& out) {
    out.clear();
    auto text = AssetLoader::LoadAssetHandle<engine::TextAsset>(address);
    if (!text) {
        DebugEx::LogError(DebugLoggerChannels::kGeneral,
                          "Definition table '" + address + "' is missing");
        return false;
    }
    bool ok = engine::ReadJsonValue(text->json, text->path(), out);
    if (!ok) out.clear();
    return ok;
}

template <class T>
class InfoTable {
public:
    bool Load(const std::string& address, const std::function<const std::string&(const T&)>& idOf) {
        // Records of an earlier load stay alive: their holders keep valid pointers for the run.
        for (auto& record : _records) _retired.push_back(std::move(record));
        _ids.clear();
        _infos.clear();
        _records.clear();
        std::vector<std::unique_ptr<T>> records;
        if (!ReadInfoArray(address, records)) return false;
        std::vector<std::string> ids;
        std::unordered_map<std::string, const T*> infos;
        ids.reserve(records.size());
        for (const auto& record : records) {
            const std::string& id = idOf(*record);
            if (!infos.emplace(id, record.get()).second) {
                DebugEx::LogError(DebugLoggerChannels::kGeneral,
                                  "Definition table '" + address + "' repeats the id '" + id + "'");
                return false;
            }
            ids.push_back(id);
        }
        _records = std::move(records);
        _ids = std::move(ids);
        _infos = std::move(infos);
        return true;
    }
    // Frees every record, also those of earlier loads (tests only).
    void Clear() {
        _ids.clear();
        _infos.clear();
        _records.clear();
        _retired.clear();
    }
    const T* Get(const std::string& id) const {
        auto it = _infos.find(id);
        return it == _infos.end() ? nullptr : it->second;
    }
    const std::vector<std::string>& ids() const { return _ids; }
    const std::vector<std::unique_ptr<T>>& records() const { return _records; }

private:
    std::vector<std::string> _ids;
    std::unordered_map<std::string, const T*> _infos;
    std::vector<std::unique_ptr<T>> _records, _retired;
};

}  // namespace varnholt
