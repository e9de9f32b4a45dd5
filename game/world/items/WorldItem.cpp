/*
 * Moves an item through its states. FixedUpdate does the travelling and the changes of state,
 * while Update only animates the model of an idle item. The gather handler merely records
 * candidates, which the next idle step or the landing turns into a chase. The collect handler
 * raises a request and leaves removal to whoever listens.
 */
#include "game/world/items/WorldItem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "game/app/IListExt.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/units/WorldUnitUser.h"

namespace varnholt {

using engine::Vector3;

namespace {
// The captain's ship a collider belongs to: its root is above the hull's colliders.
WorldUnitUser* UserShipOf(const engine::Collider* collider) {
    return collider ? collider->gameObject()->GetComponentInParent<WorldUnitUser>(true) : nullptr;
}
}  // namespace

void WorldItem::Reflect(engine::Reflector<WorldItem>& r) {
    r.Name("WorldItem")
        .Field("modelTransform", &WorldItem::_modelTransform)
        .Field("particleGlow", &WorldItem::_particleGlow)
        .Field("gatherCollider", &WorldItem::_gatherCollider)
        .Operation("ColliderGatherEnterHandler", &WorldItem::ColliderGatherEnterHandler)
        .Operation("ColliderCollectEnterHandler", &WorldItem::ColliderCollectEnterHandler);
}

void WorldItem::Awake() {
    // Kept as the fixed base of the idle bob, so that the offsets do not add up from frame to
    // frame.
    if (engine::Transform* model = _modelTransform.get())
        _modelRestPosition = model->localPosition();
}

void WorldItem::SetUp(const ItemInfo* itemInfo, engine::Quaternion modelRotation) {
    _info = itemInfo;
    if (engine::Transform* model = _modelTransform.get()) model->SetRotation(modelRotation);
    SetStateIdle();
}

void WorldItem::SetStateIdle() {
    _state = eItemState::Idle;
    _velocity = Vector3::zero();
    Vector3 p = transform().position();
    // Puts the item exactly at sea level, which also removes any overshoot below it from the last
    // falling step.
    transform().SetPosition(Vector3(p.x, 0, p.z));
    if (engine::ParticleSystem* glow = _particleGlow.get()) glow->Play();
}

void WorldItem::SetStateDropping(Vector3 targetPosition, bool applyRotation) {
    _state = eItemState::Dropping;
    if (engine::ParticleSystem* glow = _particleGlow.get()) glow->Stop();
    _applyRotation = applyRotation;
    _gravity = engine::PhysicsWorld::Gravity() * kGravityMultiplier;
    float t = engine::Random::Range(kDroppingDurationMin, kDroppingDurationMax);
    Vector3 p = transform().position();
    // Solves target = p + v·t + ½·g·t² for v. With scaled gravity of -80, t = 1 and equal heights,
    // the upward speed is 40 and the arc peaks at 10 after half a second. Sideways, 6 units in 1.5
    // seconds need a speed of 4.
    _velocity = Vector3((targetPosition.x - p.x) / t,
                        (targetPosition.y - p.y - 0.5f * _gravity.y * t * t) / t,
                        (targetPosition.z - p.z) / t);
}

void WorldItem::SetStateGathering() {
    _state = eItemState::Gathering;
    if (engine::ParticleSystem* glow = _particleGlow.get()) glow->Stop();
    _gatherSpeed = kGatherStartSpeed;
    std::vector<engine::Transform*> candidates;
    // Ships destroyed since they came into range are passed over.
    for (const auto& target : _potentialGatherTargets)
        if (WorldUnitBaseTarget* t = target.get()) candidates.push_back(&t->transform());
    engine::Transform* nearest = IListExt::GetClosest(candidates, transform());
    _gatherTarget = nearest ? nearest->gameObject()->GetComponent<WorldUnitBaseTarget>() : nullptr;
    // The candidates are used up here; a later chase needs new enter events. If no target was
    // found, the next gathering step starts a drop.
    _potentialGatherTargets.clear();
}

void WorldItem::SetGatheringRange(float radius) {
    if (engine::SphereCollider* range = _gatherCollider.get()) range->SetRadius(radius);
}

void WorldItem::ColliderGatherEnterHandler(engine::Ref<engine::Collider> other) {
    // During a chase newcomers are ignored, which keeps the item on its chosen ship.
    if (_state == eItemState::Gathering || !UserShipOf(other.get())) return;
    WorldUnitBaseTarget* target = WorldUnitBaseTarget::Of(*other);
    if (!target) return;
    // A ship with several colliders is one candidate.
    if (std::find(_potentialGatherTargets.begin(), _potentialGatherTargets.end(), target) ==
        _potentialGatherTargets.end())
        _potentialGatherTargets.emplace_back(target);
}

void WorldItem::ColliderCollectEnterHandler(engine::Ref<engine::Collider> other) {
    if (WorldUnitUser* ship = UserShipOf(other.get())) requestCollectEvent.Invoke(this, ship);
}

bool WorldItem::HasLiveCandidate() {
    // A reference to a destroyed ship tests false, so stale entries alone cannot start a chase.
    return std::any_of(_potentialGatherTargets.begin(), _potentialGatherTargets.end(),
                       [](const auto& target) { return bool(target); });
}

void WorldItem::FixedUpdate() {
    float step = engine::Time::deltaTime();
    switch (_state) {
        case eItemState::Dropping: UpdateDropping(step); break;
        case eItemState::Gathering: UpdateGathering(step); break;
        case eItemState::Idle:
            if (HasLiveCandidate()) SetStateGathering();
            break;
        case eItemState::None: break;
    }
}

void WorldItem::UpdateDropping(float step) {
    Vector3 p = transform().position();
    // The velocity test matters at the start: an item tossed from height 0 is still rising and
    // must not count as landed.
    if (p.y > 0 || _velocity.y > 0) {
        // Position is advanced with the old velocity plus the half-gravity term, which is exact
        // for constant gravity, so the arc matches the one solved in SetStateDropping. Updating
        // the velocity first would shift the landing point.
        transform().SetPosition(p + _velocity * step + 0.5f * _gravity * step * step);
        _velocity += _gravity * step;
        if (_applyRotation) Spin(step);
        return;
    }
    // Landed: a ship that came within range on the way down is homed on at once.
    SetStateIdle();
    if (HasLiveCandidate()) SetStateGathering();
}

void WorldItem::UpdateGathering(float step) {
    WorldUnitBaseTarget* target = _gatherTarget.get();
    if (!target) {
        // Aiming at its own position gives no sideways speed, so the item goes straight up and
        // comes down again.
        SetStateDropping(transform().position(), true);
        return;
    }
    // After one second of chase the speed is 10 + 15 = 25 units per second. MoveTowards stops at
    // the target, so a fast item does not overshoot.
    _gatherSpeed += kGatherIncrementSpeed * step;
    transform().SetPosition(Vector3::MoveTowards(
        transform().position(), target->transform().position(), _gatherSpeed * step));
    // The flag is left from the last drop; an item that was never tossed homes without spinning.
    if (_applyRotation) Spin(step);
}

void WorldItem::Spin(float step) {
    if (engine::Transform* model = _modelTransform.get())
        model->Rotate(
            Vector3(0, 0.5f * kMovementRotationSpeed * step, kMovementRotationSpeed * step));
}

void WorldItem::Update() {
    engine::Transform* model = _modelTransform.get();
    if (!model || _state != eItemState::Idle) return;
    float dt = engine::Time::deltaTime();
    _idleTime += dt;
    // One full wave per period: at 0.6 of 2.4 seconds the phase is a quarter turn and the model is
    // 0.12 above rest; at 1.8 seconds it is 0.12 below.
    float phase = 2 * engine::Mathf::kPi * _idleTime / kIdleBobPeriod;
    model->SetLocalPosition(_modelRestPosition + Vector3(0, kIdleBobHeight * std::sin(phase), 0));
    // Turning about the world's vertical keeps the motion level however the model was tilted by
    // SetUp.
    model->Rotate(Vector3(0, kIdleTurnSpeed * dt, 0), engine::Space::World);
}

}  // namespace varnholt
