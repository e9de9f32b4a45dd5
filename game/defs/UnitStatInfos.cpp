/*
 * Registers the stat entries in layers: level, ship requirement and price sit in the root, and
 * each kind adds its own values on top.
 */
#include "game/defs/UnitStatInfos.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void UnitStatInfo::Reflect(engine::Reflector<UnitStatInfo>& r) {
    r.Name("UnitStatInfo")
        .Field("level", &UnitStatInfo::level)
        .Field("requirementUnitLevel", &UnitStatInfo::requirementUnitLevel)
        .Field("acquireCostInfo", &UnitStatInfo::acquireCostInfo);
}

// Adds no data; it gives the three kinds a common type below the root.
void UnitStatLevelInfo::Reflect(engine::Reflector<UnitStatLevelInfo>& r) {
    r.Name("UnitStatLevelInfo").Base<UnitStatInfo>();
}

void UnitStatMovementLevelInfo::Reflect(engine::Reflector<UnitStatMovementLevelInfo>& r) {
    r.Name("UnitStatMovementLevelInfo")
        .Base<UnitStatLevelInfo>()
        .Field("movementValues", &UnitStatMovementLevelInfo::movementValues);
}

void UnitStatHealthLevelInfo::Reflect(engine::Reflector<UnitStatHealthLevelInfo>& r) {
    r.Name("UnitStatHealthLevelInfo")
        .Base<UnitStatLevelInfo>()
        .Field("healthValues", &UnitStatHealthLevelInfo::healthValues);
}

// Unlike movement and health, these values are held by pointer, because their concrete kind varies
// between entries.
void UnitStatAttackLevelInfo::Reflect(engine::Reflector<UnitStatAttackLevelInfo>& r) {
    r.Name("UnitStatAttackLevelInfo")
        .Base<UnitStatLevelInfo>()
        .Field("attackValues", &UnitStatAttackLevelInfo::attackValues);
}

}  // namespace varnholt
