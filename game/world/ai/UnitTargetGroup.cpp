/*
 * Gives reflection a text name for each side; the unnamed parameter only selects the overload, and
 * the static array keeps the returned span valid.
 */
#include "game/world/ai/UnitTargetGroup.h"

#include "engine/assets/reflection.h"

namespace varnholt {

std::span<const engine::EnumName<eUnitTargetGroup>> EnumNames(eUnitTargetGroup) {
    static constexpr engine::EnumName<eUnitTargetGroup> names[] = {
        {"None", eUnitTargetGroup::None},
        {"User", eUnitTargetGroup::User},
        {"Default", eUnitTargetGroup::Default}};
    return names;
}

}  // namespace varnholt
