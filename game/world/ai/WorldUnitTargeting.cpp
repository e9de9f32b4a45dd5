/*
 * Keeps a list of the ships in range and reports the nearest one of another group. The trigger
 * callbacks fill and empty the list, and RefreshTarget scans it, compares the result with the last
 * one reported and raises an event if they differ. The _calculated members belong to the latest
 * scan, while _targetUnit and _targetFound carry the reported state from one refresh to the next.
 */
#include "game/world/ai/WorldUnitTargeting.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/world/ai/WorldPause.h"
#include "game/world/ai/WorldUnitBaseTarget.h"

namespace varnholt {

void WorldUnitTargeting::Reflect(engine::Reflector<WorldUnitTargeting>& r) {
    r.Name("WorldUnitTargeting")
        .Field("ownTarget", &WorldUnitTargeting::_ownTarget)
        .Operation("SetOwnTarget", &WorldUnitTargeting::SetOwnTarget)
        .Operation("RefreshTarget", &WorldUnitTargeting::RefreshTarget)
        .Event("targetFoundEvent", &WorldUnitTargeting::targetFoundEvent)
        .Event("targetLostEvent", &WorldUnitTargeting::targetLostEvent);
}

void WorldUnitTargeting::OnTriggerEnter(engine::Collider& other) {
    if (auto* unit = WorldUnitBaseTarget::Of(other)) AddUnitToRange(unit);
}

void WorldUnitTargeting::OnTriggerExit(engine::Collider& other) {
    if (auto* unit = WorldUnitBaseTarget::Of(other)) RemoveUnitFromRange(unit);
}

void WorldUnitTargeting::AddUnitToRange(WorldUnitBaseTarget* unit) {
    if (unit) _unitsInRange.emplace_back(unit);
}

void WorldUnitTargeting::RemoveUnitFromRange(WorldUnitBaseTarget* unit) {
    auto it = std::find(_unitsInRange.begin(), _unitsInRange.end(), unit);
    if (it != _unitsInRange.end()) _unitsInRange.erase(it);
}

void WorldUnitTargeting::RefreshTarget() {
    _calculatedUnit = nullptr;
    _calculatedUnitDistance = std::numeric_limits<float>::infinity();
    if (!WorldPause::isPaused()) {
        // Without an own target the group is None: ungrouped ships are passed over and all others
        // count as enemies.
        eUnitTargetGroup ownGroup = _ownTarget ? _ownTarget->targetGroup() : eUnitTargetGroup::None;
        engine::Vector3 here = transform().position();
        // Runs backwards so that erasing entry i shifts only entries already visited. Testing
        // before the decrement keeps the unsigned index from wrapping on an empty list.
        for (size_t i = _unitsInRange.size(); i-- > 0;) {
            WorldUnitBaseTarget* unit = _unitsInRange[i].get();
            // A ship destroyed while in range leaves an empty reference, which is dropped here.
            if (!unit) {
                _unitsInRange.erase(_unitsInRange.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (unit->targetGroup() == ownGroup) continue;
            _calculatedUnitDistanceLast =
                engine::Vector3::Distance(unit->transform().position(), here);
            // Strictly less: with distances 5, 3, 3 in list order the last entry is taken first,
            // and neither the other 3 nor the 5 replaces it.
            if (_calculatedUnitDistanceLast < _calculatedUnitDistance) {
                _calculatedUnitDistance = _calculatedUnitDistanceLast;
                _calculatedUnit = unit;
            }
        }
    }
    // A target that sank compares equal to "none" but still has to be reported lost.
    bool targetGone = _targetFound && !_targetUnit;
    if (_calculatedUnit == _targetUnit && !targetGone) return;
    // Stored before the events, so listeners that ask for targetUnit get the new one. A switch
    // from one ship to another raises found without a lost in between.
    _targetUnit = _calculatedUnit;
    if (_targetUnit) {
        _targetFound = true;
        targetFoundEvent.Invoke(_targetUnit);
    } else {
        _targetFound = false;
        targetLostEvent.Invoke();
    }
}

}  // namespace varnholt
