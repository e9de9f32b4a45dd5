// Picks the nearest enemy ship inside this object's trigger volume (the range), once a frame
// after every update. Each collider that enters adds one entry of its ship, each that leaves
// takes one, so a ship with several colliders is in range until the last one leaves.
//
// Found is raised on every change of the nearest enemy, lost once when there is none any more
// (it left, it sank, or the world was paused: while paused nothing is in range). Between ships
// at exactly the same distance the one whose collider entered later wins. Hit points are not
// looked at.
#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/physics/physics_types.h"
#include "game/world/units/IWorldUnitBaseOwnTargetSetter.h"

namespace varnholt {

class WorldUnitBaseTarget;

class WorldUnitTargeting : public engine::Component,
                           public engine::ITriggerListener,
                           public IWorldUnitBaseOwnTargetSetter {
public:
    static void Reflect(engine::Reflector<WorldUnitTargeting>& r);

    engine::Event<engine::Ref<WorldUnitBaseTarget>> targetFoundEvent;
    engine::Event<> targetLostEvent;

    WorldUnitBaseTarget* ownTarget() const { return _ownTarget.get(); }
    const std::vector<engine::Ref<WorldUnitBaseTarget>>& unitsInRange() const {
        return _unitsInRange;
    }
    bool targetFound() const { return _targetFound; }
    WorldUnitBaseTarget* targetUnit() const { return _targetUnit.get(); }
    float calculatedUnitDistance() const { return _calculatedUnitDistance; }

    void SetOwnTarget(engine::Ref<WorldUnitBaseTarget> target) override {
        _ownTarget = std::move(target);
    }
    void AddUnitToRange(WorldUnitBaseTarget* unit);
    void RemoveUnitFromRange(WorldUnitBaseTarget* unit);
    void RefreshTarget();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void LateUpdate() override { RefreshTarget(); }

private:
    engine::Ref<WorldUnitBaseTarget> _ownTarget;
    std::vector<engine::Ref<WorldUnitBaseTarget>> _unitsInRange;
    bool _targetFound = false;
    engine::Ref<WorldUnitBaseTarget> _targetUnit;
    engine::Ref<WorldUnitBaseTarget> _calculatedUnit;
    float _calculatedUnitDistance = std::numeric_limits<float>::infinity();
    float _calculatedUnitDistanceLast = 0;
};

}  // namespace varnholt
