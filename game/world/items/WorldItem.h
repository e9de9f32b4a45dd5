// A treasure item on the sea. It is tossed in a ballistic arc to a point (Dropping), floats
// and glows there (Idle), and once a captain's ship has come within its gathering volume it
// homes on the nearest such ship, faster and faster (Gathering), never switching; should that
// ship sink it hops up and lands where it is. Touching a captain's ship with its smaller
// collecting volume asks to be collected, in any state. Computer-controlled ships never attract
// items.
//
//   SetStateDropping ──(at or below the sea, falling)──> Idle ──(a ship in range)──> Gathering
//   Gathering ──(its ship is gone)──> Dropping to its own position
//
// The template forwards the enter events of its two volumes to the two handlers.
#pragma once

#include <vector>

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "game/world/items/eItemState.h"

namespace engine {
class Collider;
class ParticleSystem;
class SphereCollider;
}  // namespace engine

namespace varnholt {

class ItemInfo;
class WorldUnitBaseTarget;
class WorldUnitUser;

class WorldItem : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldItem>& r);

    static constexpr float kDroppingDurationMin = 1.0f;
    static constexpr float kDroppingDurationMax = 1.5f;
    static constexpr float kGravityMultiplier = 8;
    static constexpr float kGatherStartSpeed = 10;
    static constexpr float kGatherIncrementSpeed = 15;
    // Degrees per second about the model's z axis while moving; about y it is half.
    static constexpr float kMovementRotationSpeed = 100;
    // While idle the model bobs and turns slowly so it catches the light.
    static constexpr float kIdleBobHeight = 0.12f;
    static constexpr float kIdleBobPeriod = 2.4f;
    static constexpr float kIdleTurnSpeed = 40;

    engine::Event<WorldItem*, WorldUnitUser*> requestCollectEvent;
    engine::Event<> destroyedEvent;

    const ItemInfo* info() const { return _info; }
    eItemState state() const { return _state; }
    bool applyRotation() const { return _applyRotation; }
    engine::Vector3 velocity() const { return _velocity; }
    engine::Vector3 gravity() const { return _gravity; }
    float gatherSpeed() const { return _gatherSpeed; }
    // The ship's target being homed on, or null.
    WorldUnitBaseTarget* gatherTarget() const { return _gatherTarget.get(); }
    engine::ParticleSystem* particleGlow() const { return _particleGlow.get(); }
    engine::SphereCollider* gatherCollider() const { return _gatherCollider.get(); }

    // The model turns to `modelRotation`; the item starts Idle.
    void SetUp(const ItemInfo* itemInfo, engine::Quaternion modelRotation);
    // Tossed so that it lands on `targetPosition` 1 to 1.5 seconds later.
    void SetStateDropping(engine::Vector3 targetPosition, bool applyRotation);
    void SetStateIdle();
    void SetStateGathering();
    void SetGatheringRange(float radius);
    void ColliderGatherEnterHandler(engine::Ref<engine::Collider> other);
    void ColliderCollectEnterHandler(engine::Ref<engine::Collider> other);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override { destroyedEvent.Invoke(); }

private:
    void UpdateDropping(float step);
    void UpdateGathering(float step);
    void Spin(float step);
    bool HasLiveCandidate();

    const ItemInfo* _info = nullptr;
    engine::TransformRef _modelTransform;
    engine::Ref<engine::ParticleSystem> _particleGlow;
    engine::Ref<engine::SphereCollider> _gatherCollider;

    eItemState _state = eItemState::None;
    bool _applyRotation = false;
    engine::Vector3 _gravity;
    engine::Vector3 _velocity;
    std::vector<engine::Ref<WorldUnitBaseTarget>> _potentialGatherTargets;
    engine::Ref<WorldUnitBaseTarget> _gatherTarget;
    float _gatherSpeed = 0;
    engine::Vector3 _modelRestPosition;
    float _idleTime = 0;
};

}  // namespace varnholt
