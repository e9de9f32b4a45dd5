/*
 * Holds what the damage dealers share: the ship's own target and the lookup of attack values by
 * level. A derived trigger's SetAttackValues goes through TakeAttackValues, which copies the entry
 * found here; its Trigger or collision handler then deals damage in the name of ownTargetGroup.
 */
#include "game/world/weapons/WorldUnitAttackTrigger.h"

#include "engine/assets/reflection.h"
#include "game/world/ai/WorldUnitBaseTarget.h"

namespace varnholt {

void WorldUnitAttackTrigger::Reflect(engine::Reflector<WorldUnitAttackTrigger>& r) {
    r.Name("WorldUnitAttackTrigger")
        .Field("levelCollectionInfoLoader", &WorldUnitAttackTrigger::_levelCollectionInfoLoader)
        .Field("ownTarget", &WorldUnitAttackTrigger::_ownTarget)
        .Operation("SetOwnTarget", &WorldUnitAttackTrigger::SetOwnTarget)
        .Operation("SetAttackValues", &WorldUnitAttackTrigger::SetAttackValues)
        .Operation("Trigger", &WorldUnitAttackTrigger::Trigger);
}

eUnitTargetGroup WorldUnitAttackTrigger::ownTargetGroup() const {
    WorldUnitBaseTarget* target = _ownTarget.get();
    return target ? target->targetGroup() : eUnitTargetGroup::None;
}

void WorldUnitAttackTrigger::SetOwnTarget(engine::Ref<WorldUnitBaseTarget> target) {
    _ownTarget = std::move(target);
}

// Null without a loader or a matching entry. TakeAttackValues then leaves the caller's values as
// they were, as it does for an entry of another kind.
const UnitStatAttackValues* WorldUnitAttackTrigger::AttackValuesClosestTo(int level) const {
    auto* loader = _levelCollectionInfoLoader.get();
    if (!loader) return nullptr;
    const auto* info = loader->GetInfo().GetInfoClosestToLevel(level);
    return info ? info->attackValues.get() : nullptr;
}

}  // namespace varnholt
