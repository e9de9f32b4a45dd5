// Authored definition assets (ships, weapons, specials, items, loaders, ...) referenced from
// tables and scenes by address. Each address is read once, as the type first asked for, and the
// record lives for the rest of the run, so every holder of the reference shares one record.
#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/json_reader.h"
#include "game/app/AssetLoader.h"

namespace varnholt {

class InfoAssets {
public:
    // The record under `address`, or nothing (empty or unknown address, a faulty file, or an
    // address already read as another type: the last two log an error).
    template <engine::Reflected T>
    static T* Get(const std::string& address) {
        if (address.empty()) return nullptr;
        bool found = false;
        void* cached = Find(address, typeid(T), found);
        if (found) return static_cast<T*>(cached);
        T* result = nullptr;
        std::shared_ptr<void> holder;
        if (auto text = AssetLoader::LoadAssetHandle<engine::TextAsset>(address)) {
            std::unique_ptr<T> read;
            if (engine::ReadJsonValue(text->json, text->path(), read) && read) {
                result = read.get();
                holder = std::shared_ptr<T>(std::move(read));
            }
        }
        Store(address, typeid(T), result, std::move(holder));
        return result;
    }
    // Forgets every record (tests that change the catalogue).
    static void Clear();

private:
    static void* Find(const std::string& address, std::type_index type, bool& found);
    static void Store(const std::string& address, std::type_index type, void* record,
                      std::shared_ptr<void> holder);
};

// A field naming an authored record by address: { "asset": "ShipSloopUnitUserInfo" }, or
// absent / null for none. Resolved on first use.
template <class T>
class InfoRef {
public:
    InfoRef() = default;
    explicit InfoRef(std::string address) : _reference(std::move(address)) {}

    T* get() const { return InfoAssets::Get<T>(_reference.address); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return _reference.empty(); }
    const engine::AssetReference& reference() const { return _reference; }
    engine::AssetReference& reference() { return _reference; }
    // Two references are the same key when they name the same address.
    bool operator==(const InfoRef& o) const { return _reference.address == o._reference.address; }

private:
    engine::AssetReference _reference;
};

}  // namespace varnholt

template <class T>
struct std::hash<varnholt::InfoRef<T>> {
    size_t operator()(const varnholt::InfoRef<T>& ref) const {
        return std::hash<std::string>()(ref.reference().address);
    }
};

template <class T>
struct engine::FieldCodec<varnholt::InfoRef<T>> {
    static bool Read(const Value& v, varnholt::InfoRef<T>& out, ReadContext& ctx) {
        out.reference() = AssetReference();
        if (v.isNull()) return true;
        return ReadValue(v, out.reference(), ctx);
    }
};
