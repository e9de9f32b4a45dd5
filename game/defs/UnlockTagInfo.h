// A tag the player unlocks (the hub's buildings).
#pragma once

#include <span>
#include <string>

#include "engine/assets/enum_name.h"
#include "engine/assets/fwd.h"

namespace varnholt {

enum class eUnlockTagType { None = 0, Building = 1 };
inline std::span<const engine::EnumName<eUnlockTagType>> EnumNames(eUnlockTagType) {
    static constexpr engine::EnumName<eUnlockTagType> names[] = {
        {"None", eUnlockTagType::None}, {"Building", eUnlockTagType::Building}};
    return names;
}

class UnlockTagInfo {
public:
    std::string id;
    eUnlockTagType type = eUnlockTagType::None;
    std::string iconAssetId;  // sprite key of the tag's icon

    static void Reflect(engine::Reflector<UnlockTagInfo>& r);
};

}  // namespace varnholt
