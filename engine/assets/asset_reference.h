// An authored field that designates one catalogued asset by its address. Authored as a string
// ("UnitSloopMovementLevels") or as { "asset": "UnitSloopMovementLevels" }; empty means none.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct AssetReference {
    std::string address;

    AssetReference() = default;
    explicit AssetReference(std::string a) : address(std::move(a)) {}
    bool RuntimeKeyIsValid() const { return !address.empty(); }
    bool empty() const { return address.empty(); }
    bool operator==(const AssetReference&) const = default;
};

}  // namespace engine

template <>
struct std::hash<engine::AssetReference> {
    size_t operator()(const engine::AssetReference& r) const noexcept {
        return std::hash<std::string>()(r.address);
    }
};
