/*
 * Boosts a ship by changing state on the ship's own components and putting it back later. SetUp
 * looks up movement, health and input through the unit, keeps references to them and alters them;
 * Update counts the time down and releases the boost object; OnDestroy undoes what SetUp changed.
 * Collisions arrive through a listener added to the ship, and CollisionEnterHandler passes them on
 * as damage attempts. A boost that was never set up does nothing in Update or OnDestroy.
 */
#include "game/world/abilities/WorldUnitAttackBoost.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics_types.h"
#include "game/app/App.h"
#include "game/app/AssetLoader.h"
#include "game/platform/audio/AudioController.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/movement/WorldUnitBasePlayerInput.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/vfx/CollisionColliderListener.h"
#include "game/world/weapons/WorldUnitAttack.h"

namespace varnholt {

void WorldUnitAttackBoost::Reflect(engine::Reflector<WorldUnitAttackBoost>& r) {
    r.Name("WorldUnitAttackBoost");
}

WorldUnitAttackBoost* WorldUnitAttackBoost::Create(const UnitStatAttackBoostValues& attackInfo,
                                                   WorldUnitBaseTarget* unit) {
    WorldUnitBaseMovement* movement =
        unit ? unit->gameObject()->GetComponentInParent<WorldUnitBaseMovement>(true) : nullptr;
    // The ship's transform is both the parent and the source of the pose, so without a movement
    // nothing is instantiated.
    if (!movement) return nullptr;
    engine::Transform& ship = movement->transform();
    auto* boost = AssetLoader::InstantiateObject<WorldUnitAttackBoost>(
        attackInfo.worldTemplateReferenceId, ship.position(), ship.rotation(), &ship);
    if (boost) boost->SetUp(attackInfo, unit);
    return boost;
}

void WorldUnitAttackBoost::SetUp(const UnitStatAttackBoostValues& attackValues,
                                 WorldUnitBaseTarget* unit) {
    // A second call is ignored, so the listener is not added twice and the running time is not
    // restarted.
    if (_isSetUp || !unit) return;
    _movement = unit->gameObject()->GetComponentInParent<WorldUnitBaseMovement>(true);
    if (!_movement) return;
    // Set only once a movement is found, because OnDestroy takes this flag to mean that there are
    // changes to undo.
    _isSetUp = true;
    _unit = unit;
    _attackValues = attackValues;
    _remainingTime = attackValues.duration;
    _health = unit->gameObject()->GetComponentInParent<WorldUnitBaseHealth>(true);
    if (_health) _health->SetInvincibility(true);
    _movement->ApplyMassMultiplier(attackValues.massMultiplier);
    _movement->ApplySpeedMultiplier(attackValues.maxSpeedMultiplier);
    _movement->ApplyRotationSpeedMultiplier(attackValues.maxRotationSpeedMultiplier);
    _movement->SetDefaultPositionMovement(1);
    _input = _movement->gameObject()->GetComponentInChildren<WorldUnitBasePlayerInput>(true);
    if (_input) _input->IsMovementPositioning(false);
    // The listener sits on the movement's object, not on the boost's own, so it would stay behind
    // if OnDestroy did not remove it. Its handler captures `this` and must not be called after the
    // boost is gone.
    _unitCollisionColliderListener =
        _movement->gameObject()->AddComponent<CollisionColliderListener>();
    _unitCollisionColliderListener->enterEvent.Subscribe(
        this, [this](const engine::Collision& collision) { CollisionEnterHandler(collision); });
    if (auto* audio = App::audioController()) audio->PlaySFX(eAudioSfxName::SpecialBoostSfx);
}

void WorldUnitAttackBoost::Update() {
    if (!_isSetUp) return;
    // With a duration of 2 and frames of 0.5 s, the fourth update reaches 0 and releases the
    // object. A duration of 0 or less ends on the first update.
    _remainingTime -= engine::Time::deltaTime();
    if (_remainingTime <= 0) AssetLoader::ReleaseInstantiate(gameObject());
}

void WorldUnitAttackBoost::CollisionEnterHandler(const engine::Collision& collision) {
    WorldUnitBaseTarget* own = _unit.get();
    WorldUnitBaseTarget* other =
        collision.collider ? WorldUnitBaseTarget::Of(*collision.collider) : nullptr;
    // Colliders that belong to no target, such as plain scenery, and the ship's own colliders are
    // passed over.
    if (!own || !other || other == own) return;
    // A collision without contact points still needs a hit position, so the other ship's position
    // stands in.
    engine::Vector3 hit = collision.contacts.empty() ? other->transform().position()
                                                     : collision.contacts.front().point;
    WorldUnitAttack::TryApplyDamage(own->targetGroup(), *other, _attackValues.damageValues, hit,
                                    own);
}

void WorldUnitAttackBoost::OnDestroy() {
    if (!_isSetUp) return;
    // Each reference is checked on its own, since the ship's components may already be gone when
    // the boost is destroyed.
    if (_health) _health->SetInvincibility(false);
    if (WorldUnitBaseMovement* movement = _movement.get()) {
        movement->ApplyMassMultiplier(1);
        movement->ApplySpeedMultiplier(1);
        movement->ApplyRotationSpeedMultiplier(1);
        movement->SetDefaultPositionMovement(0);
    }
    if (_input) _input->IsMovementPositioning(true);
    if (_unitCollisionColliderListener) engine::Destroy(_unitCollisionColliderListener.get());
}

}  // namespace varnholt
